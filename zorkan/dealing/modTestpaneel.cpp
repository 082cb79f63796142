/*
 * Turns the panel's log-days text into a number and draws the grey test over the camera picture.
 * GrijsTest reads and sets points in picture units, while QPainter takes pixels, so `px` converts
 * between the two. The drawing changes `pic1` itself, so a second test would measure the lines of
 * the first.
 */
#include "modTestpaneel.h"

#include "Getallen.h"
#include "modHerkenning.h"
#include "vvKaartData.h"

#include <QPainter>
#include <cmath>

namespace zorkan::modTestpaneel {

std::optional<int> MaxLogDagenUitTekst(const QString& tekst) {
    // Rounding down comes before the absolute value: -7.6 becomes -8, then 8. The limit is tested
    // before the cast to int.
    const double n = std::fabs(std::floor(tlm::Val(tekst)));
    if (n > 32767) return std::nullopt;
    return static_cast<int>(n);
}

GrijsTestUitkomst GrijsTest(Herkenning& h) {
    GrijsTestUitkomst u;
    h.ToonTestlijn = false;
    h.ToonSamples1 = false;
    Beeld& b = h.pic1;
    const float W = b.W(), Hgt = b.Hgt();
    const float Cy = Hgt / 2 + h.kt.SymbPositie.F;
    const double px = 1.0 / kMmPerPixel;
    // the profile is measured first, then everything is drawn over the picture
    std::vector<QPointF> profiel;
    for (float x = 1; x <= W - 1; x += 0.5f) {
        const int g = Kleurwaarde(b.Point(x, Cy));
        // Grey 255 plots at the top edge, grey 0 at the bottom.
        profiel.emplace_back(x * px, (Hgt - Hgt * static_cast<float>(g) / 255) * px);
    }
    QPainter p(&b.image());
    u.punten = static_cast<int>(profiel.size());
    if (!profiel.empty()) b.PSet(static_cast<float>(profiel.front().x() / px), static_cast<float>(profiel.front().y() / px), qRgb(0, 0, 0));
    p.setPen(QColor(0, 255, 0));
    for (size_t i = 1; i < profiel.size(); ++i) {
        p.drawLine(profiel[i - 1], profiel[i]);
        ++u.lijnen;
    }
    p.setPen(QColor(0, 255, 255));
    for (int v = 0; v <= 250; v += 10) {
        const double y = (Hgt - Hgt * v / 255.0) * px;
        // Marks at 0, 100 and 200 are 15 units long, those at 50, 150 and 250 are 10.
        const double lengte = (v % 100 == 0) ? 15 : (v % 50 == 0 ? 10 : 5);
        p.drawLine(QPointF(0, y), QPointF(lengte * px, y));
    }
    p.end();
    for (float x = 1; x <= W - 1; x += 0.3f) b.PSet(x, Cy, qRgb(255, 0, 255));
    const double t = tlm::Val(h.lblGrijsGrenswaarde);
    QPainter q(&b.image());
    q.setPen(QColor(0, 255, 0));
    const double yt = (Hgt - Hgt * t / 255.0) * px;
    q.drawLine(QPointF(1 * px, yt), QPointF((W - 1) * px, yt));
    return u;
}

}  // namespace zorkan::modTestpaneel
