/*
 * Checks the scorecards for playing at home: how distinct results are spread over an eleven-row
 * points table, and where cards and fill-in forms land on the page. The points tests write a
 * contracts file, have ThuisTekening::BereidVoor prepare the state from it, and pass what
 * VerzamelUitslagen gathers to VerdeelPunten. The drawing tests need no session state; they check
 * computed positions or texts recorded on a tlm::Opnamevlak.
 */
#include "ThuisTekening.h"
#include "modFQSthuis.h"

#include "Opnamevlak.h"
#include "ResultatenTestHulp.h"

#include <gtest/gtest.h>

namespace thuispunten_test {

namespace {

using resultatentest::Gespeeld;

// Results lie on alternate rows centred on row 6: three results take rows 4, 6 and 8. The rows
// between them, and one beyond either end, carry points for scores above, between or below the
// results, falling from 10 to 0. A count outside 1 to 5 gives an empty scheme.
TEST(PuntenSchema, VijfSchemas) {
    struct Geval { int n; QStringList punten; QList<int> resultaat; };
    const Geval gevallen[] = {
        {1, {"", "", "", "", "10", "5", "0", "", "", "", ""}, {6}},
        {2, {"", "", "", "10", "7", "5", "3", "0", "", "", ""}, {5, 7}},
        {3, {"", "", "10", "8", "6", "5", "4", "2", "0", "", ""}, {4, 6, 8}},
        {4, {"", "10", "9", "7", "6", "5", "4", "3", "1", "0", ""}, {3, 5, 7, 9}},
        {5, {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}, {2, 4, 6, 8, 10}},
        {0, {"", "", "", "", "", "", "", "", "", "", ""}, {}},
        {6, {"", "", "", "", "", "", "", "", "", "", ""}, {}},
    };
    for (const Geval& g : gevallen) {
        const auto s = modFQSthuis::KiesPuntenSchema(g.n);
        QStringList p;
        QList<int> r;
        for (int i = 1; i <= 11; ++i) {
            p << s.punten[i];
            if (s.resultaat[i]) r << i;
        }
        EXPECT_EQ(p, g.punten) << g.n;
        EXPECT_EQ(r, g.resultaat) << g.n;
    }
}

class ThuisTest : public ::testing::Test {
protected:
    void SetUp() override {
        resultatentest::MaakLijnen(st, {{16, 1, 2, 1}});
        st.ContractenBestand = ts.pad("HandCtr.txt");
        st.RekenLijn = 1;
    }
    // Runs the whole chain from contract lines to points table. The file has to be written before
    // BereidVoor. The flags leave out doubled and redoubled contracts when true, so by default a
    // test sees undoubled results.
    talmoro::TekstTabel Punten(const QStringList& regels, bool dbl = true, bool redbl = true) {
        EXPECT_TRUE(resultatentest::SchrijfBestand(st.ContractenBestand, regels));
        EXPECT_TRUE(ThuisTekening::BereidVoor(st, 2));
        return modFQSthuis::VerdeelPunten(modFQSthuis::VerzamelUitslagen(st, 1, dbl, redbl));
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(ThuisTest, EenUitslag) {
    const auto p = Punten({Gespeeld(1, 1, 1, 2, 1, "N", "4", "H", "", "C")});
    // Columns 6 and 7 mirror each other: beating +420 brings North-South 10 and East-West 0,
    // equalling it 5, and staying below it 0 against 10.
    EXPECT_EQ(p(5, 6), "10");
    EXPECT_EQ(p(6, 6), "5");
    EXPECT_EQ(p(7, 6), "0");
    EXPECT_EQ(p(5, 7), "0");
    EXPECT_EQ(p(7, 7), "10");
    EXPECT_EQ(p(6, 1), "4H ");
    EXPECT_EQ(p(6, 3), "C");
    EXPECT_EQ(p(6, 4), "+420");
    EXPECT_EQ(p(6, 5), "-420");
    EXPECT_EQ(p(4, 6), "");
}

TEST_F(ThuisTest, ZevenUitslagenDeVijfHoogste) {
    // The seven scores for North-South are 420, 450, -50, 110, -140, -420 and 980. Only the five
    // highest are kept, so -140 and -420 drop out and the rest fill the even rows 2 to 10 in
    // falling order.
    const auto p = Punten({Gespeeld(1, 1, 1, 2, 1, "N", "4", "H", "", "C"), Gespeeld(1, 1, 3, 4, 1, "N", "4", "H", "", "+1"),
                           Gespeeld(1, 1, 5, 6, 1, "N", "4", "H", "", "-1"), Gespeeld(1, 1, 7, 8, 1, "N", "2", "H", "", "C"),
                           Gespeeld(1, 1, 9, 10, 1, "O", "3", "S", "", "C"), Gespeeld(1, 1, 11, 12, 1, "O", "4", "S", "", "C"),
                           Gespeeld(1, 1, 13, 14, 1, "N", "6", "H", "", "C")});
    EXPECT_EQ(p(2, 4), "+980");
    EXPECT_EQ(p(4, 4), "+450");
    EXPECT_EQ(p(6, 4), "+420");
    EXPECT_EQ(p(8, 4), "+110");
    EXPECT_EQ(p(10, 4), "-50");
    for (int r : {1, 3, 5, 7, 9, 11}) EXPECT_EQ(p(r, 4), "");
    EXPECT_EQ(p(1, 6), "10");
    EXPECT_EQ(p(11, 6), "0");
}

TEST_F(ThuisTest, PassenSamenEnGelijkeScoresEenmaal) {
    const auto p = Punten({Gespeeld(1, 1, 1, 2, 1, "", "PAS", "", "", ""), Gespeeld(1, 1, 3, 4, 1, "", "PAS", "", "", ""),
                           Gespeeld(1, 1, 5, 6, 1, "N", "4", "S", "", "-1"), Gespeeld(1, 1, 7, 8, 1, "O", "3", "K", "", "-1")});
    // 4S-1 by North gives NS -50, 3K-1 by East NS +50; the two passed-out tables one entry.
    EXPECT_EQ(p(3, 6), "10");   // three distinct results
    QStringList ns;
    for (int r = 1; r <= 11; ++r)
        if (!p(r, 4).isEmpty()) ns << p(r, 4);
    EXPECT_EQ(ns, (QStringList{"+50", "0", "-50"}));
    for (int r = 1; r <= 11; ++r)
        if (p(r, 4) == "0") {
            // A passed-out board has no declaring side, so both contract cells say so.
            EXPECT_EQ(p(r, 1), "PAS");
            EXPECT_EQ(p(r, 2), "PAS");
        }
}

TEST_F(ThuisTest, DoubletUitsluiten) {
    // The same contract made three times, but doubling gives it three different scores. Equal
    // scores would merge into one entry and the counts below would say nothing about the flags.
    const QStringList regels = {Gespeeld(1, 1, 1, 2, 1, "N", "4", "H", "x", "C"),
                                Gespeeld(1, 1, 3, 4, 1, "N", "4", "H", "xx", "C"),
                                Gespeeld(1, 1, 5, 6, 1, "N", "4", "H", "", "C")};
    auto aantal = [](const talmoro::TekstTabel& p) {
        int n = 0;
        for (int r = 1; r <= 11; ++r) n += p(r, 4).isEmpty() ? 0 : 1;
        return n;
    };
    EXPECT_EQ(aantal(Punten(regels, true, false)), 1);    // doubled drops redoubled too
    EXPECT_EQ(aantal(Punten(regels, false, true)), 2);
    EXPECT_EQ(aantal(Punten(regels, false, false)), 3);
}

TEST(KaartOorsprong, Indelingen) {
    ThuisTekening::Indeling ind;
    double x = 0, y = 0;
    ind.kaartHoogte = 155;
    ThuisTekening::KaartOorsprong(ind, true, 1, &x, &y);
    EXPECT_DOUBLE_EQ(x, 14.5);
    EXPECT_DOUBLE_EQ(y, 27.5);
    ThuisTekening::KaartOorsprong(ind, true, 2, &x, &y);
    EXPECT_DOUBLE_EQ(x, 113.5);
    ThuisTekening::KaartOorsprong(ind, true, 3, &x, &y);
    EXPECT_DOUBLE_EQ(x, 212.5);
    ind.kaartHoogte = 85;
    ThuisTekening::KaartOorsprong(ind, true, 1, &x, &y);
    EXPECT_DOUBLE_EQ(y, 62.5);
    ind.kaartHoogte = 140;
    ThuisTekening::KaartOorsprong(ind, false, 1, &x, &y);
    EXPECT_DOUBLE_EQ(x, 24.5);
    EXPECT_DOUBLE_EQ(y, 18.25);
    ThuisTekening::KaartOorsprong(ind, false, 4, &x, &y);
    EXPECT_DOUBLE_EQ(x, 129.5);
    EXPECT_DOUBLE_EQ(y, 18.25 + 148.5);
    ind.kaartHoogte = 85;
    ThuisTekening::KaartOorsprong(ind, false, 2, &x, &y);
    EXPECT_DOUBLE_EQ(y, 40.25);
}

TEST(Invulformulier, RijenEnLetters) {
    struct Geval { int rondes, perRonde; double punten; int laatste; };
    // The last column is rounds times boards. Seven rounds of 4 and five of 6 both make 35 rows of
    // equal height, yet expect 10 and 8 points: the font does not follow the row height alone.
    const Geval gevallen[] = {{6, 4, 10, 24}, {7, 4, 10, 28}, {5, 6, 8, 30}, {9, 8, 8, 72}};
    for (const Geval& g : gevallen) {
        tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
        ThuisTekening::TekenInvulformulier(v, g.rondes, g.perRonde);
        // Each round takes one row more than its boards, and all rounds share 152 mm: 6 rounds of
        // 4 make 30 rows of about 5.07 mm.
        EXPECT_NEAR(ThuisTekening::InvulRijHoogte(g.rondes, g.perRonde), 152.0 / ((g.perRonde + 1) * g.rondes), 1e-12);
        const auto nummers = v.zoekTeksten(QString::number(g.laatste));
        ASSERT_EQ(nummers.size(), 2u) << g.rondes;   // two identical forms
        EXPECT_DOUBLE_EQ(nummers[0].lettertype.punten, g.punten);
        // The second form is the first one moved by half the width of a lying A4.
        EXPECT_NEAR(nummers[1].links - nummers[0].links, 148.5, 1e-9);
        EXPECT_EQ(v.zoekTeksten(QString::number(g.laatste + 1)).size(), 0u);
        // The rows end at 187, the outline at 193.
        double onder = 0;
        for (const auto& r : v.vanSoort(tlm::Opdrachtsoort::Rechthoek)) onder = std::max(onder, r.y + r.hoogte);
        EXPECT_NEAR(onder, 193.0, 1e-9);
        EXPECT_EQ(v.zoekTeksten("Totaal voor deze tafel:").size(), static_cast<size_t>(2 * g.rondes));
    }
}

// Day-first and year-first dates give the same year-month-day stamp; a day that does not exist
// gives an empty text, not a shifted date.
TEST(StempelDatum, Vormen) {
    EXPECT_EQ(ThuisTekening::StempelDatum("05-03-2024"), "20240305");
    EXPECT_EQ(ThuisTekening::StempelDatum("2024-03-05"), "20240305");
    EXPECT_EQ(ThuisTekening::StempelDatum("31-02-2024"), "");
}

}  // namespace

}  // namespace thuispunten_test
