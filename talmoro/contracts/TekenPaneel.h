#pragma once
// A picture box that shows a drawing made on the millimetre surface (96 pixels per inch).

#include "Opnamevlak.h"
#include "Schildervlak.h"

#include <QPainter>
#include <QWidget>

inline constexpr double kPxPerMm = 96.0 / 25.4;
inline int mm(double x) { return qRound(x * kPxPerMm); }

class TekenPaneel : public QWidget {
public:
    explicit TekenPaneel(QWidget* ouder) : QWidget(ouder) {}
    const tlm::Opnamevlak* opname = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        if (!opname) return;
        tlm::Schildervlak vlak(p, kPxPerMm, kPxPerMm, tlm::Paginaformaat{width() / kPxPerMm, height() / kPxPerMm, {}});
        vlak.zetMinimaalEenPixel(true);
        opname->speelAf(vlak, 1);
    }
};
