#pragma once
// The main window: the step column of a club evening, the six panels, the session choice
// and the results panel. What it computes lives in modHoofdvenster and frmMainUitslag;
// windows of other parts open through the Vensteropener.

#include <QMainWindow>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class UitslagVensterHulp;
class ScorebriefjesVensters;
namespace frmMainUitslag {
class UitslagVensters;
}

namespace tlm {
class Printerkeuze;
}
namespace platform {
class Wachtscherm;
}

namespace talmoro {

struct Staat;
class Vensteropener;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(Staat& st, QWidget* ouder = nullptr);
    ~frmMain() override;

    // The version code shown as "Versie ...".
    static QString VersieCode();

    // Outside help the window uses; each has a default.
    // The opener of the other windows; nullptr gives back the program's own.
    void zetOpener(Vensteropener* opener) { m_opener = opener ? opener : m_eigenOpener.get(); }
    void zetPrinterkeuze(tlm::Printerkeuze* keuze) { m_printerkeuze = keuze; }
    tlm::Printerkeuze& printerkeuze() const { return *m_printerkeuze; }
    Vensteropener& opener() const { return *m_opener; }
    void zetUitslagHulp(UitslagVensterHulp* hulp) { m_hulp = hulp; }
    UitslagVensterHulp& uitslagHulp() const { return *m_hulp; }
    // What the result actions open from this window.
    frmMainUitslag::UitslagVensters& uitslagVensters();
    // While a program started from here is waited for: the windows take no input, and
    // lblWacht says what is waited for (the program's real processes are given it).
    platform::Wachtscherm& wachtscherm();
    // How a modal window is shown (exec by default); tests look at it and close it.
    std::function<void(QDialog&)> toonModaal;
    // Whether another copy of the program already runs; none by default.
    std::function<bool()> AlGestart;
    // The choice between the two federation scoring programs when both are installed.
    std::function<int()> kiesRekenprogramma;

    // --- Start-up and shut-down ---
    // False when the program must end at once (another copy runs).
    bool Laden();
    void InitSchermIndeling();

    // --- Step column ---
    void KnoppenKleuren();
    void KnoppenVrij(const QString& cijfers);
    void KnoppenBlokkeer(const QString& cijfers);
    void ToonFrame(int paneel);
    QPushButton* StapKnop(int cijfer) const;

    void Option1_Click();
    void Option2_Click();
    void cmdRosterix_Click();
    void cmdIndelen_Click();
    // False after saying so when another program holds the active session: nothing is
    // handed over, started or removed on it.
    bool ZittingVrij();
    // Closes an open contract window (it saves its grid in its own session); false when the
    // user keeps it open.
    bool SluitContractvenster();
    void cmdSpelverdeling_Click();
    void cmdAfmTonen_Click();
    void cmdStartQV_Click();
    void cmdSelectQVprog_Click();
    void cmdStartBlankora_Click();
    void cmdStartBM_Click();
    void cmdPrimavo_Click();
    void cmdPublish_Click();
    void cmdMonitor_Click();
    void cmdHaalZitSpecs_Click();
    void cmdDiversen_Click();
    void cmdBackup_Click();
    void cmdImporteerBWS_Click();
    void cmdKiesZitting_Click();
    void cmdOverzicht_Click();
    void cmdGidsbriefjes_Click();
    void cmdGidsbr_Click();
    void cmdContracten_Click();
    void cmdUitslagen_Click();
    void cmdOKCtr_Click();
    void cmdOKGb_Click();
    void cmdOKOverz_Click();
    void cmdOKUitsl_Click();
    // The tick step 7's "Topintegraal uitslag" opens with: the session's (or competition's)
    // top-integral setting; never for a session with combination tables.
    bool uitslagTIbijOpenen() const;

    // --- Session choice ---
    void Kies_LosseZitting();
    void VulZittingenLijst();
    void cmbZittingen_Click();
    // The line lists of the results panel from the state, the first line with pairs chosen.
    void ToonUitslagLijnen();
    void ToonSessieData(int modus);
    // The session header's contracts note anew as the contracts file now stands (the monitor
    // fetched contracts into it); a header that names no known session stays as it is.
    void ToonContractenKop();
    // The main window after the competition window: the chosen competition session
    // becomes the active one ("Akkoord"), or the session header is cleared.
    void NaCompetitieKeuze(bool akkoord);
    void cmdOK_Click();
    void chkZitTI_Click();
    void chkButlerZit_Click();
    void cmbSPPR_Click();
    void txtZitdatum_LostFocus();
    void txtZitting_Change();
    void chkZittingVerw_Click();
    void cmdZitVerwijderen_Click();
    void cmdZitNieuw_Click();

    // --- Results panel ---
    void chkUitslag_TI_Click();
    void List2_Click();
    void cmbDummy_Click();
    void cmbUitvLijn_Click();
    void chkNZOWuitslag_Click();
    void chkImpScores_Click();
    void chkVTimps_Click();
    void cmdZittingUitslag_Click();
    void cmdToonScorekrt_Click();
    void cmdZitCorr_Click();
    void cmdScorebriefjes_Click();
    void cmdMaakPDF_Z_Click();
    void cmdMaakPDF_ZR_Click();
    void cmdMaakPDF_F_Click();
    void cmdFQSstaten_Click();

    // --- Quick lookup and help ---
    void ToonSnelSpel();
    void OpenDocument(const QString& bestand);
    void cmdPrintHelp_Click();
    void cmdInternet_Click();
    void cmdCtrBestVerw_Click();
    void chkCtrBestVerw_Click();
    void chkQVKnopAan_Click();

    // Sets the list index of the result line combo and runs its handler.
    void KiesUitvLijn(int index);

    // --- Controls (objectName = member name) ---
    QWidget* midden = nullptr;
    QGroupBox* Keuzeknoppen = nullptr;
    QPushButton* cmdRosterix = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* cmdKiesZitting = nullptr;
    QGroupBox* Frame11 = nullptr;
    QLineEdit* txtZitting = nullptr;
    QLabel* lblActSchema = nullptr;
    QLabel* lblSchemaSoort = nullptr;
    QLabel* lblDatum = nullptr;
    QLabel* lblTI = nullptr;
    QLabel* lblSPVDserie = nullptr;
    QPushButton* cmdHaalZitSpecs = nullptr;
    QPushButton* cmdOverzicht = nullptr;
    QPushButton* cmdGidsbriefjes = nullptr;
    QPushButton* cmdContracten = nullptr;
    QPushButton* cmdUitslagen = nullptr;
    QPushButton* cmdMonitor = nullptr;
    QPushButton* cmdDiversen = nullptr;
    QLabel* lblSpelinfo = nullptr;
    QLineEdit* txtSnelSpel = nullptr;
    QPushButton* cmdTLMinstellingen = nullptr;
    QPushButton* cmdBackup = nullptr;
    QLabel* lblLaBU = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdInternetsite = nullptr;
    QLabel* lblVersie = nullptr;
    QPushButton* cmdSvReverse = nullptr;
    QPushButton* cmdEinde = nullptr;
    QPushButton* cmdSchermOverzicht = nullptr;  // "?"
    QLabel* lblWacht = nullptr;                 // shown while a started program is waited for
    QGroupBox* Fr[6] = {};

    // Panel 0
    QGroupBox* fraKiesZitting = nullptr;
    QComboBox* cmbZittingen = nullptr;
    QLineEdit* txtZitdatum = nullptr;
    QLabel* lblSPPR = nullptr;
    QComboBox* cmbSPPR = nullptr;
    QLabel* lblSPPRlater = nullptr;
    QCheckBox* chkZitTI = nullptr;
    QCheckBox* chkButlerZit = nullptr;
    QLabel* lblSchemaWaarsch = nullptr;
    QLabel* lblBWSnaam = nullptr;
    QPushButton* cmdZitNieuw = nullptr;
    QPushButton* cmdImporteerBWS = nullptr;
    QPushButton* cmdIndelen = nullptr;
    QPushButton* cmdSpelverdeling = nullptr;
    QPushButton* cmdTeamControle = nullptr;
    QPushButton* cmdAfmeldingen = nullptr;
    QCheckBox* chkZittingVerw = nullptr;
    QPushButton* cmdZitVerwijderen = nullptr;
    QPushButton* cmdOK = nullptr;

    // Panel 1
    QPushButton* cmdSpeellocsOpgeven = nullptr;
    QPushButton* cmdGidsbr = nullptr;
    QPushButton* cmdPrContrFormulieren = nullptr;
    QPushButton* cmdOKGb = nullptr;

    // Panel 2
    QGroupBox* fraBridgemates = nullptr;
    QGroupBox* fraBlankora = nullptr;
    QGroupBox* fraInternet = nullptr;
    QGroupBox* fraLogboek = nullptr;
    QPushButton* cmdStartBM = nullptr;
    QPushButton* cmdStartBlankora = nullptr;
    QPushButton* cmdStartQV = nullptr;
    QPushButton* cmdSelectQVprog = nullptr;
    QLabel* lblQV = nullptr;
    QPushButton* cmdLogboek = nullptr;
    QPushButton* cmdBMuitleg = nullptr;
    QPushButton* cmdFSuitleg = nullptr;
    QPushButton* cmdQVuitleg = nullptr;
    QPushButton* cmdLBuitleg = nullptr;
    QPushButton* cmdCtrIngeven = nullptr;
    QCheckBox* chkCtrBestVerw = nullptr;
    QPushButton* cmdCtrBestVerw = nullptr;
    QLabel* Label13 = nullptr;
    QCheckBox* chkQVKnopAan = nullptr;
    QPushButton* cmdOKCtr = nullptr;

    // Panel 3
    QGroupBox* fraZitUitslag = nullptr;
    QLabel* lblLijn = nullptr;
    QComboBox* cmbUitvLijn = nullptr;
    QComboBox* cmbDummy = nullptr;
    QLineEdit* txtLijnInfo = nullptr;
    QCheckBox* chkUitslag_TI = nullptr;
    QCheckBox* chkImpScores = nullptr;
    QCheckBox* chkVTimps = nullptr;
    QCheckBox* chkNZOWuitslag = nullptr;
    QGroupBox* frameTI = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* cmdZittingUitslag = nullptr;
    QPushButton* cmdMaakPDF_Z = nullptr;
    QPushButton* cmdMaakPDF_ZR = nullptr;
    QPushButton* cmdZitCorr = nullptr;
    QPushButton* cmdSpelSplitsen = nullptr;
    QPushButton* cmdScorebriefjes = nullptr;
    QPushButton* cmdFQSstaten = nullptr;
    QPushButton* cmdMaakPdf_F = nullptr;
    QPushButton* cmdZitSlems = nullptr;
    QPushButton* cmdToonScorekrt = nullptr;
    QGroupBox* fraCompStand = nullptr;
    QPushButton* cmdCompOverz = nullptr;
    QPushButton* cmdPrimavo = nullptr;
    QPushButton* cmdCompZitPercNaarBest = nullptr;
    QGroupBox* fraOverige = nullptr;
    QPushButton* cmdMaakAllePDFs = nullptr;
    QPushButton* cmdOnwaarsContr = nullptr;
    QPushButton* cmdPublish = nullptr;
    QPushButton* cmdPercRaden = nullptr;
    QPushButton* cmdZitTeams = nullptr;
    QPushButton* cmdOKUitsl = nullptr;
    QLabel* lblMeld1 = nullptr;

    // Panel 4
    QWidget* HulpRij1 = nullptr;
    QWidget* HulpRij2 = nullptr;
    QPushButton* cmdHelp1 = nullptr;
    QPushButton* cmdHelp2 = nullptr;
    QPushButton* cmdHelp3 = nullptr;
    QPushButton* cmdMethode1 = nullptr;
    QPushButton* cmdMethode2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdPrintOverzicht = nullptr;

    // Panel 5
    QPlainTextEdit* txtPaInfo = nullptr;
    QGroupBox* fraKies = nullptr;
    QRadioButton* optZitParen = nullptr;
    QRadioButton* optCompParen = nullptr;
    QGroupBox* fraTonenPrinten = nullptr;
    QPushButton* cmdPrintDeeln = nullptr;
    QPushButton* cmdAlphaLijst = nullptr;
    QPushButton* cmdToonSchema = nullptr;
    QPushButton* cmdSchemaUitleg = nullptr;
    QPushButton* cmdSchemasNaarBestand = nullptr;
    QGroupBox* fraPercRaden = nullptr;
    QPushButton* cmdPercIng = nullptr;
    QLabel* lblDocMap = nullptr;
    QPushButton* cmdOKOverz = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class Uitslagen;
    class Wacht;
    void bouwKolom();
    void bouwPanelen();
    void bouwPaneel0();
    void bouwPaneel1();
    void bouwPaneel2();
    void bouwPaneel3();
    void bouwPaneel4();
    void bouwPaneel5();
    void verbind();
    void Hoofdkeuze(int modus);
    void openVenster(const char* naam, bool modaal);
    void toon(QDialog& d);
    void zetVink(QCheckBox* c, bool aan, void (frmMain::*handler)());
    void zetKleur(QWidget* w, const QColor& kleur);

    Staat& m_st;
    Vensteropener* m_opener = nullptr;
    tlm::Printerkeuze* m_printerkeuze = nullptr;
    UitslagVensterHulp* m_hulp = nullptr;
    std::unique_ptr<Vensteropener> m_eigenOpener;
    std::unique_ptr<tlm::Printerkeuze> m_eigenPrinterkeuze;
    std::unique_ptr<UitslagVensterHulp> m_eigenHulp;
    std::unique_ptr<ScorebriefjesVensters> m_scorebriefVensters;
    std::unique_ptr<Uitslagen> m_uitslagen;
    std::unique_ptr<Wacht> m_wacht;
    void MaakPdfsVan(const char* soort);
    // The buttons that work on the active session: monitor, quick lookup and line specs.
    void ZetSessieKnoppen(bool aan);
    // The folder of the chosen list entry (empty without a choice).
    QString LijstMap() const;

    QColor m_knopKleuren[3];
    bool m_documenten = false;
    bool m_zitLeesfout = false;
    // The session's TopIntegraal as step 7 found it: its box sets TopIntegraal while the panel
    // is open (a look at the top-integral result), "Terug" puts it back; -1 while step 7 was
    // not opened.
    int m_tiVoorUitslagen = -1;
    bool m_zitVast = false;  // another program holds the chosen session
    QStringList m_opstartMeldingen;  // what the start-up could not do  // the chosen session's Zitdata.txt could not be read
};

}  // namespace talmoro
