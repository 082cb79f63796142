/*
 * Turns millimetre positions into pixels of one 32-bit image; reading, marking and filling round
 * alike, so a mark lands on the pixel that a read at the same position returns.
 */
#include "Beeld.h"

#include <cmath>

namespace zorkan {

Beeld::Beeld() : img_(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32) { img_.fill(Qt::white); }

// Scan lines are accessed as QRgb arrays, which needs 32-bit pixels; the picture keeps its own
// size.
Beeld::Beeld(const QImage& img) : img_(img.convertToFormat(QImage::Format_RGB32)) {}

bool Beeld::pixel(float x, float y, int& px, int& py) const {
    // The 1e-6 lifts a quotient just under a whole number: 2.9999995 gives pixel 3.
    const double fx = std::floor(static_cast<double>(x) / kMmPerPixel + 1e-6);
    const double fy = std::floor(static_cast<double>(y) / kMmPerPixel + 1e-6);
    if (fx < 0 || fy < 0 || fx >= img_.width() || fy >= img_.height()) return false;
    px = static_cast<int>(fx);
    py = static_cast<int>(fy);
    return true;
}

qint32 Beeld::Point(float x, float y) const {
    int px = 0, py = 0;
    if (!pixel(x, y, px, py)) return -1;
    const QRgb c = reinterpret_cast<const QRgb*>(img_.constScanLine(py))[px];
    // At most 0xffffff, so no colour equals the -1 for outside.
    return static_cast<qint32>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

void Beeld::PSet(float x, float y, QRgb kleur) {
    int px = 0, py = 0;
    if (pixel(x, y, px, py)) reinterpret_cast<QRgb*>(img_.scanLine(py))[px] = kleur | 0xff000000u;
}

void Beeld::Vul(float x1, float y1, float x2, float y2, QRgb kleur) {
    auto naar = [](float v) { return static_cast<int>(std::floor(static_cast<double>(v) / kMmPerPixel + 1e-6)); };
    // Corners may come in either order: x from 1 to -1 fills columns 0 to 3.
    int a = std::max(0, naar(std::min(x1, x2))), b = std::min(img_.width() - 1, naar(std::max(x1, x2)));
    int c = std::max(0, naar(std::min(y1, y2))), d = std::min(img_.height() - 1, naar(std::max(y1, y2)));
    for (int y = c; y <= d; ++y) {
        QRgb* rij = reinterpret_cast<QRgb*>(img_.scanLine(y));
        for (int x = a; x <= b; ++x) rij[x] = kleur | 0xff000000u;
    }
}

int Kleurwaarde(qint32 kleur) { return kleur == -1 ? 255 : (kleur >> 16) & 0xff; }

}  // namespace zorkan
