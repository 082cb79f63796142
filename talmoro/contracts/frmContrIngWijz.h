#pragma once
// The contract window "Ingeven/wijzigen van contracten voor zitting: ...": the grid of one
// line's contracts, a row button per board, the composer panel that opens under a row, the
// overview of received contracts and the button panel.
//
//     auto* venster = new frmContrIngWijz(st, ouder);   // loads the session's contracts,
//     venster->setAttribute(Qt::WA_DeleteOnClose);      // building HandCtr.txt when missing
//     venster->show();                                  // not modal
//
// Every confirmed contract is written at once; closing the window writes the grid again.
// A contracts file that cannot be read completely is never written over.

#include "modContrIngave.h"
#include "modCtrImport.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QGroupBox;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Opnamevlak;
}

class TekenPaneel;

class frmContrIngWijz : public QWidget {
    Q_OBJECT
public:
    frmContrIngWijz(talmoro::Staat& st, QWidget* ouder = nullptr);
    ~frmContrIngWijz() override;

    // --- Line choice and grid
    QComboBox* cmbIngW = nullptr;      // every line of the file
    QComboBox* cmbDummy = nullptr;     // over cmbIngW: the lines with pairs
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;          // "Lijn:"
    QLabel* Label6 = nullptr;
    QScrollBar* VScroll3 = nullptr;    // two-way spin for the window's height
    QScrollArea* P0 = nullptr;         // viewport of the grid
    TekenPaneel* P1 = nullptr;         // the grid
    TekenPaneel* Ptop = nullptr;       // heading strip
    std::vector<QPushButton*> cmdS;    // row buttons, element 0 the hidden template
    QFrame* shpWijzer = nullptr;       // marks the row being edited
    QFrame* Shape1 = nullptr;          // highlight of the pair search

    // --- Pair search
    QCheckBox* Check1 = nullptr;       // "Zoek paren"
    QGroupBox* Frame1 = nullptr;       // "Zoek:"
    QComboBox* cmbNZ = nullptr;
    QPushButton* cmdEnde = nullptr;    // "Sluiten"

    // --- Received contracts
    QGroupBox* Frame4 = nullptr;
    QLabel* Label4 = nullptr;          // "Ontvangen spelcontracten (groen)"
    QScrollArea* P5a = nullptr;
    TekenPaneel* P5 = nullptr;

    // --- Composer panel
    QFrame* PP = nullptr;
    QLabel* lblPPrubrieken = nullptr;
    QLabel* lblPPhint = nullptr;
    QLabel* lblActReg = nullptr;
    std::array<QLabel*, 7> lblC{};     // 1..6
    std::array<QPushButton*, 5> cRi{}; // 1..4
    std::array<QPushButton*, 11> cH{}; // 1..10
    std::array<QPushButton*, 6> cK{};  // 1..5
    std::array<QPushButton*, 4> cD{};  // 1..3
    std::array<QPushButton*, 21> cRes{};  // 1..20
    std::array<QPushButton*, 53> cU1{};   // 1..52
    QCheckBox* chkContrazit = nullptr;
    QCheckBox* chkUitkIngJa = nullptr;
    QCheckBox* chkAutomVolgende = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClearPP = nullptr;
    QPushButton* cmdAnnuPP = nullptr;

    // --- Button panel
    QWidget* P9 = nullptr;
    QPushButton* cmdCtrNaarBWS = nullptr;
    QPushButton* cmdLogCtrImp = nullptr;
    QPushButton* cmdMonitor = nullptr;
    QPushButton* cmdSpelVervalt = nullptr;
    QPushButton* cmdImportSiteCtr = nullptr;
    QPushButton* cmdImpBwsCtr = nullptr;
    QPushButton* cmdGenereerCTR = nullptr;
    QPushButton* cmdImportCTR = nullptr;
    QPushButton* cmdEinde = nullptr;

    // --- Procedures
    void cmbIngW_Click(const QString& letter);
    // The height spin: up (a lower value) makes the window screen-high at the top, down
    // gives the normal height, centred on the screen.
    void VScroll3_Change(int waarde);
    void ToonLijnRegels();
    void ToonCtrW();
    void VulParenlijst();
    void cmdS_Click(int i);
    void cmdOK_Click();
    // Writes the grid to the contracts file; false (reported) when refused or failed.
    [[nodiscard]] bool CtrW_naarBestand();
    // The grid brought up to the contracts file as it is now, before an import places its
    // contracts (modLeesCtrTbvWijz::WerkIngaveBij): what another program wrote in it since it
    // was read here comes in, beside what was changed here. False (said, FaalVlag 1) when the
    // file cannot be read whole now.
    [[nodiscard]] bool WerkBij();
    // CtrW_naarBestand; when the file is not written, the grid gets back `voor` (what it held,
    // as the file holds it) and is drawn again: nothing shows as stored that is not.
    [[nodiscard]] bool BewaarOfHerstel(const modLeesCtrTbvWijz::CtrWTabelT& voor);
    // The composer holds a contract whose save failed (until it is saved or another row is
    // chosen): closing the window asks first.
    bool m_opslagMislukt = false;
    // At the close: writes what a failed save left; true when the window may close.
    [[nodiscard]] bool BewaarBijSluiten();
    void cmdEinde_Click();
    void ToonOntvangenEnOntbrekend();

    void cRi_Click(int i);
    void cH_Click(int i);
    void cK_Click(int i);
    void cD_Click(int i);
    void cRes_Click(int i);
    void cU1_Click(int i);
    void chkUitkIngJa_Click();
    void cmdClearPP_Click();
    void cmdAnnuPP_Click();
    void WisPPvakjes();
    void ToonPPkeuzes(int toon);
    void ToonResultaatKnoppen(int niveau);
    void VerbergResultaatKnoppen();
    void cmbNZ_Click(const QString& item);
    void cmdGenereerCTR_Click();

    // --- Imports (the monitor calls the first two with MonitorOphalen set)
    void cmdImpBwsCtr_Click();
    void cmdImportSiteCTR_Click();
    void cmdImportCTR_Click();
    void cmdLogCtrImp_Click();
    void cmdCtrNaarBWS_Click();
    int FaalVlag = 0;        // 1 after a failed import
    bool BWSinGebruik = false;  // the last import from the terminal database found it in use
    // The last import read its contracts but could not write them into the contracts file
    // (the writer said why); FaalVlag is 1 then as well.
    bool ImportNietBewaard = false;
    int AantalGeplaatst = 0; // contracts the last import placed
    int AantalStilzit = 0;   // rows of a sit-out table the last terminal import left out
    modCtrImport::BCtabelT BCtabel;   // contracts last fetched from a terminal database
    int MonitorOphalen = 0;           // 1 while the session monitor fetches through an import
    int InternetOpgehaald = 0;        // contracts of the last internet import; -1 failed fetch
    int BWSzitContractModus = 0;      // 1 while the session import window picks a database
    QString LogKop;                   // first record of the log transfer file
    QString LogLijnen;                // line letters of the log transfer file to import

    // Windows of the terminal link and the session import that this window shows. Each
    // gets a default that says the window is not part of this version; the program sets
    // the real ones where it has them.
    // The session import window in its contract mode: the chosen database, empty for none.
    std::function<QString()> KiesBWSbestand;
    // The line choice of the log transfer file: the letters to import, empty for none.
    std::function<QString(const QString& kop, const QString& lijnen)> KiesLogLijnen;
    // The help window that takes the contracts to the federation program's database.
    std::function<void()> ToonHelpCtrBws;
    // The main window's choice of the internet scoring program (sets ScoreviaExe).
    std::function<void()> KiesScorevia;

    // The generator of the test contracts; seeded once from the clock unless a test sets it.
    std::unique_ptr<std::mt19937> Toeval;

    // The arbitral split chosen for the current boxes; the dialog by default.
    std::function<QString(const QString& huidig)> KiesArbScore;

    int ActieveCtrRegel = 0;
    int AantalRijen = 0;
    // True while the composer stands open on a row with boxes that differ from the row's
    // stored contract: a correction typed and not yet confirmed (the monitor's imports wait).
    bool CorrectieBezig() const;
    // The composer holds a whole contract: declarer, level, strain and result, or a pass, a
    // board not played or an arbitral score.
    bool ContractCompleet() const;
    // Stores what the composer holds (what "OK" stores); false when nothing was stored, the
    // composer keeping it.
    [[nodiscard]] bool BewaarPP();
    // Another row or line (`naar`) about to take the composer's place: a whole contract in it
    // is asked about ("Ja" stores it, "Nee" lets it go). False when the composer stays.
    [[nodiscard]] bool MagWisselen(const QString& naar);
    // "spel 3 (tafel 1, ronde 1, lijn A)": the row `regel` of the line shown.
    QString SpelTekst(int regel) const;
    // The composer's boxes as they read ("N 3 SA C").
    QString ComposerTekst() const;
    [[nodiscard]] bool Opslaan() const { return m_opslaan; }
    // What was drawn last on the grid and the received-contracts overview.
    const tlm::Opnamevlak& raster() const;
    const tlm::Opnamevlak& overzicht() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Escape while the composer is open works its "Sluiten".
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    void MaakPPknoppen();
    // Sizes and places the composer's three check boxes by what their captions need.
    void ZetPPvakjes(double resultaatKolom);
    void MaakKnoppenpaneel();
    void PlaatsP9();
    int ActieveLijn() const;
    void MaakImportKoppelingen();
    bool WeigerIndividueel();
    void NaImportTekenen();

    talmoro::Staat& m_st;
    bool m_opslaan = false;     // the grid may be written to the file
    // The session the window was opened on: its grid goes into that contracts file only.
    QString m_bestand;
    QString m_zitting;
    // False (said once) when the active session is no longer the window's own.
    bool EigenZitting();
    bool m_gesloten = false;
    bool m_andereZittingGemeld = false;
    std::unique_ptr<tlm::Opnamevlak> m_raster;
    std::unique_ptr<tlm::Opnamevlak> m_overzicht;
    std::unique_ptr<tlm::Opnamevlak> m_koppen;
    std::vector<bool> m_stil;
    int m_hoogteWaarde = 0;     // the height spin's last value
    bool m_normaleHoogte = true;
    bool m_getoond = false;
    void PlaatsHoogte(bool normaal);
};
