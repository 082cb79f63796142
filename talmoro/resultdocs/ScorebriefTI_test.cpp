#include "ScorebriefTI.h"

#include "Document.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "PdfBestand.h"
#include "TestOmgeving.h"

#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace scorebriefti_test {

using namespace ScorebriefTI;
using ScorebriefTI::Indeling;

namespace {

TEST(ScorebriefTI, Indeling) {
    struct Geval { int R, B; bool namen; QString opm; double hoogte, W, S, C, breedte; bool liggend; int perPagina; };
    const std::vector<Geval> gevallen = {
        {7, 4, true, "Veel plezier", 45.7, 27, 1.5, 13, 189, false, 5},
        {8, 4, true, "Veel plezier", 45.7, 30, 3, 14.5, 240, true, 4},
        {6, 4, true, "", 8 + 12 + 15.2 + 7.7, 30, 3, 14.5, 180, false, 6},
        {3, 2, false, " ", 8 + 4.2 + 7.6 + 7.7, 30, 3, 14.5, 180, false, 9},
        {9, 3, true, "", 8 + 12 + 11.4 + 7.7, 30, 3, 14.5, 270, true, 4},
        {10, 2, true, "", 8 + 12 + 7.6 + 7.7, 27, 1.5, 13, 270, true, 5},
        // more rounds than ten: every round a column, together as wide as ten
        {12, 2, true, "", 8 + 12 + 7.6 + 7.7, 22.5, 1.25, 130.0 / 12, 270, true, 5},
        {15, 2, true, "", 8 + 12 + 7.6 + 7.7, 18, 1, 130.0 / 15, 270, true, 5},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.R);
        Opties o;
        o.chkNamenTja = g.namen;
        o.txtOpm1 = g.opm;
        const Indeling ind = LayoutData_Toekennen(g.R, g.B, o, 23);
        EXPECT_NEAR(ind.hoogte, g.hoogte, 1e-9);
        EXPECT_DOUBLE_EQ(ind.W, g.W);
        EXPECT_DOUBLE_EQ(ind.S, g.S);
        EXPECT_NEAR(ind.C, g.C, 1e-9);
        EXPECT_NEAR(ind.breedte, g.breedte, 1e-9);
        EXPECT_EQ(ind.liggend, g.liggend);
        EXPECT_EQ(ind.perPagina, g.perPagina);
        EXPECT_EQ(ind.paginas, (23 + g.perPagina - 1) / g.perPagina);
    }
}

TEST(ScorebriefTI, EersteSpelVanDeGroep) {
    struct Geval { const char* groep; int B; const char* eerste; };
    for (const Geval& g : std::vector<Geval>{{"A", 4, "01"}, {"B", 4, "05"}, {"C", 3, "07"}, {"@", 4, "00"},
                                             {"", 4, "00"}, {"F", 2, "11"}})
        EXPECT_EQ(SpReeks1(g.groep, g.B), g.eerste) << g.groep;
}

class SlipTest : public ::testing::Test {
protected:
    void SetUp() override {
        st.LijnTabel.maak(1, 15);
        st.LijnTabel(1, 2) = "A";
        st.LijnTabel(1, 3) = "4";
        st.LijnTabel(1, 15) = "4";   // pair 4 sits out
        st.PaarTabel.maak(1, 5);
        const char* namen[] = {"Jan Jansen", "Piet Pietersen", "Klaas Vaak", "Anna Smit", "Els de Vries", "Rob Bakker"};
        for (int p = 1; p <= 3; ++p) {
            const int k = 100000 + p * 2;
            st.PaarTabel(1, p) = QString::number(k) + " - " + QString::number(k + 1);
            st.SpelerNamen.zet(k, namen[2 * p - 2]);
            st.SpelerNamen.zet(k + 1, namen[2 * p - 1]);
        }
        st.PaarTabel(1, 4) = "0 - 0";
        st.TIparen = {0, 101, 102, 103, 104};
        st.TIaantalParen = 4;
        st.TIlijnen = "A";
        st.ZittingDatum = "05-03-2024";
        st.ZittingTitel = "Dinsdagavond";
        st.ClubNaam = "BC De Troef";
        st.ScoreTabel.maak(1, 12, 4);
        // Pair 1 (row 1, North-South): declares boards 1-4 and 9 at 56 %, defends the
        // other seven at 48 %; round 4 it meets pair 4, the sit-out.
        for (int s = 1; s <= 12; ++s) {
            const bool speelt = s <= 4 || s == 9;
            Zet(1, s, speelt ? "4H" : "-", speelt ? "5,6" : "4,8", speelt ? "n4H C" : "o3S +1");
        }
        // Pair 2 (row 2, East-West): the special boards.
        Zet(2, 1, "-", "5", "NG", true);
        Zet(2, 2, "-", "5", "PAS", true);
        Zet(2, 3, "-", "6", "A60", true);
        Zet(2, 5, "3SA", "7", "o3SA C", true);
        Zet(2, 6, "4H", "3", "o4H -1", true);
        g.List1 = {"A01R0102:0102T01#01", "A01R0203:0103T01#05", "A01R0302:0102T01#09", "A01R0404:0401T02#00",
                   "A02R0101-0102T01#01", "A02R0203-0302T02#05", "A03R0101-0103T01#05"};
        std::sort(g.List1.begin(), g.List1.end());
        g.R = 4;
        g.B = 4;
        g.T = 10;
        o.txtOpm1 = "Veel plezier";
        o.decimaalTeken = u',';
    }
    void Zet(int rij, int spel, const QString& zijde, const QString& uitslag, const QString& tekst, bool ow = false) {
        st.ScoreTabel(1, spel, rij, ow ? 3 : 2) = zijde;
        st.ScoreTabel(1, spel, rij, ow ? 8 : 7) = uitslag;
        st.ScoreTabel(1, spel, rij, 12) = tekst;
    }
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    Gegevens g;
    Opties o;
};

TEST_F(SlipTest, EenBriefje) {
    const Indeling ind = LayoutData_Toekennen(g.R, g.B, o, st.TIaantalParen);
    ASSERT_NEAR(ind.hoogte, 45.7, 1e-9);
    tlm::Opnamevlak v;
    Printing(v, st, g, o, ind, 1, 1);
    const double voet = 8 + 8 + 12 + 15.2;
    const auto* f = v.zoekTekst("gespeeld: 5x (56%)   tegengespeeld: 7x (48%)");
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->x, 11, 1e-9);
    EXPECT_NEAR(f->y, voet + 1, 1e-9);
    const auto* kop = v.zoekTekst("A1  Jan Jansen - Piet Pietersen");
    ASSERT_NE(kop, nullptr);
    EXPECT_TRUE(kop->lettertype.vet);
    EXPECT_NEAR(kop->y, 10.9, 1e-9);
    // (28 + 33.6) / (12 x 10): no session result file, so rank "-".
    EXPECT_NE(v.zoekTekst("Zitting%: (TI:A) 51,33%   Rang:-"), nullptr);
    EXPECT_NEAR(v.zoekTekst("05-03-2024")->rechts(), 10 + 180, 1e-6);
    // The session and the club each in their own room of the footer, the club at its right end.
    ASSERT_NE(v.zoekTekst("Dinsdagavond"), nullptr);
    EXPECT_NEAR(v.zoekTekst("BC De Troef")->rechts(), 10 + 180 - 1, 1e-6);
    EXPECT_LT(v.zoekTekst("Dinsdagavond")->rechts(), v.zoekTekst("BC De Troef")->links);
    const auto* opm = v.zoekTekst("Veel plezier");
    ASSERT_NE(opm, nullptr);
    EXPECT_NEAR(opm->links + opm->breedte / 2, 10 + 60, 1e-6);
    // Round 1 against A2, boards 1-4, all declared.
    EXPECT_NE(v.zoekTekst("A2"), nullptr);
    EXPECT_NEAR(v.zoekTekst("(1-4)")->rechts(), 39.5, 1e-6);
    EXPECT_NEAR(v.zoekTekst("56,0%")->x, 20, 1e-9);   // the round's average
    EXPECT_EQ(v.zoekTeksten("  56,0%").size(), 5u);
    EXPECT_NEAR(v.zoekTeksten("  56,0%")[0].x, 13, 1e-9);
    EXPECT_NEAR(v.zoekTeksten("  56,0%")[0].y, 28 + 0.4, 1e-9);
    // Round 4 against the sit-out.
    const auto* stil = v.zoekTekst("--- STILZIT ---");
    ASSERT_NE(stil, nullptr);
    EXPECT_NEAR(stil->x, 10 + 90 + 5, 1e-9);
    EXPECT_EQ(v.zoekTekst("(13-16)"), nullptr);
    // Names of the opponents over two lines.
    EXPECT_NE(v.zoekTekst("Klaas Vaak+"), nullptr);
    EXPECT_NE(v.zoekTekst("Anna Smit"), nullptr);
    // Boxes: names and boards per round.
    EXPECT_EQ(v.vanSoort(tlm::Opdrachtsoort::Rechthoek).size(), 3 * 8u);   // three slips on the page
}

TEST_F(SlipTest, BijzondereSpellenEnPaginas) {
    const Indeling ind = LayoutData_Toekennen(g.R, g.B, o, st.TIaantalParen);
    tlm::Opnamevlak v;
    Printing(v, st, g, o, ind, 1, 1);
    const double top2 = 8 + 45.7;
    const double bord2 = top2 + 8 + 12;
    auto rij = [&](int i) { return v.tekstenInBand(1, bord2 + 0.4 + (i - 1) * 3.7 - 0.01, bord2 + 0.4 + (i - 1) * 3.7 + 0.01); };
    struct Verwacht { int i; QStringList teksten; };
    const std::vector<Verwacht> rijen = {
        {1, {"Niet gesp"}},
        {2, {"  50,0%", "PAS"}},
        {3, {"  60,0%", "ArbS"}},
        {4, {"            - - -"}},
    };
    for (const Verwacht& r : rijen) {
        QStringList t;
        for (const auto& x : rij(r.i))
            if (x.x < 10 + 30) t << x.tekst;   // round 1
        EXPECT_EQ(t, r.teksten) << r.i;
    }
    // Round 2 of pair 2: no-trump as "N", hearts with a red symbol.
    const auto* sa = v.zoekTekst("*o3N C");
    ASSERT_NE(sa, nullptr);
    EXPECT_NEAR(sa->x, 10 + 30 + 14.5, 1e-9);
    const auto* hart = v.zoekTekst(QString(QChar(0x2665)));
    ASSERT_NE(hart, nullptr);
    EXPECT_EQ(hart->kleur, QColor(Qt::red));
    EXPECT_NE(v.zoekTekst(" -1"), nullptr);
    // PAS counts as defended, the arbitral board in neither total, NG nowhere.
    EXPECT_NE(v.zoekTekst("gespeeld: 2x (50%)   tegengespeeld: 1x (50%)"), nullptr);
    // Pair 3 has the third place; pair 4 sits out and gets no slip.
    EXPECT_NE(v.zoekTekst("A3  Els de Vries - Rob Bakker"), nullptr);
    EXPECT_EQ(v.zoekTekstMet("A4  "), nullptr);
    EXPECT_NEAR(v.zoekTekst("A3  Els de Vries - Rob Bakker")->y, 8 + 2 * 45.7 + 2.9, 1e-9);

    // Six slips a portrait page at most five: pages of the document.
    st.TIparen = {0, 101, 102, 103, 101, 102, 103};
    st.ScoreTabel.maak(1, 12, 6);
    const Indeling ind6 = LayoutData_Toekennen(g.R, g.B, o, 6);
    EXPECT_EQ(ind6.paginas, 2);
    const auto doc = MaakDocument(st, g, o, ind6);
    tlm::Opnamevlak d;
    tlm::TekenDocument(*doc, d);
    ASSERT_EQ(d.aantalPaginas(), 2);
    EXPECT_EQ(d.zoekTeksten("05-03-2024", 1).size(), 5u);
    EXPECT_EQ(d.zoekTeksten("05-03-2024", 2).size(), 1u);
}

TEST_F(SlipTest, ButlerEnRankpunten) {
    st.chkImpScores = 1;
    for (int s = 1; s <= 12; ++s) st.ScoreTabel(1, s, 1, 7) = s <= 4 || s == 9 ? "3" : "-2";
    o.toonRank = true;
    st.RankParam[4] = 2;
    st.RankParam[5] = 50;
    const Indeling ind = LayoutData_Toekennen(g.R, g.B, o, st.TIaantalParen);
    tlm::Opnamevlak v;
    Printing(v, st, g, o, ind, 1, 1);
    // 5 x 3 - 7 x 2 = 1 imp; points 1 / 12 x 2 + 50.
    EXPECT_NE(v.zoekTekst("Zitting-IMPs: 1    Rang:-    Rankpu: 50,2"), nullptr);
    EXPECT_NE(v.zoekTekst("gespeeld: 5x (15 imp)   tegengespeeld: 7x (-14 imp)"), nullptr);
    EXPECT_NE(v.zoekTekst("12 IMP"), nullptr);      // round 1
    EXPECT_NE(v.zoekTekst("    3 imp"), nullptr);
    EXPECT_NE(v.zoekTekst("   -2 imp"), nullptr);
}

TEST_F(SlipTest, MeerDanTienRonden) {
    // Twelve rounds: every round gets its column, all within the landscape page.
    g.R = 12;
    g.B = 1;
    QStringList lijst;
    for (int r = 1; r <= 12; ++r)
        lijst << QString("A01R%1%2:01%2T01#%3").arg(r, 2, 10, QChar('0')).arg(2 + r % 2, 2, 10, QChar('0'))
                     .arg(r, 2, 10, QChar('0'));
    g.List1 = lijst;
    std::sort(g.List1.begin(), g.List1.end());
    st.ScoreTabel.maak(1, 12, 4);
    for (int s = 1; s <= 12; ++s) Zet(1, s, "4H", "5", "n4H C");
    const Indeling ind = LayoutData_Toekennen(g.R, g.B, o, st.TIaantalParen);
    tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
    Printing(v, st, g, o, ind, 1, 1);
    for (int r = 1; r <= 12; ++r) {
        const auto* b = v.zoekTekst(QString("(%1-%1)").arg(r));
        ASSERT_NE(b, nullptr) << r;
        EXPECT_NEAR(b->rechts(), 10 + r * 22.5 - 0.5, 1e-6);
    }
    double rechts = 0;
    for (const auto& x : v.opdrachten())
        if (x.soort == tlm::Opdrachtsoort::Tekst && x.y < 8 + ind.hoogte) rechts = std::max(rechts, x.rechts());
    EXPECT_LE(rechts, 10 + 270 + 1e-6);
}

// The slips as a PDF; TLM_SLIP_PDF names a copy to look at by hand.
TEST_F(SlipTest, AlsPdf) {
    const Indeling ind = LayoutData_Toekennen(g.R, g.B, o, st.TIaantalParen);
    const auto doc = MaakDocument(st, g, o, ind);
    ASSERT_EQ(doc->aantalPaginas(), 1);
    const QString pad = t.pad("slips.pdf");
    QString fout;
    ASSERT_TRUE(tlm::SchrijfPdf(pad, *doc, {}, &fout)) << fout.toStdString();
    const QString kopie = qEnvironmentVariable("TLM_SLIP_PDF");
    if (!kopie.isEmpty()) QFile::copy(pad, kopie);
}

// The slips with the club's longest names (the pair, the opponents, the club, the session)
// and a long remark, in percentages and in imps with ranking points: the pair's name keeps
// clear of its session result and date, the session name of the club name and the totals.
TEST_F(SlipTest, LangeNamenOpmaak) {
    const auto& lang = tlm::toets::LangeSpelers();
    for (int p = 1; p <= 3; ++p) {
        const int k = 100000 + p * 2;
        st.SpelerNamen.zet(k, tlm::VolleNaam(lang[static_cast<size_t>(p - 1) % lang.size()]));
        st.SpelerNamen.zet(k + 1, tlm::VolleNaam(lang[static_cast<size_t>(p) % lang.size()]));
    }
    st.ClubNaam = tlm::toets::LangeClubnaam();
    st.ZittingTitel = tlm::toets::LangeZittingnaam();
    o.txtOpm1 = "Volgende week dinsdag geen bridge: de zaal is verhuurd aan de harmonie";
    o.toonRank = true;
    st.RankParam[1] = 0.2f;
    st.RankParam[2] = -4.0f;
    st.RankParam[4] = 2;
    st.RankParam[5] = 50;
    for (const bool butler : {false, true}) {
        SCOPED_TRACE(butler ? "butler" : "procenten");
        st.chkImpScores = butler ? 1 : 0;
        const Indeling ind = LayoutData_Toekennen(g.R, g.B, o, st.TIaantalParen);
        const auto doc = MaakDocument(st, g, o, ind);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
    }
}

}  // namespace

}  // namespace scorebriefti_test
