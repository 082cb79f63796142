#pragma once
// The board strips of the exporter's main window: a row of numbered boxes on a light yellow
// picture, filled green for a board with a deal, a green outline for an empty board, red for
// boards beyond the chosen line. A Ctrl+click finds the box under the mouse by scanning the
// drawn picture.
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

namespace zkexporter {

struct StrookVak {
    enum Soort { Geen, Omlijnd, Gevuld, Rood } soort = Geen;
    QString nummer;  // printed above the box; empty for none
};

inline const QColor kStrookAchtergrond(255, 255, 192);
inline const QColor kStrookGevuld(0, 160, 0);
inline const QColor kStrookOmlijnd(0, 255, 0);
inline const QColor kStrookRood(255, 0, 0);

// The strip of `vakken` boxes drawn on a picture of `grootte` pixels.
QImage TekenStrook(const QSize& grootte, const std::vector<StrookVak>& vakken);
// The box counter of a click at x: row 22 scanned from x = 1 up to the pixel at which x is
// reached; an outline box counts at its left edge, a filled box once (red only with `metRood`).
int ScanStrook(const QImage& beeld, int x, bool metRood);

class Strook : public QWidget {
public:
    explicit Strook(QWidget* ouder = nullptr);
    void zetVakken(std::vector<StrookVak> vakken);
    void wis() { zetVakken({}); }
    const QImage& beeld() const { return m_beeld; }
    bool metRood = true;
    // Called with the box counter after a Ctrl+click inside 3 < y < 34 that found a box.
    std::function<void(int)> ctrlKlik;
    // What a mouse press does (tests call it directly).
    void klik(const QPoint& p, Qt::KeyboardModifiers toetsen);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::vector<StrookVak> m_vakken;
    QImage m_beeld;
};

}  // namespace zkexporter
