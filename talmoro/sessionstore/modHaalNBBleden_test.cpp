#include "modHaalNBBleden.h"

#include "Bestanden.h"
#include "Opstart.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modhaalnbbleden_test {

using namespace talmoro;

TEST(SpelersNBBnr, SleutelGeslachtEnGroep) {
    TestStaat s;
    ZetProgrammaMappen(s.st, s.map.path());
    s.st.ActieveZitting = QStringLiteral("BWS-Dinsdag");
    const QString pad = s.st.ZittingenMap + "/BWS-Dinsdag/SpelersNBBnr.txt";
    QDir().mkpath(QFileInfo(pad).path());
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"A05,123,456,M,Gr01,V,Gr02", "", "B07,1,2,V,Gr03,V,Gr04",
                                                "B08,1,2,M,Gr03,M", "B09,1,2,M,Gr03,M,Gr05"}));
    TekstTabel t;
    EXPECT_FALSE(modHaalNBBleden::LeesSpelersNBBnr(s.st, t));
    EXPECT_EQ(QStringLiteral("A5"), t(1, 1));
    EXPECT_EQ(QStringLiteral("M"), t(1, 2));
    EXPECT_EQ(QStringLiteral("V"), t(1, 3));
    EXPECT_EQ(QStringLiteral("Gr01"), t(1, 4));
    EXPECT_EQ(QStringLiteral("Gr02"), t(1, 5));
    EXPECT_EQ(QStringLiteral("B7"), t(2, 1));
    EXPECT_TRUE(t(3, 1).isEmpty());  // nothing is stored after the short line
    ASSERT_EQ(1u, s.env.meldingen.getoond.size());
    EXPECT_TRUE(s.env.meldingen.getoond[0].tekst.startsWith(
        "Van 1 of meerdere paren ontbreken gegevens (slechts 1 paar wordt getoond).\r\n\r\n--  B08,1,2,M,Gr03,M\r\n"));

    s.st.ActieveZitting = QStringLiteral("Anders");
    EXPECT_FALSE(modHaalNBBleden::LeesSpelersNBBnr(s.st, t));
    EXPECT_EQ(QStringLiteral("De gegevens hiervoor ontbreken in deze BWS-zitting."), s.env.meldingen.teksten().last());
}

}  // namespace modhaalnbbleden_test
