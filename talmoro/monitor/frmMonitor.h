#pragma once
// The live session monitor "Zittingmonitor": per line a grid of rounds and tables coloured
// by the state of every contract, refreshed by hand or every 10 to 60 seconds from the
// stored contracts, the session's Bridgemate database and the internet scoring program,
// with the session result recomputed silently after each refresh. A click on the grid
// blinks a pair or a board set; a right click opens the score card, the deal picture or
// the participants of the line.
//
//     auto* m = new frmMonitor(st, printerkeuze, ouder);   // the start-up runs here
//     m->setAttribute(Qt::WA_DeleteOnClose);
//     m->show();

#include "MonitorRaster.h"
#include "modMonitor.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class frmContrIngWijz;
class MonitorVlak;
class MonitorVoortgang;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Opnamevlak;
class Printerkeuze;
class SchermPrinterkeuze;
}

class frmMonitor : public QWidget {
public:
    // `contr`: the contract window whose imports the Bridgemate and internet sources run;
    // without one the monitor makes its own, hidden.
    frmMonitor(talmoro::Staat& st, tlm::Printerkeuze* printer, QWidget* ouder, frmContrIngWijz* contr = nullptr);
    ~frmMonitor() override;

    // --- Controls
    QLabel* lblZitnaam = nullptr;
    QLabel* lblTijd = nullptr;
    QLineEdit* txtTime = nullptr;
    QListWidget* lstParen = nullptr;
    QGroupBox* Frame5 = nullptr;
    QListWidget* lstLijnInfo = nullptr;
    QGroupBox* Frame4 = nullptr;
    QCheckBox* chkToonPnamen = nullptr;
    QCheckBox* chkToonSpellen = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkBest = nullptr;
    QCheckBox* chkBM1 = nullptr;
    QCheckBox* chkInt1 = nullptr;
    QPushButton* cmdToon = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* cmbAutoVervers = nullptr;
    QCheckBox* chkBM2 = nullptr;
    QCheckBox* chkInt2 = nullptr;
    QPushButton* cmdToonRepet = nullptr;
    QPushButton* cmdToonRepetStop = nullptr;
    MonitorVoortgang* VG = nullptr;
    QPushButton* cmdPublish = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* cmbPrL = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QWidget* P0 = nullptr;
    MonitorVlak* P1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QWidget* P9 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdMOhelp = nullptr;
    QPushButton* cmdEinde = nullptr;
    QTimer TimerTijd, TimerCycles, TimerDeelCyclus, TimerBlink;

    // --- Window state
    int HaalModus = 0;
    int MonitorStatus = 0;
    QString MonitorLijnen;
    QString TeTekenenLijnen;
    int DeelCyclusTeller = 0;
    int AantalDeelCycli = 10;
    int KnipperAan = 0;
    modMonitor::MonitorData Data;
    modMonitor::MonitorKleuren Kleuren;
    modMonitorRaster::SchemaCache Cache;
    modMonitorRaster::RasterGeometrie Geometrie;
    modMonitorRaster::Klik LaatsteKlik;
    const tlm::Opnamevlak& raster() const { return *m_raster; }
    // Fraction of the progress bar shown (0..1).
    double voortgang() const;
    // Number of blink marks on the grid.
    int aantalKnippers() const;

    // --- Procedures
    void cmdToonOverzicht_Click();
    void cmdToon_Click();
    void cmdToonRepet_Click();
    void cmdToonRepetStop_Click();
    void TimerCycles_Timer();
    void TimerDeelCyclus_Timer();
    void TimerTijd_Timer();
    void TimerBlink_Timer();
    void ToonVoortgang();
    void RepeterKnopInstellen();
    void chkBest_Click();
    void chkBron1_Click();
    void chkBron2_Click();
    void cmdPrinten_Click();
    void cmdPublish_Click();
    void cmdMOhelp_Click();
    void cmdEinde_Click();
    // A click on the grid at (x, y) mm: 1 left, 2 right.
    void P1_MouseDown(int knop, double x, double y);
    void mnuScorekaart_Click();
    void mnuSpelverdeling_Click();
    void mnuToonLijnParen_Click();
    void StopKnipper();

    // How the pop-up menus and the modal windows are shown; tests replace them.
    std::function<void(QMenu&)> toonMenu;
    std::function<void(QDialog&)> toonModaal;
    // After each refresh: the contracts file may hold what was fetched (the main window's
    // session header says whether there are contracts).
    std::function<void()> naVerversing;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void InitScherm();
    void Form_Resize();
    [[nodiscard]] bool LeesZittingEnLijsten();
    void Ververs(bool repeterend);
    void Teken();
    void RunUitslag();
    // The pair-count list: per line the pairs that play and its absent pair.
    void VulParenLijst();
    // The status line of an import whose contracts could not be written into the session.
    static QString NietBewaardTekst(const QString& bron, int aantal);
    frmContrIngWijz& contractVenster();
    void PlaatsKnipper(const std::vector<QRectF>& vakken);

    talmoro::Staat& m_st;
    tlm::Printerkeuze* m_printer;
    std::unique_ptr<tlm::SchermPrinterkeuze> m_eigenPrinter;
    QPointer<frmContrIngWijz> m_contr;
    std::unique_ptr<tlm::Opnamevlak> m_raster;
    std::vector<QWidget*> m_knippers;
    bool m_bezig = false;   // a refresh or drawing runs: ticks and clicks wait
    // The entry grid as the last import left it: a row still holding that value that the
    // next import changes was corrected at the source, not by hand.
    std::optional<modMonitor::CtrMomentopname> m_vorigeOpgehaald;
    // True while the contract window has a correction typed and not confirmed.
    bool CorrectieOpen() const;
    // Shows an open, unchanged row of the contract window as the import left it.
    void VernieuwOpenRij();
    // Names, once, the rows whose own contract the import just replaced.
    void MeldVervangen(const modMonitor::CtrMomentopname& voor, const QString& bron, const QString& waar);
};
