/*
 * Tests the individual guide card at three levels: the round records, the row read back from a
 * record, and the drawn card. They share a small hand-made schema whose seats and board groups
 * give the expected values. The drawing tests use a recording surface, so texts can be looked up
 * with their positions instead of comparing images.
 */
#include "IndivTekening.h"

#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "ToetsPaarnamen.h"

#include <gtest/gtest.h>

namespace indivtekening_test {

namespace {

using talmoro::TestStaat;

// Nine players at two tables, three rounds, one player sits out each round.
struct IndStaat : TestStaat {
    IndStaat() {
        // Marks the schema as having sit-out players, so an unseated player gets "Rust" rather
        // than an empty row.
        st.IndivVariant = 1;
        auto& s = st.IndivSchemaTabel;
        s.maak(3, 2);
        // Each inner row holds the seats North, South, East, West and then the board group. In
        // round 2 both tables have group 1, which makes it the only round with a table to borrow
        // from.
        const int tafels[3][2][5] = {{{1, 2, 3, 4, 1}, {5, 6, 7, 8, 2}},
                                     {{9, 3, 6, 1, 1}, {2, 7, 4, 5, 1}},
                                     {{8, 9, 2, 6, 2}, {1, 4, 3, 7, 3}}};
        for (int r = 1; r <= 3; ++r)
            for (int t = 1; t <= 2; ++t)
                for (int k = 1; k <= 5; ++k) s.zet(r, t, k, tafels[r - 1][t - 1][k - 1]);
        st.LijnTabel.maak(1, 15);
        // The empty first entry makes the array index equal to the column number. The card uses
        // column 2 as the line letter and column 6 as the boards per round, here 3.
        const char* a[] = {"", "1", "A", "9", "9", "3", "3", "0", "", "", "", "0", "900", "2", "3", "0"};
        for (int k = 1; k <= 15; ++k) st.LijnTabel(1, k) = QString::fromLatin1(a[k]);
        st.ClubNaam = QStringLiteral("Bridgeclub De Demo");
    }
};

TEST(IndivRondes, RecordsPerRonde) {
    IndStaat t;
    EXPECT_EQ(QStringList({"0101R01T01_01020304A", "0101R02T01_09030601A", "0101R03T02_01040307C"}),
              modIndivGids::VulSpelerRondes(t.st, 1));
    // Player 9 sits out round 1; the later rounds keep their own rows.
    const QStringList negen = modIndivGids::VulSpelerRondes(t.st, 9);
    ASSERT_EQ(3, negen.size());
    EXPECT_EQ(QStringLiteral("0109R01T00_00000000A"), negen[0]);
    EXPECT_EQ(QStringLiteral("0109R02T01_09030601A"), negen[1]);
    // Only the last character changes with the variant: 'A' for sitting out, a space for an empty
    // row.
    t.st.IndivVariant = 0;
    EXPECT_EQ(QStringLiteral("0109R01T00_00000000 "), modIndivGids::VulSpelerRondes(t.st, 9)[0]);
}

TEST(IndivRondes, StoelPartnerTegenstandersLeentafel) {
    IndStaat t;
    struct Geval { int speler; int ronde; const char* richting; int tafel, partner, t1, t2; const char* spellen; int leen; };
    // Player 7 in round 2 sits second at table 2 among 2, 7, 4, 5: South, partner 2, against 4 and
    // 5. Group 1 is also at table 1, hence the borrowed table 1.
    const Geval gevallen[] = {{1, 1, "-N", 1, 2, 3, 4, "01-03", 0}, {1, 2, "-W", 1, 6, 9, 3, "01-03", 2},
                              {1, 3, "-N", 2, 4, 3, 7, "07-09", 0}, {7, 2, "-Z", 2, 2, 4, 5, "01-03", 1},
                              {6, 3, "-W", 1, 2, 8, 9, "04-06", 0}};
    for (const Geval& g : gevallen) {
        const auto rec = modIndivGids::VulSpelerRondes(t.st, g.speler)[g.ronde - 1];
        const auto r = modIndivGids::LeesSpelerRonde(t.st, rec, g.speler, 3);
        ASSERT_TRUE(r.speelt) << rec.toStdString();
        EXPECT_EQ(QString::fromLatin1(g.richting), r.richting) << rec.toStdString();
        EXPECT_EQ(g.tafel, r.tafel);
        EXPECT_EQ(g.partner, r.partner) << rec.toStdString();
        EXPECT_EQ(g.t1, r.tegen1) << rec.toStdString();
        EXPECT_EQ(g.t2, r.tegen2) << rec.toStdString();
        EXPECT_EQ(QString::fromLatin1(g.spellen), r.spellen);
        EXPECT_EQ(g.leen, r.leentafel) << rec.toStdString();
    }
}

TEST(IndivKaart, RijenRustEnScoreformulieren) {
    IndStaat t;
    const auto m = modGidsbriefjes::IndivKaartMaten(10);
    tlm::Opnamevlak v;
    modIndivGids::TekenIndivBriefje(v, t.st, {}, m, 1, 9, 15, 8);
    EXPECT_NE(nullptr, v.zoekTekstMet(QStringLiteral("Speler A9")));
    const auto* rust = v.zoekTekst(QStringLiteral("Rust"));
    ASSERT_NE(nullptr, rust);
    // Card top 8 plus a head of 10.2 gives the top of the first row; the text is centred in a row
    // height of 4.6.
    EXPECT_NEAR(8 + 10.2 + (4.6 - rust->hoogte) / 2, rust->y, 0.01);  // round 1
    const auto* r2 = v.zoekTekst(QStringLiteral("1-N"));
    ASSERT_NE(nullptr, r2);
    EXPECT_NEAR(rust->y + 4.6, r2->y, 0.01);  // round 2 on its own row
    EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("6en1")));
    EXPECT_NEAR(195, v.zoekTekst(QStringLiteral("Individuele drive   Bridgeclub De Demo"))->rechts(), 0.01);
    // The round number of row three is also the text "3", but it is drawn later, so this check
    // counts on the search giving the first match.
    EXPECT_NEAR(15 + 68, v.zoekTekst(QStringLiteral("3"))->rechts(), 0.01);  // partner in round 2
    EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("-")));                    // the partner has no name

    // The mode was still 0 for the first card, so the list holds nothing from player 9 when this
    // card is drawn.
    t.st.ScoreformulierModus = 1;
    tlm::Opnamevlak w;
    modIndivGids::TekenIndivBriefje(w, t.st, {}, m, 1, 1, 15, 8);
    EXPECT_EQ(QStringList({"A01R0100", "A01R0202", "A01R0300"}), t.st.GBLeentafels);
    // Drawing appends to the list, so without this the three entries of player 1 would be counted
    // too.
    t.st.GBLeentafels.clear();
    modIndivGids::TekenIndivBriefje(w, t.st, {}, m, 1, 9, 15, 8);
    EXPECT_EQ(2, t.st.GBLeentafels.size());  // no entry for the round it sits out
    EXPECT_TRUE(t.st.GBRondeBijzonderheden.isEmpty());
}

// The individual cards with players of the table: partner and opponents each within their
// column, both opponents showing.
TEST(IndivKaart, NamenBinnenHunKolom) {
    IndStaat t;
    t.st.PaarTabel.maak(1, 9);
    int p = 1;
    for (const auto& paar : tlm::toets::ToetsPaarnamen())
        for (const tlm::Naamdelen* d : {&paar.eerste, &paar.tweede}) {
            // This leaves only the inner loop; for any further pairs the test fails at once, so no
            // tenth player is stored.
            if (p > 9) break;
            t.st.SpelerNamen.zet(p, tlm::VolleNaam(*d));
            t.st.SpelerNaamdelen.insert(p, *d);
            t.st.PaarTabel(1, p) = QString::number(p);
            ++p;
        }
    // A long title makes the session text compete with the player's name for the width of the
    // head.
    t.st.ZittingTitel = QStringLiteral("Individuele drive van de lange zomeravond");
    const auto m = modGidsbriefjes::IndivKaartMaten(10);
    modIndivGids::IndivOpties o;
    o.spelerNamen = o.tegNamen = o.zitnaam = true;
    // Every player gets a card because each has other partners and opponents, so different name
    // lengths meet in the same columns.
    for (int speler = 1; speler <= 9; ++speler) {
        SCOPED_TRACE(speler);
        tlm::Opnamevlak v;
        modIndivGids::TekenIndivBriefje(v, t.st, o, m, 1, speler, 15, 8);
        EXPECT_EQ(tlm::toets::NamenOverDeKolom(v, tlm::toets::HeeftToetsNaam), QStringList());
        // No text at all may pass the right edge of the last column; the tiny margin only absorbs
        // rounding.
        for (const auto& tekst : v.tekstenOpPagina(1))
            EXPECT_LE(tekst.rechts(), 15 + m.kolomX[8] + 1e-9) << tekst.tekst.toStdString();
    }
}

}  // namespace

}  // namespace indivtekening_test
