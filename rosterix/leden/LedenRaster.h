#pragma once
// The member grid: a drawing surface in millimetres with one text row per player of
// the shown group, its header band, the grey box behind the first three columns and
// the two red selection lines.

#include "Staat.h"

#include <QWidget>

namespace rosterix {

struct RasterMaten {
    static constexpr double KopHoogte = 5.0;
    static constexpr double RijHoogte = 4.4;
    static constexpr double CelMarge = 0.5;
    std::array<double, 19> KopTekstBreedte{};  // 1..18
    std::array<double, 19> MaxTekstBreedte{};  // 1..18
    std::array<double, 19> KolomBreedte{};     // 1..18
    std::array<double, 20> KolomLinks{};       // 1..19
    double TotaleBreedte = 0;
};

class LedenRaster : public QWidget {
    Q_OBJECT
public:
    explicit LedenRaster(QWidget* ouder = nullptr);

    double pxPerMm() const;
    double mm(double px) const { return px / pxPerMm(); }
    int px(double mm) const;
    // Width of a text in the surface's font, in millimetres.
    double TekstBreedte(const QString& t) const;
    double TekstOffset() const;

    // Cuts a text to fit a column, ending in "...".
    QString KortTekstIn(int kolom, const QString& tekst) const;

    const std::vector<Rij>* toon = nullptr;
    RasterMaten* maten = nullptr;
    bool kortIn = false;
    int geselecteerd = 0;
    bool lijnenZichtbaar = false;

signals:
    void gedrukt(double xMm, double yMm);
    void dubbelGeklikt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

}  // namespace rosterix
