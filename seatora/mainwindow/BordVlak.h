#pragma once
// The board and the list of available players: one widget each, drawn from the state
// (labels are drawn, not widgets). Labels are dragged between them.

#include <QWidget>

namespace seatora {

struct Staat;

class BordVlak : public QWidget {
    Q_OBJECT
public:
    enum class Soort { Bord, Beschikbaar, Koppen };
    BordVlak(Staat& st, Soort soort, QWidget* ouder = nullptr);
    static constexpr double kPxPerMm = 4.0;
    QSize sizeHint() const override;
    void pasGrootteAan();
    // The label under a point (millimetres), 0 when none.
    int LabelOp(double xmm, double ymm) const;

signals:
    // A label was let go at (x, y) millimetres of this surface.
    void labelLosgelaten(int nummer, double xmm, double ymm);
    // Right click on a board row.
    void popMenu(int regel, const QPoint& globaal);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    Staat& m_st;
    Soort m_soort;
    int m_gepakt = 0;
    QPoint m_start;
    // Automatic scrolling while a label is dragged near an edge: one 10 mm step 100 ms later.
    class QTimer* m_scrollTimer = nullptr;
    int m_scrollRichting = 0;
    void scrollStap();
};

}  // namespace seatora
