// The seating window's "Rusttafels" button: shown for one session of a competition only,
// opening the optimiser's rest tables or warning that there are none.

#include "frmMain.h"

#include "Printen.h"
#include "TestStaat.h"
#include "frmToonRusttafels.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace frmRusttafelsKnop_test {

using namespace seatora;

TEST(frmMainRusttafels, ShownOnlyForOneSessionOfACompetition) {
    const struct {
        int compet;
        const char* spInde;
        bool zichtbaar;
    } gevallen[] = {{1, "0", true}, {1, "1", false}, {0, "0", false}};
    for (const auto& g : gevallen) {
        TestStaat t;
        t.schrijf("Mappen.ini", {"TLMmap=" + t.map.path(), "Compet=" + QString::number(g.compet),
                                 "SpInde=" + QString::fromLatin1(g.spInde)});
        frmMain w(t.st);
        auto* knop = w.findChild<QPushButton*>(QStringLiteral("cmdToonRusttafels"));
        ASSERT_NE(knop, nullptr);
        // Shown before the start-up (whose messages stand over it): not there yet.
        w.show();
        EXPECT_FALSE(knop->isVisible());
        w.Form_Load();
        EXPECT_EQ(knop->text(), "Rusttafels");
        EXPECT_EQ(knop->toolTip(), "Toon de Rusttafels van de paren");
        EXPECT_EQ(knop->isVisibleTo(&w), g.zichtbaar) << g.compet << g.spInde;
    }
}

TEST(frmMainRusttafels, OpensTheRestTablesOfTheOptimiserFolder) {
    TestStaat t;
    tlm::TestPrinterkeuze keuze;
    frmMain w(t.st);
    w.printerkeuze = &keuze;
    t.st.PlintoMap = t.pad("Plinto");
    t.st.ClubNaam = QStringLiteral("Bridgeclub De Demo");
    int getoond = 0;
    w.toonRusttafels = [&](QDialog& d) {
        ++getoond;
        auto* venster = qobject_cast<frmToonRusttafels*>(&d);
        ASSERT_NE(venster, nullptr);
        venster->show();
        EXPECT_EQ(venster->cmbComps->currentText(), "Voorjaar_Ronde2");
        EXPECT_EQ(venster->cmbLijn->currentText(), "A");
    };

    // No round with rest tables yet: the warning, no window.
    w.cmdToonRusttafels_Click();
    EXPECT_EQ(getoond, 0);
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_EQ(t.meldingen.teksten()[0], "Er zijn geen Competities-Ronden met rusttafels voorhanden.");

    t.schrijf("Plinto/Voorjaar_Ronde2/Rustta-A.txt",
              {"\"A\",1,4", "\"1\",\"100001-100002 Jan Jansen - Piet Pietersen\",\"1\",\"1\""});
    w.cmdToonRusttafels_Click();
    EXPECT_EQ(getoond, 1);
    EXPECT_EQ(t.meldingen.teksten().size(), 1);
}

}  // namespace frmRusttafelsKnop_test
