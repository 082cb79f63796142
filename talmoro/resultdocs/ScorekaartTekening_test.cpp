#include "ScorekaartTekening.h"

#include "Document.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "TestOmgeving.h"


#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace scorekaarttekening_test {

using namespace Scorekaarten;

namespace {

// One line with `paren` pairs, `rondes` x `sppr` boards; every row of every board filled.
void ZetLijn(talmoro::Staat& st, int paren, int rondes, int sppr, int afwezig = 0) {
    st.LijnTabel.maak(2, 15);
    st.LijnTabel(1, 3) = QString::number(paren);
    st.LijnTabel(1, 5) = QString::number(rondes);
    st.LijnTabel(1, 6) = QString::number(sppr);
    st.LijnTabel(1, 15) = QString::number(afwezig);
    st.UitvLijn = 1;
    st.ZittingTitel = "Dinsdagavond";
    st.ZittingDatum = "05-03-2024";
    st.ScoreTabel.maak(1, rondes * sppr, paren);
    for (int s = 1; s <= rondes * sppr; ++s)
        for (int r = 1; r <= paren; ++r) st.ScoreTabel(1, s, r, 1) = QString::number(r);
}

// A top-integral group of lines A (4 pairs) and B (3 pairs, pair 3 absent) with board 2 of A
// split into two groups.
void ZetTopintegraal(talmoro::Staat& st) {
    st.LijnTabel(2, 3) = "3";
    st.LijnTabel(2, 15) = "3";
    st.chkUitslag_TI = 1;
    st.TIlijnen = "AB";
    st.TIparen = {0, 101, 102, 103, 104, 201, 202, 203};
    st.TIparenPerLijn = std::vector<int>(27, 0);
    st.TIparenPerLijn[1] = 4;
    st.TIparenPerLijn[2] = 3;
    st.ScoreTabel.maak(1, 4, 7);
    st.SplitsRegels = QStringList{"", "A02_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,"};
}

}  // namespace

class ScorekaartenTest : public ::testing::Test {};

TEST_F(ScorekaartenTest, IndelingEnPaginas) {
    struct Geval { int paren, rondes, sppr; double hoogte; int perPagina, paginas; };
    const std::vector<Geval> gevallen = {
        {16, 8, 3, 63, 12, 2},
        {10, 9, 2, 45, 20, 1},
        {10, 7, 3, 45, 20, 2},     // 21 cards: the last on a page of its own
        {90, 2, 2, 285, 0, 4},     // no card row fits: every card on its own page
    };
    for (const auto& g : gevallen) {
        talmoro::TestStaat t;
        ZetLijn(t.st, g.paren, g.rondes, g.sppr);
        const Indeling ind = BerekenIndeling(t.st, KeuzeUitStaat(t.st), InitMaten());
        EXPECT_DOUBLE_EQ(ind.kaartHoogte, g.hoogte);
        EXPECT_EQ(ind.kaartenPerPagina, g.perPagina);
        const auto doc = MaakPrintDocument(t.st, KeuzeUitStaat(t.st));
        EXPECT_EQ(doc->aantalPaginas(), g.paginas) << g.paren;
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        // every card once, the first card of every page at the top left
        EXPECT_EQ(v.zoekTeksten("Spelnr:  1").size(), 1u);
        EXPECT_EQ(static_cast<int>(v.vanSoort(tlm::Opdrachtsoort::Tekst).size()) > 0, true);
        for (int p = 1; p <= v.aantalPaginas(); ++p) {
            const auto* eerste = v.zoekTekstMet("Bridgedrive: ", p);
            ASSERT_NE(eerste, nullptr);
            EXPECT_NEAR(eerste->x, 5.5, 1e-9);
        }
    }
}

TEST_F(ScorekaartenTest, KaartPosities) {
    talmoro::TestStaat t;
    ZetLijn(t.st, 16, 8, 3);
    const Maten m = InitMaten();
    const Indeling ind = BerekenIndeling(t.st, KeuzeUitStaat(t.st), m);
    struct Geval { int i; double X, Y; };
    for (const Geval& g : std::vector<Geval>{{1, 5, 10}, {4, 5 + 3 * 50.1, 10}, {5, 5, 10 + 68}, {12, 5 + 3 * 50.1, 10 + 2 * 68}}) {
        double X = 0, Y = 0;
        PositieKaart(m, ind, g.i, &X, &Y);
        EXPECT_NEAR(X, g.X, 1e-9) << g.i;
        EXPECT_NEAR(Y, g.Y, 1e-9) << g.i;
    }
    EXPECT_DOUBLE_EQ(ind.vlakHoogte, 10 + 6 * 63 + 5 * 5 + 15);
}

TEST_F(ScorekaartenTest, KaartVanEenLijn) {
    talmoro::TestStaat t;
    ZetLijn(t.st, 6, 2, 2, 5);
    auto& s = t.st.ScoreTabel;
    // board 4: NZ and OW vulnerable
    s(1, 4, 1, 2) = "4S x"; s(1, 4, 1, 4) = "-1"; s(1, 4, 1, 6) = "200"; s(1, 4, 1, 7) = "8"; s(1, 4, 1, 8) = "";
    s(1, 4, 2, 5) = "NG";
    s(1, 4, 3, 5) = "A60"; s(1, 4, 4, 6) = "A50"; s(1, 4, 6, 6) = "A40";
    s(1, 4, 2, 9) = "C";
    t.st.chkImpScores = 1;
    t.st.DatumScores = QStringList{"", "", "", "", "120_-120"};
    tlm::Opnamevlak v;
    const Keuze k = KeuzeUitStaat(t.st);
    const Maten m = InitMaten();
    const Indeling ind = BerekenIndeling(t.st, k, m);
    TekenScorekaart(v, t.st, k, m, ind, 1, 4, 5, 10);

    EXPECT_NE(v.zoekTekst("Bridgedrive: Dinsdagavond"), nullptr);
    EXPECT_NE(v.zoekTekst("Datum: 05-03-2024"), nullptr);
    EXPECT_NE(v.zoekTekst(" Lijn:     A"), nullptr);
    EXPECT_NE(v.zoekTekst("Spelnr:  4"), nullptr);
    EXPECT_NE(v.zoekTekst("BUTLER"), nullptr);
    EXPECT_EQ(v.zoekTeksten("IMP").size(), 2u);
    const auto* kop = v.zoekTekst("Contract");
    ASSERT_NE(kop, nullptr);
    EXPECT_TRUE(kop->lettertype.vet);
    EXPECT_DOUBLE_EQ(kop->lettertype.punten, 6);
    EXPECT_NEAR(kop->links + kop->breedte / 2, 5 + 12.5, 1e-6);   // centred over x2..x4

    // pair row 1: texts centred in their columns, in row 5 + 1
    const auto* ctr = v.zoekTekst("4S x");
    ASSERT_NE(ctr, nullptr);
    EXPECT_FALSE(ctr->lettertype.vet);
    EXPECT_NEAR(ctr->links + ctr->breedte / 2, 5 + (6 + 12.5) / 2, 1e-6);
    EXPECT_GT(ctr->y, 10 + 15);
    EXPECT_LT(ctr->y, 10 + 18);
    EXPECT_NE(v.zoekTekst("Afwez"), nullptr);   // pair 5 is the missing pair
    EXPECT_NE(v.zoekTekst("Datumscores:"), nullptr);
    EXPECT_NE(v.zoekTekst("-120"), nullptr);

    // fills: header, two vulnerable cells, the swapped-direction cell, markers
    struct Vlak { double x, y, b, h; QColor kleur; };
    const std::vector<Vlak> verwacht = {
        {5, 10, 47.1, 15, QColor(230, 230, 230)},
        {11, 22, 6.5, 3, QColor(170, 170, 170)},
        {17.5, 22, 6.5, 3, QColor(170, 170, 170)},
        {5.3, 28.3, 5.4, 2.4, QColor(128, 255, 255)},     // row 2 played with directions swapped
        {5 + 23.7 + 0.2, 28.2, 1, 2.6, QColor(255, 0, 0)},   // NG
        {5 + 23.7 + 0.2, 31.2, 1, 2.6, QColor(0, 0, 255)},   // A60
        {5 + 6 + 0.2, 37.2, 1, 2.6, QColor(0, 255, 0)},      // Afwez on row 5
        {5 + 30.7 + 0.2, 40.2, 1, 2.6, QColor(0, 0, 255)},   // A40
    };
    const auto vlakken = v.vanSoort(tlm::Opdrachtsoort::Vlak);
    ASSERT_EQ(vlakken.size(), verwacht.size());   // A50 has no marker
    for (size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_NEAR(vlakken[i].x, verwacht[i].x, 1e-9) << i;
        EXPECT_NEAR(vlakken[i].y, verwacht[i].y, 1e-9) << i;
        EXPECT_NEAR(vlakken[i].breedte, verwacht[i].b, 1e-9) << i;
        EXPECT_NEAR(vlakken[i].hoogte, verwacht[i].h, 1e-9) << i;
        EXPECT_EQ(vlakken[i].kleur, verwacht[i].kleur) << i;
    }
}

TEST_F(ScorekaartenTest, TopintegraalEnGesplitst) {
    talmoro::TestStaat t;
    ZetLijn(t.st, 4, 2, 2);
    ZetTopintegraal(t.st);
    tlm::Opnamevlak v;
    const auto doc = MaakPrintDocument(t.st, KeuzeUitStaat(t.st));
    tlm::TekenDocument(*doc, v);
    EXPECT_NE(v.zoekTekst(" Lijn:  "), nullptr);
    EXPECT_NE(v.zoekTekst("TOPINT AB"), nullptr);
    EXPECT_NE(v.zoekTekst("A4"), nullptr);
    EXPECT_NE(v.zoekTekst("B3"), nullptr);
    EXPECT_EQ(v.zoekTeksten("Afwez").size(), 4u);   // B3 on every board
    EXPECT_EQ(v.zoekTeksten("MP").size(), 8u);
    const auto* gesplitst = v.zoekTekst("Spel gesplitst");
    ASSERT_NE(gesplitst, nullptr);
    EXPECT_EQ(gesplitst->kleur, QColor(255, 0, 0));
    EXPECT_TRUE(gesplitst->lettertype.vet);
    EXPECT_EQ(v.zoekTeksten("Spel gesplitst").size(), 1u);
    // bands: line A white over 4 rows, line B grey over 3 rows
    bool grijzeBand = false;
    for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Vlak))
        if (o.kleur == QColor(230, 230, 230) && std::abs(o.hoogte - 9) < 1e-9 && std::abs(o.y - (10 + 15 + 12)) < 1e-9)
            grijzeBand = true;
    EXPECT_TRUE(grijzeBand);
}

// The cards with the club's longest session name and club name, for a line, an imp line with
// its date scores and a top-integral group with a split board, on the preview and in print:
// nothing runs past its card, over a rule or past the paper.
TEST_F(ScorekaartenTest, LangeNamenOpmaak) {
    for (const int soort : {0, 1, 2}) {
        for (const bool print : {false, true}) {
            SCOPED_TRACE(std::to_string(soort) + (print ? " print" : " voorbeeld"));
            talmoro::TestStaat t;
            ZetLijn(t.st, 6, 2, 2);
            t.st.ZittingTitel = tlm::toets::LangeZittingnaam();
            t.st.ClubNaam = tlm::toets::LangeClubnaam();
            if (soort == 1) {
                t.st.chkImpScores = 1;
                t.st.DatumScores = QStringList{"", "120_-120", "", "", "1430_-1430"};
            }
            if (soort == 2) ZetTopintegraal(t.st);
            const auto doc = print ? MaakPrintDocument(t.st, KeuzeUitStaat(t.st))
                                   : MaakVoorbeeldDocument(t.st, KeuzeUitStaat(t.st));
            tlm::Opnamevlak v;
            tlm::TekenDocument(*doc, v);
            EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        }
    }
}

}  // namespace scorekaarttekening_test
