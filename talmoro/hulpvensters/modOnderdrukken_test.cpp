/*
 * Checks the feature table for slot order, group range and token spelling, then the text of tokens
 * built from ticks and read back.
 */
#include "modOnderdrukken.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modonderdrukken_test {

namespace odm = modOnderdrukken;

TEST(modOnderdrukken, TabelInSlotvolgorde) {
    const auto& f = odm::Functies();
    ASSERT_EQ(25, f.size());
    // Strictly rising, so two features sharing a slot fail here too.
    for (qsizetype i = 1; i < f.size(); ++i) EXPECT_LT(f[i - 1].slot, f[i].slot);
    for (const auto& x : f) {
        EXPECT_GE(x.slot / 10, 1);
        EXPECT_LE(x.slot / 10, 6);
        const QString t = QString::fromLatin1(x.token);
        // A "#" inside a token would split it in two when the codes are counted.
        EXPECT_FALSE(t.contains(u'#') || t.contains(u',') || t.contains(u' ')) << x.token;
    }
    EXPECT_EQ("ODBUTLER", odm::AlleTokens().front());
    EXPECT_EQ("ODZORKAN", odm::AlleTokens().back());
    EXPECT_TRUE(odm::AlleTokens().contains("ODFICCTR"));
}

TEST(modOnderdrukken, CodesEnTelling) {
    QList<bool> v(25, false);
    EXPECT_EQ("", odm::Codes(v));
    // Entries 24 and 0 are the last and first features, giving ODZORKAN after ODBUTLER.
    v[24] = true;
    v[0] = true;
    EXPECT_EQ("#ODBUTLER#ODZORKAN", odm::Codes(v));
    EXPECT_EQ(2, odm::AantalTokens("#ODBUTLER#ODZORKAN"));
    EXPECT_EQ(0, odm::AantalTokens(""));
    EXPECT_TRUE(odm::Aangevinkt("#ODSCOREB#ODX", "ODSCOREB"));
    // Without its leading "#" a token does not count as ticked.
    EXPECT_FALSE(odm::Aangevinkt("ODBUTLER", "ODBUTLER"));
}

}  // namespace modonderdrukken_test
