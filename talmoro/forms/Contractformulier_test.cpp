/*
 * Checks the measures, paging, selection and drawing of the contract forms, and after them the
 * participant list. Drawing goes to an Opnamevlak, which records the texts, lines and rectangles
 * so that they can be looked up with their positions. The form fixture writes its entries by hand
 * instead of calling Maak, so these tests need no schema file.
 */
#include "Contractformulier.h"

#include "Deelnemerslijst.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"

#include <gtest/gtest.h>

namespace contractformulier_test {

using namespace Contractformulier;

namespace {

TEST(Contractformulier, KolommenEnPlaatsen) {
    struct Geval { Optie o; std::vector<double> grenzen; double stapX; };
    // The step is the form width plus the gap, which comes down to 190 minus the width: 105 for A
    // and 105.5 for B and C.
    for (const Geval& g : std::vector<Geval>{{Optie::A, {0, 12, 26, 40, 54, 62, 74, 85}, 105},
                                             {Optie::B, {0, 12, 26.5, 41, 55.5, 55.5, 70, 84.5}, 105.5},
                                             {Optie::C, {0, 12, 26.5, 41, 55.5, 55.5, 70, 84.5}, 105.5}}) {
        const Layout l = KolomLayout_Toekennen(g.o);
        for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(l.KolomGrens[static_cast<size_t>(k)], g.grenzen[static_cast<size_t>(k - 1)]);
        EXPECT_DOUBLE_EQ(l.StapX, g.stapX);
        EXPECT_DOUBLE_EQ(l.StapY, 95);
        EXPECT_DOUBLE_EQ(l.MargeBoven, 20);
    }
}

class CfFormTest : public ::testing::Test {
protected:
    // Ten pairs over five tables and seven rounds: at table t pair t meets pair 11 - t, and the
    // boards start at 4t - 3. Table 3 of round 1 becomes "AR01T03-0308#09".
    void SetUp() override {
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 2) = "A";
        st.LijnTabel(1, 3) = "10";
        st.LijnTabel(1, 6) = "4";
        st.LijnTabel(1, 14) = "7";
        st.PaarTabel.maak(2, 12);
        for (int p = 1; p <= 10; ++p) st.PaarTabel(1, p) = QString::number(p);
        st.cmbPrL = {"A"};
        st.ZittingTitel = "Dinsdag";
        st.ZittingDatum = "05-03-2024";
        g.PaarLabels = NBBzitparenNaarDim(st, {"A"}, 1);
        for (int r = 1; r <= 7; ++r)
            for (int tafel = 1; tafel <= 5; ++tafel)
                g.List3 << QStringLiteral("AR%1T%2-%3%4#%5")
                               .arg(r, 2, 10, QChar('0'))
                               .arg(tafel, 2, 10, QChar('0'))
                               .arg(tafel, 2, 10, QChar('0'))
                               .arg(11 - tafel, 2, 10, QChar('0'))
                               .arg(4 * tafel - 3, 2, 10, QChar('0'));
    }
    talmoro::TestStaat t;
    // Refers into t, so t has to be declared before it.
    talmoro::Staat& st = t.st;
    Gegevens g;
};

TEST_F(CfFormTest, VijfendertigFormulierenOpZesPaginas) {
    const Layout lay = KolomLayout_Toekennen(Optie::B);
    const QList<int> alle = AlleFormulieren(g);
    EXPECT_EQ(AantalPaginas(alle, lay), 6);
    tlm::Opnamevlak v;
    TekenPagina(v, st, g, lay, alle, 6);
    // Five full pages take 30 forms, which leaves five for the last.
    EXPECT_EQ(v.zoekTeksten("Contracten-formulier").size(), 5u);
    // "Alle ronden" of line A: every form, round 2 begins on page 1 after round 1's five.
    const QList<int> keuze = Selectie(g, "A", "-01-02-03-04-05-06-07");
    EXPECT_EQ(keuze.size(), 35);
    EXPECT_EQ(AantalPaginas(keuze, lay), 6);
    // One round is one form for each of the five tables.
    EXPECT_EQ(Selectie(g, "A", "03").size(), 5);
    EXPECT_TRUE(Selectie(g, "B", "03").isEmpty());
}

TEST_F(CfFormTest, EenFormulier) {
    const Layout lay = KolomLayout_Toekennen(Optie::B);
    tlm::Opnamevlak v;
    const int index = static_cast<int>(g.List3.indexOf("AR01T03-0308#09"));
    // indexOf gives -1 for an entry that is not there; stop here rather than draw an empty form.
    ASSERT_GE(index, 0);
    TekenContractFormulier(v, st, g, lay, 10, 20, index);
    EXPECT_NE(v.zoekTekst("Lijn: A   Ronde: 1   Tafel: 3"), nullptr);
    // The label's leading "0103" is cut away before drawing.
    EXPECT_NE(v.zoekTekst("A3"), nullptr);
    for (const char* bord : {"9", "10", "11", "12"}) EXPECT_NE(v.zoekTekst(bord), nullptr) << bord;
    EXPECT_NE(v.zoekTekst("SCORE"), nullptr);
    const tlm::Tekenopdracht* inleveren = v.zoekTekst("Inleveren na afloop van deze ronde.");
    ASSERT_NE(inleveren, nullptr);
    // Form top 20, table 17 lower, then the heading and four board rows of 7: the line stands at
    // 72.
    EXPECT_DOUBLE_EQ(inleveren->y, 20 + 17 + 5 * 7);
    // The form reaches down to y + 31 + 7n.
    double onder = 0;
    // The lowest rectangle is the initials box, one row below the table: 72 + 7 = 79.
    for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Rechthoek)) onder = std::max(onder, o.y + o.hoogte);
    EXPECT_DOUBLE_EQ(onder, 20 + 31 + 7 * 4);
    tlm::Opnamevlak c;
    TekenContractFormulier(c, st, g, KolomLayout_Toekennen(Optie::C), 10, 20, index);
    // Without a heading for column 7 "SCORE" is gone, while "Uitkomst" of column 6 remains.
    EXPECT_EQ(c.zoekTekst("SCORE"), nullptr);
    EXPECT_NE(c.zoekTekst("Uitkomst"), nullptr);
}

TEST_F(CfFormTest, LocatieBovenHetFormulier) {
    // "A0203" links table 2 of line A to location 3, the row filled below.
    st.TafelLocaties = "A0100,A0203,A0300,";
    st.LocatieTekst(3, 1) = " Zaal 2 ";
    st.LocatieTekst(3, 2) = "boven";
    g.locatieTonen = true;
    tlm::Opnamevlak v;
    TekenContractFormulier(v, st, g, KolomLayout_Toekennen(Optie::B), 10, 20, static_cast<int>(g.List3.indexOf("AR01T02-0209#05")));
    // Each part is trimmed on its own, but the blanks before the empty third part stay at the end.
    const tlm::Tekenopdracht* l = v.zoekTekst("Zaal 2   boven   ");
    ASSERT_NE(l, nullptr);
    EXPECT_DOUBLE_EQ(l->y, 16);
    // Right-aligned on the form's edge; the tolerance covers the measured text width.
    EXPECT_NEAR(l->rechts(), 10 + 84.5, 1e-6);
    st.IndivSchema = 1;   // an individual session has no location line
    // A fresh surface, because the first one still holds the location text.
    tlm::Opnamevlak w;
    TekenContractFormulier(w, st, g, KolomLayout_Toekennen(Optie::B), 10, 20, static_cast<int>(g.List3.indexOf("AR01T02-0209#05")));
    EXPECT_EQ(w.zoekTekstMet("Zaal"), nullptr);
}

// --- The participant list ---

TEST(Deelnemerslijst, TwaalfParenMetAfwezige) {
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 2) = "A";
    st.LijnTabel(1, 3) = "12";
    st.PaarTabel.maak(1, 12);
    // Pair p consists of players 100 + 2p and 101 + 2p, so 102 and 103 are pair 1; "0 - 0" makes
    // pair 5 absent.
    for (int p = 1; p <= 12; ++p) st.PaarTabel(1, p) = QString::number(100 + 2 * p) + " - " + QString::number(101 + 2 * p);
    st.PaarTabel(1, 5) = "0 - 0";
    st.SpelerNamen.zet(102, "Jan");
    st.SpelerNamen.zet(103, "Piet");
    tlm::Opnamevlak v;
    Deelnemerslijst::PrintDeelnemers(v, st, 1, 1.0);
    const auto lijnen = v.vanSoort(tlm::Opdrachtsoort::Lijn);
    // Twelve rows need 13 rules, 5.7 apart: 43 + 12 * 5.7 = 111.4.
    ASSERT_EQ(lijnen.size(), 13u);
    EXPECT_DOUBLE_EQ(lijnen.front().y, 43);
    EXPECT_NEAR(lijnen.back().y, 111.4, 1e-9);
    EXPECT_NE(v.zoekTekst("Jan - Piet"), nullptr);
    EXPECT_NE(v.zoekTekst("-- Afwezig --"), nullptr);
    EXPECT_EQ(v.zoekTekst("-- Stilzit --"), nullptr);
    const tlm::Tekenopdracht* a12 = v.zoekTekst("A12");
    ASSERT_NE(a12, nullptr);
    // Row 12 begins at 43 + 11 * 5.7 = 105.7, and its text has to start in the upper half.
    EXPECT_GT(a12->y, 105.7);
    EXPECT_LT(a12->y, 105.7 + 5.7 / 2);
}

TEST(Deelnemerslijst, StilzitRondeVanSchema901) {
    talmoro::TestStaat t;
    t.st.IndivSchema = 1;
    t.st.IndivVariant = 2;
    t.st.StilzitSpelers = QStringList{QString(), "0102", "0304", "0507", "0809", "0605"};
    EXPECT_EQ(Deelnemerslijst::StilzitRonde(t.st, 7), 3);
    // Player 5 rests in rounds 3 and 5; the first one counts.
    EXPECT_EQ(Deelnemerslijst::StilzitRonde(t.st, 5), 3);
    // Zero means no rest round. The digits "10" do occur across the middle of "0102", so the
    // players must be read two digits at a time.
    EXPECT_EQ(Deelnemerslijst::StilzitRonde(t.st, 10), 0);
}

}  // namespace
}  // namespace contractformulier_test
