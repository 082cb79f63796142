#include "modLeesCtrTbvWijz.h"

#include "Bestanden.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modleesctrtbvwijz_test {

using namespace modLeesCtrTbvWijz;

namespace {

// Line table with (pairs, boards per round, rounds) per line 1..n.
void ZetLijnen(talmoro::Staat& st, const std::vector<std::array<int, 3>>& lijnen) {
    st.LijnTabel.maak(static_cast<int>(lijnen.size()), 15);
    for (size_t i = 0; i < lijnen.size(); ++i) {
        const int l = static_cast<int>(i) + 1;
        st.LijnTabel(l, 3) = QString::number(lijnen[i][0]);
        st.LijnTabel(l, 6) = QString::number(lijnen[i][1]);
        st.LijnTabel(l, 14) = QString::number(lijnen[i][2]);
    }
}

QString Rec(const QString& sleutel, int lijn, int spel, const QString& kleur = "H") {
    return QStringLiteral("\"%1\",\"%2\",\"1\",\"1\",\"1\",\"2\",\"%3\",\"N\",\"4\",\"%4\",\"\",\"C\",\"H2\"")
        .arg(sleutel).arg(lijn).arg(spel).arg(kleur);
}

void SchrijfBestand(talmoro::TestStaat& t, const QStringList& regels) {
    t.st.ContractenBestand = t.pad("HandCtr.txt");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.ContractenBestand, regels));
}

}  // namespace

TEST(LeesContractenVoorIngave, RuimteVolgensSchema) {
    struct Geval { std::vector<std::array<int, 3>> lijnen; int indiv; int rmax; };
    const std::vector<Geval> gevallen = {
        {{{10, 3, 9}}, 0, 135},
        {{{10, 3, 9}, {14, 2, 13}}, 0, 182},
        {{{14, 2, 13}}, 1, 91},
    };
    for (const auto& g : gevallen) {
        talmoro::TestStaat t;
        ZetLijnen(t.st, g.lijnen);
        t.st.IndivSchema = g.indiv;
        SchrijfBestand(t, {});
        CtrWTabelT grid;
        QStringList lijst;
        for (size_t i = 0; i < g.lijnen.size(); ++i) lijst << QString(QChar(char16_t(65 + i))) + " lijn";
        LeesContractenVoorIngave(t.st, lijst, grid);
        EXPECT_EQ(t.st.LeesStatus, 0);
        EXPECT_EQ(grid.bovenRecord(), g.rmax);
        EXPECT_EQ(grid.bovenLijn(), static_cast<int>(g.lijnen.size()));
        EXPECT_TRUE(grid.Volledig);
    }
}

TEST(LeesContractenVoorIngave, VeldenSleutelEnSA) {
    talmoro::TestStaat t;
    ZetLijnen(t.st, {{4, 2, 3}, {4, 2, 3}});
    SchrijfBestand(t, {Rec("12_CONTRAZIT", 2, 1, "N"), Rec("13", 2, 2, "S"), Rec("1", 0, 3),
                       Rec("5", 1, 4)});
    CtrWTabelT grid;
    LeesContractenVoorIngave(t.st, {"A", "B"}, grid);
    EXPECT_EQ(t.st.LeesStatus, 0);
    EXPECT_EQ(grid(2, 1, kVeldSleutel), "12");
    EXPECT_EQ(grid(2, 1, kVeldExtra), "CONTRAZIT");
    EXPECT_EQ(grid(2, 1, kVeldKleur), "SA");
    EXPECT_EQ(grid(2, 2, kVeldSleutel), "13");
    EXPECT_EQ(grid(2, 2, kVeldExtra), "");
    EXPECT_EQ(grid(2, 2, kVeldKleur), "S");
    EXPECT_EQ(grid(2, 2, kVeldUitkomst), "H2");
    // line B before line A: both from record 1; the line-0 record takes no row
    EXPECT_EQ(grid(1, 1, kVeldSpel), "4");
    EXPECT_EQ(grid.aantalRecords(1), 1);
    EXPECT_EQ(grid.aantalRecords(2), 2);
}

TEST(LeesContractenVoorIngave, LeegEnOntbrekend) {
    talmoro::TestStaat t;
    ZetLijnen(t.st, {{4, 2, 3}});
    t.st.ContractenBestand = t.pad("Geen.txt");
    CtrWTabelT grid;
    LeesContractenVoorIngave(t.st, {"A"}, grid);
    EXPECT_EQ(t.st.LeesStatus, 1);
    EXPECT_FALSE(grid.Volledig);
    EXPECT_FALSE(SchrijfContractenUitIngave(t.st, grid));
    EXPECT_FALSE(tlm::BestaatBestand(t.pad("Geen.txt")));
}

// More records than the schema gives, a line above the window's list, and a line in two
// runs: every record keeps a row, and writing back gives the same records.
TEST(LeesContractenVoorIngave, ElkRecordKrijgtEenPlaats) {
    talmoro::TestStaat t;
    ZetLijnen(t.st, {{4, 1, 1}, {4, 1, 1}, {4, 1, 1}});   // room for 2 records per line
    const QStringList regels = {Rec("1", 1, 1), Rec("2", 1, 2), Rec("3", 2, 1), Rec("4", 1, 3),
                                Rec("5", 1, 4), Rec("6", 3, 1)};
    SchrijfBestand(t, regels);
    CtrWTabelT grid;
    LeesContractenVoorIngave(t.st, {"A", "B"}, grid);   // line C not in the list
    EXPECT_EQ(t.st.LeesStatus, 0);
    EXPECT_TRUE(grid.Volledig);
    EXPECT_EQ(grid.aantalRecords(1), 4);
    EXPECT_EQ(grid(1, 3, kVeldSleutel), "4");   // the second run follows the first
    EXPECT_EQ(grid.aantalRecords(3), 1);
    EXPECT_TRUE(t.env.meldingen.getoond.empty());

    ASSERT_TRUE(SchrijfContractenUitIngave(t.st, grid));
    CtrWTabelT opnieuw;
    LeesContractenVoorIngave(t.st, {"A", "B"}, opnieuw);
    EXPECT_EQ(ContractRegelsUitIngave(opnieuw), ContractRegelsUitIngave(grid));
    EXPECT_EQ(ContractRegelsUitIngave(grid).size(), 6);
}

TEST(LeesContractenVoorIngave, OnplaatsbaarWordtGemeldEnNietTeruggeschreven) {
    struct Geval { QString regel; QString melding; };
    const std::vector<Geval> gevallen = {
        {"\"7\",\"1\",\"1\"", "regel 2: 3 gegevens in plaats van 13"},
        {Rec("7", 27, 1), "regel 2: ongeldig lijnnummer \"27\""},
        {"\"7\",\"x\",\"1\",\"1\",\"1\",\"2\",\"1\",\"N\",\"4\",\"H\",\"\",\"C\",\"H2\"",
         "regel 2: ongeldig lijnnummer \"x\""},
    };
    for (const auto& g : gevallen) {
        talmoro::TestStaat t;
        ZetLijnen(t.st, {{4, 2, 3}});
        SchrijfBestand(t, {Rec("1", 1, 1), g.regel, Rec("2", 1, 2)});
        const auto voor = tlm::LeesTekstBestand(t.st.ContractenBestand);
        CtrWTabelT grid;
        LeesContractenVoorIngave(t.st, {"A"}, grid);
        EXPECT_EQ(t.st.LeesStatus, 1);
        EXPECT_FALSE(grid.Volledig);
        EXPECT_EQ(grid.aantalRecords(1), 2);   // the rest is still read
        ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
        EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.contains(g.melding)) << g.melding.toStdString();
        EXPECT_FALSE(SchrijfContractenUitIngave(t.st, grid));
        EXPECT_EQ(tlm::LeesTekstBestand(t.st.ContractenBestand), voor);
    }
}

// A record of line A, table 1, round 1, pairs 1 and 2, with its contract ("N","4","H","","C","H2").
QString Ctr(const QString& sleutel, int spel, const QString& contract) {
    return QStringLiteral("\"%1\",\"1\",\"1\",\"1\",\"1\",\"2\",\"%2\",").arg(sleutel).arg(spel) + contract;
}
const QString kN4H = "\"N\",\"4\",\"H\",\"\",\"C\",\"H2\"";
const QString kZ3SA = "\"Z\",\"3\",\"SA\",\"\",\"-1\",\"\"";
const QString kO2H = "\"O\",\"2\",\"H\",\"\",\"C\",\"\"";
const QString kW1K = "\"W\",\"1\",\"K\",\"\",\"C\",\"\"";

CtrWTabelT LeesUit(talmoro::TestStaat& t, const QStringList& regels) {
    SchrijfBestand(t, regels);
    CtrWTabelT grid;
    LeesContractenVoorIngave(t.st, {"A"}, grid);
    EXPECT_EQ(t.st.LeesStatus, 0);
    return grid;
}

// What was changed here since the file was read goes onto the file as another program left it:
// a record by its line, table, round, pairs and board (a board a line holds twice by which of
// the two it is). Each change of each side stays; a record both changed takes this one's and is
// named; one the file no longer holds is named too.
TEST(VoegIngaveSamen, ElkeWijzigingOpHaarRecord) {
    talmoro::TestStaat t;
    ZetLijnen(t.st, {{4, 4, 2}});
    const CtrWTabelT basis = LeesUit(t, {Ctr("1", 1, kN4H), Ctr("2", 2, kN4H), Ctr("3", 3, kN4H), Ctr("4", 4, kN4H),
                                         Ctr("5", 5, kN4H), Ctr("6", 6, kN4H), Ctr("7", 6, kN4H), Ctr("8", 7, kN4H)});
    // Here: boards 1, 3, 4 and 5 and the second record of board 6 changed, board 7 voided (its
    // contract kept in the key, as the void-board window does).
    CtrWTabelT eigen = LeesUit(t, {Ctr("1", 1, kZ3SA), Ctr("2", 2, kN4H), Ctr("3", 3, kO2H), Ctr("4", 4, kZ3SA),
                                   Ctr("5", 5, kW1K), Ctr("6", 6, kN4H), Ctr("7", 6, kW1K), Ctr("8", 7, kN4H)});
    eigen(1, 8, kVeldSleutel) = "8_N_4_H__C_H2";
    for (int v = kVeldLeider; v <= kVeldUitkomst; ++v) eigen(1, 8, v).clear();
    eigen(1, 8, kVeldNiveau) = "NG";
    // There: boards 2, 3 (the same) and 4 (otherwise) and the first record of board 6 changed;
    // board 5 is gone.
    const CtrWTabelT nu = LeesUit(t, {Ctr("1", 1, kN4H), Ctr("2", 2, kO2H), Ctr("3", 3, kO2H), Ctr("4", 4, kO2H),
                                      Ctr("6", 6, kO2H), Ctr("7", 6, kN4H), Ctr("8", 7, kN4H)});
    const CtrWSamenvoeging s = VoegIngaveSamen(t.st, basis, eigen, nu);
    EXPECT_EQ(ContractRegelsUitIngave(s.tabel),
              QStringList({Ctr("1", 1, kZ3SA), Ctr("2", 2, kO2H), Ctr("3", 3, kO2H), Ctr("4", 4, kZ3SA), Ctr("6", 6, kO2H),
                           Ctr("7", 6, kW1K), Ctr("8_N_4_H__C_H2", 7, "\"\",\"NG\",\"\",\"\",\"\",\"\"")}));
    EXPECT_EQ(s.beideGewijzigd, QStringList({"lijn A, ronde 1, tafel 1, spel 4: daar 2H C (O), hier 3SA -1 (Z)"}));
    EXPECT_EQ(s.nietGeplaatst, QStringList({"lijn A, ronde 1, tafel 1, spel 5: 1K C (W)"}));

    // No trump as the composer writes it ("N") is no change of a record the reader gave as "SA":
    // what another program wrote there stands.
    const CtrWTabelT basisSA = LeesUit(t, {Ctr("1", 1, "\"N\",\"4\",\"SA\",\"\",\"C\",\"H2\"")});
    CtrWTabelT getypt = basisSA;
    getypt(1, 1, kVeldKleur) = "N";
    const CtrWSamenvoeging g = VoegIngaveSamen(t.st, basisSA, getypt, LeesUit(t, {Ctr("1", 1, kO2H)}));
    EXPECT_EQ(ContractRegelsUitIngave(g.tabel), QStringList({Ctr("1", 1, kO2H)}));
    EXPECT_TRUE(g.beideGewijzigd.isEmpty());
}

// A save after another program wrote the file: that program's records stay beside the one
// changed here, in the file and in the grid. A file that another program left damaged is not
// written over, and a save that fails leaves the grid and what it was read from as they were:
// the next save still keeps the other program's records.
TEST(SchrijfContractenUitIngave, SchrijftOpHetBestandZoalsHetNuIs) {
    talmoro::TestStaat t;
    ZetLijnen(t.st, {{4, 4, 2}});
    CtrWTabelT grid = LeesUit(t, {Ctr("1", 1, kN4H), Ctr("2", 2, kN4H), Ctr("3", 3, kN4H)});
    // Another program fills board 3.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.ContractenBestand, {Ctr("1", 1, kN4H), Ctr("2", 2, kN4H), Ctr("3", 3, kO2H)}));
    grid(1, 1, kVeldNiveau) = "3";
    grid(1, 1, kVeldLeider) = "Z";
    grid(1, 1, kVeldKleur) = "SA";
    grid(1, 1, kVeldResultaat) = "-1";
    grid(1, 1, kVeldUitkomst).clear();
    ASSERT_TRUE(SchrijfContractenUitIngave(t.st, grid));
    EXPECT_EQ(tlm::LeesRegels(t.st.ContractenBestand),
              QStringList({Ctr("1", 1, kZ3SA), Ctr("2", 2, kN4H), Ctr("3", 3, kO2H)}));
    EXPECT_EQ(grid(1, 3, kVeldLeider), "O");
    EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('\n').toStdString();

    // Another program leaves a record that cannot be read: nothing is written over it.
    const QStringList beschadigd = {Ctr("1", 1, kZ3SA), "\"2\",\"1\",\"1\"", Ctr("3", 3, kO2H)};
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.ContractenBestand, beschadigd));
    grid(1, 2, kVeldNiveau) = "1";
    const CtrWTabelT voor = grid;
    QString fout;
    EXPECT_FALSE(SchrijfContractenUitIngave(t.st, grid, &fout));
    EXPECT_TRUE(fout.startsWith("Het contractenbestand is intussen door een ander programma geschreven en kan niet helemaal "
                                "worden gelezen:\nregel 2: 3 gegevens in plaats van 13"))
        << fout.toStdString();
    EXPECT_EQ(tlm::LeesRegels(t.st.ContractenBestand), beschadigd);
    EXPECT_EQ(ContractRegelsUitIngave(grid), ContractRegelsUitIngave(voor));

    // Mended by the other program, which also fills board 2 otherwise; the file cannot be
    // written for a moment (a folder that takes no file).
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.ContractenBestand, {Ctr("1", 1, kZ3SA), Ctr("2", 2, kW1K), Ctr("3", 3, kO2H)}));
    grid(1, 2, kVeldNiveau) = "4";   // as read: board 2 is not changed here
    grid(1, 3, kVeldNiveau) = "5";   // board 3 is
    const CtrWTabelT vorig = grid;
    {
        tlm::toets::Onveranderbaar slot(t.map.path());
        if (!slot.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
        EXPECT_FALSE(SchrijfContractenUitIngave(t.st, grid, &fout));
        EXPECT_TRUE(fout.startsWith("Het contractenbestand kon niet worden geschreven.")) << fout.toStdString();
        EXPECT_EQ(ContractRegelsUitIngave(grid), ContractRegelsUitIngave(vorig));
    }
    ASSERT_TRUE(SchrijfContractenUitIngave(t.st, grid));
    EXPECT_EQ(tlm::LeesRegels(t.st.ContractenBestand),
              QStringList({Ctr("1", 1, kZ3SA), Ctr("2", 2, kW1K), Ctr("3", 3, "\"O\",\"5\",\"H\",\"\",\"C\",\"\"")}));
}

}  // namespace modleesctrtbvwijz_test
