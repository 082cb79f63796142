/*
 * Checks the layout figures, the division into pages and the drawn content of the score forms. The
 * fixture fills a small state and a hand-made Gegevens with two lines, one longer than a page and
 * one shorter, so Maak is not exercised. Drawing goes to an Opnamevlak, which records the commands
 * for the tests to search by text or kind.
 */
#include "Scoreformulier.h"

#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace scoreformulier_test {

using namespace Scoreformulier;

namespace {

TEST(Scoreformulier, CellenEnKolommen) {
    const Layout a = KolomLayout_Toekennen(Optie::A);
    const Layout d = KolomLayout_Toekennen(Optie::D);
    const std::vector<double> ka = {0, 12, 26, 40, 54, 62, 72, 82}, kd = {0, 12, 26.5, 39.5, 54, 54, 68.5, 83};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_DOUBLE_EQ(a.KolomGrens[static_cast<size_t>(i)], ka[static_cast<size_t>(i - 1)]);
        EXPECT_DOUBLE_EQ(d.KolomGrens[static_cast<size_t>(i)], kd[static_cast<size_t>(i - 1)]);
    }
    // The second form's left edge: for A, 13 + 82 + 20 = 115; for D, 13 + 83 + 18 = 114. The wider
    // table of D leaves a smaller gap.
    EXPECT_DOUBLE_EQ(a.MargeLinks + a.StapX, 115);
    EXPECT_DOUBLE_EQ(d.MargeLinks + d.StapX, 114);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(d.MargeBoven + k * d.StapY, 21 + 66 * k);
}

TEST(Scoreformulier, LogoOpHalveGrootte) {
    // At 50 % a 40 x 20 mm picture becomes 20 x 10 mm, while the position is converted from twips
    // without being scaled.
    const Logo l = LogoOpBlad(QImage(10, 10, QImage::Format_RGB32), 40, 20, 50, 2835, 11340);
    EXPECT_DOUBLE_EQ(l.breedte, 20);
    EXPECT_DOUBLE_EQ(l.hoogte, 10);
    EXPECT_NEAR(l.x, 50, 1e-9);
    EXPECT_NEAR(l.y, 200, 1e-9);
}

class SfFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 2) = "A";
        st.LijnTabel(1, 6) = "5";
        // Column 14 is the number of rounds that Bladen compares with, and column 6 the number of
        // boards. Line A's ten rounds overflow a page; line B's six leave room for logos.
        st.LijnTabel(1, 14) = "10";
        st.LijnTabel(2, 2) = "B";
        st.LijnTabel(2, 6) = "5";
        st.LijnTabel(2, 14) = "6";
        st.PaarTabel.maak(2, 4);
        for (int p = 1; p <= 2; ++p) st.PaarTabel(1, p) = st.PaarTabel(2, p) = QString::number(p);
        g.PaarLabels = Contractformulier::NBBzitparenNaarDim(st, {"A", "B"}, 2);
        for (int r = 1; r <= 10; ++r) {
            const QString ro = QStringLiteral("%1").arg(r, 2, 10, QChar('0'));
            // Both pairs of line A get an entry per round, but line B has pair 1 alone, which
            // makes three sheets in all.
            g.List1 << "A01R" + ro + "02:0102T01#01" << "A02R" + ro + "01-0102T01#01";
            if (r <= 6) g.List1 << "B01R" + ro + "02:0102T01#01";
        }
        // Bladen relies on this order: the entries were added round by round, so the pairs are
        // still interleaved here.
        g.List1.sort();
        g.geselecteerd = [](int, int) { return true; };
    }
    talmoro::TestStaat t;
    // Refers into t, which is therefore declared first.
    talmoro::Staat& st = t.st;
    Gegevens g;
};

TEST_F(SfFormTest, TienRondenOpTweeBladenZesMetLogos) {
    const std::vector<Blad> bladen = Bladen(st, g, nullptr);
    ASSERT_EQ(bladen.size(), 5u);   // A1: 2 pages, A2: 2 pages, B1: 1 page
    EXPECT_EQ(bladen[0].vakken.size(), 8);
    EXPECT_EQ(bladen[1].vakken.size(), 2);
    EXPECT_EQ(bladen[1].vakken[0].cel, 1);
    // Neither page of the ten-round line carries logos: round 10 lands in cell 2 of the second
    // page, but the line is too long to qualify.
    EXPECT_FALSE(bladen[0].logos);
    EXPECT_FALSE(bladen[1].logos);
    EXPECT_TRUE(bladen[4].logos);
    EXPECT_EQ(bladen[4].vakken.size(), 6);
    // Printing two ticked sheets of ten rounds: four pages, not two.
    const QStringList keuze{"A01", "A02"};
    EXPECT_EQ(Bladen(st, g, &keuze).size(), 4u);
    // A pair not selected on the guide cards gets no sheet.
    g.geselecteerd = [](int lijn, int paar) { return !(lijn == 1 && paar == 2); };
    // Dropping pair 2 of line A removes its two pages from the five.
    EXPECT_EQ(Bladen(st, g, nullptr).size(), 3u);
}

TEST_F(SfFormTest, TweedeBladHeeftKopEnGeenLogos) {
    g.logos.push_back(LogoOpBlad(QImage(4, 4, QImage::Format_RGB32), 40, 20, 50, 2835, 11340));
    const std::vector<Blad> bladen = Bladen(st, g, nullptr);
    const Layout lay = KolomLayout_Toekennen(Optie::D);
    tlm::Opnamevlak v;
    TekenBlad(v, st, g, lay, bladen[1]);
    EXPECT_NE(v.zoekTekstMet("Persoonlijk SCOREFORMULIER"), nullptr);
    // Page index 1 starts at round 9, so this also shows that the heading and first cell are drawn
    // for a continued sheet.
    EXPECT_NE(v.zoekTekst("Lijn: A   Ronde: 9   Tafel: 1"), nullptr);
    // The logo is present in g, so its absence comes from the page's own flag.
    EXPECT_TRUE(v.vanSoort(tlm::Opdrachtsoort::Afbeelding).empty());
    tlm::Opnamevlak w;
    TekenBlad(w, st, g, lay, bladen[4]);
    const auto logos = w.vanSoort(tlm::Opdrachtsoort::Afbeelding);
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_NEAR(logos[0].y, 200, 1e-9);
}

TEST_F(SfFormTest, VijfSpellenEindigen56mmOnderDeCel) {
    const Layout lay = KolomLayout_Toekennen(Optie::D);
    tlm::Opnamevlak v;
    TekenRondeVak(v, st, g, lay, 13, 21, 0);
    double onder = 0;
    // Both ends of each line are compared, since a vertical rule reaches its lowest point at one
    // end only.
    for (const auto& l : v.vanSoort(tlm::Opdrachtsoort::Lijn)) onder = std::max({onder, l.y, l.y2});
    // The table starts 14 mm below the cell's top and has six rows of 7 mm: 14 + 42 = 56.
    EXPECT_DOUBLE_EQ(onder, 21 + 56);
    for (const char* kop : {"Contract", "Leider", "Uitkomst", "Result"}) EXPECT_NE(v.zoekTekst(kop), nullptr) << kop;
    const tlm::Tekenopdracht* nz = v.zoekTekst("A1");
    ASSERT_NE(nz, nullptr);
    EXPECT_TRUE(nz->lettertype.vet);   // the own pair sits North-South
}

TEST_F(SfFormTest, StilzitEnLeentafel) {
    // Characters 0 to 4 select line A, pair 1, round 3; the "01" before the text makes it a
    // sit-out.
    g.BijzondereRondes = {"A01030001- STILZIT -#"};
    g.LeenTafels = {"A01R0204"};
    const Layout lay = KolomLayout_Toekennen(Optie::D);
    tlm::Opnamevlak v;
    TekenRondeVak(v, st, g, lay, 13, 21, static_cast<int>(g.List1.indexOf(QRegularExpression("^A01R03.*"))));
    EXPECT_NE(v.zoekTekst("Lijn: A   Ronde: 3   - STILZIT -"), nullptr);
    // The entry ends in "#01", so a numbered table would have shown a 1.
    EXPECT_EQ(v.zoekTekst("1"), nullptr);   // no board numbers
    tlm::Opnamevlak w;
    // The special round is still set in g but belongs to round 3, so round 2 is drawn as an
    // ordinary round and can show its borrowed table.
    TekenRondeVak(w, st, g, lay, 13, 21, static_cast<int>(g.List1.indexOf(QRegularExpression("^A01R02.*"))));
    EXPECT_NE(w.zoekTekst("Leentafel: 4"), nullptr);
}

}  // namespace
}  // namespace scoreformulier_test
