/*
 * Draws the score card and the deal picture on a recording surface and searches the recorded
 * texts, rectangles and colours for what should be there. The tests start from a state with one
 * line A of sixteen pairs and a deal file holding board 4, fill in what they need and then call
 * the function under test, since drawing reads the state as it stands. Expected positions are in
 * millimetres from the edge of the paper. The last two tests fill in pair names and leave finding
 * overruns and overlaps to shared layout helpers.
 */
#include "MonitorKaart.h"

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "ToetsLeden.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace MonitorKaart_test {

using namespace modMonitorKaart;
using talmoro::TestStaat;

// The deal is looked up under the session map, the active session and the line letter, so
// ActieveZitting, LijnTabel(1, 2) and the path of the file have to change together.
struct KaartStaat : TestStaat {
    KaartStaat() {
        st.ZittingenMap = map.path() + QStringLiteral("/Zittingen");
        st.ActieveZitting = QStringLiteral("Kaart");
        st.ZittingDatum = QStringLiteral("01-12-2026");
        st.LijnTabel.maak(1, 15);
        st.LijnTabel(1, 2) = "A";
        st.LijnTabel(1, 3) = "16";
        st.LijnTabel(1, 7) = "0";
        st.ScoreTabel.maak(1, 4, 16);
        QDir().mkpath(st.ZittingenMap + "/Kaart/Spelverd");
        QFile f(st.ZittingenMap + "/Kaart/Spelverd/SPVD-A.txt");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // One row, for board 4: number, dealer and vulnerability, then for each hand its letter
        // and four suit holdings. The test of board 30 relies on there being no other row.
        f.write("\"4\",\"W / Allen\",\"N\",\"AHV\",\"B109\",\"8765\",\"432\",\"O\",\"2\",\"3\",\"4\",\"5\","
                "\"Z\",\"6\",\"7\",\"8\",\"9\",\"W\",\"A\",\"H\",\"V\",\"B\"\r\n");
    }
    // West declared 4 hearts doubled, made exactly, lead spade 10, between pairs 3 and 5.
    void ZetContract() {
        // The indices are line, board, pair and field. The score agrees with board 4 being
        // vulnerable for all: 4 x 30 doubled is 240, plus 500 for game and 50 for the double makes
        // 790, with the opposite sign for pair 3.
        auto& S = st.ScoreTabel;
        S(1, 4, 3, 1) = "3";
        S(1, 4, 3, 2) = "-5-";
        S(1, 4, 3, 5) = "-790";
        S(1, 4, 5, 1) = "5";
        S(1, 4, 5, 3) = "4H x";
        S(1, 4, 5, 4) = "C";
        S(1, 4, 5, 6) = "790";
        S(1, 4, 5, 11) = "W#S10";
    }
};

TEST(MonitorKaart, GeprintMetSpelverdelingOnderDeTabel) {
    KaartStaat s;
    s.ZetContract();
    tlm::Opnamevlak v;
    // The braces fill lijn, spel, printer, metSpelverdeling and namenZwart in that order.
    KaartInvoer k{1, 4, true, true, false};
    const KaartMaten m = TekenKaart(s.st, v, k);
    // Centred on A4: (210 - 143) / 2 = 33.5.
    EXPECT_DOUBLE_EQ(33.5, m.links);
    // On paper the first row moves from 20 to 40, so sixteen rows of 4 end at 104; the deal frame
    // is expected 10 below that.
    EXPECT_DOUBLE_EQ(104, m.eersteRegelY + 16 * kRegelHoogte);
    const auto rechthoeken = v.vanSoort(tlm::Opdrachtsoort::Rechthoek);
    const auto kader = std::find_if(rechthoeken.begin(), rechthoeken.end(),
                                    [](const auto& o) { return o.breedte == 80 && o.hoogte == 70; });
    ASSERT_NE(kader, rechthoeken.end());
    // The frame is centred by itself: (210 - 80) / 2 = 65.
    EXPECT_DOUBLE_EQ(65, kader->x);
    EXPECT_DOUBLE_EQ(114, kader->y);
    const tlm::Tekenopdracht* oost = v.zoekTekst("2");
    ASSERT_NE(nullptr, oost);
    EXPECT_DOUBLE_EQ(65 + 50 + 4.2, oost->x);
    EXPECT_NE(nullptr, v.zoekTekst("Spel: A4"));
    EXPECT_NE(nullptr, v.zoekTekst("W / Allen"));
    const tlm::Tekenopdracht* zuid = v.zoekTekst("Z");   // the compass box at (Xd + 35, Yd + 30)
    ASSERT_NE(nullptr, zuid);
    EXPECT_NEAR(65 + 35 + 5, (zuid->links + zuid->rechts()) / 2, 0.5);
    // Vulnerable both ways: two bars over the contract columns, four beside the compass.
    const auto rood = v.vanSoort(tlm::Opdrachtsoort::Vlak);
    EXPECT_EQ(6, std::count_if(rood.begin(), rood.end(), [](const auto& o) { return o.kleur == QColor(255, 0, 0); }));
    EXPECT_NE(nullptr, v.zoekTekst("MP"));
    EXPECT_NE(nullptr, v.zoekTekst("790"));
    EXPECT_NE(nullptr, v.zoekTekst("W"));
}

TEST(MonitorKaart, ZonderSpelverdelingEindtNaDeTabel) {
    KaartStaat s;
    // With this switch on the score column is headed IMP; the test before this one leaves it alone
    // and expects MP.
    s.st.chkImpScores = 1;
    tlm::Opnamevlak v;
    TekenKaart(s.st, v, KaartInvoer{1, 4, true, false, false});
    EXPECT_EQ(nullptr, v.zoekTekst("Spel: A4"));
    EXPECT_NE(nullptr, v.zoekTekst("IMP"));
}

TEST(MonitorKaart, MarkeringVolgtDeOpener) {
    KaartStaat s;
    // The clicked cell as the grid stores it: pairs 5 and 3, set C, first board 07, 03 boards per
    // round. Only the opener Monitor takes its pairs from here.
    s.st.KlikTafelInfo = " 5- 3 C|07#03";
    s.st.OnwNZpaar = "9";
    s.st.OnwOWpaar = "12";
    s.st.ScorekaartOpener = talmoro::KaartOpener::Monitor;
    EXPECT_EQ(std::vector<int>({5, 3}), KaartMarkeringen(s.st, 1));
    s.st.ScorekaartOpener = talmoro::KaartOpener::Onwaarschijnlijk;
    EXPECT_EQ(std::vector<int>({9, 12}), KaartMarkeringen(s.st, 1));
    s.st.ScorekaartOpener = talmoro::KaartOpener::SnelOpzoeken;
    EXPECT_TRUE(KaartMarkeringen(s.st, 1).empty());
}

TEST(MonitorKaart, SpelbeeldBalkenPerKwetsbaarheid) {
    const struct {
        int spel;
        int balken;
    } gevallen[] = {{1, 0}, {2, 2}, {3, 2}, {4, 4}};
    // Two bars for each vulnerable side. Only board 4 is in the deal file, so the bars of boards 1
    // to 3 have to follow from the board number.
    for (const auto& c : gevallen) {
        KaartStaat s;
        tlm::Opnamevlak v;
        TekenSpelbeeld(s.st, v, 1, c.spel);
        const auto vlakken = v.vanSoort(tlm::Opdrachtsoort::Vlak);
        EXPECT_EQ(c.balken, std::count_if(vlakken.begin(), vlakken.end(),
                                          [](const auto& o) { return o.kleur == QColor(255, 0, 0); }))
            << c.spel;
    }
    KaartStaat s;
    tlm::Opnamevlak v;
    TekenSpelbeeld(s.st, v, 1, 30);   // not in the file: every hand "-"
    // Four hands of four suits each.
    EXPECT_EQ(16u, v.zoekTeksten("-").size());
}

// The score card's pair column with the table of pair names: each name ends before the
// contract columns, both players showing.
TEST(MonitorKaart, PaarnamenBinnenDeKolom) {
    KaartStaat s;
    const int n = talmoro::toets::ZetToetsParen(s.st);
    for (int p = 1; p <= n; ++p) s.st.ScoreTabel(1, 4, p, 1) = QString::number(p);
    tlm::Opnamevlak v;
    const KaartMaten m = TekenKaart(s.st, v, KaartInvoer{1, 4, true, false, false});
    EXPECT_EQ(tlm::toets::NamenOverDeKolom(v, tlm::toets::HeeftToetsNaam), QStringList());
    const auto paren = tlm::toets::GetoondeParen(v);
    // The name column ends at 52, less 1.5 of clearance, so 50.5 from the card's left edge; the
    // tiny margin absorbs rounding.
    for (const auto& o : paren) EXPECT_LE(o.rechts(), m.links + kKolomX[2] - 1.5 + 1e-9) << o.tekst.toStdString();
    EXPECT_EQ(paren.size(), static_cast<size_t>(n));
}

// The score card of a board as the monitor prints it, with the club's longest names (pairs of
// 101 characters among them) and session name, with and without the deal: no text over
// another, over a rule or past the paper, and every name whole or cut with the mark.
TEST(MonitorKaart, LangeNamenOpmaak) {
    for (const bool spelverdeling : {true, false}) {
        SCOPED_TRACE(spelverdeling);
        KaartStaat s;
        s.ZetContract();
        const auto& lang = tlm::toets::LangeSpelers();
        talmoro::toets::ZetLangeParen(s.st, 16);
        // Rows 3 and 5 already carry these numbers from ZetContract, so the contract set there
        // stays with its pairs.
        for (int p = 1; p <= 16; ++p) s.st.ScoreTabel(1, 4, p, 1) = QString::number(p);
        s.st.ZittingTitel = tlm::toets::LangeZittingnaam();
        s.st.ClubNaam = tlm::toets::LangeClubnaam();
        tlm::Opnamevlak v;
        TekenKaart(s.st, v, KaartInvoer{1, 4, true, spelverdeling, false});
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        // The surname stays whole longest.
        EXPECT_NE(v.zoekTekstMet(lang[0].achternaam.left(9)), nullptr) << tlm::toets::Teksten(v).toStdString();
    }
}

}  // namespace MonitorKaart_test
