// Faces that are plainly a card but not printed as the set prints it: the rank in other fonts
// (plain and bold), the suit sign from a font, the set's own signs with heavier or lighter
// strokes, each laid into the box that the set's description gives it. Both builds' reading of
// every such frame gives the card itself or nothing, never another card. With the camera
// picture of both builds, so here where the serial build's probing is at hand.
#include "KaartTekenaar.h"
#include "Vreemdegezichten.h"
#include "Kaartbeeldfouten.h"
#include "Melding.h"
#include "Toetslezer.h"
#include "modHerkenning.h"
#include "vvKaartData.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

namespace kaartgezichten_test {

using namespace zorkan;

struct Gezicht {
    QString naam;
    QPainterPath kleur, rang;  // card units, in the set's boxes
    double rand = 0;           // heavier (> 0) or lighter strokes, card units
};

QPainterPath Lettervorm(const QString& familie, bool vet, const QString& tekst) {
    QFont f(familie, 100);
    f.setBold(vet);
    QPainterPath p;
    p.addText(0, 0, f, tekst);
    return p;
}

QString RangTekst(int rang) { return rang <= 10 ? QString::number(rang) : QString(QLatin1Char("BVHA"[rang - 11])); }

// The faces of one card: the set's own signs with other strokes, the rank in each font, and
// each font's rank beside a suit sign from a font.
std::vector<Gezicht> Gezichten(const KaartTekenaar& t, int kleur, int rang) {
    static const char* const families[] = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Liberation Sans",
                                           "Liberation Serif", "Liberation Mono", "Liberation Sans Narrow"};
    static const char16_t kleurtekens[] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
    std::vector<Gezicht> g;
    for (double rand : {-0.12, -0.06, 0.06, 0.12, 0.2})
        g.push_back({QStringLiteral("streep %1").arg(rand), t.Kleurteken(kleur), t.Rangteken(rang), rand});
    for (const char* familie : families)
        for (bool vet : {false, true}) {
            const QString naam = QLatin1String(familie) + (vet ? QStringLiteral(" vet") : QString());
            const QPainterPath r = KaartTekenaar::InVak(Lettervorm(QLatin1String(familie), vet, RangTekst(rang)), t.RangVak(rang));
            g.push_back({naam, t.Kleurteken(kleur), r});
            const QPainterPath k = KaartTekenaar::InVak(
                Lettervorm(QStringLiteral("DejaVu Sans"), vet, QString(QChar(kleurtekens[kleur - 16]))), t.KleurVak(kleur));
            g.push_back({naam + QStringLiteral(" met teken"), k, r});
        }
    return g;
}

class Kaartgezichten : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(Kaartgezichten, AFaceOfAnotherPrintReadsItselfOrNothing) {
    const auto [set, serieel] = GetParam();
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) << "fonts-liberation is not installed";
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) << "fonts-dejavu is not installed";
    toets::Toetslezer lezer(set, serieel);
    Herkenning& h = lezer.h;
    const KaartTekenaar t(lezer.kt);
    toets::VreemdeTelling n;
    QStringList fout;
    for (const QString& code : toets::AlleKaarten()) {
        int kleur = 0, rang = 0;
        ASSERT_TRUE(KaartCodeDelen(code, kleur, rang));
        for (const Gezicht& g : Gezichten(t, kleur, rang)) {
            h.pic1 = Beeld(t.FrameMetTekens(g.kleur, g.rang, g.rand, set == 3 && rang >= 11));
            modHerkenning::LeesKaart(h);
            n.tel(kleur, code, h.GelezenKaartCode);
            if (!h.GelezenKaartCode.isEmpty() && h.GelezenKaartCode != code) {
                fout << g.naam + QLatin1Char(' ') + code + QLatin1Char('>') + h.GelezenKaartCode;
            }
        }
    }
    EXPECT_TRUE(fout.isEmpty()) << fout.join(QStringLiteral(", ")).toStdString();
    // Fewer right than these is a reading that refuses more than it did when they were counted
    // (right of 1,716 in the motor and the serial build: set 1 628 and 628, set 2 442 and 442,
    // set 3 806 and 796, set 4 653 and 653; per suit clubs, diamonds, hearts, spades: set 1
    // 170, 171, 172, 115; set 2 89, 139, 138, 76; set 3 143, 248-252, 249-254, 156-157; set 4
    // 121, 178, 177, 177).
    static const int vloer[] = {0, 560, 390, 710, 580};
    static const int vloerPerKleur[5][4] = {{}, {150, 150, 150, 100}, {78, 122, 122, 66}, {125, 218, 218, 137}, {106, 156, 156, 156}};
    EXPECT_GE(n.goed, vloer[set]);
    for (size_t k = 0; k < 4; ++k) EXPECT_GE(n.goedPer[k], vloerPerKleur[set][k]) << "suit " << "KRHS"[k];
    std::printf("%s set %d other faces: %d right, %d empty, %d wrong of %d; per suit %s\n", serieel ? "serial" : "motor", set, n.goed,
                n.leeg, n.fout, n.totaal(), qPrintable(n.perKleur()));
}

INSTANTIATE_TEST_SUITE_P(SetsEnBouwen, Kaartgezichten, ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Bool()));

// The faces that the sample points alone took for another card: a jack of another font in
// set 1 met the points of its queen, a 2 of a bold typewriter font those of its queen too.
TEST(Kaartgezichten, LettersThatMeetAnotherRanksPointsReadNothing) {
    KaartType kt;
    tlm::TestMeldingen m;
    Herkenning h{kt, m};
    vvKaartData::VulKaartData(kt, QStringLiteral("ZKR-SIM"));
    vvKaartData::Initieer_GekozenKaartsoort(kt, 1, QStringLiteral("R"), m);
    const KaartTekenaar t(kt);
    struct Geval {
        const char* familie;
        bool vet;
        const char* code;
    };
    for (const Geval& g : {Geval{"Liberation Sans", false, "HB"}, Geval{"Liberation Mono", true, "S2"}}) {
        int kleur = 0, rang = 0;
        ASSERT_TRUE(KaartCodeDelen(QLatin1String(g.code), kleur, rang));
        const QPainterPath r = KaartTekenaar::InVak(Lettervorm(QLatin1String(g.familie), g.vet, RangTekst(rang)), t.RangVak(rang));
        h.pic1 = Beeld(t.FrameMetTekens(t.Kleurteken(kleur), r));
        modHerkenning::LeesKaart(h);
        EXPECT_TRUE(h.GelezenKaartCode.isEmpty() || h.GelezenKaartCode == QLatin1String(g.code))
            << g.familie << " " << g.code << " reads " << h.GelezenKaartCode.toStdString();
        // the queen's points do fit that letter
        const float LB = h.LetterBegin, LE = h.LetterEinde, s = h.Lensvergroting;
        ASSERT_GT(LE, LB) << g.code;
        bool past = false;
        for (float d : {0.0f, -0.3f, 0.3f, -0.7f, 0.7f}) {
            bool alle = true;
            const auto& lijst = kt.KXa[12];
            for (int p = 1; p <= 20 && lijst[static_cast<size_t>(2 * p - 1)] != 0.0f; ++p) {
                const float x = lijst[static_cast<size_t>(2 * p - 1)], y = lijst[static_cast<size_t>(2 * p)];
                const float rek = (LE - LB - 0.2f) / kt.letterBreedte(12);
                const bool donker = Kleurwaarde(h.pic1.Point(s * (LB + rek * std::fabs(x)), s * (h.HorLijnSymb + d - y))) < h.GrijsGrenswaarde;
                alle = alle && (x > 0) == donker;
            }
            past = past || alle;
        }
        EXPECT_TRUE(past) << g.familie << " " << g.code;
    }
}

}  // namespace kaartgezichten_test
