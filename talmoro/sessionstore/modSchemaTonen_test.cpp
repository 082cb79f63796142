/*
 * Checks the schema texts against a small file that the fixture writes before each test that uses
 * it, with session lines that refer to its two schemas. The expected strings are exact where
 * layout matters, so a changed blank, dash or line break fails here. The choice of a collection
 * file is tested separately on files made in the test's own folder.
 */
#include "modSchemaTonen.h"

#include "Bestanden.h"
#include "TestOmgeving.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modschematonen_test {

using namespace talmoro;

namespace {

// A schema file of two schemas; the second ends the file with a round line.
struct TonenStaat : TestStaat {
    TonenStaat() {
        st.SchemaBestand = pad("Schemas.txt");
        // The file opens with an empty line that the searches must step over and ends on a round
        // line, so the loops have to stop at the end of the file. "ronde 2|" is 8 characters and
        // gets 80 more, making a line of 88; its small letter checks that case is ignored.
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(st.SchemaBestand,
                                              {"", "00000104P04R03T02G03##Howell_4", "Schemanr:104 Howell_4", "  T01  T02",
                                               "Ronde 1| 4- 1:A| 2- 3:A", "Ronde 2| 4- 2:B| 3- 1:", "", "00000900P08R02T02G02##Individueel_8",
                                               "Schemanr:900 Individueel: voor 8 spelers (= 4 paren) en 2 tafels.", "   T01   T02",
                                               "Ronde 1|01_02-03_04:A|05_06-07_08:B", "ronde 2|" + QString(88 - 8, 'x')}));
        // Size 901 makes 900 the last valid index.
        st.SchemaIndex = QStringList(901);
        st.SchemaIndex[104] = "00000104P04R03T02G03##Howell_4";
        st.SchemaIndex[900] = "00000900P08R02T02G02##Individueel_8";
        st.LijnTabel.maak(3, 15);
        // Per line its letter, its schema number and column 7; B shares schema 104 with A but
        // carries the "1" that leaves it out of the full list.
        const char* lijnen[][3] = {{"A", "104", ""}, {"B", "104", "1"}, {"C", "900", ""}};
        for (int i = 1; i <= 3; ++i) {
            st.LijnTabel(i, 2) = lijnen[i - 1][0];
            st.LijnTabel(i, 12) = lijnen[i - 1][1];
            st.LijnTabel(i, 7) = lijnen[i - 1][2];
        }
    }
};

}  // namespace

TEST(SchemaTonen, EenLijnEnAlleLijnen) {
    TonenStaat s;
    const auto a = modSchemaTonen::SchemaTonen(s.st, 1);
    // The 22 dashes are 10 for the table header plus 12. Of the three closing line breaks one ends
    // the last round, one comes from the empty row of the block and one is added by SchemaTonen.
    EXPECT_EQ(QStringLiteral("Lijn A\r\nSchemanr:104 Howell_4  voor 4 paren.\r\n          ") + "  T01  T02\r\n" +
                  QString(22, '-') + "\r\nRonde 1| 4- 1:A| 2- 3:A\r\nRonde 2| 4- 2:B| 3- 1: \r\n\r\n\r\n",
              a.tekst);
    const auto alle = modSchemaTonen::SchemaTonenAlle(s.st);
    EXPECT_TRUE(alle.tekst.startsWith("Lijn A\r\n"));
    EXPECT_FALSE(alle.tekst.contains("Lijn B"));  // a combination-table line
    EXPECT_TRUE(alle.tekst.contains("Lijn C\r\n"));
    EXPECT_TRUE(alle.tekst.contains("ronde 2|xxx"));  // the last line of the file
    EXPECT_EQ(88, alle.breedste);
    EXPECT_FALSE(modSchemaTonen::Liggend(88));
    EXPECT_TRUE(modSchemaTonen::Liggend(89));
    // Number 0 yields no block, so only the closing line break remains.
    s.st.LijnTabel(1, 12) = "0";
    EXPECT_EQ(QStringLiteral("\r\n"), modSchemaTonen::SchemaTonen(s.st, 1).tekst);
}

TEST(SchemaTonen, AlleSchemasVanHetBestand) {
    TonenStaat s;
    const auto rijen = modSchemaTonen::AlleSchemas(s.st.SchemaBestand);
    ASSERT_TRUE(rijen.has_value());
    EXPECT_EQ(QStringLiteral("00000104P04R03T02G03##Howell_4"), rijen->at(0));
    EXPECT_EQ(QStringLiteral("Voor 4 paren."), rijen->at(1));
    // After the tab come two added blanks and the two that the table header itself starts with.
    EXPECT_EQ(QStringLiteral("\t    T01  T02"), rijen->at(2));
    EXPECT_EQ(QStringLiteral("Ronde 2| 4- 2:B| 3- 1: "), rijen->at(4));
    // Index 7 because the first schema takes six rows, 0 to 5, its closing empty row included, and
    // the second header is row 6.
    EXPECT_EQ(QStringLiteral("Individueel: voor 8 spelers (= 4 paren) en 2 tafels."), rijen->at(7));
    EXPECT_TRUE(rijen->at(10).startsWith("ronde 2|"));
    EXPECT_FALSE(modSchemaTonen::AlleSchemas(s.pad("ontbreekt.txt")).has_value());
}

TEST(SchemaTonen, VolgendHulpBestand) {
    TestStaat s;
    EXPECT_EQ(s.pad("SchemasHulp-01.txt"), modSchemaTonen::VolgendHulpBestand(s.map.path()));
    ASSERT_TRUE(tlm::SchrijfAtomair(s.pad("SchemasHulp-01.txt"), "x"));
    ASSERT_TRUE(tlm::SchrijfAtomair(s.pad("SchemasHulp-02.txt"), "x"));
    // With 01 and 02 present, the first free number is 03.
    EXPECT_EQ(s.pad("SchemasHulp-03.txt"), modSchemaTonen::VolgendHulpBestand(s.map.path()));
}

}  // namespace modschematonen_test
