#include "modHerkenning.h"

#include "KaartTekenaar.h"
#include "Kaartbeeldfouten.h"
#include "Melding.h"
#include "Onscherpegezichten.h"
#include "Tekenvormen.h"
#include "vvKaartData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>

namespace modHerkenning_test {

using namespace zorkan;

struct Opstelling {
    KaartType kt;
    tlm::TestMeldingen m;
    Herkenning h{kt, m};
    explicit Opstelling(int set = 1) {
        vvKaartData::VulKaartData(kt, QStringLiteral("ZKR-SIM"));
        vvKaartData::Initieer_GekozenKaartsoort(kt, set, QStringLiteral("R"), m);
    }
    // Grey value v as a colour whose blue component is v.
    static QRgb grijs(int v) { return qRgb(v, v, v); }
};

TEST(Beeld, PointsReadThePixelTheyFallIn) {
    Beeld b;
    EXPECT_NEAR(b.W(), 84.667f, 0.001f);
    EXPECT_NEAR(b.Hgt(), 63.5f, 0.001f);
    b.image().setPixel(3, 2, qRgb(10, 20, 30));
    EXPECT_EQ(b.Point(3 * 0.2645833f + 0.01f, 2 * 0.2645833f + 0.2f), 10 | (20 << 8) | (30 << 16));
    EXPECT_EQ(Kleurwaarde(b.Point(0.8f, 0.53f)), 30);
    EXPECT_EQ(b.Point(-0.1f, 1), -1);
    EXPECT_EQ(b.Point(84.7f, 1), -1);
    EXPECT_EQ(Kleurwaarde(-1), 255);
}

TEST(Grijsgrens, ModeOfTheDarkValues) {
    Opstelling o;
    o.h.Speling = 30;
    o.h.pic1.image().fill(Opstelling::grijs(40));
    modHerkenning::Bepaal_Grijsgrens(o.h);
    EXPECT_EQ(o.h.GrijsGrenswaarde, 70);
    EXPECT_EQ(o.h.lblGrijswaardeLR, QStringLiteral("40-40"));

    // equal counts at 60 and 80: the lower wins
    QImage& img = o.h.pic1.image();
    img.fill(Opstelling::grijs(200));
    const int rij = static_cast<int>(32 / 0.2645833);
    for (int x = 1; x <= 83; x += 2) {
        const int px = static_cast<int>(x / 0.2645833);
        img.setPixel(px, rij, Opstelling::grijs(x < 43 ? 60 : 80));
    }
    modHerkenning::Bepaal_Grijsgrens(o.h);
    EXPECT_EQ(o.h.GrijsGrenswaarde, 90);

    img.fill(Opstelling::grijs(200));
    modHerkenning::Bepaal_Grijsgrens(o.h);
    EXPECT_EQ(o.h.GrijsGrenswaarde, 30);
    EXPECT_EQ(o.h.Label18, QStringLiteral("0"));
}

TEST(Grijsgrens, HalfMeanDisplay) {
    Opstelling o;
    o.h.Speling = 25;
    o.h.optGW1 = true;
    QImage& img = o.h.pic1.image();
    img.fill(Opstelling::grijs(40));
    const int rij = static_cast<int>(32 / 0.2645833);
    img.setPixel(static_cast<int>(1 / 0.2645833), rij, Opstelling::grijs(212));
    img.setPixel(static_cast<int>(83 / 0.2645833), rij, Opstelling::grijs(205));
    modHerkenning::Bepaal_Grijsgrens(o.h);
    EXPECT_EQ(o.h.lblGrijswaardeLR, QStringLiteral("212-205"));
    EXPECT_EQ(o.h.lblGrijsGrenswaarde, QStringLiteral("122.5"));
    EXPECT_EQ(o.h.Label24, QStringLiteral("82.5"));
    EXPECT_EQ(o.h.GrijsGrenswaarde, 65);
}

// A court-card outline: four columns whose first dark point lies at the given heights.
void tekenOmtrek(Beeld& b, const std::array<float, 4>& y) {
    b.image().fill(Opstelling::grijs(230));
    const float W = b.W();
    for (int k = 0; k < 4; ++k) {
        const float xk = (W / 2 - 30) + static_cast<float>(k) * 50.0f / 3.0f;
        b.Vul(xk - 0.1f, y[static_cast<size_t>(k)], xk + 0.1f, 45, Opstelling::grijs(20));
    }
}

TEST(Omtreklijn, FoundWhenTheHeightsStepAtMostOne) {
    Opstelling o(3);
    o.h.GrijsGrenswaarde = 100;
    // picture rows fall on pixel borders: pick heights that are pixel tops
    auto rijTop = [](float mm) { return static_cast<float>(std::floor(mm / 0.2645833) * 0.2645833); };
    tekenOmtrek(o.h.pic1, {rijTop(20.2f), rijTop(20.2f), rijTop(21.0f), rijTop(21.8f)});
    modHerkenning::Bepaal_Omtreklijn(o.h);
    EXPECT_EQ(o.h.OmtrekGevonden, 1);
    // masks painted above the line
    EXPECT_EQ(Kleurwaarde(o.h.pic1.Point(5, 10)), 180);

    tekenOmtrek(o.h.pic1, {rijTop(20.2f), rijTop(20.2f), rijTop(21.9f), rijTop(21.9f)});
    modHerkenning::Bepaal_Omtreklijn(o.h);
    EXPECT_EQ(o.h.OmtrekGevonden, 0);
    EXPECT_EQ(Kleurwaarde(o.h.pic1.Point(5, 10)), 230);
}

// The picture of a court card of "Nederlands-1" out of focus: its frame's top line (1.6 wide),
// its left side (three pixels, 253 to 255: from 66.94 to 67.73), the figure beyond (from 71),
// and the index below the line left of it (picture units). Blurred by a Gaussian of 0.7 pixel
// and more, no pixel of the side stays below the threshold 65 of ink 40 and "Speling" 25 but
// its middle one at 0.7: at 1 pixel the middle keeps 0.87 of its ink (grey 235 - 0.87 x 195 =
// 66), its neighbours 0.68 (grey 101), all far below the middle 137 between ink and paper;
// the scan's steps of 0.5 land on pixels 253 and 255. The masks keep the index and cover what
// lies right of the side: the third one begins 1.5 left of the side's right pixel 255, between
// 65.97 and 66.23.
// The court card's picture of these tests without its rank letter: paper 235, ink 40.
Beeld HofkaartZonderLetter() {
    Beeld b;
    b.image().fill(Opstelling::grijs(235));
    const QRgb inkt = Opstelling::grijs(40);
    b.Vul(5, 15, 84.6f, 16.6f, inkt);      // the frame's top line
    b.Vul(67.1f, 15, 67.7f, 63.4f, inkt);  // its left side
    b.Vul(71, 15, 84.6f, 63.4f, inkt);     // the figure
    b.Vul(12, 24, 28, 40, inkt);           // the suit symbol
    return b;
}

TEST(Omtreklijn, TheFramesThinSideIsFoundOutOfFocus) {
    for (double sigma : {0.0, 0.7, 0.85, 1.0}) {
        Opstelling o(3);
        Beeld b = HofkaartZonderLetter();
        b.Vul(50, 22, 63, 44, Opstelling::grijs(40));  // the rank letter, down to below the scan row 41.75
        o.h.pic1 = Beeld(toets::GaussVervaagd(b.image(), sigma));
        o.h.Speling = 25;
        o.h.GrijsGrenswaarde = 65;
        o.h.Inktgrijs = 40;
        modHerkenning::Bepaal_Omtreklijn(o.h);
        ASSERT_EQ(o.h.OmtrekGevonden, 1) << sigma;
        // the letter's right end and the paper between it and the side stay
        EXPECT_LT(Kleurwaarde(o.h.pic1.Point(61, 30)), 65) << sigma;
        EXPECT_GT(Kleurwaarde(o.h.pic1.Point(64.7f, 30)), 200) << sigma;
        // the side, the gap behind it and the figure are masked
        for (float x : {66.8f, 67.4f, 69.0f, 75.0f})
            EXPECT_EQ(Kleurwaarde(o.h.pic1.Point(x, 30)), 180) << sigma << " at " << x;
    }
}

TEST(Lensvergroting, EdgesAndMagnification) {
    Opstelling o(1);
    o.h.GrijsGrenswaarde = 100;
    o.kt.SymbPositie.H = -1;
    Beeld& b = o.h.pic1;
    b.image().fill(Opstelling::grijs(230));
    b.Vul(3.0f, 31, 3.1f, 32, Opstelling::grijs(20));
    b.Vul(70.6f, 31, 70.7f, 32, Opstelling::grijs(20));
    modHerkenning::Bepaal_Lensvergroting(o.h);
    EXPECT_EQ(o.h.LinkerRand, 3);
    EXPECT_EQ(o.h.RechterRand, 71);
    // the print's edges to the pixel: from the left of pixel 11 (2.910) to the right of pixel
    // 267 (70.908); the width plus the unit by which the whole-unit bounds measure wider
    EXPECT_NEAR(o.h.LinkerRandFijn, 2.910f, 0.14f);
    EXPECT_NEAR(o.h.RechterRandFijn, 70.908f, 0.14f);
    EXPECT_FLOAT_EQ(o.h.Lensvergroting, (o.h.RechterRandFijn - o.h.LinkerRandFijn + 1) / 17.1f);
    EXPECT_NEAR(o.h.Lensvergroting, 69 / 17.1f, 0.2f / 17.1f);
}

// A print that moves a pixel at a time: the whole-unit bounds jump by a unit now and then,
// the magnification does not.
TEST(Lensvergroting, StaysWhenThePrintMovesAPixel) {
    Opstelling o(1);
    o.h.GrijsGrenswaarde = 100;
    float laagste = 1e9f, hoogste = 0;
    std::set<int> breedten;
    for (int dx = 0; dx < 8; ++dx) {
        QImage& img = o.h.pic1.image();
        img.fill(Opstelling::grijs(230));
        for (int y = 100; y < 140; ++y)
            for (int x = 36 + dx; x < 293 + dx; ++x) img.setPixel(x, y, Opstelling::grijs(20));
        modHerkenning::Bepaal_Lensvergroting(o.h);
        breedten.insert(o.h.RechterRand - o.h.LinkerRand);
        laagste = std::min(laagste, o.h.Lensvergroting);
        hoogste = std::max(hoogste, o.h.Lensvergroting);
    }
    EXPECT_GT(breedten.size(), 1u);  // the bounds do jump
    EXPECT_LT((hoogste - laagste) / laagste, 0.003f) << laagste << " " << hoogste;
}

TEST(Lensvergroting, SensitivityOffsetNeedsBothPointsDark) {
    Opstelling o(1);
    o.h.GrijsGrenswaarde = 100;
    o.h.GevoelOffset = 0.25f;
    Beeld& b = o.h.pic1;
    b.image().fill(Opstelling::grijs(230));
    // one pixel row dark at column 3 (band row 30.75): the point 0.25 below lies in the
    // next pixel row, light
    const int rij = static_cast<int>(30.75 / 0.2645833);
    b.image().setPixel(static_cast<int>(3 / 0.2645833), rij, Opstelling::grijs(20));
    modHerkenning::Bepaal_Lensvergroting(o.h);
    EXPECT_EQ(o.h.LinkerRand, 0);
    o.h.GevoelOffset = 0;
    modHerkenning::Bepaal_Lensvergroting(o.h);
    EXPECT_EQ(o.h.LinkerRand, 3);
}

// The band under the frame's top line is looked at whole, not at its steps of 1.5 only. The
// frame as above, sharp and at 0.7 pixel; the top line's first dark row is pixel 56 (15.0 is
// the first step of 0.8 from 7 in it), so the band's steps fall on pixel rows 71, 77, 83, 88,
// 94, ... The letter has a left part (38 to 45.5) and a right part (from 50) joined by a
// stroke of rows 90 to 92 (23.9 to 24.4), between the steps 88 and 94; the scan for the gap
// before the letter begins in that stroke (20 left of the side, near 47.6). Taken at the steps
// only, that column is empty: the letter's left part becomes the symbol's end (44.6), the
// symbol is looked for 15 further left (29.6), finds paper there and the mask covers the
// symbol (from 0 to 29.1). Looked at whole, the stroke holds print, the gap lies at 37.6, the
// symbol ends at 27.6 and the mask stops left of it (at 11.1).
TEST(Omtreklijn, AThinStrokeBetweenTheBandsStepsKeepsTheSymbol) {
    for (double sigma : {0.0, 0.7}) {
        Opstelling o(3);
        Beeld b = HofkaartZonderLetter();
        const QRgb inkt = Opstelling::grijs(40);
        b.Vul(38, 22, 45.5f, 44, inkt);        // the letter's left part
        b.Vul(45.5f, 23.9f, 50, 24.4f, inkt);  // the thin stroke
        b.Vul(50, 22, 63, 44, inkt);           // the letter's right part
        o.h.pic1 = Beeld(toets::GaussVervaagd(b.image(), sigma));
        o.h.GrijsGrenswaarde = 65;
        o.h.Inktgrijs = 40;
        modHerkenning::Bepaal_Omtreklijn(o.h);
        ASSERT_EQ(o.h.OmtrekGevonden, 1) << sigma;
        for (float x : {12.5f, 20.0f, 27.5f, 40.0f, 55.0f}) EXPECT_LT(Kleurwaarde(o.h.pic1.Point(x, 30)), 65) << sigma << " at " << x;
        EXPECT_EQ(Kleurwaarde(o.h.pic1.Point(5, 30)), 180) << sigma;
        EXPECT_EQ(Kleurwaarde(o.h.pic1.Point(75, 30)), 180) << sigma;
    }
}

TEST(LeesKaart, NegativeMagnificationGivesTheLensMessage) {
    // print on the left only: (2 - 5) / A is below 0, and stops the reading as 0 does
    Opstelling o(1);
    o.h.txtGelezenKaart = QStringLiteral("Harten V");
    o.h.pic1.image().fill(Opstelling::grijs(230));
    o.h.pic1.Vul(5, 31, 5.5f, 32.5f, Opstelling::grijs(40));
    modHerkenning::LeesKaart(o.h);
    EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty());
    EXPECT_EQ(o.h.FaseNr, 2);
    EXPECT_EQ(o.h.txtGelezenKaart, QStringLiteral("Harten V"));
    ASSERT_EQ(o.m.getoond.size(), 1u);
    EXPECT_EQ(o.m.getoond[0].tekst, QStringLiteral("De Lens-vergroting kan niet worden bepaald.\r\nEr moet een kaart in het kaartvak liggen!"));
    // the top 12 picture units are masked
    EXPECT_EQ(Kleurwaarde(o.h.pic1.Point(40, 5)), 180);
}

// A court card of "Nederlands-1" whose frame has no left side: the masks cover everything right
// of the letter's start and the magnification cannot be measured. A card does lie there: the
// message says what to try, with the margin now in force, instead of asking for a card.
TEST(LeesKaart, ACardThatCannotBeMeasuredAsksForSpelingAndFocus) {
    Opstelling o(3);
    KaartTekenaar t(o.kt);
    for (int speling : {25, 55}) {
        Beeld b(t.Frame(QStringLiteral("HV")));
        b.Vul(66.5f, 14, 68.3f, 64, Opstelling::grijs(235));
        o.h.pic1 = b;
        o.h.Speling = speling;
        o.m.getoond.clear();
        modHerkenning::LeesKaart(o.h);
        EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty());
        EXPECT_EQ(o.h.FaseNr, 2);
        ASSERT_EQ(o.m.getoond.size(), 1u);
        EXPECT_EQ(o.m.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
        EXPECT_EQ(o.m.getoond[0].tekst, speling == 25 ? QStringLiteral("De Lens-vergroting kan niet worden bepaald, maar er ligt wel een kaart in het kaartvak.\r\n\r\n"
                                                                        "Probeer een grotere 'Speling' (nu 25, bijvoorbeeld 50) of stel de camera scherper.")
                                                      : QStringLiteral("De Lens-vergroting kan niet worden bepaald, maar er ligt wel een kaart in het kaartvak.\r\n\r\n"
                                                                        "Probeer een grotere 'Speling' (nu 55, bijvoorbeeld 65) of stel de camera scherper."));
    }
}

// The faces of "Nederlands-1" as the set prints them, drawn by the scan-line filler, through a
// lens out of focus by 0.7 to 1 pixel, at the shipped "Speling" 25: every court card and ace
// reads (the frame's thin side is found, the masks leave the letter), no card reads as another,
// and no reading asks for a card.
TEST(LeesKaart, CourtCardsOfNederlands1ReadOutOfFocus) {
    Opstelling o(3);
    KaartTekenaar t(o.kt);
    for (double sigma : {0.7, 0.85, 1.0}) {
        int goed = 0;
        QStringList gemist;
        o.m.getoond.clear();
        for (const QString& code : toets::AlleKaarten()) {
            int kleur = 0, rang = 0;
            ASSERT_TRUE(KaartCodeDelen(code, kleur, rang));
            o.h.pic1 = Beeld(toets::GaussVervaagd(toets::AndersGetekend(t, KleurVorm(o.kt, kleur), t.Rangteken(rang), rang >= 11), sigma));
            modHerkenning::LeesKaart(o.h);
            EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty() || o.h.GelezenKaartCode == code) << code.toStdString() << " reads "
                                                                                        << o.h.GelezenKaartCode.toStdString();
            if (o.h.GelezenKaartCode == code) ++goed;
            else if (rang >= 11) gemist << code;
        }
        EXPECT_TRUE(gemist.isEmpty()) << sigma << ": " << gemist.join(u' ').toStdString();
        EXPECT_TRUE(o.m.getoond.empty()) << sigma << ": " << o.m.getoond.size() << " messages";
        EXPECT_GE(goed, 49) << sigma;
    }
}

// The ranks of "Nederlands-1" with thin strokes at their ends (the 2's foot, the 6's and the
// 10's far ends), as the set prints them, drawn by the scan-line filler, out of focus by 0.85
// and 1 pixel, flat, turned 2 degrees either way and under light that falls off: at the
// shipped "Speling" 25 each reads as itself. At the threshold alone their thin strokes keep
// only a narrow dark core and the sample points laid from the letter's edges slide off it;
// the reading as a sharp print shows them finds them.
TEST(LeesKaart, ThinStrokesOfNederlands1ReadOutOfFocus) {
    Opstelling o(3);
    KaartTekenaar t(o.kt);
    std::mt19937 gen(7u);
    QStringList gemist;
    int n = 0;
    for (int kleur = 16; kleur <= 19; ++kleur)
        for (int rang : {2, 6, 10})
            for (const toets::Onscherpte& f : toets::Onscherpten()) {
                if (f.ruis > 0) continue;
                const QString code = QString(QLatin1Char("KRHS"[kleur - 16])) + QString::number(rang);
                const QImage frame = toets::AndersGetekend(t, KleurVorm(o.kt, kleur), t.Rangteken(rang), false, f.graden);
                for (double sigma : {0.85, 1.0}) {
                    o.h.pic1 = Beeld(toets::OnscherpBewerkt(frame, sigma, f, gen));
                    modHerkenning::LeesKaart(o.h);
                    ++n;
                    if (o.h.GelezenKaartCode != code)
                        gemist << QStringLiteral("%1 %2 px %3: '%4'").arg(code).arg(sigma).arg(QString::fromStdString(f.naam), o.h.GelezenKaartCode);
                }
            }
    EXPECT_EQ(n, 4 * 3 * 6 * 2);
    EXPECT_TRUE(gemist.isEmpty()) << gemist.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(o.m.getoond.empty());
}

using toets::AlleKaarten;

// Every card must read under every shift and the light noise.
class Kaartbeelden : public ::testing::TestWithParam<int> {};

TEST_P(Kaartbeelden, EveryFrameReadsItsOwnCardOrNothing) {
    const int set = GetParam();
    Opstelling o(set);
    KaartTekenaar t(o.kt);
    std::mt19937 gen(62u + static_cast<unsigned>(set));
    const toets::Telling n = toets::LeesOnderBeeldfouten(o.h, t, set, "motor", gen);
    // most frames still read: an unread card stops the machine
    EXPECT_GE(n.goed, n.totaal() * 65 / 100) << "set " << set;
}

INSTANTIATE_TEST_SUITE_P(Kaartsoorten, Kaartbeelden, ::testing::Values(1, 2, 3, 4));

// Frames that hold no card, or no card as the set prints it, give no code.
TEST(LeesKaart, FramesWithoutACardGiveNoCode) {
    std::mt19937 gen(7);
    for (int set = 1; set <= 4; ++set) {
        Opstelling o(set);
        KaartTekenaar t(o.kt);
        std::vector<std::pair<QString, QImage>> beelden;
        for (int g : {235, 20}) {
            QImage img(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32);
            img.fill(Opstelling::grijs(g));
            beelden.emplace_back(QStringLiteral("grijs %1").arg(g), img);
        }
        for (int i = 0; i < 50; ++i) {
            QImage img(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32);
            std::bernoulli_distribution zwart(0.5);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, zwart(gen) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            beelden.emplace_back(QStringLiteral("ruis %1").arg(i), img);
        }
        for (const QString& code : AlleKaarten()) {
            QImage img = t.Frame(code);
            img.invertPixels();
            beelden.emplace_back(QStringLiteral("omgekeerd ") + code, img);
        }
        for (const auto& [naam, img] : beelden) {
            o.h.pic1 = Beeld(img);
            modHerkenning::LeesKaart(o.h);
            EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty()) << "set " << set << " " << naam.toStdString() << " reads "
                                                        << o.h.GelezenKaartCode.toStdString();
            EXPECT_FALSE(o.h.txtGelezenKaartGeel);
        }
    }
}

TEST(LeesKaart, TextAndColourOfAReading) {
    Opstelling o(2);
    KaartTekenaar t(o.kt);
    o.h.pic1 = Beeld(t.Frame(QStringLiteral("HV")));
    modHerkenning::LeesKaart(o.h);
    EXPECT_EQ(o.h.txtGelezenKaart, QStringLiteral("Harten V"));
    EXPECT_TRUE(o.h.txtGelezenKaartGeel);
    EXPECT_EQ(o.h.GelezenKaartCode, QStringLiteral("HV"));
    EXPECT_EQ(o.h.FaseNr, 9);
    o.h.pic1 = Beeld(t.Frame(QStringLiteral("S10")));
    modHerkenning::LeesKaart(o.h);
    EXPECT_EQ(o.h.txtGelezenKaart, QStringLiteral("Schoppen 10"));
    EXPECT_EQ(o.h.GelezenKaartCode, QStringLiteral("S10"));
}

TEST(LeesKaart, NoRankShowsOneMoreThanTheAttempts) {
    Opstelling o(1);
    KaartTekenaar t(o.kt);
    QImage img = t.Frame(QStringLiteral("K7"));
    // wipe the letter, keep the symbol and the right end
    Beeld b(img);
    b.Vul(42, 20, 74, 44, Opstelling::grijs(235));
    b.Vul(74.5f, 31, 75.5f, 32.5f, Opstelling::grijs(40));
    o.h.pic1 = b;
    modHerkenning::LeesKaart(o.h);
    EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty());
    EXPECT_FALSE(o.h.txtGelezenKaartGeel);
    EXPECT_EQ(o.h.FaseNr, 9);
    EXPECT_EQ(o.h.lblPogingnr, QStringLiteral("6"));
}

TEST(LeesKaart, TwoMatchingSuitsGiveNoCard) {
    Opstelling o(1);
    KaartTekenaar t(o.kt);
    o.h.pic1 = Beeld(t.Frame(QStringLiteral("S5")));
    modHerkenning::LeesKaart(o.h);
    ASSERT_EQ(o.h.GelezenKaartCode, QStringLiteral("S5"));
    // the clubs list emptied: it matches every symbol, so the spade is no longer one suit only
    o.kt.KXa[16] = {};
    o.h.pic1 = Beeld(t.Frame(QStringLiteral("S5")));
    modHerkenning::LeesKaart(o.h);
    EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty()) << o.h.GelezenKaartCode.toStdString();
    EXPECT_EQ(o.h.FaseNr, 5);
    EXPECT_FALSE(o.h.txtGelezenKaartGeel);
}

// A speck of noise is no print and a hole of one pixel in the print no paper; the edges of a
// stroke stay where they were.
TEST(LeesKaart, SpecksAreGoneBeforeTheReading) {
    Opstelling o(1);
    KaartTekenaar t(o.kt);
    QImage schoon = t.Frame(QStringLiteral("S5"));
    QImage img = schoon;
    // light specks in the spade and the 5, dark specks on the paper, each amid pixels of one grey
    auto effen = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (schoon.pixel(x + dx, y + dy) != schoon.pixel(x, y)) return false;
        return true;
    };
    int spikkels = 0;
    for (int y = 60; y < 200; y += 5)
        for (int x = 30; x < 300; x += 5)
            if (effen(x, y)) {
                img.setPixel(x, y, qBlue(schoon.pixel(x, y)) < 100 ? qRgb(235, 235, 235) : qRgb(40, 40, 40));
                ++spikkels;
            }
    ASSERT_GT(spikkels, 1000);
    o.h.pic1 = Beeld(img);
    modHerkenning::LeesKaart(o.h);
    EXPECT_EQ(o.h.GelezenKaartCode, QStringLiteral("S5"));
    // the picture read is the one of the clean face
    const QImage gelezen = o.h.pic1.image();
    o.h.pic1 = Beeld(schoon);
    modHerkenning::LeesKaart(o.h);
    EXPECT_EQ(gelezen, o.h.pic1.image());
}

// A hole in the symbol on its line ends the symbol early, and the letter search then begins on
// the symbol's own print: no card, never another.
TEST(LeesKaart, ALetterSoughtFromInsideTheSymbolGivesNoCard) {
    Opstelling o(1);
    KaartTekenaar t(o.kt);
    for (const QString& code : AlleKaarten()) {
        Beeld b(t.Frame(code));
        const float x = 9.5f + 3.5f, y = 63.5f / 2;
        b.Vul(x, y - 0.6f, x + 1.2f, y + 0.6f, Opstelling::grijs(235));
        o.h.pic1 = b;
        modHerkenning::LeesKaart(o.h);
        EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty() || o.h.GelezenKaartCode == code) << code.toStdString() << " reads "
                                                                                    << o.h.GelezenKaartCode.toStdString();
    }
}

// The duplimate set's lists lean on the order of the ranks: its 6 and its jack test a few
// points that a 3 also meets. The 3, tried first with the longer list, holds.
TEST(LeesKaart, ALaterRankWithAShorterListDoesNotUndoTheReading) {
    Opstelling o(2);
    KaartTekenaar t(o.kt);
    o.h.pic1 = Beeld(t.Frame(QStringLiteral("K3")));
    modHerkenning::LeesKaart(o.h);
    EXPECT_EQ(o.h.GelezenKaartCode, QStringLiteral("K3"));
    // the 6's list indeed fits the letter just read
    const float rek6 = (o.h.LetterEinde - o.h.LetterBegin - 0.2f) / o.kt.letterBreedte(6);
    const float s = o.h.Lensvergroting;
    int gepast = 0, punten = 0;
    for (int p = 1; p <= 20 && o.kt.KXa[6][static_cast<size_t>(2 * p - 1)] != 0.0f; ++p, ++punten) {
        const float x = o.kt.KXa[6][static_cast<size_t>(2 * p - 1)], y = o.kt.KXa[6][static_cast<size_t>(2 * p)];
        const bool donker = Kleurwaarde(o.h.pic1.Point(s * (o.h.LetterBegin + rek6 * std::fabs(x)), s * (o.h.HorLijnSymb - y))) < o.h.GrijsGrenswaarde;
        if ((x > 0) == donker) ++gepast;
    }
    EXPECT_EQ(gepast, punten);
}

// A rank whose list matches every letter: where its box fits the letter as well, the letter
// has two readings and gives no card; where it does not (the 2 of set 1 is higher than its 7),
// it is no reading of that letter.
// Two ranks whose lists both match: the 7 and the 9 whose list was emptied (so that it
// matches any letter). The set's outlines decide between them: the letter is the 7's. Without
// a description of the print there is nothing to decide by: the 2 whose list was emptied is
// tried first and matches, the 7 matches too, and no card is read.
TEST(LeesKaart, TwoMatchingRanksGiveNoCard) {
    Opstelling o(1);
    KaartTekenaar t(o.kt);
    o.kt.KXa[9] = {};
    o.h.pic1 = Beeld(t.Frame(QStringLiteral("H7")));
    modHerkenning::LeesKaart(o.h);
    EXPECT_EQ(o.h.GelezenKaartCode, QStringLiteral("H7"));
    EXPECT_GT(o.h.Vormafwijking[9], o.h.Vormafwijking[7]);

    Opstelling o3(1);
    o3.kt.KXa[2] = {};
    o3.kt.Tekenvakken = {};
    o3.h.pic1 = Beeld(t.Frame(QStringLiteral("H7")));
    modHerkenning::LeesKaart(o3.h);
    EXPECT_TRUE(o3.h.GelezenKaartCode.isEmpty()) << o3.h.GelezenKaartCode.toStdString();
    EXPECT_EQ(o3.h.FaseNr, 9);

    Opstelling o2(1);
    o2.kt.KXa[2] = {};
    o2.h.pic1 = Beeld(t.Frame(QStringLiteral("H7")));
    modHerkenning::LeesKaart(o2.h);
    EXPECT_EQ(o2.h.GelezenKaartCode, QStringLiteral("H7"));
}

// A card that lies a little askew: the line of its symbol slopes as the card lies, measured
// from the symbol's mirror symmetry, and the sample points are laid along it. A card that lies
// straight keeps the level line.
TEST(LeesKaart, TheSymbolsLineSlopesAsTheCardLies) {
    for (int set = 1; set <= 4; ++set) {
        Opstelling o(set);
        KaartTekenaar t(o.kt);
        for (const char* code : {"K6", "R6", "H6", "S6"})
            for (double graden : {-3.0, -1.0, 0.0, 1.0, 3.0}) {
                o.h.pic1 = Beeld(toets::Gedraaid(t.Frame(QLatin1String(code)), graden));
                modHerkenning::LeesKaart(o.h);
                const double verwacht = std::tan(graden * 3.14159265358979 / 180);
                EXPECT_NEAR(o.h.SymboolHelling, verwacht, 0.009) << "set " << set << " " << code << " " << graden;
                if (graden == 0) EXPECT_EQ(o.h.SymboolHelling, 0.0f) << "set " << set << " " << code;
            }
    }
}

// The letter and the symbol must fit the boxes the set prints them in: the set's own 7 drawn
// higher, or its heart drawn longer, is no card of the set, whatever its sample points meet.
TEST(LeesKaart, ASignOutOfItsBoxGivesNoCard) {
    Opstelling o(1);
    KaartTekenaar t(o.kt);
    o.h.pic1 = Beeld(t.FrameMetTekens(t.Kleurteken(18), t.Rangteken(7)));
    modHerkenning::LeesKaart(o.h);
    ASSERT_EQ(o.h.GelezenKaartCode, QStringLiteral("H7"));
    const QRectF vak = t.RangVak(7);
    o.h.pic1 = Beeld(t.FrameMetTekens(t.Kleurteken(18), TekenInVak(RangVorm(o.kt, 7), vak.adjusted(0, -0.5, 0, 0.5))));
    modHerkenning::LeesKaart(o.h);
    EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty()) << o.h.GelezenKaartCode.toStdString();
    const QPainterPath hart = QTransform::fromScale(1.2, 1).map(t.Kleurteken(18));
    o.h.pic1 = Beeld(t.FrameMetTekens(hart, t.Rangteken(7)));
    modHerkenning::LeesKaart(o.h);
    EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty()) << o.h.GelezenKaartCode.toStdString();
}

TEST(Correctie, ZoomShiftMirror) {
    KaartType kt;
    kt.SymbPositie.J = -2;
    kt.SymbPositie.C = 3.5f;
    CameraInstelling c;
    c.MachineZoom = 10;
    auto r = modHerkenning::BerekenCorrectie(kt, c, 100, 50);
    EXPECT_FLOAT_EQ(r.x2, 4 - 3.5f);
    EXPECT_FLOAT_EQ(r.w2, 92);
    EXPECT_FLOAT_EQ(r.h2, 46);
    kt.SymbPositie.J = 0;
    c.MachineZoom = 0;
    c.VerschuivingHor = 2;
    EXPECT_FLOAT_EQ(modHerkenning::BerekenCorrectie(kt, c, 100, 50).x2, -1.5f);
    c.CameraPositie = QStringLiteral("L");
    EXPECT_FLOAT_EQ(modHerkenning::BerekenCorrectie(kt, c, 100, 50).x2, 5.5f);
    c.CameraPositie = QStringLiteral("r");
    EXPECT_FLOAT_EQ(modHerkenning::BerekenCorrectie(kt, c, 100, 50).x2, 0);
    c.BeeldSpiegelen = 1;
    c.BeeldFlippen = 1;
    r = modHerkenning::BerekenCorrectie(kt, c, 100, 50);
    EXPECT_FLOAT_EQ(r.x1, 100);
    EXPECT_FLOAT_EQ(r.w1, -100);
    EXPECT_FLOAT_EQ(r.h1, -50);
    c.KaartPan0 = true;
    c.CameraPositie = QStringLiteral("R");
    EXPECT_FLOAT_EQ(modHerkenning::BerekenCorrectie(kt, c, 100, 50).x2, 2);
}

TEST(Correctie, MirrorPaintsRightToLeft) {
    Opstelling o(1);
    o.kt.SymbPositie = {};
    o.h.pic2.image().fill(Qt::white);
    o.h.pic2.image().setPixel(0, 0, qRgb(0, 0, 0));
    CameraInstelling c;
    c.BeeldSpiegelen = 1;
    modHerkenning::CorrigeerCameraPositie(o.h, c);
    EXPECT_EQ(o.h.pic1.image().pixel(319, 0), qRgb(0, 0, 0));
    EXPECT_EQ(o.h.pic1.image().pixel(0, 0), qRgb(255, 255, 255));
}

}  // namespace modHerkenning_test
