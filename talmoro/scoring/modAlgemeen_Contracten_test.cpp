// Tests of the contracts readers: the session reader, the combination-table reader and the
// top-integral reader.

#include "modAlgemeen_Contracten.h"

#include "ContractLezer.h"
#include "ResultatenTestHulp.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "mod1Uitslag.h"
#include "mod1UitslagTI.h"
#include "modCTroutines.h"

#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <future>
#include <optional>
#include <thread>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modalgemeen_contracten_test {

using namespace resultatentest;
using talmoro::TestStaat;

namespace {

struct Cel {
    int rij;
    int veld;
    const char* waarde;
};

struct LeesGeval {
    const char* naam;
    QString regel;
    int spel;
    std::vector<Cel> cellen;
};

class LeesContractenTest : public ::testing::Test {
protected:
    static void MaakSessie(TestStaat& t) {
        MaakLijnen(t.st, {{8, 2, 2, 2}, {6, 2, 2, 2}});
        t.st.ContractenBestand = t.pad("HandCtr.txt");
    }
    void SetUp() override { MaakSessie(ts); }
    // Another state of the same session that reads `regels` for the first time.
    static std::unique_ptr<TestStaat> EersteLezing(const QStringList& regels) {
        auto vers = std::make_unique<TestStaat>();
        MaakSessie(*vers);
        EXPECT_TRUE(SchrijfBestand(vers->st.ContractenBestand, regels));
        modAlgemeen::LeesContracten(vers->st);
        return vers;
    }
    void Lees(const QStringList& regels) {
        ASSERT_TRUE(SchrijfBestand(st.ContractenBestand, regels));
        modAlgemeen::LeesContracten(st);
    }
    QString Veld(int lijn, int spel, int rij, int veld) const { return st.ScoreTabel.waarde(lijn, spel, rij, veld); }
    // The score table holds `verwacht`, cell for cell.
    void ZelfdeTabel(const talmoro::ScoreTabelT& verwacht) const { ZelfdeTabel(st.ScoreTabel, verwacht); }
    static void ZelfdeTabel(const talmoro::ScoreTabelT& t, const talmoro::ScoreTabelT& verwacht) {
        ASSERT_EQ(t.bovenLijn(), verwacht.bovenLijn());
        ASSERT_EQ(t.bovenSpel(), verwacht.bovenSpel());
        ASSERT_EQ(t.bovenPaar(), verwacht.bovenPaar());
        for (int l = 0; l <= verwacht.bovenLijn(); ++l)
            for (int b = 0; b <= verwacht.bovenSpel(); ++b)
                for (int r = 0; r <= verwacht.bovenPaar(); ++r)
                    for (int v = 0; v <= talmoro::ScoreTabelT::kBovenVeld; ++v)
                        ASSERT_EQ(t.waarde(l, b, r, v), verwacht(l, b, r, v)) << l << " " << b << " " << r << " " << v;
    }
    TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(LeesContractenTest, CellenPerSoortRegel) {
    const std::vector<LeesGeval> gevallen = {
        {"4H x -1 door Zuid, NZ kwetsbaar", Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "x", "-1", "H5"), 2,
         {{3, 1, "3"}, {3, 2, "4H x"}, {3, 4, "-1"}, {3, 5, "-200"}, {3, 12, "z4Hx -1"}, {3, 11, "Z#H5"},
          {3, 13, "H5"}, {3, 3, ""}, {5, 1, "5"}, {5, 3, "-3-"}, {5, 6, "200"}, {5, 12, "z4Hx -1"}, {5, 2, ""},
          {5, 13, ""}, {5, 11, ""}, {3, 7, ""}, {3, 8, ""}}},
        {"3SA C door West, N als SA", Gespeeld(1, 1, 3, 5, 1, "W", "3", "N", "", "C", "S2"), 1,
         {{5, 3, "3SA "}, {5, 6, "400"}, {5, 12, "w3SA  C"}, {5, 4, "C"}, {5, 11, "W#S2"}, {3, 2, "-5-"},
          {3, 5, "-400"}, {3, 13, "S2"}, {3, 12, "w3SA  C"}, {3, 11, ""}}},
        {"1SA xx +1 kwetsbaar", Gespeeld(1, 1, 3, 5, 4, "N", "1", "SA", "xx", "+1"), 4,
         {{3, 2, "1SA xx"}, {3, 5, "1160"}, {3, 12, "n1SAxx +1"}, {5, 6, "-1160"}}},
        {"gepast", Gespeeld(1, 1, 3, 5, 3, "", "PAS", "", "", ""), 3,
         {{3, 4, "Pas"}, {3, 2, "-5-"}, {3, 5, "0"}, {3, 12, "PAS"}, {5, 4, "Pas"}, {5, 3, "-3-"}, {5, 6, "0"},
          {5, 12, "PAS"}}},
        {"niet gespeeld", Gespeeld(1, 1, 3, 5, 3, "", "NG", "", "", ""), 3,
         {{3, 5, "NG"}, {3, 2, "-5-"}, {3, 4, ""}, {3, 12, "NG"}, {5, 6, "NG"}, {5, 3, "-3-"}, {5, 12, "NG"}}},
        {"arbitraal 60-40", Gespeeld(1, 1, 3, 5, 3, "", "ARBS", "60-40", "", ""), 3,
         {{3, 5, "A60"}, {3, 12, "A60"}, {3, 2, "-5-"}, {5, 6, "A40"}, {5, 12, "A40"}, {5, 3, "-3-"}}},
        {"arbitraal, split van acht tekens", Gespeeld(1, 1, 3, 5, 3, "", "ARBS", "xx50-x50", "", ""), 3,
         {{3, 5, "A50"}, {5, 6, "A50"}}},
        // The shares whatever their digits, as the imports write them: "100-0" (the terminal
        // import), "NZ100OW0" (the log import).
        {"arbitraal 100-0", Gespeeld(1, 1, 3, 5, 3, "", "ARBS", "100-0", "", ""), 3,
         {{3, 5, "A100"}, {3, 12, "A100"}, {5, 6, "A0"}, {5, 12, "A0"}}},
        {"arbitraal 0-100", Gespeeld(1, 1, 3, 5, 3, "", "ARBS", "0-100", "", ""), 3,
         {{3, 5, "A0"}, {5, 6, "A100"}}},
        {"arbitraal 40-60", Gespeeld(1, 1, 3, 5, 3, "", "ARBS", "40-60", "", ""), 3, {{3, 5, "A40"}, {5, 6, "A60"}}},
        {"arbitraal 50-50", Gespeeld(1, 1, 3, 5, 3, "", "ARBS", "50-50", "", ""), 3, {{3, 5, "A50"}, {5, 6, "A50"}}},
        {"arbitraal NZ100OW0", Gespeeld(1, 1, 3, 5, 3, "", "ARBS", "NZ100OW0", "", ""), 3,
         {{3, 5, "A100"}, {5, 6, "A0"}}},
        {"arbitraal NZ0OW100", Gespeeld(1, 1, 3, 5, 3, "", "ARBS", "NZ0OW100", "", ""), 3,
         {{3, 5, "A0"}, {5, 6, "A100"}}},
        {"arbitraal NZ60OW40", Gespeeld(1, 1, 3, 5, 3, "", "ARBS", "NZ60OW40", "", ""), 3,
         {{3, 5, "A60"}, {5, 6, "A40"}}},
        {"paar 0: geen marker -0-", Gespeeld(1, 1, 0, 5, 3, "", "PAS", "", "", ""), 3,
         {{0, 1, "0"}, {0, 2, "-5-"}, {5, 3, ""}, {5, 1, "5"}}},
    };
    for (const LeesGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Lees({g.regel});
        EXPECT_EQ(st.LeesStatus, 0);
        for (const Cel& c : g.cellen)
            EXPECT_EQ(Veld(1, g.spel, c.rij, c.veld), QString::fromUtf8(c.waarde)) << "rij " << c.rij << " veld " << c.veld;
    }
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
}

TEST_F(LeesContractenTest, LeegBestandGeeftLegeTabelVanDeJuisteMaat) {
    Lees({});
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.ScoreTabel.bovenLijn(), 2);
    EXPECT_EQ(st.ScoreTabel.bovenSpel(), 4);
    EXPECT_EQ(st.ScoreTabel.bovenPaar(), 8);
}

TEST_F(LeesContractenTest, OntbrekendBestandMeldtEnLaatTabelStaan) {
    Lees({Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "x", "-1")});
    st.ContractenBestand = ts.pad("Bestaat/Niet.txt");
    modAlgemeen::LeesContracten(st);
    EXPECT_EQ(st.LeesStatus, 1);
    EXPECT_EQ(Veld(1, 2, 3, 5), "-200");
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_EQ(ts.env.meldingen.getoond[0].tekst,
              "Fout bij het lezen van het contractenbestand '" + st.ContractenBestand +
                  "'\r\n\r\nWaarschijnlijk bestaat het contractenbestand nog niet, druk op 'Contracten handmatig ....'");
}

TEST_F(LeesContractenTest, OvergeslagenRegels) {
    st.CombiTafelLijnen = QStringList(27);
    st.CombiTafelLijnen[2] = "AC";  // line B holds a combination table
    Lees({Gespeeld(1, 1, 1, 2, 1, "N", "", "", "", ""),     // no contract yet
          Ctr({"2", "0", "1", "1", "1", "2", "1", "N", "3", "SA", "", "C", ""}),  // line 0
          Gespeeld(2, 1, 1, 2, 1, "N", "3", "SA", "", "C"),  // combination-table line
          Gespeeld(1, 1, 3, 4, 1, "N", "3", "SA", "", "C")});
    EXPECT_TRUE(Veld(1, 1, 1, 1).isEmpty());
    EXPECT_TRUE(Veld(2, 1, 1, 1).isEmpty());
    EXPECT_EQ(Veld(1, 1, 3, 5), "400");

    st.CombiTafelLijnen = QStringList{QString()};  // no combination tables: nothing skipped for it
    st.AlleenRekenLijn = 1;
    st.RekenLijn = 2;
    Lees({Gespeeld(1, 1, 3, 4, 1, "N", "3", "SA", "", "C"), Gespeeld(2, 1, 1, 2, 1, "N", "3", "SA", "", "C")});
    EXPECT_EQ(st.ScoreTabel.bovenPaar(), 6);  // the pairs of line B alone
    EXPECT_TRUE(Veld(1, 1, 3, 1).isEmpty());
    EXPECT_EQ(Veld(2, 1, 1, 5), "400");
}

TEST_F(LeesContractenTest, ContrazitWisseltDeRijen) {
    for (const QString sleutel : {"CONTRAZIT", "12_ContraZit"}) {
        SCOPED_TRACE(sleutel.toStdString());
        Lees({Gespeeld(1, 1, 3, 7, 2, "Z", "4", "H", "x", "-1", "H5", sleutel)});
        EXPECT_EQ(st.ContraZit, 1);
        // Row 3 now holds the East-West view, row 7 the North-South view.
        EXPECT_EQ(Veld(1, 2, 3, 3), "-7-");
        EXPECT_EQ(Veld(1, 2, 3, 6), "200");
        EXPECT_EQ(Veld(1, 2, 3, 2), "");
        EXPECT_EQ(Veld(1, 2, 7, 2), "4H x");
        EXPECT_EQ(Veld(1, 2, 7, 5), "-200");
        EXPECT_EQ(Veld(1, 2, 3, 9), "C");
        EXPECT_EQ(Veld(1, 2, 7, 9), "C");
        // Field 1 and the lead of field 13 stay where they were.
        EXPECT_EQ(Veld(1, 2, 3, 1), "3");
        EXPECT_EQ(Veld(1, 2, 3, 13), "H5");
        EXPECT_EQ(Veld(1, 2, 7, 13), "");
    }
}

TEST_F(LeesContractenTest, RegelsBuitenDeTabelWordenGeweigerdMetEenMelding) {
    // Line A has 8 pairs and 4 boards: pair 9, board 5 and line 3 do not fit.
    Lees({Gespeeld(1, 1, 9, 2, 1, "N", "3", "SA", "", "C"), Gespeeld(1, 1, 1, 2, 5, "N", "3", "SA", "", "C"),
          Gespeeld(3, 1, 1, 2, 1, "N", "3", "SA", "", "C"), Gespeeld(1, 1, 1, 2, 1, "N", "3", "SA", "", "C"),
          Gespeeld(1, 1, -1, 2, 2, "N", "3", "SA", "", "C")});
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(Veld(1, 1, 1, 5), "400");
    EXPECT_TRUE(Veld(1, 1, 2, 3).isEmpty() == false);  // the fitting record is written whole
    EXPECT_TRUE(Veld(1, 2, 2, 1).isEmpty());           // the refused one left no trace
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.contains("4 contract(en)"));
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.contains("paren 9 - 2"));
}

TEST_F(LeesContractenTest, IndividueleZittingNaamtDeSpelersPerLijn) {
    // Lines A and B (8 players each) play schemas with other seatings: each line's records
    // name the players of its own schema. Seat pair 5 is not seated in round 1 (two tables):
    // its record is refused, like any record that does not fit.
    ASSERT_TRUE(SchrijfBestand(ts.pad("Schemas.txt"),
                               {"", "00000950P08R02T02G02##Individueel_a", "Schemanr:950", "T",
                                "Ronde 1|01_02-03_04:A|05_06-07_08:B", "Ronde 2|01_03-02_04:B|05_07-06_08:A", "",
                                "00000951P08R02T02G02##Individueel_b", "Schemanr:951", "T",
                                "Ronde 1|08_07-06_05:A|04_03-02_01:B", "Ronde 2|08_06-07_05:B|04_02-03_01:A", ""}));
    st.IndivSchema = 1;
    st.LijnTabel(1, 3) = st.LijnTabel(2, 3) = "8";
    st.LijnTabel(1, 12) = "950";
    st.LijnTabel(2, 12) = "951";
    st.cmbPr = QStringList{"A", "B"};
    Lees({Gespeeld(1, 1, 1, 2, 1, "N", "3", "SA", "", "C"), Gespeeld(2, 1, 1, 2, 1, "N", "3", "SA", "", "C"),
          Gespeeld(2, 2, 3, 4, 3, "N", "3", "SA", "", "C"), Gespeeld(1, 1, 5, 6, 2, "N", "3", "SA", "", "C")});
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(Veld(1, 1, 1, 1), "1,2");
    EXPECT_EQ(Veld(1, 1, 2, 1), "3,4");
    EXPECT_EQ(Veld(2, 1, 1, 1), "8,7");
    EXPECT_EQ(Veld(2, 3, 4, 1), "3,1");
    EXPECT_TRUE(Veld(1, 2, 5, 1).isEmpty());
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.contains("paren 5 - 6"));
    // The seat table stays as the build over the whole line list leaves it.
    EXPECT_EQ(st.RondeTafelParen.waarde(1, 1, 2), "8,7");
    // Without a print-line list every line with players reads its own seat table.
    st.cmbPr.clear();
    modAlgemeen::LeesContracten(st);
    EXPECT_EQ(Veld(1, 1, 1, 1), "1,2");
    EXPECT_EQ(Veld(2, 1, 1, 1), "8,7");
    EXPECT_TRUE(st.cmbPr.isEmpty());
}

TEST_F(LeesContractenTest, SplitsTafelsVanHetGekozenSpel) {
    st.SplitsLijn = 2;
    st.SplitsSpel = 3;
    Lees({Gespeeld(2, 1, 1, 2, 3, "N", "3", "SA", "", "C"), Gespeeld(2, 2, 4, 3, 3, "N", "NG", "", "", ""),
          Gespeeld(2, 1, 1, 2, 4, "N", "3", "SA", "", "C"), Gespeeld(2, 1, 5, 6, 3, "N", "", "", "", "")});
    EXPECT_EQ(st.SplitsTafels, QStringList({"", "B030102", "B030403"}));
}

TEST(PlakDoublering, Gevallen) {
    EXPECT_EQ(mod1Uitslag::PlakDoublering("4H x"), "4Hx");
    EXPECT_EQ(mod1Uitslag::PlakDoublering("4H xx"), "4Hxx");
    EXPECT_EQ(mod1Uitslag::PlakDoublering("4H "), "4H ");
    EXPECT_EQ(mod1UitslagTI::PlakDoublering("3SA x"), "3SAx");
}

// --- Combination-table line ---

class CombiLezerTest : public LeesContractenTest {
protected:
    void SetUp() override {
        MaakLijnen(st, {{7, 7, 2, 7}, {7, 7, 2, 7}, {12, 6, 2, 6}});
        st.ContractenBestand = ts.pad("HandCtr.txt");
        modCTroutines::MaakCTspecsTabel(st);
        for (int i = 1; i <= 6; ++i) st.CTspecsTabel[3](i, 2) = QString::number(i + 1);  // row 3 is round "4"
        st.CTspecsTabel[3](1, 9) = "15";
        st.CTspecsTabel[3](1, 10) = "16";
    }
};

TEST_F(CombiLezerTest, ParenUitDeSpecificatie) {
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand,
                               {Gespeeld(3, 4, 5, 8, 15, "N", "3", "SA", "", "C"),
                                Gespeeld(3, 9, 5, 8, 16, "N", "2", "S", "", "C"),   // no row for round 9
                                Gespeeld(1, 4, 1, 2, 15, "N", "1", "S", "", "C"),   // another line
                                Gespeeld(3, 7, 1, 2, 16, "N", "1", "S", "", "C")}));  // row 6: pairs 11, 12
    ASSERT_TRUE(mod1Uitslag::BerekenLijnScores(st, 3));
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.ScoreTabel.bovenLijn(), 3);
    EXPECT_EQ(st.ScoreTabel.bovenSpel(), 16);
    EXPECT_EQ(st.ScoreTabel.bovenPaar(), 12);
    EXPECT_EQ(Veld(3, 15, 5, 2), "3SA ");
    EXPECT_EQ(Veld(3, 15, 6, 3), "-5-");
    EXPECT_EQ(Veld(3, 16, 5, 5), "110");
    EXPECT_EQ(Veld(3, 16, 8, 6), "-110");
    EXPECT_EQ(Veld(3, 16, 11, 5), "80");
    EXPECT_TRUE(Veld(1, 15, 1, 1).isEmpty());
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
}

TEST_F(CombiLezerTest, ParenBovenHetAantalWordenGeweigerd) {
    st.LijnTabel(3, 3) = "10";  // row 6 (pairs 11 and 12) no longer fits
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand, {Gespeeld(3, 7, 1, 2, 16, "N", "1", "S", "", "C"),
                                                      Gespeeld(3, 4, 5, 8, 15, "N", "3", "SA", "", "C")}));
    ASSERT_TRUE(mod1Uitslag::BerekenLijnScores(st, 3));
    EXPECT_EQ(Veld(3, 15, 5, 5), "600");  // board 15: North-South vulnerable
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.contains("1 contract(en)"));
}

TEST_F(CombiLezerTest, OntbrekendBestandGaatNaarDeAanroeper) {
    st.ContractenBestand = ts.pad("Geen.txt");
    EXPECT_FALSE(mod1Uitslag::BerekenLijnScores(st, 3));
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
}

// --- Top-integral group ---

class TILezerTest : public LeesContractenTest {
protected:
    void SetUp() override {
        MaakLijnen(st, {{10, 2, 2, 2}, {8, 2, 2, 2}, {12, 2, 2, 2}});
        st.ContractenBestand = ts.pad("HandCtr.txt");
    }
    void KiesLijnen(const QString& lijnen) {
        st.TIlijnen = lijnen;
        st.TIparenPerLijn.assign(4, 0);
        st.TIaantalParen = 0;
        for (QChar c : lijnen) {
            const int l = c.unicode() - 64;
            st.TIparenPerLijn[static_cast<size_t>(l)] = st.LijnTabel(l, 3).toInt();
            st.TIaantalParen += st.LijnTabel(l, 3).toInt();
        }
    }
};

TEST_F(TILezerTest, RijenVanDeGekozenLijnen) {
    KiesLijnen("AC");
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand,
                               {Gespeeld(3, 1, 4, 6, 2, "Z", "4", "H", "x", "-1"),
                                Gespeeld(3, 1, 3, 5, 1, "W", "3", "SA", "", "C"),
                                Gespeeld(2, 1, 1, 2, 1, "N", "3", "SA", "", "C"),
                                Ctr({"9", "0", "1", "1", "1", "2", "1", "N", "3", "SA", "", "C", ""}),
                                Ctr({"9", "00", "1", "1", "1", "2", "1", "N", "3", "SA", "", "C", ""})}));
    mod1UitslagTI::BerekenTIScores(st);
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.ScoreTabel.bovenLijn(), 1);
    EXPECT_EQ(st.ScoreTabel.bovenPaar(), 22);
    EXPECT_EQ(Veld(1, 2, 14, 1), "14");
    EXPECT_EQ(Veld(1, 2, 14, 12), "z4Hx-1");
    EXPECT_EQ(Veld(1, 2, 16, 3), "-14-");
    EXPECT_EQ(Veld(1, 1, 15, 3), "3SA ");
    EXPECT_EQ(Veld(1, 1, 15, 12), "w3SA C");
    EXPECT_EQ(Veld(1, 1, 13, 2), "-15-");
    EXPECT_TRUE(Veld(1, 2, 14, 11).isEmpty());
    EXPECT_TRUE(Veld(1, 1, 1, 1).isEmpty());  // line B, line 0 and "00" are not read
    EXPECT_TRUE(Veld(1, 1, 11, 1).isEmpty());
}

TEST_F(TILezerTest, LijnMetMeerSpellenDanDeEersteWordtHeelGelezen) {
    st.LijnTabel(3, 4) = "3";
    KiesLijnen("AC");
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand, {Gespeeld(3, 1, 4, 6, 3, "Z", "4", "H", "x", "-1")}));
    mod1UitslagTI::BerekenTIScores(st);
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
    EXPECT_EQ(Veld(1, 3, 14, 1), "14");
}

TEST_F(TILezerTest, VeldElfVoorDeFrequentiestaten) {
    KiesLijnen("AB");
    st.AlleenRekenLijn = 1;
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand, {Gespeeld(2, 1, 3, 8, 2, "N", "PAS", "", "", "")}));
    mod1UitslagTI::BerekenTIScores(st);
    EXPECT_EQ(Veld(1, 2, 13, 11), "13B03-18B08");
}

TEST_F(TILezerTest, ContrazitTussenRijen) {
    KiesLijnen("AB");
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand,
                               {Gespeeld(2, 1, 3, 8, 2, "Z", "4", "H", "x", "-1", "", "5_CONTRAZIT")}));
    mod1UitslagTI::BerekenTIScores(st);
    EXPECT_EQ(Veld(1, 2, 13, 3), "-18-");
    EXPECT_EQ(Veld(1, 2, 18, 2), "4H x");
    EXPECT_EQ(Veld(1, 2, 18, 9), "C");
}

TEST_F(TILezerTest, RegelBuitenDeTabelStoptMetEenMelding) {
    KiesLijnen("AB");
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand, {Gespeeld(2, 1, 9, 2, 1, "N", "3", "SA", "", "C")}));
    mod1UitslagTI::BerekenTIScores(st);
    EXPECT_EQ(st.LeesStatus, 1);
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond[0].tekst,
              "Fout bij het lezen van het contractenbestand '" + st.ContractenBestand +
                  "'\r\n\r\nWaarschijnlijk zijn er nog geen formulieren verwerkt.");
}

TEST_F(TILezerTest, ZonderSpellenWordtNietsGelezen) {
    KiesLijnen("A");
    st.ScoreTabel.maak(2, 2, 2);
    st.LijnTabel(1, 4) = "";
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand, {Gespeeld(1, 1, 1, 2, 1, "N", "3", "SA", "", "C")}));
    mod1UitslagTI::BerekenTIScores(st);
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.ScoreTabel.bovenLijn(), 2);  // the previous table stays
}

}  // namespace

namespace {

// The records as the item reader alone reads them.
std::vector<QStringList> MetItemLezer(const QString& inhoud) {
    std::vector<QStringList> uit;
    tlm::ItemLezer l(inhoud);
    while (!l.eindeBestand()) {
        auto items = l.volgende(13);
        if (!items) break;
        uit.push_back(*items);
    }
    return uit;
}

TEST(ParseerContracten, ZelfdeVeldenAlsDeItemLezer) {
    const QStringList vormen = {
        // the program's own form
        "\"1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\r\n"
        "\"2\",\"1\",\"2\",\"3\",\"4\",\"5\",\"7\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
        // LF only, no line end after the last record
        "\"1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\n"
        "\"2\",\"1\",\"2\",\"3\",\"4\",\"5\",\"7\",\"Z\",\"3\",\"SA\",\"\",\"C\",\"\"",
        // bare numbers and blanks in the middle of the file, then the own form again
        "\"1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\r\n"
        "2, 1 ,2,3,4,5,7,\"W\",\"2\",\"S\",\"\",\"+1\",\"\"\r\n"
        "\"3\",\"1\",\"2\",\"3\",\"4\",\"5\",\"8\",\"O\",\"1\",\"K\",\"\",\"C\",\"K2\"\r\n\r\n",
        // short fields with blanks, low signs and wide characters, fields of three and four
        // characters, and short fields at the very end of the file
        "\"1\",\" 3\",\" ,\",\"\t3\",\"1 \",\"\u00e92\",\"a!\",\"\uff21\",\"4\",\"SA\",\"xx\",\"+10\",\"\u20ac3\"\r\n"
        "\"2\",\"100\",\"999\",\"1000\",\"0\",\"00\",\"6\",\"N\",\"ARBS\",\"60-40\",\"\",\"\",\"\"\r\n"
        "\"3\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"\",\"C\",\"\"",
    };
    for (const QString& inhoud : vormen) {
        SCOPED_TRACE(inhoud.toStdString());
        const auto verwacht = MetItemLezer(inhoud);
        const auto gelezen = contractlezer::ParseerContracten(inhoud);
        ASSERT_EQ(gelezen.regels.size(), verwacht.size());
        for (size_t i = 0; i < verwacht.size(); ++i) {
            const auto& r = gelezen.regels[i];
            EXPECT_EQ(QStringList({r.Sleutel, r.Lijn, r.Tafel, r.Ronde, r.NZ, r.OW, r.Spel, r.Leider, r.Niveau, r.Kleur,
                                   r.Doublering, r.Resultaat, r.Uitkomst}),
                      verwacht[i]);
        }
        EXPECT_EQ(gelezen.onvolledig, 0);
    }
    EXPECT_EQ(contractlezer::ParseerContracten("\"1\",\"1\",\"2\"\r\n").onvolledig, 1);
    // A record spread over two lines is two lines of the wrong length.
    EXPECT_EQ(contractlezer::ParseerContracten(
                  "\"1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\"\r\n\"x\",\"-1\",\"H5\"\r\n")
                  .foutRegel,
              1);
    // A record line of the wrong length names its line; the records before it stand.
    const QString goed = "\"1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\r\n";
    const auto kort = contractlezer::ParseerContracten(goed + "\r\n" + goed + "1,2,3\r\n" + goed);
    EXPECT_EQ(kort.foutRegel, 4);
    EXPECT_EQ(kort.regels.size(), 2u);
    EXPECT_FALSE(kort.heel());
    EXPECT_TRUE(contractlezer::ParseerContracten(goed + goed).heel());
}

// A record line of quoted items, with the given line end.
QString RegelVan(const QStringList& items, const QString& einde = QStringLiteral("\r\n")) {
    QStringList delen;
    for (const QString& item : items) delen << u'"' + item + u'"';
    return delen.join(u',') + einde;
}

// Lines in the program's own form are read at once when their items are short and were
// seen before; every place of a quote, a comma or a line end in the line, and every line the
// careful reading refuses, gives what the item reader gives. Each line stands between lines
// that hold its items, in a text read twice (the second read knows every item), and once in
// a thread of its own (that knows none).
TEST(ParseerContracten, RegelsInVormZoalsDeItemLezer) {
    const QStringList gewoon = {"7", "1", "2", "3", "4", "5", "6", "N", "4", "H", "x", "-1", "H5"};
    auto met = [&](std::initializer_list<std::pair<int, QString>> anders) {
        QStringList items = gewoon;
        for (const auto& [v, tekst] : anders) items[v] = tekst;
        return items;
    };
    struct Geval {
        const char* naam;
        QString regel;
        bool inVorm = true;  // the program's own form: 13 quoted items, commas, line end
    };
    std::vector<Geval> gevallen = {
        {"gewoon", RegelVan(gewoon)},
        {"alleen LF", RegelVan(gewoon, "\n")},
        {"lege items", RegelVan({"", "", "", "", "", "", "", "", "", "", "", "", ""})},
        {"komma's in items", RegelVan(met({{2, ","}, {5, ",,"}, {9, ",,,"}, {12, ","}}))},
        {"komma in de sleutel", RegelVan(met({{0, "12,5"}}))},
        {"drie tekens overal", RegelVan({"9", "100", "999", "123", "101", "102", "103", "ABC", "1", "SAX", "xx", "+10", "H10"})},
        {"vier tekens", RegelVan(met({{3, "1000"}, {8, "ARBS"}, {9, "60-40"}}))},
        {"blanco's en lage tekens", RegelVan(met({{1, " 3"}, {4, "\t"}, {6, "a!"}, {12, " "}}))},
        {"tekens buiten ASCII", RegelVan(met({{0, "\u00fc12"}, {7, "\u00e9"}, {12, "\u20ac3"}}))},
        {"brede tekens", RegelVan(met({{9, "\uff21"}, {12, "\u8000"}}))},
        {"geen getal waar een getal staat", RegelVan(met({{2, "a"}, {4, "010"}, {5, "-5"}}))},
        {"tekst na het laatste item", RegelVan(gewoon, "x\r\n"), false},
        {"blanco voor de komma", "\"7\" ,\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\r\n", false},
        {"getallen zonder quotes", "7,1,2,3,4,5,6,\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\r\n", false},
        {"CR zonder LF", RegelVan(gewoon, "\r") + RegelVan(gewoon), false},
        // (The last item then runs on to the next quote, past the line end.)
        {"laatste quote ontbreekt", RegelVan(gewoon).replace("\"H5\"", "\"H5"), false},
    };
    // Keys of every length around the blocks of 8 and 16 characters.
    for (int lengte : {0, 1, 6, 7, 8, 9, 14, 15, 16, 17, 18, 31, 32, 33, 47, 48, 63, 64, 65, 100})
        gevallen.push_back({"sleutellengte", RegelVan(met({{0, QString(lengte, u'k')}}))});
    // Lines whose end lies at every place around the end of the 64 characters after the key
    // (the items add up to 22..29 characters), with the items of 0..3 characters shifted.
    const QStringList langeItems = {"123", "456", "789", "12", "34", "56", "N", "7", "SA", "xx", "-3", "K"};
    for (int extra = -2; extra <= 5; ++extra)
        for (int plaats = 0; plaats < 12; plaats += 3) {
            QStringList items = QStringList{"1"} + langeItems;
            QString& item = items[1 + (plaats + extra + 12) % 12];
            if (extra < 0) item.chop(std::min<qsizetype>(-extra, item.size()));
            else item += QString(std::min(extra, 3), u'7').left(std::max<qsizetype>(0, 3 - item.size()));
            gevallen.push_back({"regeleinde rond 64", RegelVan(items)});
        }
    // The line end at the very end of the text (the last line alone).
    const QString omgeving = RegelVan(met({{0, "1"}, {8, "3"}, {9, "SA"}, {10, ""}, {11, "C"}})) +
                             RegelVan(met({{0, "2"}, {7, "Z"}, {10, "xx"}, {11, "+1"}, {12, "K2"}}));
    for (const Geval& g : gevallen) {
        for (bool laatste : {false, true}) {
            const QString inhoud = omgeving + g.regel + (laatste ? QString() : omgeving);
            SCOPED_TRACE(std::string(g.naam) + (laatste ? " (laatste regel)" : "") + ": " + g.regel.toStdString());
            const auto verwacht = MetItemLezer(inhoud);
            auto vergelijk = [&](const contractlezer::ContractBestand& gelezen) {
                ASSERT_TRUE(gelezen.heel());
                ASSERT_EQ(gelezen.regels.size(), verwacht.size());
                ASSERT_EQ(gelezen.kort.size(), verwacht.size());
                for (size_t i = 0; i < verwacht.size(); ++i) {
                    const auto r = gelezen.regels[i];
                    EXPECT_EQ(QStringList({r.Sleutel, r.Lijn, r.Tafel, r.Ronde, r.NZ, r.OW, r.Spel, r.Leider,
                                           r.Niveau, r.Kleur, r.Doublering, r.Resultaat, r.Uitkomst}),
                              verwacht[i]);
                    const auto& k = gelezen.kort[i];
                    EXPECT_EQ(k.lijn, contractlezer::Geheel(r.Lijn));
                    EXPECT_EQ(k.ronde, contractlezer::Geheel(r.Ronde));
                    EXPECT_EQ(k.nz, contractlezer::Geheel(r.NZ));
                    EXPECT_EQ(k.ow, contractlezer::Geheel(r.OW));
                    EXPECT_EQ(k.spel, contractlezer::Geheel(r.Spel));
                    EXPECT_EQ(k.lijnGeheel, contractlezer::IsGeheelGetal(r.Lijn));
                    const auto& s = gelezen.soorten.at(static_cast<size_t>(k.soort));
                    if (!s.leeg) EXPECT_EQ(k.getallenLeesbaar && s.leesbaar, contractlezer::IsLeesbaar(r));
                }
                // Records share a set of contract items only with the same items (and always, when
                // every line is in the program's own form).
                for (size_t i = 0; i < verwacht.size(); ++i)
                    for (size_t j = 0; j < i; ++j) {
                        const bool zelfdeItems = verwacht[i].mid(7, 5) == verwacht[j].mid(7, 5);
                        if (gelezen.kort[i].soort == gelezen.kort[j].soort) EXPECT_TRUE(zelfdeItems);
                        else if (g.inVorm) EXPECT_FALSE(zelfdeItems);
                    }
            };
            contractlezer::ParseerContracten(inhoud);
            vergelijk(contractlezer::ParseerContracten(inhoud));
            std::async(std::launch::async, [&] { vergelijk(contractlezer::ParseerContracten(inhoud)); }).get();
        }
    }
}

// A line that has no 13 items in the program's own form (a quote missing, an item too many
// or too few, a line end inside an item) is not read at once: the records before it stand,
// and the file counts as damaged as the item reader finds it.
TEST(ParseerContracten, BeschadigdeRegelsWordenNietInVormGelezen) {
    const QStringList gewoon = {"7", "1", "2", "3", "4", "5", "6", "N", "4", "H", "x", "-1", "H5"};
    const QString omgeving = RegelVan(gewoon) + RegelVan(gewoon);
    struct Geval {
        const char* naam;
        QString regel;
        int foutRegel;  // 0: the file ends inside a record
    };
    const QString ver = RegelVan(gewoon);  // (the text goes on well after the line)
    const std::vector<Geval> gevallen = {
        {"twaalf items", RegelVan(gewoon.mid(0, 12)), 3},
        {"veertien items", RegelVan(gewoon + QStringList{"x"}), 3},
        {"lege regel ertussen", RegelVan(gewoon.mid(0, 6)) + "\r\n" + RegelVan(gewoon.mid(6)), 3},
        {"regeleinde in een item", RegelVan(gewoon).replace("\"4\",\"H\"", "\"4\",\"H\r\n\""), 3},
        {"bestand houdt op na zes items", RegelVan(gewoon.mid(0, 6), ""), 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.naam) + ": " + g.regel.toStdString());
        const QString inhoud = omgeving + g.regel + (g.foutRegel > 0 ? ver + ver + ver : QString());
        contractlezer::ParseerContracten(inhoud);
        const auto gelezen = contractlezer::ParseerContracten(inhoud);
        EXPECT_FALSE(gelezen.heel());
        EXPECT_EQ(gelezen.regels.size(), 2u);
        if (g.foutRegel > 0) EXPECT_EQ(gelezen.foutRegel, g.foutRegel);
        else EXPECT_EQ(gelezen.onvolledig, 1);
    }
}

// The keys of the records share the storage of the file's text: they stay whole after the
// text is gone, and changing one key changes no other key.
TEST(ParseerContracten, SleutelsBlijvenEigenTeksten) {
    std::optional<contractlezer::ContractBestand> b;
    {
        QString inhoud;
        for (const char* sleutel : {"101", "102_CONTRAZIT", "", "104"})
            inhoud += QStringLiteral("\"%1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\r\n")
                          .arg(QLatin1String(sleutel));
        b = contractlezer::ParseerContracten(inhoud);
        inhoud.fill(u'?');  // the text changed in place: the keys do not follow it
    }
    ASSERT_EQ(b->regels.size(), 4u);
    std::vector<talmoro::ContractRegel> r(b->regels.begin(), b->regels.end());
    EXPECT_EQ(r[0].Sleutel, "101");
    EXPECT_EQ(r[1].Sleutel, "102_CONTRAZIT");
    EXPECT_TRUE(b->kort[1].contrazit);
    EXPECT_TRUE(r[2].Sleutel.isEmpty());
    EXPECT_FALSE(r[2].Sleutel.isNull());
    EXPECT_EQ(r[3].Sleutel, "104");
    const QString kopie = r[0].Sleutel;
    r[0].Sleutel += QStringLiteral("_EXTRA_LANG_GENOEG_OM_TE_GROEIEN");
    r[1].Sleutel[0] = u'9';
    r[3].Sleutel.append(u'x');
    EXPECT_EQ(kopie, "101");
    EXPECT_EQ(r[0].Sleutel, "101_EXTRA_LANG_GENOEG_OM_TE_GROEIEN");
    EXPECT_EQ(r[1].Sleutel, "902_CONTRAZIT");
    EXPECT_EQ(r[3].Sleutel, "104x");
    b.reset();
    EXPECT_EQ(kopie, "101");  // a copy outlives the records
}

// The numbers and flags the parse keeps per record are what the texts of its items give,
// for the program's own lines and for lines the item reader reads.
TEST(ParseerContracten, KorteGegevensVolgenDeTeksten) {
    const QString inhoud =
        "\"1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\r\n"
        "\"2\",\"12\",\"2\",\"3\",\"14\",\"13\",\"36\",\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\r\n"
        "\"3_CONTRAZIT\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"z\",\"3\",\"SA\",\"\",\"C\",\"\"\r\n"
        "\"4\",\"0\",\"010\",\"1234\",\"+4\",\"-5\",\"6\",\"W\",\"PAS\",\"\",\"\",\"\",\"\"\r\n"
        "\"5\",\"1\",\"2\",\"3\",\"4\",\"5\",\"7\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "\"6\",\"1\",\"a\",\"3\",\"4\",\"5\",\"6\",\"N\",\"8\",\"H\",\"\",\"C\",\"\"\r\n"
        "\"7\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"ARBS\",\"60-40\",\"\",\"\",\"\"\r\n"
        "\"8\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"1\",\"K\",\"xx\",\"-7\",\"\"\r\n"
        // from here on the item reader reads the lines
        "9, 1 ,2,3,4,5,7,\"W\",\"2\",\"S\",\"\",\"+1\",\"\"\r\n"
        "\"10\",\"2\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"x\",\"-1\",\"H5\"\r\n"
        "\"11_contrazit\",\" 3\",\"2\",\"3\",\"4\",\"5\",\"6.5\",\"NG\",\"NG\",\"\",\"\",\"\",\"\"\r\n";
    const auto b = contractlezer::ParseerContracten(inhoud);
    ASSERT_TRUE(b.heel());
    ASSERT_EQ(b.regels.size(), 11u);
    ASSERT_EQ(b.kort.size(), b.regels.size());
    using contractlezer::Geheel;
    using contractlezer::IsGeheelGetal;
    for (size_t i = 0; i < b.regels.size(); ++i) {
        const auto& r = b.regels[i];
        const auto& k = b.kort[i];
        SCOPED_TRACE(r.Sleutel.toStdString());
        EXPECT_EQ(k.lijn, Geheel(r.Lijn));
        EXPECT_EQ(k.ronde, Geheel(r.Ronde));
        EXPECT_EQ(k.nz, Geheel(r.NZ));
        EXPECT_EQ(k.ow, Geheel(r.OW));
        EXPECT_EQ(k.spel, Geheel(r.Spel));
        EXPECT_EQ(k.lijnGeheel, IsGeheelGetal(r.Lijn));
        EXPECT_EQ(k.contrazit, contractlezer::IsContrazit(r.Sleutel));
        ASSERT_LT(static_cast<size_t>(k.soort), b.soorten.size());
        const auto& s = b.soorten[static_cast<size_t>(k.soort)];
        EXPECT_EQ(s.leeg, r.Niveau.isEmpty());
        if (!s.leeg) EXPECT_EQ(k.getallenLeesbaar && s.leesbaar, contractlezer::IsLeesbaar(r));
        const int kant = (r.Leider == "N" || r.Leider == "Z") ? 1 : ((r.Leider == "O" || r.Leider == "W") ? 2 : 0);
        EXPECT_EQ(s.kant, kant);
    }
    // The same contract items share their set; other items have their own.
    EXPECT_EQ(b.kort[0].soort, b.kort[1].soort);
    EXPECT_NE(b.kort[0].soort, b.kort[2].soort);
    EXPECT_TRUE(b.kort[3].getallenLeesbaar);   // "010", "1234", "+4" and "-5" are whole numbers
    EXPECT_FALSE(b.kort[5].getallenLeesbaar);  // "a"
    EXPECT_FALSE(b.kort[10].getallenLeesbaar);  // "6.5"
    EXPECT_FALSE(b.soorten[static_cast<size_t>(b.kort[5].soort)].leesbaar);  // level 8
}

// Records share their set of contract items exactly when the five items have the same
// texts: items that differ in case, leading zeros or sign, short and long texts, and the
// same text in another item all give their own sets.
TEST(ParseerContracten, ZelfdeSoortAlleenBijZelfdeItems) {
    const QStringList leiders = {"N", "n", "Z", "", "NOORD"};
    const QStringList niveaus = {"4", "04", "14", "PAS", "ARBS", "1"};
    const QStringList kleuren = {"H", "h", "SA", "60-40", "xx50-x50"};
    const QStringList doubleringen = {"", "x", "xx", "X"};
    const QStringList resultaten = {"C", "+1", "1", "-1", "01", ""};
    QString inhoud;
    std::vector<std::array<QString, 5>> items;
    for (int ronde = 0; ronde < 2; ++ronde)  // every set twice
        for (const QString& l : leiders)
            for (const QString& n : niveaus)
                for (const QString& k : kleuren)
                    for (const QString& d : doubleringen)
                        for (const QString& r : resultaten) {
                            inhoud += QStringLiteral("\"%1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"%2\",\"%3\",\"%4\","
                                                     "\"%5\",\"%6\",\"H5\"\r\n")
                                          .arg(items.size() + 1)
                                          .arg(l, n, k, d, r);
                            items.push_back({l, n, k, d, r});
                        }
    const auto b = contractlezer::ParseerContracten(inhoud);
    ASSERT_TRUE(b.heel());
    ASSERT_EQ(b.kort.size(), items.size());
    std::map<int, std::array<QString, 5>> perSoort;
    std::map<std::array<QString, 5>, int> perItems;
    for (size_t i = 0; i < items.size(); ++i) {
        const int soort = b.kort[i].soort;
        ASSERT_LT(static_cast<size_t>(soort), b.soorten.size());
        auto [s, nieuwS] = perSoort.try_emplace(soort, items[i]);
        EXPECT_EQ(s->second, items[i]) << "record " << i + 1;
        auto [it, nieuwI] = perItems.try_emplace(items[i], soort);
        EXPECT_EQ(it->second, soort) << "record " << i + 1;
    }
    EXPECT_EQ(perSoort.size(), items.size() / 2);
}

// A changed file read after the last read takes over the records both texts begin with,
// and those they end with: the result is the read of the new text on its own, record for
// record, whatever the change (added or removed records, a change at the start, in the
// middle or in the last line end, a line in another form, a file cut off inside a record),
// and the keys are parts of the new text (the old text is let go of).
TEST(ParseerContracten, VorigeLezingGeeftHetzelfdeAlsOpnieuw) {
    auto regel = [](int nr, const QString& leider, const QString& niveau, const QString& uitkomst) {
        return QStringLiteral("\"%1\",\"1\",\"2\",\"3\",\"%2\",\"%3\",\"%4\",\"%5\",\"%6\",\"H\",\"x\",\"-1\",\"%7\"\r\n")
            .arg(nr)
            .arg(nr % 9 + 1)
            .arg(nr % 7 + 10)
            .arg(nr % 5 + 1)
            .arg(leider, niveau, uitkomst);
    };
    auto basisRegel = [&](int i) {
        return regel(i, i % 3 ? "N" : "W", i % 4 ? "4" : "PAS", i % 5 ? "H5" : "een lange uitkomst");
    };
    QString basis;
    for (int i = 1; i <= 40; ++i) basis += basisRegel(i);
    const QString vreemd = "41, 1 ,2,3,4,5,7,\"W\",\"2\",\"S\",\"\",\"+1\",\"\"\r\n";
    const qsizetype midden = basis.indexOf(basisRegel(20));
    ASSERT_GT(midden, 0);
    struct Geval {
        const char* naam;
        QString voor, na;
    };
    const std::vector<Geval> gevallen{
        {"regel erbij", basis, basis + regel(41, "Z", "3", "K2")},
        {"regels erbij met een nieuwe soort", basis, basis + regel(41, "O", "ARBS", "") + regel(42, "N", "7", "")},
        {"laatste regel weg", basis, basis.left(basis.size() - basisRegel(40).size())},
        {"midden veranderd", basis, QString(basis).replace(midden + 1, 2, "99")},
        {"midden langer", basis, QString(basis).replace(midden + 1, 2, "12345")},
        {"midden korter", basis, QString(basis).remove(midden + 1, 1)},
        {"regel in het midden erbij", basis, QString(basis).insert(midden, regel(99, "N", "2", "K3"))},
        {"regel in het midden weg", basis, QString(basis).remove(midden, basisRegel(20).size())},
        {"regel in het midden twee keer", basis, QString(basis).insert(midden, basisRegel(20))},
        {"andere vorm in het midden", basis, QString(basis).insert(midden, vreemd)},
        {"midden en laatste regeleinde", basis, QString(basis).replace(midden + 1, 2, "77").chopped(2)},
        {"gelijke regels, een minder", basisRegel(7).repeated(3), basisRegel(7).repeated(2)},
        {"gelijke regels, een meer", basisRegel(7).repeated(2), basisRegel(7).repeated(3)},
        {"eerste teken veranderd", basis, "x" + basis.mid(1)},
        {"regeleinde veranderd", basis, QString(basis).replace(midden + basisRegel(20).size() - 1, 1, " ")},
        {"leeg", basis, ""},
        {"zonder laatste regeleinde", basis, basis.left(basis.size() - 2)},
        {"regeleinde erbij", basis.left(basis.size() - 2), basis},
        {"alleen CR erbij", basis.left(basis.size() - 1), basis},
        {"andere vorm erbij", basis, basis + vreemd + regel(42, "N", "4", "H5")},
        {"na andere vorm", basis + vreemd, basis + vreemd + regel(42, "N", "4", "H5")},
        {"afgebroken", basis, basis + "\"41\",\"1\""},
        {"ongewijzigd", basis, basis},
    };
    auto velden = [](const talmoro::ContractRegel& r) {
        return QStringList({r.Sleutel, r.Lijn, r.Tafel, r.Ronde, r.NZ, r.OW, r.Spel, r.Leider, r.Niveau, r.Kleur,
                            r.Doublering, r.Resultaat, r.Uitkomst});
    };
    // The last read is looked at, or (when nothing else needs it) has its records moved.
    for (const bool verplaatst : {false, true}) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.naam);
            SCOPED_TRACE(verplaatst ? "verplaatst" : "gekopieerd");
            QString na = QString(g.na.constData(), g.na.size());  // text of its own
            auto verwacht = contractlezer::ParseerContracten(na);
            std::optional<talmoro::ContractBestand> vorig =
                contractlezer::ParseerContracten(QString(g.voor.constData(), g.voor.size()));
            const auto gelezen = verplaatst ? contractlezer::ParseerContracten(na, std::move(*vorig))
                                            : contractlezer::ParseerContracten(na, &*vorig);
            vorig.reset();
            EXPECT_EQ(gelezen.onvolledig, verwacht.onvolledig);
            EXPECT_EQ(gelezen.foutRegel, verwacht.foutRegel);
            ASSERT_EQ(gelezen.regels.size(), verwacht.regels.size());
            ASSERT_EQ(gelezen.kort.size(), verwacht.kort.size());
            ASSERT_EQ(gelezen.plekken.size(), verwacht.plekken.size());
            for (size_t i = 0; i < verwacht.regels.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(velden(gelezen.regels[i]), velden(verwacht.regels[i]));
                const QString& sleutel = gelezen.regels[i].Sleutel;
                if (!sleutel.isEmpty() && i < gelezen.plekken.size())  // a line in the program's own form
                    EXPECT_TRUE(sleutel.constData() >= na.constData() && sleutel.constData() < na.constData() + na.size());
                const auto& a = gelezen.kort[i];
                const auto& b = verwacht.kort[i];
                EXPECT_EQ(std::tie(a.lijn, a.ronde, a.nz, a.ow, a.spel, a.getallenLeesbaar, a.lijnGeheel, a.contrazit),
                          std::tie(b.lijn, b.ronde, b.nz, b.ow, b.spel, b.getallenLeesbaar, b.lijnGeheel, b.contrazit));
                EXPECT_EQ(a.soort, b.soort);
                const auto& sa = gelezen.soorten.at(static_cast<size_t>(a.soort));
                const auto& sb = verwacht.soorten.at(static_cast<size_t>(b.soort));
                EXPECT_EQ(std::tie(sa.leeg, sa.leesbaar, sa.kant), std::tie(sb.leeg, sb.leesbaar, sb.kant));
            }
            for (size_t i = 0; i < verwacht.plekken.size(); ++i) {
                EXPECT_EQ(gelezen.plekken[i].sleutel, verwacht.plekken[i].sleutel);
                EXPECT_EQ(gelezen.plekken[i].eind, verwacht.plekken[i].eind);
            }
            EXPECT_EQ(gelezen.soorten.size(), verwacht.soorten.size());
            // The keys hold the new text on their own: once every other holder let go of
            // it, and its storage may be given out again, they read as before.
            QStringList sleutels;
            for (const auto& r : verwacht.regels) sleutels.append(QString(r.Sleutel.constData(), r.Sleutel.size()));
            verwacht = {};
            na = QString();
            const QString anders(g.na.size(), u'?');
            for (size_t i = 0; i < gelezen.regels.size(); ++i) EXPECT_EQ(gelezen.regels[i].Sleutel, sleutels.at(i));
        }
    }
}

// Every field of every record, as a list per record.
std::vector<QStringList> Velden(const talmoro::ContractBestand& b) {
    std::vector<QStringList> uit;
    for (const talmoro::ContractRegel& r : b.regels)
        uit.push_back({r.Sleutel, r.Lijn, r.Tafel, r.Ronde, r.NZ, r.OW, r.Spel, r.Leider, r.Niveau, r.Kleur,
                       r.Doublering, r.Resultaat, r.Uitkomst});
    return uit;
}

// Far more distinct texts than the reading keeps for good: the records hold the others
// themselves, also when a later read takes them over from the last one (copied, moved, or
// from the part after a change).
TEST(ParseerContracten, TekstenDieNietBewaardWordenBlijvenBijHunRegels) {
    auto regel = [](int nr, const QString& uitkomst) {
        return QStringLiteral("\"%1\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"N\",\"4\",\"H\",\"\",\"C\",\"%2\"\r\n")
            .arg(nr)
            .arg(uitkomst);
    };
    constexpr int kRegels = 21000;
    auto uitkomst = [](int nr) { return QStringLiteral("uitkomst %1").arg(nr); };
    QString voor;
    for (int i = 1; i <= kRegels; ++i) voor += regel(i, uitkomst(i));
    const qsizetype midden = voor.indexOf(regel(kRegels / 2, uitkomst(kRegels / 2)));
    ASSERT_GT(midden, 0);
    struct Geval {
        const char* naam;
        QString na;
        bool begin;  // the records it begins with are taken over
    };
    const std::vector<Geval> gevallen{
        {"regel erbij", voor + regel(kRegels + 1, "laatste uitkomst"), true},
        {"midden veranderd", QString(voor).insert(midden, regel(0, "nieuwe uitkomst")), true},
        {"begin veranderd", regel(0, "andere uitkomst") + voor, false},
    };
    const auto eerste = contractlezer::ParseerContracten(voor);
    const auto velden = Velden(eerste);
    ASSERT_EQ(velden.size(), static_cast<size_t>(kRegels));
    for (int i = 0; i < kRegels; i += 997) EXPECT_EQ(velden[static_cast<size_t>(i)].at(12), uitkomst(i + 1));
    EXPECT_EQ(velden.back().at(12), uitkomst(kRegels));
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto verwacht = Velden(contractlezer::ParseerContracten(g.na));
        for (const bool verplaatst : {false, true}) {
            SCOPED_TRACE(verplaatst ? "verplaatst" : "gekopieerd");
            talmoro::ContractBestand vorig = contractlezer::ParseerContracten(voor);
            const auto gelezen = verplaatst ? contractlezer::ParseerContracten(g.na, std::move(vorig))
                                            : contractlezer::ParseerContracten(g.na, &vorig);
            EXPECT_EQ(gelezen.overgenomen > 0, g.begin);
            EXPECT_TRUE(Velden(gelezen) == verwacht);
        }
    }
}

// A last read made on another thread (with the texts that thread keeps) is read anew.
TEST(ParseerContracten, VorigeLezingVanEenAndereDraad) {
    auto bestand = [](const QString& uitkomst, int regels) {
        QString t;
        for (int i = 1; i <= regels; ++i)
            t += QStringLiteral("\"%1\",\"%2\",\"2\",\"3\",\"4\",\"5\",\"6\",\"W\",\"3\",\"S\",\"x\",\"-2\",\"%3\"\r\n")
                     .arg(i)
                     .arg(i % 7 + 1)
                     .arg(uitkomst + QString::number(i % 5));
        return t;
    };
    contractlezer::ParseerContracten(bestand("hier ", 10));  // this thread keeps other texts first
    const QString voor = bestand("daar ", 10), na = bestand("daar ", 12);
    std::optional<talmoro::ContractBestand> vorig;
    std::promise<void> gelezen, klaar;
    std::thread draad([&] {
        vorig = contractlezer::ParseerContracten(voor);
        gelezen.set_value();
        klaar.get_future().wait();  // its texts stay while the read below looks at them
    });
    gelezen.get_future().wait();
    const auto nieuw = contractlezer::ParseerContracten(na, &*vorig);
    klaar.set_value();
    draad.join();
    EXPECT_EQ(nieuw.overgenomen, 0u);
    EXPECT_TRUE(Velden(nieuw) == Velden(contractlezer::ParseerContracten(na)));
    EXPECT_EQ(Velden(nieuw).back().at(12), "daar 2");
}

struct Onleesbaar {
    const char* naam;
    QString regel;
    bool geweigerd;
};

// Records that cannot be scored (a level, result, declarer, denomination or doubling that
// no contract has, a number item that is no number) are refused with a message naming
// the record, and write nothing; the limits themselves still score.
TEST_F(LeesContractenTest, OnleesbareContractenWordenGeweigerd) {
    const std::vector<Onleesbaar> gevallen = {
        {"niveau 99999999", Gespeeld(1, 1, 3, 5, 2, "N", "99999999", "SA", "xx", "+1"), true},
        {"niveau 8", Gespeeld(1, 1, 3, 5, 2, "N", "8", "S", "", "C"), true},
        {"niveau 0", Gespeeld(1, 1, 3, 5, 2, "N", "0", "S", "", "C"), true},
        {"niveau geen getal", Gespeeld(1, 1, 3, 5, 2, "N", "vier", "S", "", "C"), true},
        {"resultaat +999999999", Gespeeld(1, 1, 3, 5, 2, "N", "4", "H", "x", "+999999999"), true},
        {"resultaat -999999999", Gespeeld(1, 1, 3, 5, 2, "N", "4", "H", "x", "-999999999"), true},
        {"1S +7: veertien slagen", Gespeeld(1, 1, 3, 5, 2, "N", "1", "S", "", "+7"), true},
        {"7SA -14", Gespeeld(1, 1, 3, 5, 2, "N", "7", "SA", "", "-14"), true},
        {"resultaat geen getal", Gespeeld(1, 1, 3, 5, 2, "N", "4", "H", "", "C+"), true},
        {"onbekende leider", Gespeeld(1, 1, 3, 5, 2, "Q", "4", "H", "", "C"), true},
        {"lege leider", Gespeeld(1, 1, 3, 5, 2, "", "4", "H", "", "C"), true},
        {"onbekende kleur", Gespeeld(1, 1, 3, 5, 2, "N", "4", "X", "", "C"), true},
        {"onbekende doublering", Gespeeld(1, 1, 3, 5, 2, "N", "4", "H", "xxx", "C"), true},
        {"spel geen getal", Ctr({"1", "1", "1", "1", "3", "5", "twee", "N", "4", "H", "", "C", "H5"}), true},
        {"paar geen getal", Ctr({"1", "1", "1", "1", "3", "vijf", "2", "N", "4", "H", "", "C", "H5"}), true},
        {"ronde geen getal", Ctr({"1", "1", "1", "r1", "3", "5", "2", "N", "4", "H", "", "C", "H5"}), true},
        {"lijn geen getal", Ctr({"1", "A", "1", "1", "3", "5", "2", "N", "4", "H", "", "C", "H5"}), true},
        {"1S +6: dertien slagen", Gespeeld(1, 1, 3, 5, 2, "N", "1", "S", "", "+6"), false},
        {"7SA -13", Gespeeld(1, 1, 3, 5, 2, "N", "7", "SA", "", "-13"), false},
    };
    for (const Onleesbaar& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ts.env.meldingen.getoond.clear();
        Lees({Gespeeld(1, 1, 1, 2, 1, "N", "3", "SA", "", "C"), g.regel});
        EXPECT_EQ(st.LeesStatus, 0);
        EXPECT_EQ(Veld(1, 1, 1, 5), "400");  // the good record stands
        if (!g.geweigerd) {
            EXPECT_TRUE(ts.env.meldingen.getoond.empty());
            EXPECT_FALSE(Veld(1, 2, 3, 5).isEmpty());
            continue;
        }
        EXPECT_EQ(Veld(1, 2, 3, 1), "");
        EXPECT_EQ(Veld(1, 2, 5, 1), "");
        ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
        const QString& t = ts.env.meldingen.getoond[0].tekst;
        EXPECT_TRUE(t.contains("1 contract(en) hebben een ongeldig getal, niveau, resultaat, leider, kleur of "
                               "doublering (eerste: sleutel 1, lijn "))
            << t.toStdString();
    }
}

// The top-integral reader refuses them the same way.
TEST_F(LeesContractenTest, TopintegraalWeigertOnleesbareContracten) {
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand, {Gespeeld(1, 1, 1, 2, 1, "N", "3", "SA", "", "C"),
                                                     Gespeeld(1, 1, 3, 5, 2, "N", "99999999", "SA", "", "+1")}));
    st.TIlijnen = "A";
    st.cmbUitvLijn = QStringList{"A"};
    st.TIaantalParen = 8;
    st.TIparenPerLijn = {0, 8};
    st.TopIntegraal = 1;
    mod1UitslagTI::BerekenTIScores(st);
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.ScoreTabel.waarde(1, 1, 1, 5), "400");
    EXPECT_EQ(st.ScoreTabel.waarde(1, 2, 3, 5), "");
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.contains("ongeldig getal, niveau"));
}

// A file that ends inside a record, or a record of the wrong number of items, cannot be
// read whole: every reader stops with LeesStatus 1 and says why, naming the file.
TEST_F(LeesContractenTest, OnvolledigBestandGeeftLeesfout) {
    const QString goed = Gespeeld(1, 1, 1, 2, 1, "N", "3", "SA", "", "C");
    struct Geval {
        const char* naam;
        QString inhoud;
        const char* reden;
    };
    const std::vector<Geval> gevallen = {
        {"afgebroken", goed + "\r\n\"2\",\"1\",\"1\",\"1\",\"3\",\"4\",\"1\",\"N\",\"4",
         "Het contractenbestand eindigt midden in een contract."},
        {"vijf velden", goed + "\r\n\"2\",\"1\",\"1\",\"1\",\"3\"\r\n" + goed + "\r\n" + goed + "\r\n",
         "Regel 2 van het contractenbestand heeft niet de 13 velden van een contract."},
        {"veertien velden", goed + "\r\n" + goed + ",\"x\"\r\n" + goed + "\r\n",
         "Regel 2 van het contractenbestand heeft niet de 13 velden van een contract."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QFile f(st.ContractenBestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(g.inhoud.toLatin1());
        f.close();
        for (int lezer = 0; lezer < 3; ++lezer) {
            SCOPED_TRACE(lezer);
            ts.env.meldingen.getoond.clear();
            st.LeesStatus = 0;
            if (lezer == 0) {
                modAlgemeen::LeesContracten(st);
            } else if (lezer == 1) {
                ASSERT_TRUE(mod1Uitslag::BerekenLijnScores(st, 1));
            } else {
                st.TIlijnen = "A";
                st.cmbUitvLijn = QStringList{"A"};
                st.TIaantalParen = 8;
                st.TIparenPerLijn = {0, 8};
                mod1UitslagTI::BerekenTIScores(st);
            }
            EXPECT_EQ(st.LeesStatus, 1);
            ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
            EXPECT_EQ(ts.env.meldingen.getoond[0].tekst, "Fout bij het lezen van het contractenbestand '" +
                                                             st.ContractenBestand + "'\r\n\r\n" + g.reden);
        }
    }
}

TEST_F(LeesContractenTest, OngewijzigdBestandWordtNietOpnieuwGeparseerd) {
    Lees({Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "x", "-1")});
    const auto eerste = st.ContractenGelezen;
    modAlgemeen::LeesContracten(st);
    EXPECT_EQ(st.ContractenGelezen, eerste);
    // A change of one character is seen.
    Lees({Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "x", "-2")});
    EXPECT_NE(st.ContractenGelezen, eerste);
    EXPECT_EQ(Veld(1, 2, 3, 5), "-500");
}

// From the second read of the same records on, the table is kept and taken back. Whatever
// was changed in the table between two reads is undone by the next read, however it was
// changed: through a cell, through a pointer from one cell into its row, by assigning the
// whole table, or in the result fields that the scoring writes without noting a change.
TEST_F(LeesContractenTest, BewaardeTabelHersteltElkeWijziging) {
    const QStringList regels{Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "x", "-1"),
                             Gespeeld(1, 2, 4, 6, 2, "N", "3", "S", "", "C")};
    Lees(regels);
    const talmoro::ScoreTabelT verwacht = st.ScoreTabel;
    struct Geval {
        const char* naam;
        std::function<void(talmoro::ScoreTabelT&)> wijzig;
    };
    const std::vector<Geval> gevallen{
        {"cel", [](talmoro::ScoreTabelT& t) { t(1, 2, 3, 5) = "999"; }},
        {"lege cel", [](talmoro::ScoreTabelT& t) { t(1, 1, 1, 13) = "x"; }},
        {"via de rij", [](talmoro::ScoreTabelT& t) { t.rij(1, 2, 4)[12] = "anders"; }},
        {"hele tabel", [](talmoro::ScoreTabelT& t) {
             talmoro::ScoreTabelT ander = t;
             ander(2, 1, 1, 4) = "C";
             t = ander;
         }},
        {"uitslagvelden", [](talmoro::ScoreTabelT& t) {
             t.uitslagVelden(1, 2, 3)[0] = "60";
             t.uitslagVelden(1, 2, 5)[1] = "40";
         }},
        {"uitslag en cel", [](talmoro::ScoreTabelT& t) {
             t.uitslagVelden(1, 2, 3)[1] = "1";
             t(1, 2, 6, 4) = "+1";
         }},
    };
    for (int ronde = 0; ronde < 2; ++ronde) {  // the table kept after the second read, and later
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.naam);
            g.wijzig(st.ScoreTabel);
            modAlgemeen::LeesContracten(st);
            ASSERT_NO_FATAL_FAILURE(ZelfdeTabel(verwacht));
        }
    }
}

// A changed file gives the table that a first read of it gives: nothing of the table
// before stays behind, in rows the new file no longer fills or in fields a record of
// another kind does not write, nor what was written into the table by hand.
TEST_F(LeesContractenTest, NieuwBestandLaatNietsVanHetVorigeStaan) {
    struct Geval {
        const char* naam;
        QStringList voor, na;
        std::function<void(talmoro::ScoreTabelT&)> tussendoor;
    };
    const QString speel = Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "x", "-1", "SA");
    const std::vector<Geval> gevallen{
        {"regel weg", {speel, Gespeeld(1, 2, 4, 6, 2, "N", "3", "S", "", "C")}, {speel}, {}},
        {"contract wordt pas", {speel}, {Ctr({"1", "1", "1", "1", "3", "5", "2", "", "PAS", "", "", "", ""})}, {}},
        {"andere rijen", {speel}, {Gespeeld(2, 1, 1, 2, 1, "W", "2", "K", "xx", "+1")}, {}},
        {"uitslag en hand", {speel}, {speel},
         [](talmoro::ScoreTabelT& t) {
             t.uitslagVelden(1, 2, 3)[0] = "60";
             t(2, 1, 1, 11) = "x";
         }},
        {"oude contrazit-markering", {speel},
         {Gespeeld(1, 1, 1, 2, 1, "Z", "4", "H", "x", "-1", "H5", "7_CONTRAZIT")},
         [](talmoro::ScoreTabelT& t) {
             t(1, 2, 6, 1) = "6";
             t(1, 2, 6, 9) = "CZ4";
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto vers = EersteLezing(g.na);
        const talmoro::ScoreTabelT& verwacht = vers->st.ScoreTabel;

        Lees(g.voor);
        Lees(g.voor);  // kept from here on
        if (g.tussendoor) g.tussendoor(st.ScoreTabel);
        Lees(g.na);
        ASSERT_NO_FATAL_FAILURE(ZelfdeTabel(verwacht));
    }
}

// A file read again after it grew or changed (the live monitor reads after every result
// that came in) gives the table a first read of it gives, step after step: boards whose
// records stayed the same are left standing, every other board is written anew. Between
// the reads the scoring writes the result fields; once a cell is changed by hand. The steps
// are gone through twice: with the last read at hand (the records the file still begins
// with are taken over), and with it let go of (each file parsed whole, its lines compared).
TEST_F(LeesContractenTest, VervolgVanHetBestandGeeftHetzelfdeAlsEenEersteLezing) {
    const QString a = Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "x", "-1");
    const QString b = Gespeeld(1, 2, 4, 6, 2, "N", "3", "S", "", "C");
    const QString c = Gespeeld(2, 1, 1, 2, 1, "W", "2", "K", "xx", "+1");
    const QString cLater = Gespeeld(2, 1, 1, 2, 1, "N", "1", "SA", "", "C");  // the row of c again
    const QString d = Gespeeld(1, 1, 1, 2, 1, "N", "2", "K", "", "C");
    const QString bAnders = Gespeeld(1, 2, 4, 6, 2, "N", "4", "S", "", "C");
    const QString cz = Gespeeld(1, 2, 7, 8, 3, "Z", "4", "H", "x", "-1", "H5", "7_CONTRAZIT");
    const QString buiten = Gespeeld(1, 2, 9, 10, 1, "N", "2", "K", "", "C");  // no such pairs
    const QString pas = Ctr({"1", "2", "1", "1", "5", "7", "3", "", "PAS", "", "", "", ""});
    auto uitslag = [](talmoro::ScoreTabelT& t) {
        t.uitslagVelden(1, 2, 3)[0] = "60";
        t.uitslagVelden(1, 2, 5)[1] = "40";
        t.uitslagVelden(2, 1, 1)[0] = "55";
    };
    struct Stap {
        const char* naam;
        QStringList regels;
        std::function<void(talmoro::ScoreTabelT&)> tussendoor;
    };
    const std::vector<Stap> stappen{
        {"begin", {a, b}, {}},
        {"zelfde", {a, b}, uitslag},
        {"regel erbij", {a, b, c}, uitslag},
        {"zelfde rij later", {a, b, c, cLater}, {}},
        {"laatste weg", {a, b, c}, uitslag},
        {"ander spel, zelfde rijen", {a, b, c, d}, {}},
        {"contrazit erbij", {a, b, c, d, cz}, uitslag},
        {"daarna gelezen", {a, b, c, d, cz, pas}, {}},
        {"midden gewijzigd", {a, bAnders, c, d, cz, pas}, uitslag},
        {"cel met de hand", {a, bAnders, c, d, cz, pas, b}, [](talmoro::ScoreTabelT& t) { t(1, 1, 1, 4) = "x"; }},
        {"regel buiten de tabel", {a, bAnders, c, d, cz, pas, b, buiten}, uitslag},
        {"eerste regels weg", {c, d}, {}},
        {"regels ervoor", {a, pas, c, d}, uitslag},
        {"zelfde regels, andere volgorde", {d, c, pas, a}, {}},
        {"zelfde lengte, ander contract", {d, c, pas, bAnders}, uitslag},
        {"en terug", {d, c, pas, b}, {}},
        {"leeg", {}, uitslag},
    };
    for (const bool zonderVorige : {false, true}) {
        SCOPED_TRACE(zonderVorige ? "elk bestand heel gelezen" : "na de vorige lezing");
        TestStaat t;
        MaakSessie(t);
        for (const Stap& stap : stappen) {
            SCOPED_TRACE(stap.naam);
            const auto vers = EersteLezing(stap.regels);
            if (stap.tussendoor) stap.tussendoor(t.st.ScoreTabel);
            ASSERT_TRUE(SchrijfBestand(t.st.ContractenBestand, stap.regels));
            if (zonderVorige) t.st.ContractenGelezen.reset();
            modAlgemeen::LeesContracten(t.st);
            ASSERT_NO_FATAL_FAILURE(ZelfdeTabel(t.st.ScoreTabel, vers->st.ScoreTabel));
            EXPECT_EQ(t.st.SplitsTafels, vers->st.SplitsTafels);
            EXPECT_EQ(t.st.ContraZit, vers->st.ContraZit);
        }
    }
}

// A changed file read again and again: each read keeps its own text, also while reads
// before it are still held (their records view their text by position) and others are let
// go of; and every read gives the table of a first read of that file.
TEST_F(LeesContractenTest, ElkeLezingHoudtZijnEigenTekst) {
    const QString a = Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "x", "-1");
    const QString b = Gespeeld(1, 2, 4, 6, 2, "N", "3", "S", "", "C");
    const QString c = Gespeeld(2, 1, 1, 2, 1, "W", "2", "K", "xx", "+1");
    const QString bAnders = Gespeeld(1, 2, 4, 6, 2, "N", "4", "S", "", "C");
    const QString cAnders = Gespeeld(2, 1, 1, 2, 1, "W", "3", "K", "xx", "+1");
    // Files of the same length (the text of an earlier read has the room), a longer and a
    // shorter one.
    const std::vector<QStringList> bestanden{{a, b, c}, {a, bAnders, c}, {a, b, cAnders}, {a, bAnders, cAnders},
                                             {a, b, c, bAnders, cAnders}, {c},   {a, b, c}};
    std::vector<std::pair<std::shared_ptr<const talmoro::ContractBestand>, QString>> gehouden;
    for (size_t i = 0; i < 3 * bestanden.size(); ++i) {
        const QStringList& regels = bestanden[i % bestanden.size()];
        SCOPED_TRACE(i);
        const auto vers = EersteLezing(regels);
        Lees(regels);
        ASSERT_NO_FATAL_FAILURE(ZelfdeTabel(vers->st.ScoreTabel));
        QFile f(st.ContractenBestand);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString inhoud = QString::fromLatin1(f.readAll());
        ASSERT_TRUE(st.ContractenGelezen);
        EXPECT_EQ(st.ContractenGelezen->regels.tekst, inhoud);
        // Every third read is held on to, the others are let go of by the next read.
        if (i % 3 == 0) gehouden.emplace_back(st.ContractenGelezen, inhoud);
        for (const auto& [lezing, tekst] : gehouden) EXPECT_EQ(lezing->regels.tekst, tekst);
    }
}

// Records in any order give the table of the same records in the table's order, those of
// one board in the order of the file: of two records for the same row, the later in the
// file stands (a contract entered again after a correction), also when other boards lie
// between them.
TEST_F(LeesContractenTest, LatereRegelVanHetzelfdeSpelStaat) {
    const QString lijn2 = Gespeeld(2, 1, 1, 2, 3, "N", "3", "SA", "", "C");
    const QString spel4 = Gespeeld(1, 1, 3, 5, 4, "Z", "4", "H", "x", "-1");
    const QString eerst = Gespeeld(1, 1, 1, 2, 1, "N", "2", "K", "", "C");
    const QString spel2 = Gespeeld(1, 2, 3, 5, 2, "W", "1", "S", "", "+1");
    const QString later = Gespeeld(1, 1, 1, 2, 1, "O", "3", "H", "xx", "-2");
    const QString paar3 = Gespeeld(1, 2, 3, 4, 2, "N", "4", "S", "", "C");  // row 3 of board 2 again
    const auto vers = EersteLezing({eerst, later, spel2, paar3, spel4, lijn2});
    const talmoro::ScoreTabelT& verwacht = vers->st.ScoreTabel;
    ASSERT_EQ(verwacht.waarde(1, 1, 1, 2), "-2-");
    ASSERT_EQ(verwacht.waarde(1, 1, 2, 3), "3H xx");
    ASSERT_EQ(verwacht.waarde(1, 2, 3, 2), "4S ");
    ASSERT_EQ(verwacht.waarde(1, 2, 5, 3), "1S ");

    Lees({lijn2, spel4, eerst, spel2, later, paar3});
    ASSERT_NO_FATAL_FAILURE(ZelfdeTabel(verwacht));
}

// A pair plays a board once: a second record for it is counted and named, with the record
// it meets; the later one stands, on lines and over a top-integral group alike.
TEST_F(LeesContractenTest, TweeRegelsVoorEenPaarEnSpelWordenGenoemd) {
    const QString eerst = Gespeeld(1, 1, 1, 2, 1, "N", "2", "K", "", "C", "H5", "1");
    const QString later = Gespeeld(1, 1, 1, 2, 1, "O", "3", "H", "xx", "-2", "H5", "7");
    const QString spel2 = Gespeeld(1, 2, 3, 5, 2, "W", "1", "S", "", "+1", "H5", "2");
    const QString paar3 = Gespeeld(1, 2, 3, 4, 2, "N", "4", "S", "", "C", "H5", "9");  // pair 3 on board 2 again
    const QString anders = Gespeeld(2, 1, 1, 2, 1, "N", "3", "SA", "", "C", "H5", "3");
    const QString melding =
        "Niet alle contracten konden worden verwerkt:\r\n2 contract(en) staan dubbel voor een paar en een spel; het "
        "laatste telt (eerste: sleutel 7, lijn 1, ronde 1, paren 1 - 2, spel 1; eerder: sleutel 1, paren 1 - 2).";
    Lees({eerst, spel2, anders, later, paar3});
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(QStringList{melding}, ts.env.meldingen.teksten());
    EXPECT_EQ(Veld(1, 1, 2, 3), "3H xx");
    EXPECT_EQ(Veld(1, 2, 3, 2), "4S ");
    EXPECT_EQ(Veld(2, 1, 1, 2), "3SA ");
    // Read again unchanged, the same message.
    ts.env.meldingen.getoond.clear();
    modAlgemeen::LeesContracten(st);
    EXPECT_EQ(QStringList{melding}, ts.env.meldingen.teksten());
    // Without the doubles: no message.
    ts.env.meldingen.getoond.clear();
    Lees({eerst, spel2, anders});
    EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join('|').toStdString();
    // The top-integral reader of lines A and B says the same.
    st.TIlijnen = "AB";
    st.TIparenPerLijn = {0, 8, 6};
    st.TIaantalParen = 14;
    Lees({eerst, spel2, anders, later, paar3});
    ts.env.meldingen.getoond.clear();
    mod1UitslagTI::BerekenTIScores(st);
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(QStringList{melding}, ts.env.meldingen.teksten());
    EXPECT_EQ(Veld(1, 1, 2, 3), "3H xx");
    EXPECT_EQ(Veld(1, 1, 9, 2), "3SA ");  // line B's pair 1 is row 9 of the group
}

// The Windows-1252 sign of a lead is found wherever it lies in the file: in a block of
// eight bytes the reader passes at once, or in the last bytes after the blocks.
TEST_F(LeesContractenTest, Cp1252TekenOpElkePlaatsVanHetBestand) {
    for (int lengte = 1; lengte <= 9; ++lengte) {
        SCOPED_TRACE(lengte);
        const QString sleutel(lengte, u'7');
        Lees({Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "", "C", "H5", sleutel),
              Gespeeld(1, 1, 3, 5, 1, "N", "4", "H", "", "C", QString::fromUtf8("\u20ac3"), sleutel)});
        EXPECT_EQ(Veld(1, 1, 3, 13), QString::fromUtf8("\u20ac3"));
        EXPECT_EQ(Veld(1, 1, 3, 11), QString::fromUtf8("N#\u20ac3"));
        // Latin-1 letters alone: the same text as before.
        Lees({Gespeeld(1, 1, 3, 5, 1, "N", "4", "H", "", "C", QString::fromUtf8("\u00e93"), sleutel)});
        EXPECT_EQ(Veld(1, 1, 3, 13), QString::fromUtf8("\u00e93"));
    }
}

// The contracts file as another editor saved it: UTF-16 ("Unicode", either byte order) or
// UTF-8 with its byte-order mark, or with an end-of-file mark after it. Every contract is read
// as from the file itself, the first one too; after it the file as the suite writes it reads
// the same.
TEST_F(LeesContractenTest, AndereCoderingenEnEindteken) {
    const QStringList regels = {Gespeeld(1, 1, 3, 5, 2, "Z", "4", "H", "x", "-1", "H5", "100001"),
                                Gespeeld(1, 1, 3, 5, 1, "W", "3", "N", "", "C", "S2", "100002")};
    const QString tekst = tlm::VoegRegelsSamen(regels);
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (const QChar c : tekst) {
        le += static_cast<char>(c.unicode() & 0xFF);
        le += static_cast<char>(c.unicode() >> 8);
        be += static_cast<char>(c.unicode() >> 8);
        be += static_cast<char>(c.unicode() & 0xFF);
    }
    const struct {
        const char* naam;
        QByteArray bytes;
    } gevallen[] = {{"UTF-16 LE", le}, {"UTF-16 BE", be}, {"UTF-8 met byte-order mark", "\xEF\xBB\xBF" + tekst.toLatin1()},
                    {"Ctrl-Z", tekst.toLatin1() + "\x1a"}, {"zoals de suite schrijft", tekst.toLatin1()}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QFile f(st.ContractenBestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(g.bytes);
        f.close();
        modAlgemeen::LeesContracten(st);
        EXPECT_EQ(st.LeesStatus, 0);
        EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join("|").toStdString();
        // Board 2: 4H doubled one down by south, NS vulnerable: -200 for NS; board 1: 3SA made by west.
        EXPECT_EQ(Veld(1, 2, 3, 2), "4H x");
        EXPECT_EQ(Veld(1, 2, 3, 5), "-200");
        EXPECT_EQ(Veld(1, 2, 5, 6), "200");
        EXPECT_EQ(Veld(1, 1, 5, 3), "3SA ");
        EXPECT_EQ(Veld(1, 1, 5, 6), "400");
        EXPECT_EQ(Veld(1, 1, 3, 13), "S2");
    }
}

// Contracts with unusually long items are made anew for each record: each keeps its own
// declarer in field 11, also when a later one has the same length.
TEST_F(LeesContractenTest, LangeItemsHoudenHunEigenLeider) {
    const QString niveau = QString(40, u' ') + "3";
    Lees({Gespeeld(1, 1, 3, 5, 1, "N", niveau, "H", "", "C"), Gespeeld(1, 1, 3, 5, 2, "Z", niveau, "H", "", "C"),
          Gespeeld(1, 1, 3, 5, 3, "N", niveau, "H", "", "C"), Gespeeld(1, 1, 3, 5, 4, "Z", niveau, "H", "", "C")});
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(Veld(1, 1, 3, 11), "N#H5");
    EXPECT_EQ(Veld(1, 2, 3, 11), "Z#H5");
    EXPECT_EQ(Veld(1, 3, 3, 11), "N#H5");
    EXPECT_EQ(Veld(1, 4, 3, 11), "Z#H5");
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
}

}  // namespace

}  // namespace modalgemeen_contracten_test
