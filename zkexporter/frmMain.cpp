/*
 * Runs the main window, which brings a source series on the left together with a session line on
 * the right. A chosen file goes through modBron into the shared Staat, then to the upper strip and
 * the buttons; a chosen line goes through modTLM into the same Staat, then to the lower strip.
 * KnoppenVrijgaveJN decides from that state whether a transfer is possible, so it must run after
 * each change to the source or the line. The constructor only builds the controls: Laden has to
 * follow before the window is shown, and its result says whether to show it at all.
 */
#include "frmMain.h"

#include "Vensterhulp.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Printen.h"
#include "Routines.h"
#include "Staat.h"
#include "Strook.h"
#include "Vensterdelen.h"
#include "frmConvert.h"
#include "frmGenereer.h"
#include "frmGenereerBDnew.h"
#include "frmPicSpel.h"
#include "frmPrintSpelverd.h"
#include "modBron.h"
#include "modTLM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zkexporter {

namespace {

const QString kHfdCrLf = QStringLiteral("\r\n");
// The same light yellow as the background of the strips, kStrookAchtergrond; change the two
// together to keep them matching.
const QString kHfdGeel = QStringLiteral("background-color: rgb(255, 255, 192);");

}  // namespace

// The state, the printer choice and the process runner are kept as references, so the caller must
// keep them alive as long as the window.
frmMain::frmMain(Staat& s, tlm::Printerkeuze& k, platform::Processen& p, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      st(s), keuze(k), processen(p) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Spelverdelingen genereren en/of overbrengen naar de zitting."));
    setFixedSize(840, 520);
    move(0, 0);

    fraGenereer = Maak<QGroupBox>(this, "fraGenereer", 8, 4, 404, 110);
    fraGenereer->setTitle(QStringLiteral("Genereer spelverdelingen"));
    cmdBigdealNew = Maak<QPushButton>(fraGenereer, "cmdBigdealNew", 12, 22, 380, 26, QStringLiteral("met BIGDEAL"));
    cmdPlaybridge = Maak<QPushButton>(fraGenereer, "cmdPlaybridge", 12, 50, 380, 26, QStringLiteral("met PLAYBRIDGE (Internet)"));
    cmdCSVuitleg = Maak<QPushButton>(fraGenereer, "cmdCSVuitleg", 12, 78, 380, 26, QStringLiteral("met Excel via CSV-bestand"));
    connect(cmdBigdealNew, &QPushButton::clicked, this, [this] { cmdBigdealNew_Click(); });
    connect(cmdPlaybridge, &QPushButton::clicked, this, [this] { cmdPlaybridge_Click(); });
    connect(cmdCSVuitleg, &QPushButton::clicked, this, [this] { cmdCSVuitleg_Click(); });

    txtToelichting = Maak<QPlainTextEdit>(this, "txtToelichting", 420, 10, 412, 150);
    txtToelichting->setReadOnly(true);
    txtToelichting->setStyleSheet(QStringLiteral("QPlainTextEdit { ") + kHfdGeel + QStringLiteral(" }"));
    txtToelichting->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    fraBron = Maak<QGroupBox>(this, "fraBron", 8, 118, 404, 346);
    fraBron->setTitle(QStringLiteral("Kies een bestand met spelverdelingen"));
    static const char* const bronnen[3] = {"van BIGDEAL  (.pbn .csv .bri .dge .dup .dlm)", "van PLAYBRIDGE (HTML van Internet)",
                                           "van CSV-bestand uit EXCEL"};
    for (int i = 0; i < 3; ++i) {
        auto* o = Maak<QRadioButton>(fraBron, "opt1", 12, 22 + 24 * i, 300, 22, QLatin1String(bronnen[i]));
        o->setObjectName(QStringLiteral("opt1_%1").arg(i));
        // clicked() reports user clicks only, not setChecked(). That is why Laden sets BronKeuze
        // and calls ResetBron itself after checking the first button.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            st.BronKeuze = i;
            ResetBron();
        });
        opt1[static_cast<size_t>(i)] = o;
    }
    chkDup1 = Maak<QCheckBox>(fraBron, "chkDup1", 320, 22, 70, 22, QStringLiteral("Dup1"));
    chkDup1->setToolTip(QStringLiteral("Aanvinken als er om gevraagd wordt"));
    // toggled() also fires when the box is changed from code, so st.Dup1 keeps following it. The
    // flag is stored first because the format is worked out from st.
    connect(chkDup1, &QCheckBox::toggled, this, [this](bool aan) {
        st.Dup1 = aan;
        st.BronFormaat = Routines::BronFormaat(st);
    });
    cmdKiesSpellenbestand = Maak<QPushButton>(fraBron, "cmdKiesSpellenbestand", 12, 98, 380, 28, QStringLiteral("Kies het spellenbestand"));
    connect(cmdKiesSpellenbestand, &QPushButton::clicked, this, [this] { cmdKiesSpellenbestand_Click(); });
    Label9 = Maak<QLabel>(fraBron, "Label9", 12, 132, 380, 26);
    QFont groot = font();
    groot.setPointSize(12);
    groot.setBold(true);
    Label9->setFont(groot);
    Label9->setStyleSheet(QStringLiteral("QLabel { ") + kHfdGeel + QStringLiteral(" border: 1px solid black; }"));
    Label9->setMaximumWidth(380);
    // Lies hidden on the same spot as Label9 and holds the full path, while Label9 shows the short
    // file name.
    lblBronBestand = Maak<QLabel>(fraBron, "lblBronBestand", 12, 132, 380, 20);
    lblBronBestand->hide();
    lblBoven = Maak<QLabel>(fraBron, "lblBoven", 12, 166, 380, 18);
    pic3 = new Strook(fraBron);
    pic3->setObjectName(QStringLiteral("pic3"));
    pic3->setGeometry(12, 186, 380, 40);
    // The strip has one box for each board from 1 up, the empty ones included, so the box counter
    // is also the board number. Red boxes count too, as metRood keeps its default of true.
    pic3->ctrlKlik = [this](int i) { ToonBronSpel(i); };
    lblLinks = Maak<QLabel>(fraBron, "lblLinks", 12, 228, 180, 18);
    lblRechts = Maak<QLabel>(fraBron, "lblRechts", 170, 228, 222, 18);
    lblRechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRechts->setStyleSheet(QStringLiteral("color: red;"));
    cmdPrintenBron = Maak<QPushButton>(fraBron, "cmdPrintenBron", 12, 262, 380, 30, QStringLiteral("Print deze serie spelverdelingen ....."));
    cmdNaarConv = Maak<QPushButton>(fraBron, "cmdNaarConv", 12, 300, 380, 30, QStringLiteral("Converteer deze serie ...."));
    connect(cmdPrintenBron, &QPushButton::clicked, this, [this] { cmdPrintenBron_Click(); });
    connect(cmdNaarConv, &QPushButton::clicked, this, [this] { cmdNaarConv_Click(); });
    // This box and the next are never visible; they carry two settings of ZKD.ini. No signal is
    // connected to them, so Laden has to call chkAlleenBD_Click by hand after setting the first.
    chkAlleenBD = Maak<QCheckBox>(fraBron, "chkAlleenBD", 0, 0, 10, 10, QStringLiteral("Alleen Bigdeal"));
    chkAlleenBD->hide();
    chkConvertEng = Maak<QCheckBox>(fraBron, "chkConvertEng", 0, 0, 10, 10, QStringLiteral("AKQJT ipv AHVB10"));
    chkConvertEng->hide();

    fraDoel = Maak<QGroupBox>(this, "fraDoel", 420, 166, 412, 298);
    fraDoel->setTitle(QStringLiteral("Actuele zitting en lijn."));
    lblZitting = Maak<QLabel>(fraDoel, "lblZitting", 8, 20, 396, 24);
    lblZitting->setFont(groot);
    lblZitting->setAlignment(Qt::AlignCenter);
    auto* lLijn = Maak<QLabel>(fraDoel, "lblLijn", 12, 52, 44, 26, QStringLiteral("Lijn:"));
    lLijn->setFont(groot);
    cmbNBBlijn = Maak<QComboBox>(fraDoel, "cmbNBBlijn", 60, 52, 60, 26);
    cmbNBBlijn->setFont(groot);
    // activated() fires only when the user picks an entry. Clearing and filling the list in
    // optRekProg_Click therefore doesn't load a line by accident, and that method calls the
    // handler itself for the first line.
    connect(cmbNBBlijn, &QComboBox::activated, this, [this] { cmbNBBlijn_Click(); });
    lblAantal = Maak<QLabel>(fraDoel, "lblAantal", 128, 52, 100, 26);
    lblCombitafel = Maak<QLabel>(fraDoel, "lblCombitafel", 230, 52, 80, 26, QStringLiteral("Combitafel"));
    lblCombitafel->hide();
    cmdVerversen = Maak<QPushButton>(fraDoel, "cmdVerversen", 316, 52, 88, 26, QStringLiteral("Verversen"));
    connect(cmdVerversen, &QPushButton::clicked, this, [this] { optRekProg_Click(); });
    cmdSCVerwijder = Maak<QPushButton>(fraDoel, "cmdSCVerwijder", 12, 86, 392, 28, QStringLiteral("Verwijder"));
    connect(cmdSCVerwijder, &QPushButton::clicked, this, [this] { cmdSCVerwijder_Click(); });
    lblStrookTitel = Maak<QLabel>(fraDoel, "lblStrookTitel", 12, 120, 392, 18, QStringLiteral("Aanwezige spelverdelingen"));
    pic4 = new Strook(fraDoel);
    pic4->setObjectName(QStringLiteral("pic4"));
    pic4->setGeometry(12, 140, 388, 40);
    // ToonGevuldeNBB draws no red boxes, so there are none to count here.
    pic4->metRood = false;
    pic4->ctrlKlik = [this](int i) { ToonDoelSpel(i); };
    lblOverschrijven = Maak<QLabel>(fraDoel, "lblOverschrijven", 12, 182, 392, 18, QStringLiteral("Bestaande spelverdelingen worden overschreven!"));
    lblOverschrijven->setStyleSheet(QStringLiteral("color: red;"));
    cmdPrintenDoel = Maak<QPushButton>(fraDoel, "cmdPrintenDoel", 12, 214, 392, 30, QStringLiteral("Print ...."));
    connect(cmdPrintenDoel, &QPushButton::clicked, this, [this] { cmdPrintenDoel_Click(); });
    cmdMaakPBN = Maak<QPushButton>(fraDoel, "cmdMaakPBN", 12, 252, 392, 30, QStringLiteral("Maak PBN van lijn ?"));
    cmdMaakPBN->setToolTip(QStringLiteral("Zet de spelverdelingen van een lijn in een PBN-bestand"));
    connect(cmdMaakPBN, &QPushButton::clicked, this, [this] { cmdMaakPBN_Click(); });

    cmdExpNaarPelvoro = Maak<QPushButton>(this, "cmdExpNaarPelvoro", 230, 474, 380, 36);
    QFont vet = font();
    vet.setBold(true);
    cmdExpNaarPelvoro->setFont(vet);
    connect(cmdExpNaarPelvoro, &QPushButton::clicked, this, [this] { cmdExpNaarPelvoro_Click(); });
    cmdEinde = Maak<QPushButton>(this, "cmdEinde", 712, 474, 120, 36, QStringLiteral("Terug"));
    connect(cmdEinde, &QPushButton::clicked, this, [this] { cmdEinde_Click(); });

    ToonToelichting();
    // These three depend on a session line: the first two wait for a line with deals, the third
    // for a session that has lines.
    cmdPrintenDoel->setEnabled(false);
    cmdMaakPBN->setEnabled(false);
    cmdSCVerwijder->setEnabled(false);
}

frmMain::~frmMain() = default;

// Returns false only after the automatic PDF run, which tells the caller to end without showing
// the window. In the other cases it returns true, also when ZKD.ini is absent.
bool frmMain::Laden() {
    const bool ini = tlm::BestaatBestand(st.ZKDiniPad);
    if (ini) {
        static_cast<void>(Routines::LeesZKDini(st));  // a file that cannot be read is said there
        chkAlleenBD->setChecked(st.AlleenBD);
        chkConvertEng->setChecked(st.ConvertEng);
        // Applied before the first source is selected below. Source 0 is never disabled by this
        // setting, so that selection remains valid.
        chkAlleenBD_Click();
    }
    opt1[0]->setChecked(true);
    st.BronKeuze = 0;
    ResetBron();
    cmdExpNaarPelvoro->setEnabled(false);
    // Without ZKD.ini the start-up ends here: the session panel stays empty ("Terug" writes
    // the file, so the next start is complete).
    if (!ini) return true;
    // Loads the first line of the session, and so decides whether cmdPrintenDoel is enabled for
    // the test that follows.
    optRekProg_Click();
    // An enabled print button means that the first line holds at least one deal. With PDFauto at 1
    // but no deals, the window simply opens as usual.
    if (st.PDFauto == 1 && cmdPrintenDoel->isEnabled()) {
        // In a PDF run this call opens no window; it sets PrintBron to "DOEL", which has to be
        // done before the print window below is made and used.
        cmdPrintenDoel_Click();
        frmPrintSpelverd p(st, keuze, this);
        p.cmdMaakPDF_S_Click();
        return false;
    }
    return true;
}

void frmMain::ToonToelichting() {
    const QStringList regels = {
        QStringLiteral("\tWerkwijze voor overbrengen naar een zitting."),
        QStringLiteral(" - Kies links het bestand met de spelverdelingen."),
        QStringLiteral(" - Kies rechts de juiste LIJN en start het overbrengen."),
        QString(),
        QStringLiteral("\tVerdere functies in dit programma."),
        QStringLiteral(" - U kunt spelverdelingen GENEREREN met BigDeal."),
        QStringLiteral(" - U kunt spelverdelingen maken met Playbridge (internet)."),
        QStringLiteral(" - U kunt spelverdelingen typen in Excel, bijv voor gebruik in cursussen."),
        QStringLiteral("   Voor dit laatste zijn er Werkbladen in de ondermap: 'Excelmap'"),
        QStringLiteral(" - Al deze spelverdelingen kunt u daarna overbrengen naar een zitting in dit rekenprogramma."),
        QString(),
        QStringLiteral(" - U kunt alle spelverdelingen TONEN/PRINTEN. (6 verschillende layouts)"),
        QStringLiteral(" - U kunt elk spel bekijken, CTRL+klik op groene spelnummer, handig tijdens de bridgeavond."),
        QStringLiteral(" - U kunt ook spelverdelingen CONVERTEREN en opslaan in een nieuw bestand. (div formaten)"),
    };
    txtToelichting->setPlainText(regels.join(u'\n') + QStringLiteral("\n\n"));
}

// Brings the source side back to empty: first the screen, then the state, then the buttons. The
// buttons come last because they are judged by BronGeladen and the other values that modBron has
// just reset.
void frmMain::ResetBron() {
    lblBoven->clear();
    lblLinks->clear();
    lblRechts->clear();
    Label9->clear();
    // Hidden as well as cleared, since an empty label would still show its yellow box and border.
    Label9->hide();
    lblBronBestand->clear();
    pic3->wis();
    modBron::ResetBron(st);
    KnoppenVrijgaveJN();
}

void frmMain::cmdKiesSpellenbestand_Click() {
    // The old series is dropped before the file dialog opens, so cancelling leaves no series
    // loaded instead of the previous one. FoutStatus becomes 1 both on cancelling and on a failed
    // read.
    ResetBron();
    st.FoutStatus = 0;
    const QString pad = st.meldingen.kiesBestandMetFilter(QStringLiteral("Kies het spellenbestand"), modBron::BronStartMap(st),
                                                         modBron::BronFilter(st.BronKeuze));
    if (pad.isEmpty()) {
        st.FoutStatus = 1;
        return;
    }
    LeesGekozenBestand(pad);
}

// Takes a path without asking for one, so a file can also be loaded without the dialog.
void frmMain::LeesGekozenBestand(const QString& pad) {
    if (modBron::LeesBronBestand(st, pad) != 0) {
        // A failed read may have got part of the way; resetting again makes sure that the screen
        // and the state agree on "nothing loaded".
        ResetBron();
        st.FoutStatus = 1;
        return;
    }
    lblBronBestand->setText(pad);
    lblBronBestand->setToolTip(pad);
    Label9->setText(Routines::BestandsnaamKaal(pad));
    Label9->setToolTip(pad);
    Label9->show();
    ToonGevulde();
    KnoppenVrijgaveJN();
}

void frmMain::ToonGevulde() {
    // Index 0 of the code table is not a board: a table of 25 entries means boards 1 to 24, and
    // the initial single entry means none.
    const int n = st.HoogsteBronSpel();
    if (n == 0) return;
    lblBoven->setText(QStringLiteral("Aanwezige spelverdelingen") + QStringLiteral("  (Leeg = geen spelverdeling)"));
    lblLinks->setText(QStringLiteral("Hoogste spelnummer: ") + QString::number(n));
    lblRechts->clear();
    std::vector<StrookVak> vakken;
    for (int i = 1; i <= n; ++i) {
        // A line count of 0 sets no limit. With 24 boards in the source and a line of 20, boxes 21
        // to 24 turn red and lose their number, whether they hold a deal or not.
        if (st.AantalLijnSpellen != 0 && i > st.AantalLijnSpellen) {
            vakken.push_back({StrookVak::Rood, QString()});
            lblRechts->setText(QStringLiteral("Rood = teveel spellen voor lijn ") + st.DoelLijn);
        } else {
            // A code of blanks only counts as an empty board and gets an outline.
            vakken.push_back({st.ZKDcodeTabel.at(i).trimmed().isEmpty() ? StrookVak::Omlijnd : StrookVak::Gevuld, QString::number(i)});
        }
    }
    pic3->zetVakken(std::move(vakken));
}

// Derives the state of the source buttons from st and can be called at any moment. Without a
// loaded series it also empties OverTeBrengen, so boards of an earlier series cannot remain marked
// for transfer.
void frmMain::KnoppenVrijgaveJN() {
    const bool geladen = st.BronGeladen == 1;
    if (!geladen) st.OverTeBrengen.clear();
    // A transfer needs three things at once: a loaded series, at least one transferable board and
    // a deal folder of the session.
    cmdExpNaarPelvoro->setEnabled(geladen && !st.OverTeBrengen.isEmpty() && !st.SpelverdMap.isEmpty());
    // Refreshed before ConvertMogelijk is asked, and also used by frmConvert when that window is
    // built.
    st.BronFormaat = Routines::BronFormaat(st);
    cmdPrintenBron->setEnabled(geladen);
    cmdNaarConv->setEnabled(Routines::ConvertMogelijk(st));
}

void frmMain::chkAlleenBD_Click() {
    st.AlleenBD = chkAlleenBD->isChecked();
    opt1[1]->setEnabled(!st.AlleenBD);
    opt1[2]->setEnabled(!st.AlleenBD);
}

// With bijModaal set, the dialog is shown without waiting, handed to that function and reported as
// 0; otherwise exec() blocks until the user closes it. The callers make their dialog on the stack,
// so the function must not keep the reference after it returns.
int frmMain::toonModaal(QDialog& d) {
    if (bijModaal) {
        d.show();
        bijModaal(d);
        return 0;
    }
    return d.exec();
}

void frmMain::cmdBigdealNew_Click() {
    // A filled generatorProgramma takes precedence; otherwise the generator is looked for beside
    // this program's own executable.
    const QString generator = generatorProgramma.isEmpty()
                                  ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Bigdealx"))
                                  : generatorProgramma;
    frmGenereerBDnew v(st.meldingen, processen, st.BigdealMap, generator, this);
    toonModaal(v);
}

void frmMain::cmdPlaybridge_Click() {
    frmGenereerUitleg v(false, st.meldingen, keuze, st.PlaybridgeHost, this);
    toonModaal(v);
}

void frmMain::cmdCSVuitleg_Click() {
    frmGenereerUitleg v(true, st.meldingen, keuze, st.PlaybridgeHost, this);
    toonModaal(v);
}

void frmMain::cmdNaarConv_Click() {
    frmConvert v(st, this);
    toonModaal(v);
}

void frmMain::cmdPrintenBron_Click() {
    // Set before the window is made, because the same print window class serves both the source
    // series and the session line.
    st.PrintBron = QStringLiteral("BRON");
    frmPrintSpelverd v(st, keuze, this);
    toonModaal(v);
}

void frmMain::cmdEinde_Click() {
    // Saving comes first, and a failure doesn't keep the window open. The print window of the
    // session line is modeless and can still be open, so it is closed explicitly.
    static_cast<void>(Routines::SchrijfZKDini(st));  // a failure is said there
    if (printDoel) printDoel->close();
    close();
}

void frmMain::ToonBronSpel(int spel) {
    st.GekozenBronSpel = spel;
    frmPicSpel v(st.meldingen, st.Bron.tabel, spel, QStringLiteral("Spelverdeling van spel ") + QString::number(spel),
                 [](int i) { return QString::number(i); }, st.BigdealMap, this);
    // Passed on so that windows opened from the deal view are handled in the same way as those
    // opened here.
    v.bijModaal = bijModaal;
    toonModaal(v);
}

void frmMain::ToonDoelSpel(int spel) {
    st.GekozenDoelSpel = spel;
    // Translates a position in the line into its printed number. With a shifted line that starts
    // at 25, box 3 becomes 25 + 3 - 1 = 27; without a shift the start is 1 and the position is the
    // number.
    const int eerste = st.SpelnummerVerschoven ? st.EersteSpelnummer : 1;
    frmPicSpel v(st.meldingen, st.DoelSpelverdelingTabel, spel,
                 QStringLiteral("Spelverdeling van NBB-spel ") + st.DoelLijn + QString::number(eerste + spel - 1),
                 [eerste](int i) { return QString::number(eerste + i - 1); }, st.SessieMap.isEmpty() ? st.HoofdMap : st.SessieMap,
                 this);
    v.bijModaal = bijModaal;
    toonModaal(v);
}

// ---- the session side ----

void frmMain::optRekProg_Click() {
    // Rebuilds the whole session side, both at start-up and for "Verversen". The old line is
    // cleared from the screen first, so an early return further on leaves an empty panel and not
    // stale data.
    st.DoelGevuld = 0;
    cmbNBBlijn->show();
    pic4->wis();
    lblStrookTitel->setText(QStringLiteral("Aanwezige spelverdelingen"));
    cmdSCVerwijder->setText(QStringLiteral("Verwijder"));
    KnoppenVrijgaveJN();
    static_cast<void>(Routines::SchrijfZKDini(st));  // a failure is said there
    cmdExpNaarPelvoro->setText(QStringLiteral("De linker spellen overbrengen naar de zitting"));
    // A long session name shows whole in a smaller font (and whole in the tool tip).
    tlm::ZetLabelTekst(lblZitting, st.ZittingNaam);
    cmbNBBlijn->clear();
    // The list of lines is read only when started in mode 2 with a known deal folder; in other
    // cases the list stays empty and no line is chosen.
    if (st.StartModus != 2 || st.SpelverdMap.isEmpty()) return;
    modTLM::VulNBBlijnen(st);
    cmbNBBlijn->addItems(st.Lijnen);
    if (!st.Lijnen.isEmpty()) {
        // Selecting by code doesn't fire activated(), hence the direct call on the next line.
        // cmdSCVerwijder becomes available only here, once there is a line to delete from.
        cmbNBBlijn->setCurrentIndex(0);
        cmbNBBlijn_Click();
        cmdSCVerwijder->setEnabled(true);
    }
}

void frmMain::cmbNBBlijn_Click() {
    const QString lijn = cmbNBBlijn->currentText();
    // The order of these steps matters. KiesLijn has to set the line before its deals are read and
    // drawn, drawing determines DoelGevuld for the captions below, and KnoppenVrijgaveJN judges
    // the state that the earlier calls leave behind.
    modTLM::KiesLijn(st, lijn);
    lblCombitafel->setVisible(st.Combitafel);
    BijwerkenPic4NBB();
    Routines::VulSpellen(st);
    KnoppenVrijgaveJN();
    if (st.DoelGevuld == 1) {
        cmdPrintenDoel->setText(QStringLiteral("Print deze serie ...."));
        cmdMaakPBN->setText(QStringLiteral("Maak PBN van lijn ") + lijn);
    } else {
        cmdPrintenDoel->setText(QStringLiteral("Print ...."));
        cmdMaakPBN->setText(QStringLiteral("Maak PBN van lijn ?"));
    }
    cmdPrintenDoel->setEnabled(st.DoelGevuld == 1);
    cmdMaakPBN->setEnabled(st.DoelGevuld == 1);
    cmdSCVerwijder->setText(QStringLiteral("Verwijder de spelverdelingen uit lijn ") + lijn);
    lblAantal->setText(u'(' + QString::number(st.AantalLijnSpellen) + QStringLiteral(" spellen)"));
}

// Reads the line's deals again and redraws the strip. It is used after choosing, transferring and
// deleting, so the strip shows what was read back and not what the action was expected to do.
void frmMain::BijwerkenPic4NBB() {
    modTLM::LeesSPVDbestandMeld(st);
    ToonGevuldeNBB();
}

void frmMain::ToonGevuldeNBB() {
    // Starts at 0 and becomes 1 at the first deal found, so one deal is enough to allow printing
    // and the PBN file.
    st.DoelGevuld = 0;
    lblStrookTitel->setText(QStringLiteral("Aanwezige spelverdelingen in lijn ") + st.DoelLijn);
    std::vector<StrookVak> vakken;
    const int eerste = st.SpelnummerVerschoven ? st.EersteSpelnummer : 1;
    // Here `i` is the position within the line and `nr` the number printed above the box: a line
    // of 4 boards starting at 25 shows 25 to 28 but is looked up as 1 to 4. A count of 0 gives a
    // strip without boxes.
    for (int i = 1; i <= st.AantalLijnSpellen; ++i) {
        const QString nr = QString::number(eerste + i - 1);
        if (modTLM::DoelSpelAanwezig(st, i)) {
            vakken.push_back({StrookVak::Gevuld, nr});
            st.DoelGevuld = 1;
        } else {
            vakken.push_back({StrookVak::Omlijnd, nr});
        }
    }
    pic4->zetVakken(std::move(vakken));
}

void frmMain::cmdExpNaarPelvoro_Click() {
    // Any result other than 0 ends the action here: the strip is not read again and no success
    // message appears.
    if (modTLM::SchrijfSPVDbestand(st) != 0) return;
    BijwerkenPic4NBB();
    st.meldingen.informatie(kHfdCrLf + kHfdCrLf + QStringLiteral("De spelverdeling voor lijn '") + st.DoelLijn +
                            QStringLiteral("' is overgebracht.") + kHfdCrLf + kHfdCrLf);
}

void frmMain::cmdSCVerwijder_Click() {
    // Deleting happens only after the user confirms. The strip is read again in either case, which
    // after cancelling just redraws the same line.
    if (st.meldingen.vraagVerwijderen(kHfdCrLf + QStringLiteral("U gaat de spelverdeling van lijn ") + st.DoelLijn +
                                          QStringLiteral(" verwijderen!") + kHfdCrLf + kHfdCrLf + QStringLiteral("Weet u dat zeker?") + kHfdCrLf,
                                      QString(), tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        static_cast<void>(modTLM::VerwijderSPVDbestand(st));  // a file that stays is said; the strip shows the folder as it is
    BijwerkenPic4NBB();
}

// Says where the file went, or that it could not be saved.
void frmMain::cmdMaakPBN_Click() { static_cast<void>(modTLM::BewaarPBN(st)); }

void frmMain::cmdPrintenDoel_Click() {
    st.PrintBron = QStringLiteral("DOEL");
    // An earlier print window is closed before a new one is made, so at most one exists for the
    // session line and it is built on the current state.
    if (printDoel) {
        printDoel->close();
        printDoel->deleteLater();
        printDoel = nullptr;
    }
    if (st.PDFauto != 0) return;  // the PDF run drives the lines itself
    // Unlike the other windows this one is made on the heap and is not modal: it stays open beside
    // the main window after this method returns, and Qt deletes it once it is closed.
    printDoel = new frmPrintSpelverd(st, keuze, this);
    printDoel->setAttribute(Qt::WA_DeleteOnClose);
    printDoel->setModal(false);
    printDoel->show();
}

}  // namespace zkexporter
