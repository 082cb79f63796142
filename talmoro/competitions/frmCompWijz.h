#pragma once
// The window "Correcties Competitiestand/Zittingen": the round overview of the active
// competition round as a grid of pairs against sessions, with the 'Bijz' columns for marks
// (TNM, BUM, corrections, replacement scores), the options of the standing calculation and
// display, and the ways on to the standing window and to promotion and relegation.
// CorrectieTabel must hold the overview (modCompstand::BouwCompOverzicht). The window
// recalculates the standing on every change and keeps the marks in CompBums.txt when it
// closes.
//
//     auto* v = new frmCompWijz(st, printerkeuze, ouder);
//     v->setAttribute(Qt::WA_DeleteOnClose);
//     v->show();                                  // does not block the main window

#include "modCompGrid.h"

#include <QDialog>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QWidget;
namespace tlm {
class Printerkeuze;
}

class frmCompWijz : public QDialog {
    Q_OBJECT
public:
    frmCompWijz(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder = nullptr);
    ~frmCompWijz() override;

    // How the modal windows opened from here are shown (exec by default); tests replace it.
    std::function<void(QDialog&)> toonModaal;
    // Passed on to the standing window: shows its editorial text (the editorial-text window).
    std::function<void(const QString&)> ToonRedactieTekst;

    QWidget* P9 = nullptr;         // bottom panel with the options
    QGroupBox* Frame1 = nullptr;   // the grid's frame
    QLabel* lblSpec = nullptr;
    QScrollArea* picP0 = nullptr;  // viewport of the grid surface
    QWidget* P1 = nullptr;         // the grid surface
    QWidget* P2 = nullptr;         // the header strip
    std::vector<QPushButton*> cmd; // header buttons, one per column (index 0 unused)
    QComboBox* cmbAfr = nullptr;
    QCheckBox* chkGemAfr = nullptr;
    QCheckBox* chkGewogenGem = nullptr;
    QComboBox* cmbMinZit = nullptr;
    QCheckBox* chkHideKol34 = nullptr;
    QComboBox* cmbTextHo = nullptr;
    QPushButton* cmdBerekUitslagen = nullptr;
    QPushButton* cmdBijzHulp = nullptr;
    QPushButton* cmdPrCompStand = nullptr;
    QPushButton* cmdPromInstellen = nullptr;
    QPushButton* cmdPromUitvoeren = nullptr;
    QPushButton* cmdEinde = nullptr;
    QMenu* mnuPop1 = nullptr;
    QAction *mnuTNM = nullptr, *mnuZitCorr = nullptr, *mnuZitScore = nullptr, *mnuBUM = nullptr,
            *mnuCompCorr = nullptr, *mnuCompScore = nullptr;
    QLineEdit* txtCorr = nullptr;
    QLabel* lblCorr = nullptr;

    // The redraw: standing calculation, CompPerc.txt, grid.
    void cmdVulTabel_Click();
    // A click on the grid at (x, y) mm; the right button opens the menu of a 'Bijz' cell
    // (not shown when `toonMenu` is false, as in tests).
    void P1_MouseDown(Qt::MouseButton knop, double x, double y, bool toonMenu = true);
    void AanpassenMenuCaptions(int kolom);
    void mnuTNM_Click();
    void mnuBUM_Click();
    void mnuCorr_Click(bool vervang);
    void ToonCorrectieVak();
    // Takes over the correction box (Enter or focus lost). False after a refusal.
    bool txtCorr_LostFocus();
    void cmdBijzHulp_Click();
    void cmdPrCompStand_Click();
    void cmdPromInstellen_Click();
    void cmdPromUitvoeren_Click();

    int GekozenRegel() const { return m_gekozenRegel; }
    int GekozenKolom() const { return m_gekozenKolom; }
    int MinZit() const;
    bool Gewogen() const;
    const modCompGrid::Grid& grid() const { return m_grid; }
    modCompGrid::Opties opties() const;
    int marker() const { return m_marker; }
    // True when the marks file did not read: nothing can be marked and nothing is written.
    bool alleenLezen() const { return m_alleenLezen; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class Vlak;
    void TekenTabel();
    void BouwKoppen();
    void PasGrootteAan();
    // Saves the marks and the standing of the window's round; false when a file could not be
    // written (named by its writer).
    [[nodiscard]] bool Bewaar();
    // Saves on closing; false when the window stays open (a save failed and the user, asked
    // when `vragen`, keeps it).
    [[nodiscard]] bool Sluiten(bool vragen = true);

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    modCompGrid::Grid m_grid;
    bool m_laden = true;
    bool m_gesloten = false;
    int m_minZitPos = 0;
    bool m_compPercBewaard = true;
    bool m_overnemen = false;
    bool m_alleenLezen = false;
    QString m_ronde;  // the folder of the round the window was opened on
    // False, with a warning, when the active round is no longer the window's.
    bool ZelfdeRonde();
    int m_gekozenRegel = 0, m_gekozenKolom = 0;
    int m_vervangModus = 0;
    int m_marker = -1;
    QWidget* m_kopKader = nullptr;
};
