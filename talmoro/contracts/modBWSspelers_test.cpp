#include "modBWSspelers.h"

#include "Toetsbestanden.h"
#include "AccessBestand.h"
#include "Bestanden.h"
#include "TestOmgeving.h"
#include "modBWSschemas.h"

#include <gtest/gtest.h>

namespace modbwsspelers_test {

using namespace modBWSspelers;
using platform::AccessTabel;

AccessTabel Spelers(const std::vector<QStringList>& rijen) {
    AccessTabel t;
    t.kolommen = QStringList{"Section", "Table", "Direction", "Number", "Name"};
    t.rijen = rijen;
    return t;
}

std::array<QString, 27> Ronde1(const QString& a, const QString& b = QString()) {
    std::array<QString, 27> r;
    r[1] = a;
    r[2] = b;
    return r;
}

const std::vector<ImportLid> kLeden{{"100001", "Gr05-", "Anneke", "", "Brouwer", "V", "A", "2100001"},
                                    {"100002", "Gr05-", "Bart", "de", "Vries", "M", "B", "2100002"},
                                    {"100009", "Gr05-", "Dubbel", "", "Nummer", "M", "C", "2100002"}};

TEST(BWSspelers, EenTafelGeeftNoordZuidEnOostWest) {
    const auto p = LeesBWSspelers(Spelers({{"1", "1", "W", "", "Gast West"},
                                           {"1", "1", "N", "2100001", "A. Brouwer"},
                                           {"1", "1", "E", "3300001", "Piet Gast"},
                                           {"1", "1", "S", "2100002", "B. de Vries"}}),
                                  QString(), Ronde1(" 1- 4_ 2- 5_"), kLeden);
    ASSERT_TRUE(p.gelezen);
    // Members by key (the first member with the number), others by the database's name.
    EXPECT_EQ(QStringLiteral("A01 100001 - 100002\r\nA04 Piet Gast - Gast West\r\n"), p.SpelersTekst);
    EXPECT_EQ(QStringLiteral("A01 A. Brouwer - B. de Vries,2100001,2100002,V,A,M,B\r\n"
                             "A04 Piet Gast - Gast West,3300001,-----,,,,\r\n"),
              p.SpelersNBBnrTekst);
    // The guest by his pair's code in Spelers.txt (A04), not by its place in the line.
    EXPECT_EQ(QStringLiteral("-- A04 Gast West\r\n"), p.rapport);
}

TEST(BWSspelers, OntbrekendeZetelVerschuiftGeenParen) {
    // South of table 1 has no row: North forms its pair with an empty seat, and every later
    // pair still sits at its own table.
    const auto p = LeesBWSspelers(Spelers({{"1", "1", "N", "11", "Noord1"},
                                           {"1", "1", "E", "13", "Oost1"},
                                           {"1", "1", "W", "14", "West1"},
                                           {"1", "2", "N", "21", "Noord2"},
                                           {"1", "2", "S", "22", "Zuid2"}}),
                                  QString(), Ronde1(" 1- 4_ 2- 5_"), kLeden);
    EXPECT_EQ(QStringLiteral("A01 Noord1 - \r\nA04 Oost1 - West1\r\nA02 Noord2 - Zuid2\r\n"), p.SpelersTekst);
    EXPECT_TRUE(p.SpelersNBBnrTekst.startsWith(QStringLiteral("A01 Noord1 - ,11,,,,,\r\n")));
}

// A damaged database the fuzzing found: a section or table that no whole number holds is
// outside 1..26 and its row is not read; the good rows are.
TEST(BWSspelers, GetalBuitenBereikIsGeenLijn) {
    const auto p = LeesBWSspelers(Spelers({{"6.28288E18", "1", "N", "11", "Te Groot"},
                                           {"1", "-1E300", "N", "12", "Ook Te Groot"},
                                           {"1", "1", "N", "2100001", "A. Brouwer"},
                                           {"1", "1", "S", "2100002", "B. de Vries"}}),
                                  QString(), Ronde1(" 1- 4_"), kLeden);
    ASSERT_TRUE(p.gelezen);
    EXPECT_EQ(QStringLiteral("A01 100001 - 100002\r\n"), p.SpelersTekst);
}

TEST(BWSspelers, LegePaarEnCombitafelEnRapportPerLijn) {
    const auto p = LeesBWSspelers(Spelers({{"1", "1", "N", "", ""},
                                           {"1", "1", "S", "", ""},
                                           {"2", "1", "N", "", "Zonder Nummer"},
                                           {"2", "1", "S", "", "Ook Zonder"},
                                           {"3", "1", "N", "", "Aan Combitafel"}}),
                                  QStringLiteral("C"), Ronde1(" 3- 6_", " 7- 8_"), kLeden);
    EXPECT_EQ(QStringLiteral("A03 0 - 0\r\nB07 Zonder Nummer - Ook Zonder\r\n"), p.SpelersTekst);
    EXPECT_EQ(QStringLiteral("A03 0 - 0,,,,,,\r\nB07 Zonder Nummer - Ook Zonder,-----,-----,,,,\r\n"), p.SpelersNBBnrTekst);
    EXPECT_EQ(QStringLiteral("-- B07 Zonder Nummer\r\n-- B07 Ook Zonder\r\n"), p.rapport);
    EXPECT_TRUE(RapportMelding(p.rapport).startsWith(QStringLiteral("Spelers zonder NBBnr:\r\n\r\n-- B07")));
}

TEST(BWSspelers, ThuistafelVanDeCombitafelSpelers) {
    // Line A seats tables 1 in round 1; its pair at combination table C (North-South, pair 7)
    // and line B's pair there (East-West, pair 9) have rows at table 2 of their lines. A pair
    // without seating whose names are not at the combination table keeps number 0.
    const auto tabel = Spelers({{"1", "1", "N", "11", "Noord1"},
                                {"1", "1", "S", "12", "Zuid1"},
                                {"1", "2", "N", "21", "Kees"},
                                {"1", "2", "S", "22", "Karin"},
                                {"1", "3", "N", "31", "Los"},
                                {"1", "3", "S", "32", "Vast"},
                                {"2", "2", "E", "23", "Bert"},
                                {"2", "2", "W", "24", "Bea"},
                                {"3", "1", "N", "", "Kees"},
                                {"3", "1", "S", "", "Karin"},
                                {"3", "1", "E", "", "Bert"},
                                {"3", "1", "W", "", "Bea"}});
    CombiPaar c;
    c.sectie = 3;
    c.nzLijn = u'A';
    c.owLijn = u'B';
    c.nzPaar = 7;
    c.owPaar = 9;
    const auto p = LeesBWSspelers(tabel, "C", Ronde1(" 1- 4_"), kLeden, {c});
    EXPECT_EQ(QStringLiteral("A01 Noord1 - Zuid1\r\nA07 Kees - Karin\r\nA00 Los - Vast\r\nB09 Bert - Bea\r\n"),
              p.SpelersTekst);
    // Without the combination table the home-table pairs have no number.
    EXPECT_TRUE(LeesBWSspelers(tabel, "C", Ronde1(" 1- 4_"), kLeden).SpelersTekst.contains("A00 Kees - Karin"));
}

TEST(BWSspelers, CombiParenUitHetSchema) {
    modBWSschemas::BWSschemas s;
    EXPECT_TRUE(CombiParen(s).empty());
    s.CombiTafelLijnen = QStringList(27);
    s.CombiTafelLijnen[3] = "AB3";
    s.CTspecsTabel.assign(27, std::vector<std::array<QString, 16>>(21));
    s.CTspecsTabel[3][2] = {"", "3", "2", "A", "B", "7", "14"};   // the table first plays in round 2
    const auto c = CombiParen(s);
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(3, c[0].sectie);
    EXPECT_EQ(QChar(u'A'), c[0].nzLijn);
    EXPECT_EQ(QChar(u'B'), c[0].owLijn);
    EXPECT_EQ(7, c[0].nzPaar);
    EXPECT_EQ(14, c[0].owPaar);
}

TEST(BWSspelers, NietsBuitenDeCombitafels) {
    EXPECT_FALSE(LeesBWSspelers(Spelers({{"3", "1", "N", "", "x"}}), "C", Ronde1(""), kLeden).gelezen);
    EXPECT_FALSE(LeesBWSspelers(Spelers({}), "", Ronde1(""), kLeden).gelezen);
}

TEST(BWSspelers, ImportGroepUitLedenbestand) {
    talmoro::TestStaat t;
    t.st.SpelersMap = t.map.path();
    t.st.StandaardImportGroep = "Gr05-";
    const QString pad = t.pad("TLMspelers.txt");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"HKEY=100003", "1,100001,Gr01-,Anneke,,Brouwer,,,,,,,V,,,,,2100001",
                                                "2,100002,Gr05-,Bart,de,Vries,,,,,,,M,,,,B,2100002",
                                                "3,100003,Gr05-,Carla,,Smit,,,,,,,V,,,,A,2100003"}));
    std::vector<ImportLid> leden;
    ASSERT_TRUE(DefaultTLMgroep_naarDim(t.st, leden));
    ASSERT_EQ(2u, leden.size());
    EXPECT_EQ(QStringLiteral("100002"), leden[0].sleutel);
    EXPECT_EQ(QStringLiteral("de"), leden[0].tusv);
    EXPECT_EQ(QStringLiteral("B"), leden[0].nbbGroep);
    EXPECT_EQ(QStringLiteral("2100003"), leden[1].nbbNr);

    // No member of the group: what was loaded stays.
    t.st.StandaardImportGroep = "Gr09-";
    ASSERT_TRUE(DefaultTLMgroep_naarDim(t.st, leden));
    EXPECT_EQ(2u, leden.size());

    // A short member line: a warning, the members before it stay.
    t.st.StandaardImportGroep = "Gr05-";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"HKEY=1", "2,100002,Gr05-,Bart,de,Vries,,,,,,,M,,,,B,2100002", "3,100003,Gr05-,Kort"}));
    EXPECT_FALSE(DefaultTLMgroep_naarDim(t.st, leden));
    EXPECT_EQ(1u, leden.size());
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("Kan bestand 'TLMspelers.txt' niet openen"), t.env.meldingen.getoond[0].tekst);

    // A member file that does not read to its end: no member of it, what was loaded stays.
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
    t.env.meldingen.getoond.clear();
    EXPECT_FALSE(DefaultTLMgroep_naarDim(t.st, leden));
    ASSERT_EQ(1u, leden.size());
    EXPECT_EQ(QStringLiteral("100002"), leden[0].sleutel);
    EXPECT_EQ(t.env.meldingen.teksten(), QStringList{"Kan bestand 'TLMspelers.txt' niet openen"});
}

}  // namespace modbwsspelers_test
