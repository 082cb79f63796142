#include "modRev.h"

#include "TestOmgeving.h"
#include "modLeden.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modrev_test {

using namespace rosterix;

namespace {
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}
}  // namespace

TEST(modRev, NamenWordenLedenVanGr08) {
    TestStaat t;
    t.st.HoogsteKey = 100010;
    Rij oud{};
    oud[kKey] = QStringLiteral("100009");
    oud[kGroep] = QStringLiteral("Gr08-");
    oud[kAchternaam] = QStringLiteral("Oud");
    t.st.SpelerTabel.push_back(oud);
    const QString pad = modRev::ZittingSpelersPad(t.st, QStringLiteral("Proef_Rev"));
    Schrijf(pad, "A01 Carla van der Berg - Daan Kok\r\nA05 AFW Afwezig - w1 w2 w3 w4\r\nA06 STILZIT\r\n");
    EXPECT_EQ(QStringList{"Proef_Rev"}, modRev::RevZittingen(t.st));
    const auto z = modRev::LeesZittingSpelers(pad);
    ASSERT_FALSE(z.heeftKeys);
    ASSERT_EQ(6u, z.spelers.size());
    EXPECT_EQ(QStringLiteral("van der"), z.spelers[0].tussen);
    EXPECT_EQ(QStringLiteral("Berg"), z.spelers[0].achternaam);
    EXPECT_EQ(QStringLiteral("w2 w3"), z.spelers[3].tussen);
    EXPECT_EQ(QStringLiteral("STIL"), z.spelers[4].voornaam);
    modRev::VerwijderGroepSpelers(t.st, modRev::DoelGroep);
    EXPECT_TRUE(t.st.SpelerTabel.empty());
    const auto tekst = modRev::RevNamenToevoegen(t.st, z.spelers);
    ASSERT_TRUE(tekst.has_value());
    EXPECT_EQ(QStringLiteral("A01 100011 - 100012\r\nA05 0 - 100013\r\nA06 0 - 0\r\n"), *tekst);
    ASSERT_EQ(3u, t.st.SpelerTabel.size());  // the absent and sit-out players add nobody
    EXPECT_EQ(QStringLiteral("w1"), t.st.SpelerTabel[2][kVoornaam]);
    EXPECT_EQ(QStringLiteral("w4"), t.st.SpelerTabel[2][kAchternaam]);
    EXPECT_EQ(QStringLiteral("Gr08-"), t.st.SpelerTabel[2][kGroep]);

    Schrijf(pad, "A01 100011 - 100012\r\n");
    EXPECT_TRUE(modRev::LeesZittingSpelers(pad).heeftKeys);
}

}  // namespace modrev_test
