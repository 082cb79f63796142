/*
 * Draws a card's index as a camera frame by placing glyph outlines in the boxes of the active card
 * type and filling them with ink on light paper. A card code is split into suit and rank, their
 * outlines are made in card units, and one transform carries them to frame pixels, followed by a
 * second one for a shift or for the camera's source rectangle. The scale links all of this: when
 * it is 0 there is no usable card type, and the result is an empty sheet of paper.
 */
#include "KaartTekenaar.h"

#include "Beeld.h"
#include "Tekenvormen.h"
#include "vvKaartData.h"

#include <QPainter>
#include <QPainterPath>
#include <QFile>
#include <cmath>

namespace {

constexpr QRgb kTekenPapier = 0xffebebeb;  // grey 235
constexpr QRgb kTekenInkt = 0xff282828;    // grey 40
constexpr double kTekenLinks = 9.5;        // left edge of the print, picture units

// The width of the print in picture units: a whole number that is (nearly) a whole number of
// pixels too, so that a shift of the card moves both its edges across the same columns.
int tekenPrintBreedte(int set) { return set == 3 ? 54 : 68; }

}  // namespace

namespace zorkan {

// "H10" gives suit 18 and rank 10, "HV" suit 18 and rank 12. On false neither output has been
// written.
bool KaartCodeDelen(const QString& code, int& kleur, int& rang) {
    if (code.size() < 2) return false;
    const int k = QStringLiteral("KRHS").indexOf(code.at(0));
    if (k < 0) return false;
    const QString r = code.mid(1);
    const int eer = QStringLiteral("BVHA").indexOf(r);
    bool ok = false;
    const int n = r.toInt(&ok);
    // The length test matters because indexOf also finds longer pieces such as "BV". For numbers,
    // the comparison with the rewritten value refuses forms like "05".
    if (r.size() == 1 && eer >= 0) rang = 11 + eer;
    else if (ok && n >= 2 && n <= 10 && r == QString::number(n)) rang = n;
    else return false;
    kleur = 16 + k;
    return true;
}

// Only a reference is kept: the card type must outlive the drawer, and a change in it shows in the
// next drawing that is not cached.
KaartTekenaar::KaartTekenaar(const KaartType& kt) : kt_(kt) {}

QPainterPath KaartTekenaar::Kleurteken(int kleur) const { return KleurVorm(kt_, kleur); }

QPainterPath KaartTekenaar::Rangteken(int rang) const { return TekenInVak(RangVorm(kt_, rang), RangVak(rang)); }

QRectF KaartTekenaar::KleurVak(int kleur) const {
    if (kleur < 16 || kleur > 19) return {};
    const Tekenvak& vak = kt_.Tekenvakken[static_cast<size_t>(kleur)];
    return QRectF(0, -vak.half, vak.lengte, 2 * vak.half);
}

QRectF KaartTekenaar::RangVak(int rang) const {
    if (rang < 2 || rang > 14) return {};
    const Tekenvak& vak = kt_.Tekenvakken[static_cast<size_t>(rang)];
    const double rechts = PrintBreedte();
    // The box is widened by 0.2 on the left while its right edge stays on the print's edge: with a
    // right edge of 20 and a length of 5 it runs from 14.8 to 20.
    return QRectF(rechts - vak.lengte - 0.2, vak.midden - vak.half, vak.lengte + 0.2, 2 * vak.half);
}

QPainterPath KaartTekenaar::InVak(const QPainterPath& teken, const QRectF& vak) { return TekenGevuldInVak(teken, vak); }

double KaartTekenaar::Schaal() const {
    const int set = kt_.KaartsoortNr;
    // One picture unit is added to the print's width before dividing by A, so the drawn print is
    // slightly narrower than A: in set 3 with an A of 11 the scale is 55 / 11 = 5 and the print 54
    // / 5 = 10.8 wide.
    return set < 1 || set > 4 || kt_.SymbPositie.A <= 0 ? 0.0 : (tekenPrintBreedte(set) + 1) / kt_.SymbPositie.A;
}

QTransform KaartTekenaar::NaarBeeld() const {
    const double s = Schaal();
    const double cy = kBeeldHoogte * kMmPerPixel / 2 + kt_.SymbPositie.F;
    // The negative vertical scale turns the card's upward y into the frame's downward y. F moves
    // the symbol line away from half the frame height.
    return QTransform(s / kMmPerPixel, 0, 0, -s / kMmPerPixel, kTekenLinks / kMmPerPixel, cy / kMmPerPixel);
}

double KaartTekenaar::PrintBreedte() const {
    const double s = Schaal();
    return s > 0 ? tekenPrintBreedte(kt_.KaartsoortNr) / s : 0.0;
}

QImage KaartTekenaar::teken(const QString& kaartCode, const QTransform& naarFrame) const {
    int kleur = 0, rang = 0;
    if (Schaal() <= 0 || !KaartCodeDelen(kaartCode, kleur, rang)) {
        QImage img(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32);
        img.fill(kTekenPapier);
        return img;
    }
    return tekenPaden(Kleurteken(kleur), Rangteken(rang), 0, kt_.KaartsoortNr == 3 && rang >= 11, naarFrame);
}

QImage KaartTekenaar::FrameMetTekens(const QPainterPath& kleurteken, const QPainterPath& rangteken, double rand, bool hofkader) const {
    return tekenPaden(kleurteken, rangteken, rand, hofkader, QTransform());
}

QImage KaartTekenaar::tekenPaden(const QPainterPath& kleurteken, const QPainterPath& rangteken, double rand, bool hofkader,
                                 const QTransform& naarFrame) const {
    QImage img(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32);
    img.fill(kTekenPapier);
    const double s = Schaal();
    if (s <= 0) return img;
    // In Qt the left factor works first: card units to pixels, then the extra placement within the
    // frame.
    const QTransform kaartNaarBeeld = NaarBeeld() * naarFrame;

    QPainter pt(&img);
    pt.setRenderHint(QPainter::Antialiasing, true);
    pt.setPen(Qt::NoPen);
    pt.setBrush(QColor::fromRgb(kTekenInkt));
    pt.setTransform(kaartNaarBeeld);
    pt.drawPath(kleurteken);
    pt.drawPath(rangteken);
    if (rand != 0) {
        // a print of heavier or lighter strokes: the outline drawn over in ink or in paper
        pt.setBrush(Qt::NoBrush);
        // A pen is centred on the outline, so half its width falls on either side; a `rand` of 0.3
        // needs a pen of 0.6 to move the edge by 0.3.
        pt.setPen(QPen(QColor::fromRgb(rand > 0 ? kTekenInkt : kTekenPapier), 2 * std::fabs(rand), Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin));
        pt.drawPath(kleurteken);
        pt.drawPath(rangteken);
        // The court frame below is filled with this brush, so pen and brush must be put back.
        pt.setPen(Qt::NoPen);
        pt.setBrush(QColor::fromRgb(kTekenInkt));
    }

    if (hofkader) {
        // The picture of a court card: its frame's top line above the index, its left side
        // right of the index and the figure beyond it (picture units).
        pt.setTransform(QTransform::fromScale(1 / kMmPerPixel, 1 / kMmPerPixel) * naarFrame);
        const double onder = kBeeldHoogte * kMmPerPixel + 2;
        pt.drawRect(QRectF(5, 15, 80, 1.6));
        pt.drawRect(QRectF(67, 15, 0.8, onder - 15));
        pt.drawRect(QRectF(71, 15, 16, onder - 15));
    }
    return img;
}

QImage KaartTekenaar::Frame(const QString& kaartCode, QPointF verschuiving) {
    const QString sleutel = QString::number(kt_.KaartsoortNr) + QLatin1Char(':') + kaartCode + QLatin1Char(':') +
                            QString::number(verschuiving.x()) + QLatin1Char(',') + QString::number(verschuiving.y());
    // The shift enters the key with six significant digits, so shifts that differ only beyond that
    // share one picture.
    if (auto it = cache_.find(sleutel); it != cache_.end()) return it->second;
    QImage img = teken(kaartCode, QTransform::fromTranslate(verschuiving.x(), verschuiving.y()));
    cache_[sleutel] = img;
    return img;
}

QImage KaartTekenaar::FrameVoorCamera(const QString& kaartCode, const QRectF& bronRect) {
    QTransform t;
    t.translate(bronRect.x(), bronRect.y());
    // Qt applies the scale to a point before the translation written above it. For a rectangle at
    // (40, 30) of 240 by 180, the corner (320, 240) lands on (280, 210).
    t.scale(bronRect.width() / kBeeldBreedte, bronRect.height() / kBeeldHoogte);
    return teken(kaartCode, t);
}

}  // namespace zorkan
