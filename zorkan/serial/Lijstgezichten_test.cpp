// Faces that the card-type lists themselves describe. The sets' own signs (the outlines the
// simulated camera draws and the recognition holds a sign against) drawn by other means than the
// simulated camera, and signs of every kind whose points of their own suit's list all hold where
// they were laid while those of every other suit's list do not: both builds read each such face
// as its own card. With the camera picture of both builds, so here where the serial build's
// probing is at hand.
#include "KaartTekenaar.h"
#include "Onscherpegezichten.h"
#include "Tekenvormen.h"
#include "Toetslezer.h"
#include "Vreemdegezichten.h"

#include <QPainterPath>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <tuple>

namespace lijstgezichten_test {

using namespace zorkan;

using toets::AndersGetekend;

class Lijstgezichten : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// The outlines of every suit and rank of the set, drawn by other means and moved by a part of a
// pixel: every card reads.
TEST_P(Lijstgezichten, TheSetsOwnShapesDrawnByOtherMeansReadWhole) {
    const auto [set, serieel] = GetParam();
    toets::Toetslezer lezer(set, serieel);
    const KaartTekenaar t(lezer.kt);
    std::array<int, 4> goed{};
    QStringList gemist;
    for (const QPointF verschuiving : {QPointF(0, 0), QPointF(0.13, 0.07), QPointF(-0.09, 0.11)}) {
        for (int kleur = 16; kleur <= 19; ++kleur)
            for (int rang = 2; rang <= 14; ++rang) {
                const QString code = QString(QLatin1Char("KRHS"[kleur - 16])) + toets::VreemdeRangTekst(rang);
                const QTransform schuif = QTransform::fromTranslate(verschuiving.x(), verschuiving.y());
                lezer.h.pic1 = Beeld(AndersGetekend(t, schuif.map(KleurVorm(lezer.kt, kleur)), schuif.map(t.Rangteken(rang)),
                                                    set == 3 && rang >= 11));
                modHerkenning::LeesKaart(lezer.h);
                if (lezer.h.GelezenKaartCode == code) ++goed[static_cast<size_t>(kleur - 16)];
                else gemist << code + QLatin1Char('>') + lezer.h.GelezenKaartCode;
            }
    }
    EXPECT_TRUE(gemist.isEmpty()) << gemist.join(QStringLiteral(", ")).toStdString();
    std::printf("%s set %d own shapes drawn otherwise: right K %d R %d H %d S %d of %d each\n", serieel ? "serial" : "motor", set, goed[0],
                goed[1], goed[2], goed[3], 3 * 13);
}

// Whether the points of suit list `kleur` hold on frame `img` for a sign laid with its foot at x0
// on the line y0 (card units), each point with room: a point that must be dark is dark, one that
// must be light is light, at the point and 0.08 card units beside it each way (`allemaal`); or
// whether some point is wrong at all five places (not `allemaal`).
bool LijstHoudt(const KaartType& kt, const KaartTekenaar& t, const QImage& img, int kleur, double x0, double y0, bool allemaal) {
    constexpr int kGrens = 65;  // the recognition's threshold on this ink: its grey plus the slack of 25
    constexpr double kRuimte = 0.08;
    const auto& lijst = kt.KXa[static_cast<size_t>(kleur)];
    for (int p = 1; p <= 20 && lijst[static_cast<size_t>(2 * p - 1)] != 0.0f; ++p) {
        const double x = lijst[static_cast<size_t>(2 * p - 1)], y = lijst[static_cast<size_t>(2 * p)];
        int goed = 0;
        for (const QPointF d : {QPointF(0, 0), QPointF(kRuimte, 0), QPointF(-kRuimte, 0), QPointF(0, kRuimte), QPointF(0, -kRuimte)}) {
            const QPointF q = t.NaarBeeld().map(QPointF(x0 + std::fabs(x) + d.x(), y0 + y + d.y()));
            const bool donker = img.rect().contains(q.toPoint()) && qBlue(img.pixel(q.toPoint())) < kGrens;
            goed += (x > 0) == donker ? 1 : 0;
        }
        if (allemaal && goed < 5) return false;
        if (!allemaal && goed == 0) return true;
    }
    return allemaal;
}

// Suit signs of every kind (the set's own with heavier and lighter strokes, geometry, symbol
// fonts), each in the set's box a little larger, smaller or beside its place, beside the set's
// own rank sign. Of those whose own suit's points all hold, while of every other suit's list
// some point fails, none reads as another card; the set's own signs all read, clubs too, and
// of the others nearly all: a sign whose thin tip the scans pass over, or which its outline
// puts as near to another suit's sign as to its own, may read nothing.
TEST_P(Lijstgezichten, ASuitSignThatMeetsItsOwnListAloneReads) {
    const auto [set, serieel] = GetParam();
    QString fout;
    const toets::VreemdeBronnen bronnen = toets::VreemdeTekenbronnen(fout);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    toets::Toetslezer lezer(set, serieel);
    const KaartTekenaar t(lezer.kt);
    std::mt19937 gen(91u + static_cast<unsigned>(set));
    std::uniform_real_distribution<double> maat(0.95, 1.02), plek(-0.1, 0.1);
    std::array<int, 4> getoetst{}, goed{};
    int eigenGetoetst = 0;
    QStringList anders, eigenGemist;
    for (int kleur = 16; kleur <= 19; ++kleur) {
        // the ways of drawing this suit's sign: the set's own (an empty path here) with its
        // strokes as printed, lighter or heavier, then the other prints' upright (foot at the
        // bottom)
        std::vector<std::pair<QPainterPath, double>> wijzen;
        const QPainterPath eigen = KleurVorm(lezer.kt, kleur);
        for (double rand : {0.0, -0.05, 0.05, 0.1}) wijzen.emplace_back(QPainterPath(), rand);
        for (const toets::VreemdeTekens& w : bronnen.kleuren) wijzen.emplace_back(w.teken[static_cast<size_t>(kleur)], 0.0);
        for (size_t w = 0; w < wijzen.size(); ++w)
            for (int n = 0; n < 8; ++n) {
                const int rang = 2 + static_cast<int>((w * 8 + static_cast<size_t>(n)) % 13);
                const bool vanDeSet = wijzen[w].first.isEmpty();
                // the set's own sign as a feed moves it; another print's with its own sizes and
                // places too
                const double f = maat(gen), dx = plek(gen), dy = plek(gen);
                const QRectF vak = vanDeSet ? toets::VreemdVak(t.KleurVak(kleur), 1 + (f - 1) / 2, dx / 2, dy / 2)
                                            : toets::VreemdVak(t.KleurVak(kleur), f, dx, dy);
                QPainterPath teken;
                if (vanDeSet) {
                    // the set's own sign moved and sized with the box
                    const QRectF b = t.KleurVak(kleur);
                    teken = (QTransform::fromTranslate(-b.left(), -b.center().y()) *
                             QTransform::fromScale(vak.width() / b.width(), vak.height() / b.height()) *
                             QTransform::fromTranslate(vak.left(), vak.center().y()))
                                .map(eigen);
                } else {
                    teken = KaartTekenaar::InVak(wijzen[w].first, vak);
                }
                // the suit sign with its strokes, the rank sign as the set prints it: the darker of
                // the two frames
                QImage img = t.FrameMetTekens(teken, QPainterPath(), wijzen[w].second);
                const QImage rangbeeld = t.FrameMetTekens(QPainterPath(), t.Rangteken(rang), 0, set == 3 && rang >= 11);
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        if (qBlue(rangbeeld.pixel(x, y)) < qBlue(img.pixel(x, y))) img.setPixel(x, y, rangbeeld.pixel(x, y));
                const double x0 = teken.boundingRect().left(), y0 = vak.center().y();
                bool alleen = LijstHoudt(lezer.kt, t, img, kleur, x0, y0, true);
                for (int ander = 16; ander <= 19 && alleen; ++ander)
                    if (ander != kleur) alleen = LijstHoudt(lezer.kt, t, img, ander, x0, y0, false);
                if (!alleen) continue;
                ++getoetst[static_cast<size_t>(kleur - 16)];
                eigenGetoetst += vanDeSet ? 1 : 0;
                const QString code = QString(QLatin1Char("KRHS"[kleur - 16])) + toets::VreemdeRangTekst(rang);
                lezer.h.pic1 = Beeld(img);
                modHerkenning::LeesKaart(lezer.h);
                const QString gelezen = lezer.h.GelezenKaartCode;
                const QString wat = QStringLiteral("way %1: %2>%3").arg(w).arg(code, gelezen);
                if (gelezen == code) ++goed[static_cast<size_t>(kleur - 16)];
                else if (!gelezen.isEmpty()) anders << wat;
                else if (vanDeSet) eigenGemist << wat;
            }
    }
    EXPECT_TRUE(anders.isEmpty()) << anders.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(eigenGemist.isEmpty()) << eigenGemist.join(QStringLiteral(", ")).toStdString();
    EXPECT_GE(eigenGetoetst, 40);
    int alleGoed = 0, alleGetoetst = 0;
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_GE(getoetst[k], 8) << "suit " << "KRHS"[k] << ": too few faces meet the list alone";
        alleGoed += goed[k];
        alleGetoetst += getoetst[k];
    }
    // nearly all of them read, the clubs too (right when counted: 86 to 100 of every hundred per
    // set and build; clubs 82 of a hundred in set 2, all in the others)
    EXPECT_GE(alleGoed * 100, alleGetoetst * 80);
    EXPECT_GE(goed[0] * 100, getoetst[0] * 75);
    std::printf("%s set %d signs meeting their list alone: right K %d/%d R %d/%d H %d/%d S %d/%d\n", serieel ? "serial" : "motor", set,
                goed[0], getoetst[0], goed[1], getoetst[1], goed[2], getoetst[2], goed[3], getoetst[3]);
}

INSTANTIATE_TEST_SUITE_P(SetsEnBouwen, Lijstgezichten, ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Bool()));

}  // namespace lijstgezichten_test
