#pragma once
// The window "Correcties op de Zittingenuitslag": every pair of the active single session
// with its session score; a right click in the column "Bijz" offers a correction + or -.
//
//     frmZitCorr venster(st, ouder);   // reads Spelers.txt, PercZit.txt, PercZitCorr.txt
//     venster.exec();                  // modal; closing saves PercZitCorr.txt
//
// Every refresh rewrites PercZitGecorr.txt, which the next session result reads.

#include "ZitCorrTekening.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class TekenPaneel;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Opnamevlak;
}

class frmZitCorr : public QDialog {
    Q_OBJECT
public:
    frmZitCorr(talmoro::Staat& st, QWidget* ouder = nullptr);
    ~frmZitCorr() override;

    QLabel* lblSpec = nullptr;
    QLabel* lblUitleg = nullptr;
    QPushButton* cmdBerekUitslagen = nullptr;  // "Berekening uitslagen"
    QPushButton* cmdBijzHulp = nullptr;        // "Help voor kolom 'Bijz'"
    QPushButton* cmdEinde = nullptr;           // "Terug"
    QCheckBox* chkHideKol34 = nullptr;         // "Speler-Keys onderdrukken"
    QComboBox* cmbAfr = nullptr;               // decimals 0..5
    QComboBox* cmbTextHo = nullptr;            // text height 8..12
    QScrollArea* P0 = nullptr;
    TekenPaneel* P1 = nullptr;                 // the grid
    QLineEdit* txtCorr = nullptr;              // entry box over the cell
    QLabel* lblCorr = nullptr;                 // its instructions
    QFrame* Line1 = nullptr;                   // red marks of the chosen row
    QFrame* Line2 = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction* mnuZitCorr = nullptr;             // "Zitting-correctie + of -"

    // Shows a modal dialog of this window ("Berekening uitslagen" shows "Wijze van
    // berekening"); a test replaces it.
    std::function<void(QDialog&)> toonModaal;

    // The grid as last drawn, and its measures.
    const tlm::Opnamevlak& opname() const { return *m_opname; }
    const zitcorrtekening::Maten& maten() const { return m_maten; }
    bool heeftGrid() const { return m_geladen; }
    // Pixel position of the middle of a cell in P1.
    QPoint celPunt(int rij, int kolom) const;

    // The mouse on the grid, in millimetres (what MouseDown on P1 does).
    // A left click in "Bijz" opens the entry box there; a right click offers the menu.
    void klikInGrid(Qt::MouseButton knop, double xMm, double yMm, const QPoint& scherm = QPoint());
    // A key typed on the grid: a sign or digit on the chosen row opens its entry box with it;
    // elsewhere the window says how to correct (or why it cannot). True when the key was taken.
    bool TypOpGrid(const QString& tekst);
    void ToonInvoervak();
    void VoltooiInvoer();  // LostFocus of the entry box

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Vernieuw();
    void TekenGrid();
    // Corrections can be typed in this session, and for row `rij` (it has a score).
    bool CorrectiesMogelijk() const;
    bool Corrigeerbaar(int rij) const;
    // Writes PercZitCorr.txt once; false when it could not be written (said).
    [[nodiscard]] bool Bewaar();

    talmoro::Staat& st;
    QString m_map;
    bool m_geladen = false;
    bool HeeftIetsTeBewaren() const;
    bool m_alleenTonen = false;   // the saved corrections did not read: nothing is corrected or written
    bool m_gecorrBewaard = true;  // PercZitGecorr.txt and PercZitCorr.txt hold what the screen shows
    bool m_laden = false;
    bool m_bezigMetInvoer = false;
    int m_rij = 0;
    int m_gekozen = 0;   // the row last clicked on the grid
    std::unique_ptr<tlm::Opnamevlak> m_opname;
    zitcorrtekening::Maten m_maten;
};
