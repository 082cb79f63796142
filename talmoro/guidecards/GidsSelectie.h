#pragma once
// The selection picture of the guide-card windows: one row per line with its check box
// "Lijn A" and one cell per pair (player); a green cell is printed. A click decides by what
// is drawn under the pointer: white or the black of a number selects, the green fill or the
// grey border deselects. Selections go to st.GBSelectie[line][pair].
//
//     auto* p7 = new GidsSelectie(st, {1, 2}, ouder);   // the rows: line numbers
//     p7->KiesAlles(true);

#include <QImage>
#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;

namespace talmoro {
struct Staat;
}

class GidsSelectie : public QWidget {
public:
    static constexpr double kPxPerMm = 4.0;
    static constexpr double RasterLinks = 19, RasterBoven = 5.5, RijAfstand = 6.5, VakBreedte = 4.2, VakHoogte = 5.5;

    // `cellen`: the cells a row has room for (36 for pairs; the most players, at least 24).
    // `legeLijnenUit`: ticking a line unticks every line without pairs (the pair window).
    GidsSelectie(talmoro::Staat& st, std::vector<int> rijen, int cellen, bool legeLijnenUit, QWidget* ouder = nullptr);

    std::vector<QCheckBox*> chkLijn;
    QLabel* lblNamen = nullptr;
    const std::vector<int>& Rijen() const { return m_rijen; }
    const QImage& Beeld() const { return m_beeld; }

    void KiesAlles(bool aan);
    void TekenLijnRij(int rij, bool selecteer);
    // A click / a move at (x, y) mm.
    void MuisNeer(double x, double y);
    void MuisBeweegt(double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void TekenVak(int rij, int nr, bool groen);
    void DeselecteerLegeLijnen();
    void LijnGeklikt(int rij);
    int Cellen(int rij) const;
    void ToonNaam(int rij, int kolom, bool bijKlik);

    talmoro::Staat& m_st;
    std::vector<int> m_rijen;
    bool m_legeLijnenUit;
    std::vector<bool> m_aan;
    QImage m_beeld;
};
