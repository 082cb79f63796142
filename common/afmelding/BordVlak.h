#pragma once
// The board and the list of available players: one widget each, drawn from the state
// (labels are drawn, not widgets). Labels are dragged between them.

#include "modSlepen.h"

#include <QWidget>

class QLabel;

namespace afmelding {

class BordVlak : public QWidget {
    Q_OBJECT
public:
    enum class Soort { Bord, Beschikbaar, Koppen };
    BordVlak(BordStaat& st, Soort soort, QWidget* ouder = nullptr);
    static constexpr double kPxPerMm = 4.0;
    QSize sizeHint() const override;
    void pasGrootteAan();
    // The label under a point (millimetres), 0 when none.
    int LabelOp(double xmm, double ymm) const;
    // The board's pointer frame for seating by double click.
    modSlepen::Wijzer& wijzer() { return m_wijzer; }
    // The light-yellow player information box (45 x 17 mm) at (top, left) mm; hidden again by
    // a press on the free surface.
    void toonInfo(const QString& tekst, double bovenMm, double linksMm);
    void verbergInfo();
    QLabel* infoVak() const { return m_info; }

signals:
    // A label was let go at (x, y) millimetres of this surface.
    void labelLosgelaten(int nummer, double xmm, double ymm);
    // Right click on a board row.
    void popMenu(int regel, const QPoint& globaal);
    // Double click on a label of the available list.
    void labelDubbelgeklikt(int nummer);
    // A press on the free surface (not on a label).
    void vrijGeklikt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    BordStaat& m_st;
    Soort m_soort;
    modSlepen::Wijzer m_wijzer;
    QLabel* m_info = nullptr;
    int m_gepakt = 0;
    QPoint m_start;
    // Automatic scrolling while a label is dragged near an edge: one 10 mm step 100 ms later.
    class QTimer* m_scrollTimer = nullptr;
    int m_scrollRichting = 0;
    void scrollStap();
};

}  // namespace afmelding

namespace seatora {
using afmelding::BordVlak;
}
