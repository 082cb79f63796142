/*
 * Builds the main window of the dealing program and turns clicks and keys into calls on the
 * machine and deal modules. The state lives in the shared st: handlers change it or pass it to a
 * module, then VernieuwUitStaat copies it back to the widgets, so the widgets follow st.
 * ToonScherm swaps the panels that lie on the same spot right of the camera picture. A machine run
 * is called straight from a click or key and gets its screen updates through the hooks
 * st.geefBeurt and st.wachtBeurt, so other handlers can run in the middle of it. Laden must follow
 * the constructor before the window is of use, and its result tells whether start-up succeeded.
 */
#include "frmMain.h"

#include "AppInit.h"
#include "Camera.h"
#include "Maakhulp.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "ModSpelKeus.h"
#include "Staat.h"
#include "Vensters.h"
#include "frmKiesExcelBlad.h"
#include "modLogFiles.h"
#include "modMachine.h"
#include "modOpstart.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString kMainCrLf = QStringLiteral("\r\n");


QGroupBox* MainFrame(QWidget* ouder, const char* naam, const QString& titel, int x, int y, int b, int h) {
    return zorkan::Maak<QGroupBox>(ouder, naam, titel, x, y, b, h);
}

}  // namespace

// Bouw comes before installEventFilter because the filter reads FrameKeus6 and FrameKeus7, which
// must exist by then. The filter sits on the application, so it sees the events of other windows
// too and has to sort them out itself.
frmMain::frmMain(zorkan::Staat& staat, QWidget* ouder) : QWidget(ouder), st(staat) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Bridge-Zorkan"));
    resize(1275, 700);
    Bouw();
    qApp->installEventFilter(this);
    // Called by machine code during a run. The state is shown first, then pending events are
    // handled, which means that a button or key handler may run inside the call and change st
    // before it returns.
    st.geefBeurt = [this] {
        VernieuwUitStaat();
        QCoreApplication::processEvents();
    };
    // A wait that keeps the window alive: a local event loop runs until the timer ends it. As with
    // geefBeurt, handlers can run during the wait, so a caller can't count on st being unchanged
    // afterwards.
    st.wachtBeurt = [this](int ms) {
        VernieuwUitStaat();
        // The events of those milliseconds as they come, the processor at rest in between.
        QEventLoop lus;
        // The loop is the timer's receiver, so quit is delivered while exec runs, also for a wait
        // of 0 ms.
        QTimer::singleShot(ms, &lus, &QEventLoop::quit);
        lus.exec();
    };
}

// Both hooks hold this window's pointer while st is only referenced here, so they are emptied
// before the window goes; a later call through them would reach a destroyed object. Code that uses
// the hooks has to allow for empty ones from here on.
frmMain::~frmMain() {
    qApp->removeEventFilter(this);
    st.geefBeurt = nullptr;
    st.wachtBeurt = nullptr;
}

// Makes the fixed left column first, then the panels. FrameMenu, FrameTest, FrameKeus6 and
// FrameKeus7 all get the rectangle 344, 0, 665, 625 and so cover one another; ToonScherm decides
// which is seen. The Bouw methods only create and connect; the values come later from
// VernieuwUitStaat.
void frmMain::Bouw() {
    pic1 = zorkan::MaakLabel(this, "pic1", QString(), 10, 24, 320, 240);
    pic1->setStyleSheet(QStringLiteral("background: #808080; color: white;"));
    pic1->setAlignment(Qt::AlignCenter);
    pic1->setFocusPolicy(Qt::StrongFocus);
    lblCamFound = zorkan::MaakLabel(this, "lblCamFound", QString(), 10, 4, 320);
    lblCamFound->setStyleSheet(QStringLiteral("color: red;"));
    lblHand = zorkan::MaakLabel(this, "Label31", QString(), 10, 268, 200);
    for (int k = 0; k < 4; ++k)
        lblTelling[static_cast<size_t>(k)] = zorkan::MaakLabel(this, "lblTelling", QString(), 54 + 36 * k, 286, 30);
    lblBordtijd = zorkan::MaakLabel(this, "Label36", QString(), 200, 286, 130);
    lblGemist = zorkan::MaakLabel(this, "Label35", QString(), 10, 304, 320);
    lblMelding = zorkan::MaakLabel(this, "Label54", QString(), 10, 322, 320);
    cmdLeesHandmatig = zorkan::MaakKnop(this, "cmdLeesHandmatig", QStringLiteral("Lees kaart"), 10, 344, 100);
    lblVersie = zorkan::MaakLabel(this, "lblVersie", QString(), 120, 348, 210);

    fraKaartsoort = MainFrame(this, "fraKaartsoort", QStringLiteral("Kaartsoort"), 10, 376, 320, 110);
    static const char* const kSoorten[4] = {"NBB-1501/1503", "NBB-duplimate (met barcode)", "Nederlands-1", "NBB-15011"};
    for (int k = 0; k < 4; ++k) {
        auto* o = zorkan::Maak<QRadioButton>(fraKaartsoort, "optKrtSrt", QLatin1String(kSoorten[k]), 8, 20 + 21 * k, 300, 20);
        optKrtSrt[static_cast<size_t>(k)] = o;
        // The handlers hang on clicked, which Qt sends for a user's click but not for setChecked.
        // That lets VernieuwUitStaat set these buttons from st without starting the handlers
        // again. Connecting to toggled instead would make the refresh call itself through them.
        connect(o, &QRadioButton::clicked, this, [this, k] {
            // Card kinds count from 1 in st, so that 0 can stand for no choice yet, which
            // cmdMenuAkkoord_Click refuses. The third button, k = 2, stores 3.
            st.GekozenKaartSoort = k + 1;
            if (!st.LogBestandNaam.isEmpty()) modLogFiles::LogKaartsoort(st);
            KaartsoortGekozen();
            VernieuwUitStaat();
        });
    }
    fraStartMethode = MainFrame(this, "fraStartMethode", QStringLiteral("Start methode"), 10, 490, 320, 90);
    optBordStart[0] = zorkan::Maak<QRadioButton>(fraStartMethode, "optBordStart0", QStringLiteral("Elk spel handmatig starten"), 8, 20, 300, 20);
    optBordStart[1] = zorkan::Maak<QRadioButton>(fraStartMethode, "optBordStart1", QStringLiteral("Bord als start-schakelaar"), 8, 42, 300, 20);
    chkBordAanw = zorkan::Maak<QCheckBox>(fraStartMethode, "chkBordAanw", QStringLiteral("Bord aanwezig controle"), 8, 64, 300, 20);
    for (int i = 0; i < 2; ++i) connect(optBordStart[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { optBordStart_Click(i); });
    // Unlike the two start buttons this box is independent: it sets st.BordAanwControle alone. The
    // refresh afterwards is needed for the text colour, red when the check is off.
    connect(chkBordAanw, &QCheckBox::clicked, this, [this](bool aan) {
        st.BordAanwControle = aan ? 1 : 0;
        VernieuwUitStaat();
    });

    cmdProbleemOpl = zorkan::MaakKnop(this, "cmdProbleemOpl", QStringLiteral("Probleem-oplossingen"), 10, 586, 160);
    cmdGebrHandl = zorkan::MaakKnop(this, "cmdGebrHandl", QStringLiteral("Handleiding"), 176, 586, 154);
    cmdStophulp = zorkan::MaakKnop(this, "cmdStophulp", QStringLiteral("Stophulp"), 10, 614, 160);
    cmdStophulp->setToolTip(QStringLiteral("Druk hier als bij opstarten de motor onverwachts gaat lopen"));
    cmdEinde = zorkan::MaakKnop(this, "cmdEinde", QStringLiteral("Einde"), 176, 614, 154);
    zorkan::MaakLabel(this, "lblGelezen", QStringLiteral("Gelezen kaarten"), 344, 628, 120);
    txtGelezenKaarten = zorkan::Maak<QPlainTextEdit>(this, "txtGelezenKaarten", QString(), 470, 628, 535, 66);
    txtGelezenKaarten->setReadOnly(true);
    txtGelezenKaarten->setFont(QFont(QStringLiteral("Courier New"), 8));

    connect(cmdProbleemOpl, &QPushButton::clicked, this, [this] { ToonVenster<frmProblemen>(this, st); });
    connect(cmdGebrHandl, &QPushButton::clicked, this, &frmMain::cmdGebrHandl_Click);
    // The board is initialised before the relays are reset, so this button can be used without a
    // working start of the machine first.
    connect(cmdStophulp, &QPushButton::clicked, this, [this] {
        modMachine::InitieerMotobee(st);
        modMachine::cmdResetRelais_Click(st);
        VernieuwUitStaat();
    });
    connect(cmdEinde, &QPushButton::clicked, this, &frmMain::cmdEinde_Click);
    connect(cmdLeesHandmatig, &QPushButton::clicked, this, &frmMain::cmdLeesHandmatig_Click);

    BouwMenu();
    BouwTest();
    BouwKeus6();
    FrameKeus7 = MainFrame(this, "FrameKeus7", QStringLiteral("Handgeschudde spelverdeling"), 344, 0, 665, 625);
    zorkan::MaakLabel(FrameKeus7, "lblWerkwijze", QStringLiteral("Werkwijze: leg het handgeschudde spel, hand na hand (N, O, Z, W), in de kaartbak."),
              16, 30, 630);
    cmdStartNaarPelvoro = zorkan::MaakKnop(FrameKeus7, "cmdStartNaarPelvoro", QStringLiteral("Start de machine"), 16, 60, 180);
    cmdNaarMenu = zorkan::MaakKnop(FrameKeus7, "cmdNaarMenu", QStringLiteral("Terug naar menu"), 16, 590, 180);
    connect(cmdStartNaarPelvoro, &QPushButton::clicked, this, &frmMain::cmdStartNaarPelvoro_Click);
    connect(cmdNaarMenu, &QPushButton::clicked, this, [this] { ToonScherm(0); });
    BouwHulp();
    BouwHandgeschud();
    BouwOptisch();
    BouwMenubalk();
}

// The menu's option buttons carry no text of their own; a separate label stands beside each, so
// button and label must be shown and hidden together, as VernieuwUitStaat does.
void frmMain::BouwMenu() {
    FrameMenu = MainFrame(this, "FrameMenu", QStringLiteral("Menu"), 344, 0, 665, 625);
    auto* opties = MainFrame(FrameMenu, "fraOpties", QStringLiteral("Machinale kaartverdeel-methoden"), 16, 24, 632, 250);
    struct Rij { int index; const char* tekst; int y; };
    // index is the place in Option1 and lblOptie, not the number in the text. The option number in
    // st is one higher: the row with index 5 is checked when st.GekozenOptie is 6, index 3 belongs
    // to option 4 and index 8 to option 9. Together with the test panel's rows 0, 1, 2 and 4 these
    // fill places 0 to 8 without overlap.
    const Rij rijen[] = {{5, "1. Kaarten verdelen volgens Bigdeal of dergelijke.", 30},
                         {3, "2. Verdelen van kaarten die de machine (nog) niet herkent.", 70},
                         {8, "3. Handgeschudde spellen inlezen en opslaan in bestand.", 140},
                         {6, "", 170},
                         {7, "Onderhoud", 200}};
    for (const Rij& r : rijen) {
        auto* o = zorkan::Maak<QRadioButton>(opties, "Option1", QString(), 14, r.y, 20, 20);
        o->setObjectName(QStringLiteral("Option1_%1").arg(r.index));
        Option1[static_cast<size_t>(r.index)] = o;
        lblOptie[static_cast<size_t>(r.index)] = zorkan::MaakLabel(opties, "lblOptie", QLatin1String(r.tekst), 38, r.y + 1, 580);
        connect(o, &QRadioButton::clicked, this, [this, i = r.index] { Option1_Click(i); });
    }
    auto* uitleg = zorkan::MaakLabel(opties, "Label56", QStringLiteral("De kaarten moeten vooraf gesorteerd zijn op volgorde van\r\nkleur: (K,R,H,S) en nummer: (2 tot A)."),
                             38, 92, 580, 40);
    uitleg->setObjectName(QStringLiteral("Label56"));
    lblOptie[4] = uitleg;  // shown with option 4
    chkToonAlleOpties = zorkan::Maak<QCheckBox>(opties, "chkToonAlleOpties", QStringLiteral("Toon overige opties"), 440, 222, 180, 20);
    connect(chkToonAlleOpties, &QCheckBox::clicked, this, [this](bool aan) {
        st.ToonAlleOpties = aan ? 1 : 0;
        VernieuwUitStaat();
    });
    zorkan::MaakLabel(FrameMenu, "lblFormaten", QStringLiteral("Ondersteunde BigDeal-formaten:  PBN-1.0, CSV, BRI, DGE, DUP, DLM"), 20, 284, 600);
    auto* gen = MainFrame(FrameMenu, "fraGenereren", QStringLiteral("Kaartverdelingen genereren"), 16, 310, 632, 100);
    cmdGenereerBD = zorkan::MaakKnop(gen, "cmdGenereerBD", QStringLiteral("Met BIGDEAL"), 236, 28, 160, 30);
    cmdGenereerPB = zorkan::MaakKnop(gen, "cmdGenereerPB", QStringLiteral("Met PLAYBRIDGE"), 40, 28, 160, 30);
    cmdGetExcel = zorkan::MaakKnop(gen, "cmdGetExcel", QStringLiteral("HANDINGAVE in Excel"), 432, 28, 160, 30);
    connect(cmdGenereerPB, &QPushButton::clicked, this, &frmMain::cmdGenereerPB_Click);
    connect(cmdGenereerBD, &QPushButton::clicked, this, &frmMain::cmdGenereerBD_Click);
    chkToonGenerOpties = zorkan::Maak<QCheckBox>(gen, "chkToonGenerOpties", QStringLiteral("Toon overige opties"), 440, 70, 180, 20);
    connect(chkToonGenerOpties, &QCheckBox::clicked, this, [this](bool aan) {
        st.ToonGenerOpties = aan ? 1 : 0;
        VernieuwUitStaat();
    });
    connect(cmdGetExcel, &QPushButton::clicked, this, [this] { AppInit::OpenDealSpreadsheet(st); });
    cmdInstellingen = zorkan::MaakKnop(FrameMenu, "cmdInstellingen", QStringLiteral("Gebruiker-instellingen"), 16, 430, 200, 30);
    connect(cmdInstellingen, &QPushButton::clicked, this, [this] { ToonVenster<frmInstellingen>(this, st); });
    cmdMenuAkkoord = zorkan::MaakKnop(FrameMenu, "cmdMenuAkkoord", QStringLiteral("Oke"), 500, 560, 148, 40);
    cmdMenuAkkoord->setDefault(true);
    connect(cmdMenuAkkoord, &QPushButton::clicked, this, &frmMain::cmdMenuAkkoord_Click);
}

// Fills the test panel. Its boxes are of two sorts: switches whose click stores 0 or 1 in st, and
// displays that only follow st. Some boxes are read directly when a test starts, such as
// chkHandmatig and chkvak, and have no counterpart that the refresh would restore.
void frmMain::BouwTest() {
    FrameTest = MainFrame(this, "FrameTest", QString(), 344, 0, 665, 625);
    auto* opties = MainFrame(FrameTest, "fraTestOpties", QStringLiteral("Test-opties"), 8, 4, 334, 190);
    const std::pair<int, const char*> rijen[] = {{0, "Testen transport"},
                                                 {1, "Kaartset naar willekeurige vakken."},
                                                 {2, "Kaartset achtereenvolgend naar de vakken 1 t/m 4."},
                                                 {4, "Optie 5"}};
    // y runs on through the rows: four buttons at 20, 42, 64 and 86 leave it at 108 for the label,
    // and the sub-choice lands at 126. An extra row shifts everything below it inside this frame.
    int y = 20;
    for (const auto& [i, tekst] : rijen) {
        auto* o = zorkan::Maak<QRadioButton>(opties, "Option1", QLatin1String(tekst), 6, y, 326, 20);
        QFont f = o->font();
        f.setPointSizeF(f.pointSizeF() - 0.5);
        o->setFont(f);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[static_cast<size_t>(i)] = o;
        connect(o, &QRadioButton::clicked, this, [this, i = i] { Option1_Click(i); });
        y += 22;
    }
    zorkan::MaakLabel(opties, "lblMetCamera", QStringLiteral("Met camera:"), 30, y, 100);
    // a group of its own, apart from the option buttons
    auto* sub5 = new QWidget(opties);
    sub5->setObjectName(QStringLiteral("fraOpt5Test"));
    sub5->setGeometry(30, y + 18, 290, 42);
    opt5Test[0] = zorkan::Maak<QRadioButton>(sub5, "opt5Test0", QStringLiteral("willekeurige kaarten sorteren op kleur"), 0, 0, 280, 20);
    opt5Test[1] = zorkan::Maak<QRadioButton>(sub5, "opt5Test1", QStringLiteral("hoge kaarten links, lage rechts"), 0, 20, 280, 20);
    for (int i = 0; i < 2; ++i) connect(opt5Test[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { st.Opt5Test = i; });
    cmdStartKaartlezen = zorkan::MaakKnop(FrameTest, "cmdStartKaartlezen", QStringLiteral("Start machine"), 8, 200, 150, 34);
    connect(cmdStartKaartlezen, &QPushButton::clicked, this, &frmMain::cmdStartKaartlezen_Click);
    cmdMenu = zorkan::MaakKnop(FrameTest, "cmdMenu", QStringLiteral("Terug naar menu"), 184, 200, 158, 34);
    connect(cmdMenu, &QPushButton::clicked, this, &frmMain::cmdMenu_Click);

    auto* volg = MainFrame(FrameTest, "Frame10", QStringLiteral(" Volgorde in bord:"), 8, 240, 118, 86);
    optNOZW = zorkan::Maak<QRadioButton>(volg, "optNOZW", QStringLiteral("NOZW"), 8, 22, 100, 20);
    optNOWZ = zorkan::Maak<QRadioButton>(volg, "optNOWZ", QStringLiteral("NOWZ"), 8, 48, 100, 20);
    // The two flags are kept opposite here, both written at every click. VernieuwUitStaat lets
    // NOWZ win if both should be set.
    connect(optNOZW, &QRadioButton::clicked, this, [this] { st.NOWZ = false; st.NOZW = true; });
    connect(optNOWZ, &QRadioButton::clicked, this, [this] { st.NOWZ = true; st.NOZW = false; });
    auto* spellen = MainFrame(FrameTest, "Frame14", QStringLiteral("Spellen met de gewenste verdeling"), 128, 240, 216, 86);
    optTestspel = zorkan::Maak<QRadioButton>(spellen, "optTestspel", QStringLiteral("Verdelen volgens testspel:"), 6, 20, 194, 20);
    cmbTestSpellen = new QComboBox(spellen);
    cmbTestSpellen->setObjectName(QStringLiteral("cmbTestSpellen"));
    cmbTestSpellen->setGeometry(20, 40, 60, 22);
    optSpel = zorkan::Maak<QRadioButton>(spellen, "optSpel", QStringLiteral("Verdelen volgens spel:"), 6, 62, 194, 20);
    cmbSpellen = new QComboBox(spellen);
    cmbSpellen->setObjectName(QStringLiteral("cmbSpellen"));
    cmbSpellen->hide();
    // The list is filled in Laden with 1, 2, 3 and so on, so the place plus one is the test deal's
    // number: the first entry, i = 0, gives deal 1.
    connect(cmbTestSpellen, &QComboBox::activated, this, [this](int i) { st.ActSpelNr = i + 1; });
    connect(optTestspel, &QRadioButton::clicked, this, [this] { st.VolgensSpel = false; });
    connect(optSpel, &QRadioButton::clicked, this, [this] { st.VolgensSpel = true; });

    auto* sturing = MainFrame(FrameTest, "fraMachineSturing", QStringLiteral("Machine-sturing"), 348, 4, 310, 300);
    static const char* const kUit[4] = {"LED kb-sh-tr1", "LED tranp2", "LED camera", "Motor aan/uit"};
    static const char* const kIn[6] = {"krtbak-LDR", "shot-LDR", "trans1-LDR", "trans2-LDR", "Bord aanw", "Noodstop"};
    for (int k = 0; k < 4; ++k) {
        auto* c = zorkan::Maak<QCheckBox>(sturing, "chkMotorOutp", QLatin1String(kUit[k]), 8, 20 + 21 * k, 140, 20);
        c->setObjectName(QStringLiteral("chkMotorOutp%1").arg(k + 1));
        chkMotorOutp[static_cast<size_t>(k)] = c;
        // Stores the wanted output in st and does not itself call the machine, in contrast to the
        // relay boxes below.
        connect(c, &QCheckBox::clicked, this, [this, k](bool aan) { st.Uitgang[static_cast<size_t>(k)] = aan ? 1 : 0; });
    }
    for (int k = 0; k < 6; ++k) {
        auto* c = zorkan::Maak<QCheckBox>(sturing, "chkMotorInp", QLatin1String(kIn[k]), 160, 20 + 21 * k, 150, 20);
        c->setObjectName(QStringLiteral("chkMotorInp%1").arg(k + 1));
        // These boxes show the inputs last read; being disabled they can't be clicked into a state
        // the machine doesn't have.
        c->setEnabled(false);
        chkMotorInp[static_cast<size_t>(k)] = c;
    }
    Label9 = zorkan::MaakLabel(sturing, "Label9", QString(), 8, 150, 300);
    Label20 = zorkan::MaakLabel(sturing, "Label20", QString(), 8, 168, 300);
    for (int k = 0; k < 4; ++k) {
        auto* c = zorkan::Maak<QCheckBox>(sturing, "chkRelais", QStringLiteral("Vak-%1").arg(k + 1), 8 + 70 * k, 190, 66, 20);
        c->setObjectName(QStringLiteral("chkRelais%1").arg(k));
        chkRelais[static_cast<size_t>(k)] = c;
        connect(c, &QCheckBox::clicked, this, [this, k](bool aan) {
            // st.Relais changes at each click, but the relays are driven at once only while 'Test
            // handmatig' is ticked. Without that tick the new value simply waits in st.
            st.Relais[static_cast<size_t>(k)] = aan ? 1 : 0;
            if (chkHandmatig->isChecked()) modMachine::NaarRelaisUSB(st);
        });
    }
    chkHandmatig = zorkan::Maak<QCheckBox>(sturing, "chkHandmatig", QStringLiteral("Test handmatig"), 8, 212, 140, 20);
    chkOntkoppelCamera = zorkan::Maak<QCheckBox>(sturing, "chkOntkoppelCamera", QStringLiteral("Ontkoppel camera"), 160, 212, 150, 20);
    connect(chkOntkoppelCamera, &QCheckBox::clicked, this, [this](bool aan) { st.OntkoppelCamera = aan ? 1 : 0; });
    cmdResetRelais = zorkan::MaakKnop(sturing, "cmdResetRelais", QStringLiteral("Reset"), 8, 240, 96);
    cmdInitMotoBee = zorkan::MaakKnop(sturing, "cmdInitMotoBee", QStringLiteral("Init MotoBee"), 110, 240, 96);
    cmdLeesMotorInput = zorkan::MaakKnop(sturing, "cmdLeesMotorInput", QStringLiteral("Lees input"), 212, 240, 96);
    connect(cmdResetRelais, &QPushButton::clicked, this, [this] {
        modMachine::cmdResetRelais_Click(st);
        VernieuwUitStaat();
    });
    connect(cmdInitMotoBee, &QPushButton::clicked, this, [this] { modMachine::InitieerMotobee(st); });
    connect(cmdLeesMotorInput, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < 3; ++i) modMachine::LeesMotor_IO(st);
        VernieuwUitStaat();
    });
    Label39 = zorkan::MaakLabel(FrameTest, "Label39", QString(), 8, 334, 320);
    Label46 = zorkan::MaakLabel(FrameTest, "Label46", QString(), 8, 352, 320);
    Label48 = zorkan::MaakLabel(FrameTest, "Label48", QString(), 8, 370, 320);

    auto* instel = MainFrame(FrameTest, "fraMachineInstellingen", QStringLiteral("Machine-instellingen"), 348, 310, 310, 84);
    Label40 = zorkan::MaakLabel(instel, "Label40", QString(), 6, 16, 128, 32);
    Label40->setWordWrap(true);
    {
        QFont f = Label40->font();
        f.setPointSizeF(f.pointSizeF() - 1);
        Label40->setFont(f);
    }
    cmbTPinstel = new QComboBox(instel);
    cmbTPinstel->setObjectName(QStringLiteral("cmbTPinstel"));
    cmbTPinstel->setGeometry(8, 50, 294, 24);
    cmdTPinstellingen = zorkan::MaakKnop(instel, "cmdTPinstellingen", QStringLiteral("Aanmaken machine-data"), 138, 18, 166);
    connect(cmdTPinstellingen, &QPushButton::clicked, this, [this] {
        ToonVenster<frmTransport>(this, st);
        AppInit::ZoekMachineRegel(st);
    });

    auto* tv = MainFrame(FrameTest, "fraTijdsverdeling", QStringLiteral("Tijdsverdeling bijhouden "), 8, 396, 334, 110);
    chkTV = zorkan::Maak<QCheckBox>(tv, "chkTV", QStringLiteral("Aan/Uit"), 8, 20, 90, 20);
    chkOnderdrukNOZW = zorkan::Maak<QCheckBox>(tv, "chkOnderdrukNOZW", QStringLiteral("NOZW beg+eind onderdrukken"), 100, 20, 222, 20);
    cmdTVregels = zorkan::MaakKnop(tv, "cmdTVregels", QStringLiteral("Toon regels"), 8, 44, 140);
    Label52 = zorkan::MaakLabel(tv, "Label52", QString(), 160, 48, 150);
    chkHistorie = zorkan::Maak<QCheckBox>(tv, "chkHistorie", QStringLiteral("Histore aan/uit"), 8, 76, 120, 20);
    cmdToonOpeners = zorkan::MaakKnop(tv, "cmdToonOpeners", QStringLiteral("Toon opener-historie"), 140, 74, 170);
    connect(chkTV, &QCheckBox::clicked, this, [this](bool aan) {
        st.TijdControleAan = aan ? 1 : 0;
        // The time registration is initialised anew at each switching on. Switching off leaves
        // st's recorded entries alone here, so they can still be looked at.
        if (aan) modMachine::Init_Tijdcontrole(st);
        VernieuwUitStaat();
    });
    connect(chkOnderdrukNOZW, &QCheckBox::clicked, this, [this](bool aan) { st.OnderdrukNOZW = aan ? 1 : 0; });
    connect(chkHistorie, &QCheckBox::clicked, this, [this](bool aan) { st.OpenerHistorieAan = aan ? 1 : 0; });
    connect(cmdTVregels, &QPushButton::clicked, this, &frmMain::cmdTVregels_Click);
    connect(cmdToonOpeners, &QPushButton::clicked, this, &frmMain::cmdToonOpeners_Click);

    auto* opt = MainFrame(FrameTest, "fraOptillers", QStringLiteral("Testen Optillers "), 348, 400, 310, 106);
    for (int k = 0; k < 4; ++k) {
        chkvak[static_cast<size_t>(k)] = zorkan::Maak<QCheckBox>(opt, "chkvak", QString::number(k + 1), 8 + 40 * k, 20, 36, 20);
        chkvak[static_cast<size_t>(k)]->setObjectName(QStringLiteral("chkvak%1").arg(k + 1));
    }
    zorkan::MaakLabel(opt, "lblHtijd", QStringLiteral("Houdtijd:"), 8, 46, 60);
    txtHtijd = zorkan::Maak<QLineEdit>(opt, "txtHtijd", QStringLiteral("40"), 70, 44, 50, 22);
    zorkan::MaakLabel(opt, "lblTtijd", QStringLiteral("Interval:"), 130, 46, 60);
    txtTtijd = zorkan::Maak<QLineEdit>(opt, "txtTtijd", QStringLiteral("50"), 192, 44, 50, 22);
    cmdStartOptillers = zorkan::MaakKnop(opt, "cmdStartOptillers", QStringLiteral("Start"), 8, 72, 80);
    Label23 = zorkan::MaakLabel(opt, "Label23", QString(), 100, 76, 200);
    connect(cmdStartOptillers, &QPushButton::clicked, this, &frmMain::cmdStartOptillers_Click);

    auto* log = MainFrame(FrameTest, "fraLogboek", QStringLiteral("Logboek"), 8, 512, 648, 56);
    chkLogboek = zorkan::Maak<QCheckBox>(log, "chkLogboek", QStringLiteral("Logboek bijhouden"), 8, 24, 150, 20);
    zorkan::MaakLabel(log, "lblMaxLogDagen", QStringLiteral("MaxLogDagen:"), 170, 26, 90);
    txtMaxLogDagen = zorkan::Maak<QLineEdit>(log, "txtMaxLogDagen", QString(), 262, 22, 50, 22);
    zorkan::MaakLabel(log, "lblSpeling", QStringLiteral("Speling:"), 330, 26, 60);
    txtSpeling = zorkan::Maak<QLineEdit>(log, "txtSpeling", QString(), 392, 22, 50, 22);
    zorkan::MaakLabel(log, "lblGevoel", QStringLiteral("GevoelOffset (mm):"), 460, 26, 120);
    cmbGevoelOffset = new QComboBox(log);
    cmbGevoelOffset->setObjectName(QStringLiteral("cmbGevoelOffset"));
    cmbGevoelOffset->setGeometry(580, 22, 60, 22);
    // What st keeps is the place in this list, not the millimetres. With steps of 0.05 the entry
    // 0.35 is place 7, so inserting or reordering entries would change the meaning of a stored
    // st.GevoelsIndex.
    cmbGevoelOffset->addItems({"0", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50"});
    connect(chkLogboek, &QCheckBox::clicked, this, [this](bool aan) {
        st.LogAan = aan ? 1 : 0;
        VernieuwUitStaat();
    });
    // editingFinished comes on Enter or when the field loses the focus, so half-typed values don't
    // reach st. VernieuwUitStaat helps by leaving a focused field alone.
    connect(txtMaxLogDagen, &QLineEdit::editingFinished, this, [this] { txtMaxLogDagen_LostFocus(); });
    connect(txtSpeling, &QLineEdit::editingFinished, this, [this] { st.SpelingTekst = txtSpeling->text(); });
    connect(cmbGevoelOffset, &QComboBox::activated, this, [this](int i) { st.GevoelsIndex = i; });
}

// Builds the panel that options 4 and 6 share. Choosing a source, loading a file, picking a board
// and starting all happen here, in that order; without loaded deals VerdeelKnoppen offers no
// boards and disables the start button.
void frmMain::BouwKeus6() {
    FrameKeus6 = MainFrame(this, "FrameKeus6", QStringLiteral("Verdelen van spellen"), 344, 0, 665, 625);
    auto* bron = MainFrame(FrameKeus6, "fraBron", QStringLiteral("Kies een Spellenbestand"), 16, 22, 400, 96);
    static const char* const kBronnen[3] = {"Bij BIGDEAL  (.pbn .csv .bri .dge .dup .dlm)", "Bij PLAYBRIDGE (internet)",
                                            "Uit een 'EXCEL'-bestand"};
    for (int i = 0; i < 3; ++i) {
        opt1[static_cast<size_t>(i)] = zorkan::Maak<QRadioButton>(bron, "opt1", QLatin1String(kBronnen[i]), 8, 20 + 22 * i, 300, 20);
        opt1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("opt1_%1").arg(i));
        connect(opt1[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            // The number of the button is the source: 0 for Bigdeal, 1 for Playbridge, 2 for
            // Excel. It picks the folder, the file filter and the way of loading in
            // cmdKiesSpellenbestand_Click. A change of source drops the deals already chosen, so
            // that the panel doesn't show a file of the former source.
            st.SpelBron = i;
            ModSpelKeus::WisSpelKeus(st);
            WisSpellenLabels();
            VernieuwUitStaat();
        });
    }
    chkDup1 = zorkan::Maak<QCheckBox>(bron, "chkDup1", QStringLiteral("Dup1"), 320, 20, 60, 20);
    chkDup1->setToolTip(QStringLiteral("Aanvinken als het gevraagd wordt!"));
    auto* gekozen = MainFrame(FrameKeus6, "fraGekozen", QStringLiteral("Gekozen spellenbestand"), 424, 22, 226, 96);
    lblSpellenPad = zorkan::MaakLabel(gekozen, "lblSpellenPad", QString(), 8, 22, 210);
    lblSpellenbestand = zorkan::MaakLabel(gekozen, "lblSpellenbestand", QString(), 8, 44, 210);
    lblSpellenbestand->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblSpellenExcelBlad = zorkan::MaakLabel(gekozen, "lblSpellenExcelBlad", QString(), 8, 62, 210);
    lblSpellenExcelBlad->hide();
    cmdKiesSpellenbestand = zorkan::MaakKnop(FrameKeus6, "cmdKiesSpellenbestand", QStringLiteral("Kies het spellenbestand"), 16, 126, 200, 30);
    connect(cmdKiesSpellenbestand, &QPushButton::clicked, this, [this] { cmdKiesSpellenbestand_Click(); });
    auto* knoppen = MainFrame(FrameKeus6, "fraSpelKnoppen",
                              QStringLiteral("Kies hier een spelnummer       (pijl ---> of pijl <---,    daarna Spatiebalk = Start)"), 16,
                              166, 634, 116);
    // Three rows of twelve. Place k belongs to board k + 1: k = 13 comes in the second column of
    // the second row, at 59, 52, and is board 14.
    for (int k = 0; k < 36; ++k) {
        auto* b = zorkan::MaakKnop(knoppen, "cmdB", QString(), 8 + 51 * (k % 12), 22 + 30 * (k / 12), 48, 26);
        b->setObjectName(QStringLiteral("cmdB%1").arg(k));
        // A click on a board must not move the keyboard focus to it; cmdB_Click sends the focus to
        // pic1.
        b->setFocusPolicy(Qt::NoFocus);
        cmdB[static_cast<size_t>(k)] = b;
        connect(b, &QPushButton::clicked, this, [this, k] { cmdB_Click(k); });
    }
    zorkan::MaakLabel(FrameKeus6, "lblHint", QStringLiteral("Plaats het bord met het juiste spelnummer en druk op 'Start het verdelen'."), 16, 286, 634);
    // deal diagram
    auto* diagram = new QFrame(FrameKeus6);
    diagram->setObjectName(QStringLiteral("picSpel"));
    diagram->setGeometry(16, 310, 300, 230);
    diagram->setStyleSheet(QStringLiteral("QFrame#picSpel { background: white; border: 1px solid #999; }"));
    lblSpel = zorkan::MaakLabel(diagram, "lblSpel", QStringLiteral("Spel: -"), 8, 4, 80);
    lblKwb = zorkan::MaakLabel(diagram, "lblKwb", QStringLiteral("-"), 8, 23, 80);
    static const char* const kTekens[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    // Four hands of four suits: i / 4 picks the hand, placed top, right, bottom and left, and i %
    // 4 the suit line, 15 apart. For i = 5 that is the hearts line of the right-hand hand, at 190,
    // 98. ToonSpelLabels relies on the same numbering.
    for (int i = 0; i < 16; ++i) {
        const int t = 15 * (i % 4);
        int x = 90, y = 8 + t;
        if (i >= 4 && i < 8) { x = 190; y = 83 + t; }
        if (i >= 8 && i < 12) { x = 90; y = 158 + t; }
        if (i >= 12) { x = 10; y = 83 + t; }
        auto* teken = zorkan::MaakLabel(diagram, "Image3", QString::fromUtf8(kTekens[i % 4]), x, y, 14, 15);
        teken->setStyleSheet((i % 4 == 1 || i % 4 == 2) ? QStringLiteral("color: red;") : QString());
        lbl1[static_cast<size_t>(i)] = zorkan::MaakLabel(diagram, "lbl1", QStringLiteral("-"), x + 15, y, 95, 15);
        lbl1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lbl1_%1").arg(i));
    }
    chkToonSpeldiagram = zorkan::Maak<QCheckBox>(FrameKeus6, "chkToonSpeldiagram", QStringLiteral("Toon speldiagram"), 16, 544, 200, 20);
    // diagram is a local pointer, hence captured by value; the frame itself belongs to FrameKeus6.
    // SpelKeusFocus doesn't fill the labels while the box is off, so they are filled on switching
    // on, or an earlier board would appear.
    connect(chkToonSpeldiagram, &QCheckBox::clicked, this, [this, diagram](bool aan) {
        diagram->setVisible(aan);
        if (aan) ToonSpelLabels();
    });
    cmdStartDupli = zorkan::MaakKnop(FrameKeus6, "cmdStartDupli", QStringLiteral("Start het verdelen"), 330, 320, 200, 40);
    connect(cmdStartDupli, &QPushButton::clicked, this, &frmMain::cmdStartDupli_Click);
    Label21 = zorkan::MaakLabel(FrameKeus6, "Label21", QString(), 330, 366, 320);
    Label21->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cmdPrintSpelverd = zorkan::MaakKnop(FrameKeus6, "cmdPrintSpelverd", QStringLiteral("Printen ...."), 330, 400, 200);
    cmdPrintSpelverd->setEnabled(false);
    connect(cmdPrintSpelverd, &QPushButton::clicked, this, &frmMain::cmdPrintSpelverd_Click);
    cmdTerug1 = zorkan::MaakKnop(FrameKeus6, "cmdTerug1", QStringLiteral("Terug naar menu"), 330, 580, 200, 30);
    connect(cmdTerug1, &QPushButton::clicked, this, &frmMain::cmdTerug1_Click);
    // A child of FrameKeus6, so it can be seen only along with that panel. ToonScherm hides it at
    // every change and shows it again for option 4, which needs the sorting instructions.
    FrameKeus4 = new QFrame(FrameKeus6);
    FrameKeus4->setObjectName(QStringLiteral("FrameKeus4"));
    FrameKeus4->setGeometry(330, 430, 320, 140);
    txtOptie4Uitleg1 = zorkan::Maak<QPlainTextEdit>(FrameKeus4, "txtOptie4Uitleg1", QString(), 0, 0, 320, 82);
    txtOptie4Uitleg2 = zorkan::Maak<QPlainTextEdit>(FrameKeus4, "txtOptie4Uitleg2", QString(), 0, 86, 320, 52);
    for (QPlainTextEdit* t : {txtOptie4Uitleg1, txtOptie4Uitleg2}) t->setReadOnly(true);
}

// ------------------------------------------------------------------ start-up

bool frmMain::Laden() {
    // Start-up in fixed steps, each of which can end it. Status 9 from the folder check returns
    // false at once, without cmdEinde_Click. Status 1 from the initialisation closes down through
    // cmdEinde_Click first. The caller must not go on with the window after false.
    lblVersie->setText(AppInit::ZetVersie(st));
    modOpstart::ControleerProgrammaMap(st);
    if (st.FoutStatus == 9) return false;
    modOpstart::vvInit(st);
    if (st.FoutStatus == 1) {
        cmdEinde_Click();
        return false;
    }
    ToonCameraGevonden();
    modMachine::LeesMotor_IO(st);
    cmbTestSpellen->clear();
    for (int i = 1; i <= st.AantalTestSpellen; ++i) cmbTestSpellen->addItem(QString::number(i));
    // Compared in capitals, so 'zkr102' counts as well. On other machines the Stophulp button
    // stays hidden.
    cmdStophulp->setVisible(st.AktueleMachineNr.toUpper() == u"ZKR102");
    // the chosen card set is made active, as its option button's click does
    if (st.GekozenKaartSoort > 0) KaartsoortGekozen();
    ZetWeergave();
    // Comes last because the menu panel and the refresh show what the steps above have put in st.
    ToonScherm(0);
    return true;
}

// ------------------------------------------------------------------ panels

void frmMain::ToonScherm(int n) {
    // n is 0 for the menu, otherwise the number of the chosen option. All panels are hidden first
    // and the card-kind frame is released, so each branch only has to set what differs for it;
    // option 4 locks the card kinds again.
    modMachine::VulpicControleClear(st);
    for (QWidget* f : {static_cast<QWidget*>(FrameTest), static_cast<QWidget*>(FrameMenu), static_cast<QWidget*>(FrameKeus6),
                       static_cast<QWidget*>(FrameKeus7)})
        f->hide();
    FrameKeus4->hide();
    fraKaartsoort->setEnabled(true);
    if (n == 0) {
        FrameMenu->show();
        // Undoes the locks that cmdMenuAkkoord_Click placed on leaving the menu.
        cmdEinde->setEnabled(true);
        fraStartMethode->setEnabled(true);
        // Choosing the mode st already has looks idle, but it derives HandStartGevraagd anew from
        // BordStart, which a stopped run may have changed.
        optBordStart_Click(st.BordStart);
    } else if (n == 1) {
        FrameTest->show();
    } else if (n == 4 || n == 6) {
        FrameKeus6->setTitle(QStringLiteral("Verdelen van spellen"));
        if (n == 4) {
            txtOptie4Uitleg1->setPlainText(QStringLiteral("Elk kaartset vooraf sorteren aldus:\r\n - op volgorde van kleur: K, R, H, S\r\n"
                                                          " - en op nummer: 2 tot Aas\r\n\r\nZie de figuur hiernaast.\r\n"));
            txtOptie4Uitleg2->setPlainText(
                QStringLiteral("Vervolgens het stapeltje in de machine leggen waarbij Klaveren 2 naar beneden moet wijzen.\r\n"));
            FrameKeus4->show();
            fraKaartsoort->setEnabled(false);
        }
        // setChecked doesn't send clicked, so the source button's handler isn't run. The source
        // number and the clearing of the former deals are therefore done by hand here. Entering
        // this panel always starts with Bigdeal and no file.
        opt1[0]->setChecked(true);
        st.SpelBron = 0;
        chkToonSpeldiagram->setChecked(true);
        ModSpelKeus::WisSpelKeus(st);
        WisSpellenLabels();
        FrameKeus6->show();
        cmdKiesSpellenbestand->setFocus();
    } else if (n == 9) {
        FrameKeus7->show();
        ToonHandgeschudPaneel();
    }
    // Looks at the option in st rather than at n, and comes after the branches because these have
    // no case for 2 and 3.
    if (st.GekozenOptie == 2 || st.GekozenOptie == 3) FrameTest->show();
    VernieuwUitStaat();
}

void frmMain::Option1_Click(int index) {
    modOpstart::Option1_Click(st, index);
    VernieuwUitStaat();
}

// The menu's gate: without a card kind or an option the menu stays. The locks below hold until
// ToonScherm(0) lifts them.
void frmMain::cmdMenuAkkoord_Click() {
    if (st.GekozenKaartSoort == 0) {
        st.meldingen.waarschuwing(QStringLiteral("Er is nog geen KaartSoort gekozen!") + kMainCrLf + kMainCrLf);
        return;
    }
    if (st.GekozenOptie == 0) {
        st.meldingen.waarschuwing(QStringLiteral("U moet een keus maken.") + kMainCrLf + kMainCrLf);
        return;
    }
    if (st.BordStart == 1) cmdEinde->setEnabled(false);
    // For the options with a run of deals or hands the start method can't be altered under way.
    // The disabled frame also greys the board check in VernieuwUitStaat.
    if (st.GekozenOptie == 4 || st.GekozenOptie == 6 || st.GekozenOptie == 9) fraStartMethode->setEnabled(false);
    // Option 9 is always started by hand, whatever the menu said. This is done before ToonScherm,
    // which refreshes the start buttons.
    if (st.GekozenOptie == 9) optBordStart_Click(0);
    ToonScherm(st.GekozenOptie);
}

// Keeps HandStartGevraagd and BordStart in step: index 0 gives 1 and 0, index 1 gives 0 and 1.
// Other methods call it with a fixed index to force a mode, so it must not depend on a click.
void frmMain::optBordStart_Click(int index) {
    st.HandStartGevraagd = index == 0 ? 1 : 0;
    st.BordStart = index;
    VernieuwUitStaat();
}

void frmMain::cmdMenu_Click() {
    ToonScherm(0);
    // Puts the menu's first choice, index 5, forward again, so that a test option doesn't remain
    // chosen after leaving the test panel.
    Option1_Click(5);
}

// Can run in the middle of a board-start run, called from an event that the run let through. It
// can't end that run itself; it raises StopBordStartLoop and lets the loop come to its end. The
// mode is set to hand start as the last step, because the test above still needs the old
// BordStart.
void frmMain::cmdTerug1_Click() {
    modLogFiles::SluitLog(st, QStringLiteral("Gestopt ('terug naar menu'): "));
    if (st.BordStart == 1 && st.StopBordStartLoop == 0) {
        st.StopBordStartLoop = 1;
        st.HandStartGevraagd = 1;
    }
    ModSpelKeus::WisSpelKeus(st);
    ToonScherm(0);
    optBordStart_Click(0);
}

// ------------------------------------------------------------------ deal choice

void frmMain::cmdKiesSpellenbestand_Click(const QString& gegeven) {
    // The former choice is wiped before the new file is known, so cancelling or a failed load
    // leaves an empty panel and not the old deals. A path in gegeven skips the file dialog; an
    // empty one asks for it.
    ModSpelKeus::WisSpelKeus(st);
    WisSpellenLabels();
    const QString bronMap = st.SpelBron == 1 ? st.PlaybridgeMap : st.SpelBron == 2 ? st.ExcelMap : st.BigdealMap;
    const QString start = bronMap.isEmpty() ? QStringLiteral("/") : bronMap;
    QString pad = gegeven;
    if (pad.isEmpty()) {
        static const char* const kFilters[3] = {
            "Spelverdelingen (*.pbn *.csv *.bri *.dge *.dup *.dlm *.PBN *.CSV *.BRI *.DGE *.DUP *.DLM);;Alle bestanden (*)",
            "Tekstbestanden (*.txt *.TXT);;Alle bestanden (*)", "Excel-bestanden (*.xls *.XLS);;Alle bestanden (*)"};
        // clamp keeps the index within the three filters whatever SpelBron holds. The patterns are
        // given in small and capital letters because some platforms compare file names by case.
        pad = st.meldingen.kiesBestandMetFilter(QStringLiteral("Kies het spellenbestand"), start,
                                                QLatin1String(kFilters[std::clamp(st.SpelBron, 0, 2)]));
    }
    // Cancelling counts as a failure: FoutStatus becomes 1, as code that looks at the status
    // afterwards may expect.
    if (pad.isEmpty()) {
        st.FoutStatus = 1;
        VernieuwUitStaat();
        return;
    }
    auto mislukt = [this] {  // the cleared panel: no board buttons
        SpelKeusFocus(st.GekozenSpelNr);
        VernieuwUitStaat();
    };
    const QFontMetrics fm(lblSpellenPad->font());
    auto toonPad = [&](const QString& map) {
        // The room and the measured text are both multiplied by 15; they must keep the same factor
        // to be comparable. A label 210 wide offers 203 pixels, passed as 3045.
        lblSpellenPad->setText(AppInit::KortPadIn(map + u'/', (lblSpellenPad->width() - 7) * 15,
                                                  [&fm](const QString& s) { return fm.horizontalAdvance(s) * 15; }));
    };
    // A workbook needs two loads with a question in between: open it, let the user pick a sheet,
    // then read that sheet. The sheet name in st is read only after the chooser has closed.
    if (st.SpelBron == 2) {
        // a workbook: its sheets, the sheet chooser, then the chosen sheet
        ModSpelKeus::OpenWerkboek(st, pad);
        if (st.FoutStatus == 1) {
            mislukt();
            return;
        }
        frmKiesExcelBlad kies(st, this);
        // If voorModaal is set, it receives the chooser and exec is not called, so the dialog
        // doesn't block; the callback then has to see to the choice.
        if (voorModaal) voorModaal(kies);
        else kies.exec();
        toonPad(st.SpellenBestandMap);
        // Moves up from 44 to 40 to make room for the sheet name below it. The branch for other
        // files puts it back, since the same label serves both.
        lblSpellenbestand->move(lblSpellenbestand->x(), 40);
        lblSpellenbestand->setText(u' ' + st.SpellenBestandNaam + u' ');
        lblSpellenExcelBlad->setText(QStringLiteral(" Blad: ") + st.GekozenExcelBlad + u' ');
        lblSpellenExcelBlad->show();
        ModSpelKeus::LaadExcelBlad(st, pad, st.GekozenExcelBlad);
        if (st.FoutStatus == 1) {
            // The path and names were already shown before the sheet was read, so they have to be
            // wiped on failure. The other branch fills its labels only after a successful load and
            // has nothing to wipe.
            WisSpellenLabels();
            mislukt();
            return;
        }
    } else {
        ModSpelKeus::LaadSpellenbestand(st, pad);
        if (st.FoutStatus != 0) {
            mislukt();
            return;
        }
        toonPad(st.SpellenBestandMap);
        lblSpellenbestand->move(lblSpellenbestand->x(), 44);
        lblSpellenbestand->setText(u' ' + st.SpellenBestandNaam + u' ');
    }
    cmbSpellen->clear();
    // Files may skip boards: with 1, 2 and 4 present the list gets three entries. The place in the
    // list is thus not the board number.
    for (int b = 1; b <= st.Spellen.hoog; ++b)
        if (ModSpelKeus::SpelAanwezig(st, b)) cmbSpellen->addItem(QString::number(b));
    PrintenMogelijk();
    SpelKeusFocus(st.GekozenSpelNr);
    pic1->setFocus();
}

void frmMain::WisSpellenLabels() {
    lblSpellenPad->clear();
    lblSpellenbestand->clear();
    lblSpellenExcelBlad->clear();
    lblSpellenExcelBlad->hide();
}

void frmMain::cmdB_Click(int k) {
    // GekozenSpelNr is the board marked on the panel and ActSpelNr the one a run works on; a
    // choice by button or arrow sets both, so that the highlighted board is the one dealt.
    st.GekozenSpelNr = k + 1;
    st.ActSpelNr = st.GekozenSpelNr;
    SpelKeusFocus(st.GekozenSpelNr);
    pic1->setFocus();
}

// Redraws from st.GekozenSpelNr, so a caller must have set that first; the argument doesn't steer
// the result.
void frmMain::SpelKeusFocus(int bord) {
    (void)bord;
    VerdeelKnoppen();
    if (chkToonSpeldiagram->isChecked()) ToonSpelLabels();
}

// A low bound of 0 means no deals are loaded: every button is hidden and starting is blocked. With
// bounds 5 and 8 and board 6 missing, the buttons 5, 7 and 8 remain, the chosen one yellow and the
// others green.
void frmMain::VerdeelKnoppen() {
    const int laag = st.Spellen.laag, hoog = st.Spellen.hoog;
    for (int n = 1; n <= 36; ++n) {
        QPushButton* b = cmdB[static_cast<size_t>(n - 1)];
        // only the boards the file holds are offered
        const bool binnen = laag > 0 && n >= laag && n <= hoog && ModSpelKeus::SpelAanwezig(st, n);
        b->setVisible(binnen);
        b->setText(binnen ? QString::number(n) : QString());
        const QString kleur = n == st.GekozenSpelNr ? QStringLiteral("yellow") : QStringLiteral("#00c000");
        b->setStyleSheet(binnen ? QStringLiteral("QPushButton { background: %1; }").arg(kleur) : QString());
    }
    cmdStartDupli->setEnabled(laag > 0);
}

void frmMain::ToonSpelLabels() {
    const int r = st.GekozenSpelNr;
    // No board chosen: everything becomes a dash, so the table is not read with row 0.
    if (r <= 0) {
        lblSpel->setText(QStringLiteral("Spel: -"));
        lblKwb->setText(QStringLiteral("-"));
        for (QLabel* l : lbl1) l->setText(QStringLiteral("-"));
        return;
    }
    lblSpel->setText(QStringLiteral("Spel: ") + st.Spellen.tabel.waarde(r, 1));
    lblKwb->setText(st.Spellen.tabel.waarde(r, 2));
    for (int i = 0; i < 16; ++i) {
        // The suits start in column 4 and one column is passed over after each hand, hence i / 4.
        // Places 0 to 3 read columns 4 to 7, place 4 reads column 9 and place 15 reads 4 + 15 + 3
        // = 22. A void suit is an empty cell and becomes a dash.
        const QString cel = st.Spellen.tabel.waarde(r, 4 + i + i / 4);
        lbl1[static_cast<size_t>(i)]->setText(cel.isEmpty() ? QStringLiteral("-") : cel);
    }
}

// Refuses before anything moves: option 6 needs the camera, option 4 does not, and both need
// machine data. After that the start mode decides between a loop over boards and the single chosen
// deal.
void frmMain::cmdStartDupli_Click() {
    st.Label21.clear();
    if (st.GekozenOptie == 6 && !st.CameraAangesloten) {
        st.meldingen.waarschuwing(QStringLiteral("Er is geen camera aangesloten.") + kMainCrLf + kMainCrLf +
                                  QStringLiteral(" - Beeindig het programma") + kMainCrLf + QStringLiteral(" - Sluit de camera aan") +
                                  kMainCrLf + QStringLiteral(" - Start opnieuw"));
    } else if (st.MachineRegel.isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("Er is geen machinedata voorhanden!") + kMainCrLf +
                                  QStringLiteral("U kunt hier niet verder!") + kMainCrLf);
    } else if (st.BordStart == 1) {
        // A stop request left by an earlier run, for instance from cmdTerug1_Click, is cleared
        // before the loop begins.
        st.StopBordStartLoop = 0;
        ZonderLensvergroting();
        // During the run events still come in. While m_bezig is true ToetsNeer won't start a
        // second deal inside the first, so each call that runs the machine is enclosed by this
        // pair.
        m_bezig = true;
        const bool doorSpatie = modMachine::BordStartAutom_Loop(st);
        m_bezig = false;
        // The loop tells whether the space bar ended it. Only then is the way back to the menu
        // taken here; if 'Terug naar menu' ended it, that handler has already done so.
        if (doorSpatie) cmdTerug1_Click();
    } else {
        VerdeelActSpel();
    }
    VernieuwUitStaat();
    pic1->setFocus();
}

void frmMain::VerdeelActSpel() {
    // Set before the run, so that the refreshes during it already show the board being dealt.
    st.Label21 = QStringLiteral("Laatst verwerkte spel = ") + QString::number(st.ActSpelNr);
    ZonderLensvergroting();
    m_bezig = true;
    ModSpelKeus::VerdeelActSpel(st);
    m_bezig = false;
}

void frmMain::cmdStartKaartlezen_Click() {
    ZonderLensvergroting();
    m_bezig = true;
    modMachine::cmdStartKaartlezen_Click(st);
    m_bezig = false;
    // Comes after m_bezig is released, and the refresh last, so that the window shows the state
    // the run and its follow-up leave behind.
    NaRunHulp();
    VernieuwUitStaat();
}

// The same two conditions as in cmdStartDupli_Click, with the camera now required for option 9.
// Each failure returns at once, so StartHandgeschud may count on both for that option.
void frmMain::cmdStartNaarPelvoro_Click() {
    if (st.GekozenOptie == 9 && !st.CameraAangesloten) {
        st.meldingen.waarschuwing(QStringLiteral("Er is geen camera aangesloten.") + kMainCrLf + kMainCrLf +
                                  QStringLiteral(" - Beeindig het programma") + kMainCrLf + QStringLiteral(" - Sluit de camera aan") +
                                  kMainCrLf + QStringLiteral(" - Start opnieuw"));
        return;
    }
    if (st.MachineRegel.isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("Er is geen machinedata voorhanden!") + kMainCrLf +
                                  QStringLiteral("U kunt hier niet verder!") + kMainCrLf);
        return;
    }
    StartHandgeschud();
}

void frmMain::ToetsNeer(int toets) {
    // The hand-shuffled panel has the first claim on a key; what it handles doesn't go on to the
    // deal panel.
    if (HandgeschudToets(toets)) return;
    // Only raises the flag. During a board-start loop m_bezig is true, so the same space bar
    // doesn't also start a deal further down.
    if (toets == Qt::Key_Space && st.BordStart == 1) st.StopBordStartLoop = 1;
    const int o = st.GekozenOptie;
    if ((o == 4 || o == 6) && FrameKeus6->isVisible()) {
        if (toets == Qt::Key_Left || toets == Qt::Key_Right) {
            // Without loaded deals there is no next board to step to.
            if (st.Spellen.laag <= 0) return;
            st.GekozenSpelNr = ModSpelKeus::VolgendSpel(st, st.GekozenSpelNr, toets == Qt::Key_Left ? -1 : 1);
            st.ActSpelNr = st.GekozenSpelNr;
            SpelKeusFocus(st.GekozenSpelNr);
        } else if (toets == Qt::Key_Space && !m_bezig) {
            VerdeelActSpel();
            VernieuwUitStaat();
        }
    }
}

// Takes the space bar and left and right arrows away from whatever widget has the focus, so they
// steer the machine. Otherwise Space would press the focused button and the arrows would move
// between radio buttons. Other keys pass untouched.
bool frmMain::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(o);
        // Qt also delivers keys to window objects that are no QWidget; the cast gives null for
        // these. Keys typed in the smaller windows have another window() and keep their normal
        // working there.
        if (w && w->window() == this) {
            const int toets = static_cast<QKeyEvent*>(e)->key();
            if (toets == Qt::Key_Space || toets == Qt::Key_Left || toets == Qt::Key_Right) {
                // In a text field these keys must go on typing and moving the cursor.
                const bool tekstvak = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
                if (!tekstvak && (FrameKeus6->isVisible() || FrameKeus7->isVisible() || st.BordStart == 1)) {
                    ToetsNeer(toets);
                    // True stops the event here, so the focused widget doesn't act on the key as
                    // well.
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// ------------------------------------------------------------------ other buttons

void frmMain::cmdTVregels_Click() {
    if (!st.TVregelsBestaan) {
        st.meldingen.waarschuwing(QStringLiteral("Er was niet gekozen voor het bijhouden van de tijdsverdeling!") + kMainCrLf);
        return;
    }
    // One entry alone gives no interval to show, so a second is needed before the window opens.
    if (st.TVtick.size() > 1) ToonVenster<frmToonTV>(this, st);
}

void frmMain::cmdToonOpeners_Click() {
    if (!st.OpenerHistorieAan) {
        st.meldingen.waarschuwing(QStringLiteral("Deze optie is niet aangezet."));
        return;
    }
    if (st.AantalOpenerRegels() > 1) ToonVenster<frmToonOpeners>(this, st);
    else st.meldingen.waarschuwing(QStringLiteral("Er zijn geen tijden van de vak-openers geregistreerd"));
}

// Passes the two times on as trimmed text, so judging them is left to the test. The text it
// returns is shown beside the button.
void frmMain::cmdStartOptillers_Click() {
    std::array<bool, 4> vakken{};
    for (size_t k = 0; k < 4; ++k) vakken[k] = chkvak[k]->isChecked();
    Label23->clear();
    Label23->setText(modMachine::TestOpenerCyclus(st, vakken, txtHtijd->text().trimmed(), txtTtijd->text().trimmed()));
    // VernieuwUitStaat doesn't cover these four boxes, so they are set from the array by hand
    // after the test.
    for (size_t k = 0; k < 4; ++k) chkvak[k]->setChecked(vakken[k]);
    VernieuwUitStaat();
}

void frmMain::cmdGebrHandl_Click() {
    if (!tlm::BestaatBestand(st.HandleidingPad)) {
        st.meldingen.waarschuwing(QStringLiteral("Gebruikershandleiding niet voorhanden!"));
        return;
    }
    // the manual is there, but no program opens it: say so, and where it is
    const QString pad = QDir::toNativeSeparators(tlm::ZoekPad(st.HandleidingPad));
    if (!st.meldingen.openExtern(tlm::ZoekPad(st.HandleidingPad)))
        st.meldingen.waarschuwing(QStringLiteral("De gebruikershandleiding kon niet worden geopend:") + kMainCrLf + pad + kMainCrLf +
                                  kMainCrLf + QStringLiteral("Open het bestand met een programma voor PDF-bestanden."));
}

void frmMain::cmdEinde_Click() {
    modOpstart::cmdEinde(st);
    // Set before close, because closeEvent looks at it: it then neither logs an ending by the
    // cross nor calls modOpstart::cmdEinde a second time.
    beeindigd = true;
    close();
}

void frmMain::closeEvent(QCloseEvent* e) {
    if (!st.LogBestandNaam.isEmpty() && !beeindigd)
        modLogFiles::SchrijfLogregel(st, kMainCrLf + QStringLiteral("Programma beeindigd met 'kruisje' rechtsboven."));
    // In board-start mode the first attempt to close is refused. The loop may still be on the call
    // stack below this event, so it is told to stop and the menu comes back. BordStart is then 0,
    // which lets a next attempt through. Resetting beeindigd makes that attempt do the full
    // ending.
    if (st.BordStart == 1) {
        cmdTerug1_Click();
        optBordStart_Click(0);
        st.BordStart = 0;
        st.StopBordStartLoop = 1;
        st.HandStartGevraagd = 1;
        beeindigd = false;
        e->ignore();
        return;
    }
    // For the cross only; after cmdEinde_Click this work is already done.
    if (!beeindigd) modOpstart::cmdEinde(st);
    beeindigd = true;
    e->accept();
}

// ------------------------------------------------------------------ showing the state

void frmMain::VulMachineInstel() {
    cmbTPinstel->clear();
    cmbTPinstel->addItems(st.MachineInstelRegels);
    Label40->setText(st.MachineDataKop);
}

// Copies st to the widgets, one way, and is called after nearly every action and at each turn of a
// run. It must stay cheap and must not set off handlers: setChecked gives no clicked and
// setCurrentIndex no activated, which are the signals the handlers use.
void frmMain::VernieuwUitStaat() {
    for (size_t k = 0; k < 4; ++k) optKrtSrt[k]->setChecked(st.GekozenKaartSoort == static_cast<int>(k) + 1);
    // A separate pass, because Qt's exclusive buttons switch one another. Going from kind 1 to 3,
    // the first button keeps its tick until the third is set, so reading it in the first pass
    // would leave it bold.
    for (size_t k = 0; k < 4; ++k) {
        QFont f = optKrtSrt[k]->font();
        f.setBold(optKrtSrt[k]->isChecked());
        optKrtSrt[k]->setFont(f);
    }
    // With the camera on the left the last two card kinds are barred, on the right all four are
    // free. Any other value leaves the buttons as they were.
    if (st.CameraPositie == u"L") {
        optKrtSrt[0]->setEnabled(true);
        optKrtSrt[1]->setEnabled(true);
        optKrtSrt[2]->setEnabled(false);
        optKrtSrt[3]->setEnabled(false);
    } else if (st.CameraPositie == u"R") {
        for (QRadioButton* o : optKrtSrt) o->setEnabled(true);
    }
    for (int i = 0; i < 2; ++i) {
        optBordStart[static_cast<size_t>(i)]->setChecked(st.BordStart == i);
        QFont f = optBordStart[static_cast<size_t>(i)]->font();
        f.setBold(st.BordStart == i);
        optBordStart[static_cast<size_t>(i)]->setFont(f);
    }
    chkBordAanw->setChecked(st.BordAanwControle == 1);
    // The board check can be altered only with hand start and while the start frame isn't locked
    // by a running option.
    chkBordAanw->setEnabled(st.BordStart == 0 && fraStartMethode->isEnabled());
    chkBordAanw->setStyleSheet(st.BordAanwControle ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
    for (size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i]) Option1[i]->setChecked(st.GekozenOptie == static_cast<int>(i) + 1);
    const bool alle = st.ToonAlleOpties == 1;
    chkToonAlleOpties->setChecked(alle);
    for (int i : {3, 4, 8}) {
        // Place 4 holds the explanation of option 4 as its label, but its button is one on the
        // test panel. Hence that label follows the box and the button is passed over.
        if (i != 4) Option1[static_cast<size_t>(i)]->setVisible(alle);
        lblOptie[static_cast<size_t>(i)]->setVisible(alle);
    }
    Option1[6]->hide();
    lblOptie[6]->hide();
    Option1[7]->hide();
    lblOptie[7]->hide();
    chkToonGenerOpties->setChecked(st.ToonGenerOpties == 1);
    cmdGenereerPB->setVisible(st.ToonGenerOpties == 1);
    cmdGetExcel->setVisible(st.ToonGenerOpties == 1);
    optNOZW->setChecked(st.NOZW && !st.NOWZ);
    optNOWZ->setChecked(st.NOWZ);
    const int o = st.GekozenOptie;
    optNOZW->parentWidget()->setEnabled(o == 1 || o == 2 || o == 3 || o == 5);
    opt5Test[static_cast<size_t>(st.Opt5Test == 1 ? 1 : 0)]->setChecked(true);
    optTestspel->setChecked(!st.VolgensSpel);
    optSpel->setChecked(st.VolgensSpel);
    optSpel->setEnabled(st.Spellen.hoog > 0);
    for (size_t k = 0; k < 4; ++k) chkMotorOutp[k]->setChecked(st.Uitgang[k] == 1);
    const std::array<int, 6> in{st.KaartbakLDR, st.ShotLDR, st.Trans1LDR, st.Trans2LDR, st.BordAanw, st.Noodstop};
    for (size_t k = 0; k < 6; ++k) chkMotorInp[k]->setChecked(in[k] == 1);
    for (size_t k = 0; k < 4; ++k) chkRelais[k]->setChecked(st.Relais[k] == 1);
    chkOntkoppelCamera->setChecked(st.OntkoppelCamera == 1);
    Label9->setText(st.OutputTekst);
    Label20->setText(st.InputTekst);
    Label39->setText(st.VakkenGeopendTekst);
    Label39->setStyleSheet(st.VakkenGeopendBlauw ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
    // One text in st serves two labels, told apart by its first word: 'Begintijd' goes to the test
    // panel, 'Bordtijd' to the left column. The label that doesn't match is emptied.
    Label46->setText(st.BordtijdTekst.startsWith(u"Begintijd") ? st.BordtijdTekst : QString());
    Label48->setText(st.LoopsTekst);
    Label52->setText(st.TotaaltijdTekst);
    chkTV->setChecked(st.TijdControleAan == 1);
    chkHistorie->setChecked(st.OpenerHistorieAan == 1);
    chkLogboek->setChecked(st.LogAan == 1);
    txtMaxLogDagen->setEnabled(st.LogAan == 1);
    // A field being edited is left alone, or a refresh during a run would overwrite what the user
    // is typing.
    if (!txtMaxLogDagen->hasFocus()) txtMaxLogDagen->setText(st.MaxLogDagenTekst);
    if (!txtSpeling->hasFocus()) txtSpeling->setText(st.SpelingTekst);
    cmbGevoelOffset->setCurrentIndex(st.GevoelsIndex);
    VulMachineInstel();
    Label21->setText(st.Label21);
    txtGelezenKaarten->setPlainText(st.GelezenKaartenLijst);
    lblHand->setText(st.HandTekst);
    for (size_t k = 0; k < 4; ++k) {
        const int n = st.ControleTellingen[k];
        // A negative count means there is nothing to show. A full hand of 13 appears plain and any
        // other number red and bold: 12 stands out, 13 does not.
        lblTelling[k]->setText(n < 0 ? QString() : QString::number(n));
        lblTelling[k]->setStyleSheet(n == 13 ? QString() : QStringLiteral("color: red; font-weight: bold;"));
    }
    lblBordtijd->setText(st.BordtijdTekst.startsWith(u"Bordtijd") ? st.BordtijdTekst : QString());
    lblGemist->setText(st.GemisteTekst);
    lblMelding->setText(st.MeldingTekst);
    lblMelding->setStyleSheet(st.MeldingFout ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
    // Board buttons and diagram are redrawn only while their panel is in view; ToonScherm shows
    // the panel before its own refresh, so they are up to date on entry.
    if (FrameKeus6->isVisible()) SpelKeusFocus(st.GekozenSpelNr);
    VernieuwHulp();
    // pic1 keeps the picture of the last reading, also of one in a run
    auto* camera = dynamic_cast<zorkan::CameraKaartLezer*>(st.lezer);
    // The cast gives null when the reader isn't a camera, and then the picture stays. The reading
    // counter keeps the picture from being redrawn at each refresh when nothing new was read.
    if (camera && camera->Lezingen != m_getoondeLezing) ToonCamerabeeld();
}
