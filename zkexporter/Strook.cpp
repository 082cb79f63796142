/*
 * Draws a row of board boxes into a picture and finds the box under a Ctrl+click by reading that
 * same picture back. A new box list or a new size makes TekenStrook rebuild m_beeld, paintEvent
 * copies it to the screen, and klik hands it to ScanStrook. No box positions are stored, so the
 * colours, row 22 and the sharp edges are an agreement between drawing and scanning.
 */
#include "Strook.h"

#include <QMouseEvent>
#include <QPainter>

namespace zkexporter {

QImage TekenStrook(const QSize& grootte, const std::vector<StrookVak>& vakken) {
    QImage beeld(grootte, QImage::Format_RGB32);
    beeld.fill(kStrookAchtergrond);
    const int n = static_cast<int>(vakken.size());
    if (n == 0) return beeld;
    QPainter p(&beeld);
    // Smoothing would blend edge pixels into colours that ScanStrook doesn't recognise.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPointSizeF(8.25);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    // Margins of 3 pixels at both ends and gaps of 5: at width 380 with 24 boxes, w = (380 - 6 -
    // 115) / 24, about 10.8.
    const float w = static_cast<float>(grootte.width() - 6 - (n - 1) * 5) / static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
        const StrookVak& v = vakken[static_cast<size_t>(i - 1)];
        const float x = 3 + static_cast<float>(i - 1) * (w + 5);
        const QRectF vak(x, 17, w, 18);
        const QRect r(qRound(x), 17, std::max(1, qRound(x + w) - qRound(x)), 18);
        switch (v.soort) {
        case StrookVak::Geen: break;
        case StrookVak::Omlijnd:
            p.setPen(kStrookOmlijnd);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        case StrookVak::Gevuld:
        case StrookVak::Rood:
            p.fillRect(r, v.soort == StrookVak::Rood ? kStrookRood : kStrookGevuld);
            break;
        }
        (void)vak;
        if (!v.nummer.isEmpty()) {
            p.setPen(Qt::black);
            const int links = qRound(i >= 10 ? x - 2 : x);
            p.drawText(QRect(links, 1, 40, 14), Qt::AlignLeft | Qt::AlignTop, v.nummer);
        }
    }
    return beeld;
}

int ScanStrook(const QImage& beeld, int x, bool metRood) {
    // Row 22 must exist before pixel() may read it.
    if (beeld.height() <= 22) return 0;
    int teller = 0;
    bool vlak = true, rand = true;
    const QRgb achtergrond = kStrookAchtergrond.rgb(), gevuld = kStrookGevuld.rgb(), omlijnd = kStrookOmlijnd.rgb(),
               rood = kStrookRood.rgb();
    for (int px = 1; px <= beeld.width() - 1; ++px) {
        const QRgb c = beeld.pixel(px, 22) & 0xFFFFFF;
        if (c == (achtergrond & 0xFFFFFF)) {
            vlak = true;
        } else if (c == (omlijnd & 0xFFFFFF)) {
            // An outline crosses the row twice: the left edge counts and the right edge only
            // re-arms `rand`. A click in a gap therefore yields the box to its left.
            if (rand) {
                ++teller;
                rand = false;
            } else {
                rand = true;
            }
        } else if (c == (gevuld & 0xFFFFFF) || (metRood && c == (rood & 0xFFFFFF))) {
            if (vlak) {
                ++teller;
                vlak = false;
            }
        }
        if (px >= x) break;
    }
    return teller;
}

Strook::Strook(QWidget* ouder) : QWidget(ouder) {}

void Strook::zetVakken(std::vector<StrookVak> vakken) {
    m_vakken = std::move(vakken);
    m_beeld = TekenStrook(size(), m_vakken);
    update();
}

void Strook::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_beeld);
}

void Strook::resizeEvent(QResizeEvent*) { m_beeld = TekenStrook(size(), m_vakken); }

void Strook::klik(const QPoint& p, Qt::KeyboardModifiers toetsen) {
    // Ctrl must be the only modifier; Ctrl+Shift is ignored.
    if (toetsen != Qt::ControlModifier || p.y() <= 3 || p.y() >= 34) return;
    const int teller = ScanStrook(m_beeld, p.x(), metRood);
    if (teller > 0 && ctrlKlik) ctrlKlik(teller);
}

void Strook::mousePressEvent(QMouseEvent* e) { klik(e->position().toPoint(), e->modifiers()); }

}  // namespace zkexporter
