#pragma once
// The operator window of the dealing program: the camera picture and card-kind choice at
// the left, and one panel at a time at the right: the menu of dealing methods, the test
// panel (options 1, 2, 3, 5 and the machine controls), the dealing panel (options 4 and 6)
// and the hand-shuffled panel (option 9).
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QMenuBar;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace zorkan {
struct Staat;
class BeeldBron;
}
namespace tlm {
class Document;
class Printerkeuze;
}
namespace platform {
class Processen;
}
class QDialog;
class QImage;
#include <functional>
#include <memory>

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(zorkan::Staat& st, QWidget* ouder = nullptr);
    ~frmMain() override;

    // The start-up after the single-instance check; false when the program must end.
    bool Laden();
    void ToonScherm(int n);
    void VernieuwUitStaat();

    void Option1_Click(int index);
    void cmdMenuAkkoord_Click();
    void optBordStart_Click(int index);
    void cmdKiesSpellenbestand_Click(const QString& pad = QString());
    void cmdB_Click(int k);
    void WisSpellenLabels();
    void SpelKeusFocus(int bord);
    void cmdStartDupli_Click();
    void cmdStartKaartlezen_Click();
    void cmdStartNaarPelvoro_Click();
    void cmdTerug1_Click();
    void cmdMenu_Click();
    void cmdEinde_Click();
    void cmdTVregels_Click();
    void cmdToonOpeners_Click();
    void cmdStartOptillers_Click();
    void cmdGebrHandl_Click();
    void ToetsNeer(int toets);  // the window's key handler (sees every key first)

    zorkan::Staat& st;
    bool beeindigd = false;

    // left column
    QLabel* pic1 = nullptr;
    QLabel* lblCamFound = nullptr;
    QLabel* lblVersie = nullptr;
    QPushButton* cmdLeesHandmatig = nullptr;
    QGroupBox* fraKaartsoort = nullptr;
    std::array<QRadioButton*, 4> optKrtSrt{};
    QGroupBox* fraStartMethode = nullptr;
    std::array<QRadioButton*, 2> optBordStart{};
    QCheckBox* chkBordAanw = nullptr;
    QPushButton *cmdProbleemOpl = nullptr, *cmdGebrHandl = nullptr, *cmdStophulp = nullptr, *cmdEinde = nullptr;
    QPlainTextEdit* txtGelezenKaarten = nullptr;
    QLabel *lblHand = nullptr, *lblGemist = nullptr, *lblBordtijd = nullptr, *lblMelding = nullptr;
    std::array<QLabel*, 4> lblTelling{};

    // panels
    QGroupBox *FrameMenu = nullptr, *FrameTest = nullptr, *FrameKeus6 = nullptr, *FrameKeus7 = nullptr;
    QFrame* FrameKeus4 = nullptr;
    std::array<QRadioButton*, 9> Option1{};
    std::array<QLabel*, 9> lblOptie{};
    QCheckBox *chkToonAlleOpties = nullptr, *chkToonGenerOpties = nullptr;
    QPushButton *cmdMenuAkkoord = nullptr, *cmdInstellingen = nullptr, *cmdGenereerBD = nullptr, *cmdGenereerPB = nullptr,
                *cmdGetExcel = nullptr;

    // test panel
    QPushButton *cmdStartKaartlezen = nullptr, *cmdMenu = nullptr, *cmdResetRelais = nullptr, *cmdInitMotoBee = nullptr,
                *cmdLeesMotorInput = nullptr, *cmdTPinstellingen = nullptr, *cmdTVregels = nullptr, *cmdToonOpeners = nullptr,
                *cmdStartOptillers = nullptr;
    std::array<QCheckBox*, 4> chkMotorOutp{};
    std::array<QCheckBox*, 6> chkMotorInp{};
    std::array<QCheckBox*, 4> chkRelais{};
    std::array<QCheckBox*, 4> chkvak{};
    QCheckBox *chkHandmatig = nullptr, *chkOntkoppelCamera = nullptr, *chkTV = nullptr, *chkOnderdrukNOZW = nullptr,
              *chkHistorie = nullptr, *chkLogboek = nullptr;
    QRadioButton *optNOZW = nullptr, *optNOWZ = nullptr, *optTestspel = nullptr, *optSpel = nullptr;
    std::array<QRadioButton*, 2> opt5Test{};
    QComboBox *cmbTPinstel = nullptr, *cmbTestSpellen = nullptr, *cmbSpellen = nullptr, *cmbGevoelOffset = nullptr;
    QLineEdit *txtHtijd = nullptr, *txtTtijd = nullptr, *txtMaxLogDagen = nullptr, *txtSpeling = nullptr;
    QLabel *Label9 = nullptr, *Label20 = nullptr, *Label23 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label46 = nullptr,
           *Label48 = nullptr, *Label52 = nullptr;

    // dealing panel
    std::array<QRadioButton*, 3> opt1{};
    QCheckBox *chkDup1 = nullptr, *chkToonSpeldiagram = nullptr;
    QPushButton *cmdKiesSpellenbestand = nullptr, *cmdStartDupli = nullptr, *cmdTerug1 = nullptr, *cmdPrintSpelverd = nullptr;
    QLabel *lblSpellenPad = nullptr, *lblSpellenbestand = nullptr, *lblSpellenExcelBlad = nullptr, *Label21 = nullptr, *lblSpel = nullptr, *lblKwb = nullptr;
    std::array<QPushButton*, 36> cmdB{};
    std::array<QLabel*, 16> lbl1{};
    QPlainTextEdit *txtOptie4Uitleg1 = nullptr, *txtOptie4Uitleg2 = nullptr;
    QPushButton *cmdStartNaarPelvoro = nullptr, *cmdNaarMenu = nullptr;

    // Camera picture and the hand-shuffled panel (frmMainHandgeschud.cpp)
    void BouwHandgeschud();
    void ToonHandgeschudPaneel();
    void ToonCamerabeeld();
    void KaartsoortGekozen();
    void StartHandgeschud();
    bool HandgeschudToets(int toets);
    void cmbSpel_Click(int index);
    void cmdVerwijderSpel_Click();
    void cmdMaakBestand_Click();
    void cmdKiesPVtxtBestand_Click(const QString& pad = QString());
    void pic3_MouseDown(int x, int y, bool alleenCtrl);
    void VernieuwHandgeschud();
    void txtMaxLogDagen_LostFocus();
    void cmbGrijstest_Click();
    void cmdToonKaartvorm_Click();
    QPushButton *cmbGrijstest = nullptr, *cmdToonKaartvorm = nullptr;
    QPointer<QWidget> frmToonJpgsVenster;
    QLabel* txtGelezenKaart = nullptr;
    QPlainTextEdit* txtUitleg3 = nullptr;
    QGroupBox* fraBestand9 = nullptr;
    QLabel* lblBestand9 = nullptr;  // the frame's caption, wrapped
    QLineEdit *txtMap9 = nullptr, *txtNaam9 = nullptr, *txtPadBestand9 = nullptr;
    QPushButton *cmdMaakBestand = nullptr, *cmdKiesPVtxtBestand = nullptr, *cmdVerwijderSpel = nullptr;
    QComboBox* cmbSpel = nullptr;
    QLabel *pic3 = nullptr, *Label47 = nullptr, *Label54_9 = nullptr;
    QPointer<QWidget> frmPicSpelVenster;
    // Deal sheets and deal sources (frmMainPrinten.cpp)
    void PrintenMogelijk();
    void cmdPrintSpelverd_Click();
    QPointer<QWidget> frmPrintSpelverdVenster;
    tlm::Printerkeuze* printerkeuze = nullptr;  // none: the printer dialog on the screen
    void cmdGenereerBD_Click();
    void cmdGenereerPB_Click();
    // The page its "Print dit scherm" prints: the window's picture, 190 mm wide, smaller where
    // it would pass the page's foot.
    static std::unique_ptr<tlm::Document> SchermafdrukDocument(const QImage& beeld);
    platform::Processen* processen = nullptr;   // none: real processes
    QString generatorProgramma;                 // none: Bigdealx beside the program
    // Optical settings and the recognition's display options (frmMainOptisch.cpp)
    void BouwOptisch();
    void optGW_Click();
    void ZetWeergave();        // the options into the recognition
    void VernieuwOptisch();    // the threshold labels of the last reading
    void ZonderLensvergroting();
    // Deals the current board (ActSpelNr), "Laatst verwerkte spel = n" above it.
    void VerdeelActSpel();
    QGroupBox* fraOptisch = nullptr;
    std::array<QRadioButton*, 2> optGW{};
    QCheckBox *chkToonTestlijn = nullptr, *chkToonSamples1 = nullptr, *chkSampleStip = nullptr, *chkLensvergroting = nullptr,
              *chkToonSamplesOmtrek = nullptr, *chkKaartPan0 = nullptr, *chkToonSamples = nullptr;
    QLineEdit *txtSampleLetter = nullptr, *txtPogingnr = nullptr;
    QLabel *lblGrijswaardeLR = nullptr, *Label18 = nullptr, *lblGrijsGrenswaarde = nullptr, *Label24 = nullptr, *Label12 = nullptr,
           *Label45 = nullptr;
    QPushButton* cmdToonSamples = nullptr;
    // The camera's switches: the redraw after each reading, the live preview under pic1 and the
    // waits of the frame grab
    void chkRefresh_Click();
    void chkCapWinAan_Click();
    void VernieuwBeelden();    // the picture of the last reading on the screen at once
    QGroupBox* fraCamera = nullptr;
    QCheckBox *chkRefresh = nullptr, *chkCapWinAan = nullptr, *chkPlek1 = nullptr, *chkPlek2 = nullptr;
    QComboBox* cmbPauze = nullptr;
    // The menu bar and the camera's choices (frmMainCamera.cpp)
    void BouwMenubalk();
    void mnuFormat_Click();
    void mnuSource_Click();
    zorkan::BeeldBron* Beeldbron() const;
    void Opwarmen();            // the readings of the start-up
    void BouwCapWin();
    void ToonCameraGevonden();  // "Camera niet aangesloten" or nothing, by CameraAangesloten
    void VernieuwCapWin();      // the preview: what the camera shows now
    QLabel* capWin = nullptr;   // the live preview under pic1 ("CapWindow Visible")
    QTimer* capTimer = nullptr;
    QMenuBar* menuBalk = nullptr;
    QAction *mnuFormat = nullptr, *mnuSource = nullptr, *Wijzigingen = nullptr, *mnuAbout = nullptr, *mnuExit = nullptr;
    std::function<void(QDialog&)> voorModaal;   // for tests: instead of exec()
    // Camera picture, hidden gestures and the live tuning of the flap timing
    void cmdLeesHandmatig_Click();
    // One reading of the card under the camera, shown in pic1; with `advies`, a card that lies
    // there but is not read brings what to try (the start-up's readings say nothing).
    void LeesHandmatig(bool advies);
    void chkToonAftastGebied_Click();
    void chkToonCameraHart_Click();
    void chkTijdControleAan_Click();
    void Form_MouseDown(Qt::MouseButtons knoppen, Qt::KeyboardModifiers toetsen);
    void FrameKeus6_MouseDown(Qt::MouseButtons knoppen, Qt::KeyboardModifiers toetsen);
    void chkTest_Click();
    void hs_Change(int k);
    QGroupBox* FrameCorr = nullptr;
    QCheckBox* chkTest = nullptr;
    std::array<QScrollBar*, 3> hs{};
    std::array<QLineEdit*, 3> txtHs{};
    std::array<QCheckBox*, 4> chkCorrV{};
    QCheckBox *chkToonAftastGebied = nullptr, *chkToonCameraHart = nullptr, *chkTijdControleAan = nullptr, *chkToonSpellen = nullptr;
    QLabel *lblCameratijd = nullptr, *lblLeestijd = nullptr, *lblPogingnr = nullptr;
    QString LaatsteSpelOverzicht;  // the board picture of the debug trace after the last run

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Bouw();
    void BouwMenu();
    void BouwTest();
    void BouwKeus6();
    void VerdeelKnoppen();
    void ToonSpelLabels();
    void KaartSoortAan();
    void VulMachineInstel();
    void BouwHulp();
    void VernieuwHulp();
    void NaRunHulp();
    bool m_bezig = false;
    int m_getoondeLezing = 0;  // the reading whose picture pic1 shows
    std::array<QLabel*, 3> m_tijdKoppen{};
};
