/*
 * Checks both readers on small hand-made tables, comparing the schema text literally where spacing
 * matters and the measures by index. RondeData turns short strings into round rows, and kLijnA
 * supplies a complete three-table movement that several tests reuse. The combination-table test
 * runs the two readers in sequence on one struct, since the second needs what the first stores.
 */
#include "modBWSschemas.h"

#include "AccessBestand.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modbwsschemas_test {

namespace modbwsschemastest {

using namespace modBWSschemas;
using platform::AccessTabel;

// RoundData rows "section table round ns ew low high [customNS customEW]".
AccessTabel RondeData(const QStringList& rijen) {
    AccessTabel t;
    t.kolommen = QStringList{"Section", "Table", "Round", "NSPair", "EWPair", "LowBoard", "HighBoard",
                             "Custom_NSPair", "Custom_EWPair"};
    for (const QString& r : rijen) {
        // Strings may stop after the boards: the columns left over are filled with "0", which the
        // reader takes as no custom pair.
        QStringList v = r.split(u' ');
        while (v.size() < 9) v << "0";
        t.rijen.push_back(v);
    }
    return t;
}

// The three-table example: round 1 boards 1-2, 3-4, 5-6 and so on.
const QStringList kLijnA{"1 1 1 1 4 1 2", "1 2 1 2 5 3 4", "1 3 1 3 6 5 6", "1 1 2 1 6 3 4", "1 2 2 2 4 5 6",
                         "1 3 2 3 5 1 2", "1 1 3 1 5 5 6", "1 2 3 2 6 1 2", "1 3 3 3 4 3 4"};

// Compares the whole text literally, so a changed space or line end shows up at once.
TEST(BWSschemas, SchemaTekstVanEenLijn) {
    BWSschemas s;
    // Rows come in any order: the reader orders them by section, round and table.
    QStringList rijen = kLijnA;
    // Reversed input gives the same text only if the reader sorts on all three keys.
    std::reverse(rijen.begin(), rijen.end());
    ASSERT_TRUE(LeesBWSschemas(RondeData(rijen), false, s)) << s.fout.toStdString();
    EXPECT_EQ(QStringLiteral("\r\n\r\n00000001P06R03T03G03##BWS\r\n"
                             "Schemanr:1 BWS A-lijn\r\n"
                             "          T01     T02     T03\r\n"
                             "Ronde 1| 1- 4:A| 2- 5:B| 3- 6:C\r\n"
                             "Ronde 2| 1- 6:B| 2- 4:C| 3- 5:A\r\n"
                             "Ronde 3| 1- 5:C| 2- 6:A| 3- 4:B\r\n\r\n"),
              s.BWSschemaTekst);
    EXPECT_EQ(QStringLiteral(" 1- 4_ 2- 5_ 3- 6_"), s.Ronde1Paren[1]);
    // By index: 3 rounds, 3 tables, 6 pairs, 2 boards a round and 6 / 2 = 3 groups; entry 0 is
    // unused and there is no absent pair.
    EXPECT_EQ((std::array<int, 7>{0, 3, 3, 6, 2, 3, 0}), s.BWSlijnTabel[1]);
}

// Sections 1 and 2 are ordinary lines and section 3 is their combination table. Ab and Bb occur
// both there and in their own line, which is what makes it one; x and y occur nowhere else, so a
// single known name is enough.
TEST(BWSschemas, TweeLijnenEnEenCombitafel) {
    AccessTabel pn;
    pn.kolommen = QStringList{"Section", "Table", "Direction", "Number", "Name"};
    pn.rijen = {{"1", "1", "N", "11", "An"}, {"1", "4", "N", "12", "Ab"},  {"2", "1", "N", "21", "Bo"},
                {"2", "4", "E", "22", "Bb"},   {"3", "1", "N", "0", "Ab"}, {"3", "1", "S", "", "x"},
                {"3", "1", "E", "", "Bb"},   {"3", "1", "W", "0", "y"},  {"2", "2", "S", "", "Zonder Nummer"}};
    QStringList rijen = kLijnA;
    // Line B is line A with the section number replaced, so both have the same movement.
    for (const QString& r : kLijnA) rijen << "2" + r.mid(1);
    // Seven rounds of the same pairs on boards 25 to 27.
    for (int ronde = 1; ronde <= 7; ++ronde) rijen << QStringLiteral("3 1 %1 13 13 25 27").arg(ronde);
    rijen << "1 1001 1 1 4 1 2";   // a table above 1000 counts nowhere
    const auto rd = RondeData(rijen);
    BWSschemas s;
    ASSERT_TRUE(BepaalCombitafelLijnen(pn, rd, s)) << s.fout.toStdString();
    EXPECT_EQ(QStringLiteral("03"), s.CTsectieLijst);
    EXPECT_EQ(QStringLiteral("AB7"), s.CombiTafelLijnen[3]);
    EXPECT_EQ(3, s.CTLijnVerwijzing[1]);
    EXPECT_EQ(3, s.CTLijnVerwijzing[2]);
    // x also has an empty number but sits in the combination table, which the list leaves out.
    EXPECT_EQ(QStringLiteral("Zonder Nummer\r\n"), s.SpelersZonderNBBnr);
    ASSERT_TRUE(LeesBWSschemas(rd, false, s)) << s.fout.toStdString();
    EXPECT_EQ(QStringLiteral("C"), s.CTlijnLetters);
    EXPECT_EQ(QStringLiteral("AB"), s.BWSlijnLetters);
    EXPECT_TRUE(s.BWSschemaTekst.contains("Ronde 3| 1- 5:C| 2- 6:A| 3- 4:B\r\n\r\n00000002P06R03T03G03##BWS\r\n"));
    EXPECT_TRUE(s.BWSschemaTekst.contains("00000003P14R07T01G01##BWS\r\nSchemanr:3 BWS C-lijn (Combitafel AB7)\r\n"
                                          "          T01\r\nRonde 1|13-13:I"));
    EXPECT_TRUE(s.BWSschemaTekst.endsWith("Ronde 7|13-13:I\r\n\r\n"));
    // Boards 25 and 27 stand in row 1 only, whereas letters and pairs are checked in row 7 to show
    // that the last round is filled too.
    EXPECT_EQ(QStringLiteral("25"), s.CTspecsTabel[3][1][9]);
    EXPECT_EQ(QStringLiteral("27"), s.CTspecsTabel[3][1][10]);
    EXPECT_EQ(QStringLiteral("A"), s.CTspecsTabel[3][7][3]);
    EXPECT_EQ(QStringLiteral("13"), s.CTspecsTabel[3][7][6]);
}

// Four players without a number at table 1 are not enough by themselves: none of these names
// returns in another section.
TEST(BWSschemas, VierGastenAanTafel1ZijnGeenCombitafel) {
    AccessTabel pn;
    pn.kolommen = QStringList{"Section", "Table", "Direction", "Number", "Name"};
    // Line A: four guests at table 1 (no federation number), members elsewhere.
    pn.rijen = {{"1", "1", "N", "0", "Gast Een"}, {"1", "1", "S", "", "Gast Twee"}, {"1", "1", "E", "0", "Gast Drie"},
                {"1", "1", "W", "", "Gast Vier"}, {"1", "2", "N", "12", "Ab"},       {"1", "2", "S", "13", "Ac"}};
    BWSschemas s;
    ASSERT_TRUE(BepaalCombitafelLijnen(pn, RondeData(kLijnA), s)) << s.fout.toStdString();
    EXPECT_TRUE(s.CTsectieLijst.isEmpty());
    EXPECT_EQ(1, s.CombiTafelLijnen.size());  // no combination table
    // Only the two guests with an empty number are listed; those with "0" are not.
    EXPECT_EQ(QStringLiteral("Gast Twee\r\nGast Vier\r\n"), s.SpelersZonderNBBnr);
}

// Pair 13 is rounded up to 14, 28 / 4 gives seven groups, and round 7 makes seven rounds although
// only two are present: the highest number counts, not how many there are.
TEST(BWSschemas, ParenEnSpelgroepen) {
    BWSschemas s;
    ASSERT_TRUE(LeesBWSschemas(RondeData({"1 1 1 13 2 25 28", "1 1 7 1 12 1 4"}), false, s));
    EXPECT_TRUE(s.BWSschemaTekst.startsWith("\r\n\r\n00000001P14R07T01G07##BWS")) << s.BWSschemaTekst.toStdString();
    EXPECT_TRUE(s.BWSschemaTekst.contains("Ronde 1|13- 2:G"));
    // An absent pair with custom pair numbers.
    BWSschemas c;
    // The missing North-South pair is shown under its custom number 3, which is also recorded as
    // the absent pair.
    ASSERT_TRUE(LeesBWSschemas(RondeData({"1 1 1 0 4 1 2 3 4", "1 2 1 2 5 3 4 2 5"}), true, c));
    EXPECT_TRUE(c.BWSschemaTekst.contains("| 3- 4:A")) << c.BWSschemaTekst.toStdString();
    EXPECT_EQ(3, c.BWSlijnTabel[1][6]);
}

// Each case breaks one limit, and the message must contain the words that name it. The text must
// stay empty after a refusal.
TEST(BWSschemas, GrenzenWordenGeweigerd) {
    const struct {
        QStringList rijen;
        const char* deel;
    } gevallen[] = {
        {{"27 1 1 1 2 1 2"}, "tussen 1 en 26"},
        {{"1 1 1 1 2 100 101"}, "100 of meer"},
        {{"1 1 1 100 2 1 2"}, "drie cijfers"},
        {{"1 1 1 1 2 0 0"}, "geen spellen per ronde"},
        // Damaged databases the fuzzing found: a number no whole number holds is no section.
        {{"5.43275E18 1 1 1 2 1 2"}, "tussen 1 en 26"},
        {{"-1E300 1 1 1 2 1 2"}, "tussen 1 en 26"},
    };
    for (const auto& g : gevallen) {
        BWSschemas s;
        EXPECT_FALSE(LeesBWSschemas(RondeData(g.rijen), false, s));
        EXPECT_TRUE(s.fout.contains(QLatin1String(g.deel))) << s.fout.toStdString();
        EXPECT_TRUE(s.BWSschemaTekst.isEmpty());
    }
    // No round rows is a success with empty text, but no player rows is a failure, as the end of
    // this test shows.
    BWSschemas leeg;
    EXPECT_TRUE(LeesBWSschemas(RondeData({}), false, leeg));
    EXPECT_TRUE(leeg.BWSschemaTekst.isEmpty());
    // A player row whose section or table no whole number holds belongs to no line.
    AccessTabel groot;
    groot.kolommen = QStringList{"Section", "Table", "Direction", "Number", "Name"};
    groot.rijen = {{"5.43275E18", "1", "N", "0", "An"}, {"1", "1E300", "N", "0", "Bo"}};
    BWSschemas ct;
    EXPECT_TRUE(BepaalCombitafelLijnen(groot, RondeData(kLijnA), ct));
    EXPECT_TRUE(ct.CTsectieLijst.isEmpty());
    AccessTabel geenSpelers;
    EXPECT_FALSE(BepaalCombitafelLijnen(geenSpelers, RondeData(kLijnA), leeg));
    EXPECT_EQ(QStringLiteral("Kan niet bepalen welke lijnen aan de combitafels zitten."), leeg.fout);
}

}  // namespace modbwsschemastest

}  // namespace modbwsschemas_test
