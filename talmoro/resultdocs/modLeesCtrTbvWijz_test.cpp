#include "modLeesCtrTbvWijz.h"

#include "Bestanden.h"
#include "Tekst.h"
#include "TestOmgeving.h"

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

}  // namespace modleesctrtbvwijz_test
