/*
 * Paints the member rows and turns mouse presses into signals in millimetres. Column sizes come
 * from maten and rows from toon, both pointers to data held elsewhere that must outlive their use
 * here. Lines and the grey box are drawn in a scaled millimetre system, texts and selection lines
 * in pixels, so both go through the same pxPerMm factor to stay aligned.
 */
#include "LedenRaster.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace rosterix {

LedenRaster::LedenRaster(QWidget* ouder) : QWidget(ouder) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(10);
    setFont(f);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

double LedenRaster::pxPerMm() const { return logicalDpiX() / 25.4; }
int LedenRaster::px(double m) const { return static_cast<int>(std::lround(m * pxPerMm())); }

double LedenRaster::TekstBreedte(const QString& t) const {
    return QFontMetricsF(font(), this).horizontalAdvance(t) / pxPerMm();
}

// The space above a text that centres it in its row, in millimetres.
double LedenRaster::TekstOffset() const {
    return (RasterMaten::RijHoogte - QFontMetricsF(font(), this).height() / pxPerMm()) / 2;
}

// Needs maten set. A column of 20 mm leaves 20 - 1 - 0.6 = 18.4 mm for text; a text of at most 1
// mm is returned whole whatever the column.
QString LedenRaster::KortTekstIn(int kolom, const QString& tekst) const {
    if (TekstBreedte(tekst) <= 2 * RasterMaten::CelMarge) return tekst;
    const double ruimte = maten->KolomBreedte[kolom] - 2 * RasterMaten::CelMarge - 0.6;
    if (TekstBreedte(tekst) <= ruimte) return tekst;
    // Each round drops four characters, the dots and one letter, and puts the dots back:
    // "Jansen..." becomes "Janse...". At three characters it stops, even if the dots are still too
    // wide.
    QString t = tekst + QStringLiteral("...");
    while (TekstBreedte(t) > ruimte && t.size() > 3) t = t.left(t.size() - 4) + QStringLiteral("...");
    return t;
}

void LedenRaster::paintEvent(QPaintEvent*) {
    if (!toon || !maten) return;
    QPainter p(this);
    const double k = pxPerMm();
    p.scale(k, k);
    const double m = static_cast<double>(toon->size());
    const double kop = RasterMaten::KopHoogte, rij = RasterMaten::RijHoogte;
    p.fillRect(QRectF(maten->KolomLinks[1], kop, maten->KolomLinks[4] - maten->KolomLinks[1], m * rij + 0.1),
               QColor(235, 235, 235));
    QPen grijs(QColor(200, 200, 200));
    // Width 0 gives a pen one pixel wide whatever the scale; a width of 1 would be a millimetre
    // here.
    grijs.setWidthF(0);
    p.setPen(grijs);
    // The nineteenth line is the right edge of column 18.
    for (int i = 1; i <= 19; ++i)
        p.drawLine(QPointF(maten->KolomLinks[i], kop), QPointF(maten->KolomLinks[i], kop + m * rij + 0.1));
    for (int i = 0; i <= static_cast<int>(m); ++i)
        p.drawLine(QPointF(0, kop + i * rij), QPointF(maten->TotaleBreedte, kop + i * rij));
    // Text in device pixels, so that the font keeps its point size.
    p.resetTransform();
    p.setPen(Qt::black);
    const double offset = TekstOffset();
    const double hoogte = QFontMetricsF(font(), this).height();
    for (size_t i = 0; i < toon->size(); ++i) {
        const double y = (kop + static_cast<double>(i) * rij + offset) * k;
        for (int c = 1; c <= 18; ++c) {
            QString t = (*toon)[i][c];
            if (t.isEmpty()) continue;
            if (kortIn) t = KortTekstIn(c, t);
            if (c == 1) {
                p.drawText(QRectF(maten->KolomLinks[1] * k, y, maten->KolomBreedte[1] * k, hoogte),
                           Qt::AlignHCenter | Qt::AlignTop, t);
            } else {
                // Drawing at a point places the baseline there, so the ascent is added; the
                // rectangle above starts at the top of the text.
                p.drawText(QPointF((maten->KolomLinks[c] + 2 * RasterMaten::CelMarge) * k,
                                   y + QFontMetricsF(font(), this).ascent()),
                           t);
            }
        }
    }
    // The selection counts from 1 and 0 means none. Row 3 gets its lines at 5 + 2 * 4.4 + 0.5 =
    // 14.3 mm and 5 + 3 * 4.4 - 0.1 = 18.1 mm.
    if (lijnenZichtbaar && geselecteerd > 0) {
        QPen rood(Qt::red);
        rood.setWidth(2);
        p.setPen(rood);
        const double y1 = (kop + (geselecteerd - 1) * rij + 0.5) * k;
        const double y2 = (kop + geselecteerd * rij - 0.1) * k;
        p.drawLine(QPointF(0, y1), QPointF(maten->TotaleBreedte * k, y1));
        p.drawLine(QPointF(0, y2), QPointF(maten->TotaleBreedte * k, y2));
    }
}

void LedenRaster::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit gedrukt(mm(e->position().x()), mm(e->position().y()));
}

void LedenRaster::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit dubbelGeklikt();
}

}  // namespace rosterix
