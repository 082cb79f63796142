/*
 * Shows the session's contracts as a clickable grid, fetched once on request or in a timed cycle.
 * Ververs is the centre: it fills Data from the contracts file, the Bridgemate database or the
 * internet, through the contract window's imports, then has Teken record the grid and RunUitslag
 * compute the result without windows. Teken leaves Geometrie behind, with which P1_MouseDown turns
 * a click into LaatsteKlik, and the menu handlers work from that. The flag m_bezig keeps a second
 * refresh, and clicks on the grid, out while one is running. Form_Load must have built the
 * controls before the rest can run.
 */
#include "frmMonitor.h"

#include "Bestanden.h"
#include "Document.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "TekenPaneel.h"
#include "Tekst.h"
#include "frmContrIngWijz.h"
#include "frmMainUitslag.h"
#include "frmPicSpel.h"
#include "frmScorekaart.h"
#include "frmToonLijnParen.h"
#include "MonitorVensters.h"
#include "Getallen.h"
#include "modCTroutines.h"
#include "modCtrImport.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spellen.h"
#include "modStarters.h"
#include "modZitData.h"
#include "modZitDefaults.h"
#include "Schuifvlak.h"

#include <QApplication>
#include <QScopeGuard>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTime>

#include <cmath>

// The drawing surface of the grid: the recording, the blue ring, and the clicks.
class MonitorVlak : public TekenPaneel {
public:
    explicit MonitorVlak(QWidget* ouder) : TekenPaneel(ouder) {}
    // Receives the button as 1 for left, 2 for right and 4 for any other, with the position in mm
    // on the drawing, the unit in which LosKlikOp and the ring work too.
    std::function<void(int, double, double)> klik;
    bool ring = false;
    double ringX = 0, ringY = 0;

protected:
    void paintEvent(QPaintEvent* e) override {
        // The base class paints the recording first; the ring is drawn afterwards, since it would
        // otherwise disappear under the grid.
        TekenPaneel::paintEvent(e);
        if (!ring) return;
        QPainter p(this);
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.drawEllipse(QPointF(ringX * kPxPerMm, ringY * kPxPerMm), 4 * kPxPerMm, 4 * kPxPerMm);
    }
    void mousePressEvent(QMouseEvent* e) override {
        const int knop = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
        if (klik) klik(knop, e->position().x() / kPxPerMm, e->position().y() / kPxPerMm);
    }
};

// The progress bar of the repeat cycle: a light blue track and a blue bar.
class MonitorVoortgang : public QWidget {
public:
    explicit MonitorVoortgang(QWidget* ouder) : QWidget(ouder) {}
    // Filled share of the track, from 0 to 1. Painting clamps it, because the counter behind it
    // can pass its end: eleven ticks of ten give 1.1 and still draw a full bar.
    double deel = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 255));
        p.fillRect(QRectF(0, 0, width() * std::clamp(deel, 0.0, 1.0), height()), QColor(0, 0, 255));
    }
};

namespace {

const QColor kMonGroen(128, 255, 128);
const QColor kMonGeel(255, 255, 192);

// Sets three palette roles, as widgets paint their background with different ones: push buttons
// with Button, lists and edit fields with Base, plain widgets with Window.
void MonKleur(QWidget* w, const QColor& k) {
    QPalette p = w->palette();
    p.setColor(QPalette::Button, k);
    p.setColor(QPalette::Base, k);
    p.setColor(QPalette::Window, k);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Makes a widget, names it and places it in mm relative to its parent. The extra arguments go
// before the parent, in the order of Qt's constructors such as QLabel(text, parent).
// SluitMonitorVenster and its like find windows by object name, so names must stay unique among
// top-level windows.
template <class W, class... A>
W* MonMaak(QWidget* ouder, const char* naam, double x, double y, double b, double h, A&&... a) {
    auto* w = new W(std::forward<A>(a)..., ouder);
    w->setObjectName(QString::fromLatin1(naam));
    w->setGeometry(mm(x), mm(y), mm(b), mm(h));
    return w;
}

QGroupBox* MonFrame(QWidget* ouder, const char* naam, const QString& titel, double y, double h) {
    auto* f = MonMaak<QGroupBox>(ouder, naam, 1.5, y, 42.6, h, titel);
    f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font: bold 8pt 'Arial'; }"));
    return f;
}

// The session result without any of its windows.
class MonStilleUitslag : public frmMainUitslag::UitslagVensters {};

}  // namespace

frmMonitor::frmMonitor(talmoro::Staat& st, tlm::Printerkeuze* printer, QWidget* ouder, frmContrIngWijz* contr)
    : QWidget(ouder, Qt::Window), m_st(st), m_printer(printer), m_contr(contr),
      m_raster(std::make_unique<tlm::Opnamevlak>()) {
    setObjectName(QStringLiteral("frmMonitor"));
    setWindowTitle(QStringLiteral("Zittingmonitor"));
    // Without a printer choice from the caller the monitor owns one, and m_printer then points
    // into m_eigenPrinter. The rest of the code uses m_printer and needs no null check.
    if (!m_printer) {
        m_eigenPrinter = std::make_unique<tlm::SchermPrinterkeuze>(this);
        m_printer = m_eigenPrinter.get();
    }
    // Menus and dialogs run through these two functions, which block until the user is done. The
    // click handlers depend on that: they keep the menu or dialog as a local variable and reset
    // state flags right after the call.
    toonMenu = [](QMenu& m) { m.exec(QCursor::pos()); };
    toonModaal = [](QDialog& d) { d.exec(); };
    Form_Load();
}

frmMonitor::~frmMonitor() = default;

double frmMonitor::voortgang() const { return VG->deel; }
int frmMonitor::aantalKnippers() const { return static_cast<int>(m_knippers.size()); }

// ------------------------------------------------------------------ start-up and layout

void frmMonitor::InitScherm() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    setFont(f);
    lblZitnaam = MonMaak<QLabel>(this, "lblZitnaam", 4.2, 2.1, 152.7, 6.6);
    lblZitnaam->setStyleSheet(QStringLiteral("color: blue; font: bold 12pt 'Arial';"));
    lblTijd = MonMaak<QLabel>(this, "lblTijd", 0, 1.5, 10, 6.6, QStringLiteral("Tijd:"));
    txtTime = MonMaak<QLineEdit>(this, "txtTime", 0, 1, 17.2, 6.9);
    txtTime->setReadOnly(true);
    txtTime->setAlignment(Qt::AlignCenter);
    txtTime->setStyleSheet(QStringLiteral("font: bold 12pt 'Arial'; background: rgb(255,255,192);"));

    lstParen = MonMaak<QListWidget>(this, "lstParen", 1.5, 13.5, 42.6, 17.7);
    MonKleur(lstParen, kMonGeel);
    Frame5 = MonFrame(this, "Frame5", QStringLiteral("Lijnen in deze zitting"), 32.2, 27.8);
    lstLijnInfo = MonMaak<QListWidget>(Frame5, "lstLijnInfo", 2.1, 4.2, 38.4, 20.9);
    Frame4 = MonFrame(this, "Frame4", QString(), 59.0, 10.8);
    chkToonPnamen = MonMaak<QCheckBox>(Frame4, "chkToonPnamen", 2.1, 2.1, 38, 4, QStringLiteral("Toon paarnamen"));
    chkToonSpellen = MonMaak<QCheckBox>(Frame4, "chkToonSpellen", 2.1, 6.3, 38, 4, QStringLiteral("Toon spellen"));
    Frame2 = MonFrame(this, "Frame2", QStringLiteral("Toon de contracten"), 70.8, 19.3);
    chkBest = MonMaak<QCheckBox>(Frame2, "chkBest", 2.1, 4.2, 32.0, 4.5, QStringLiteral("Bestaande in TLM"));
    chkBM1 = MonMaak<QCheckBox>(Frame2, "chkBM1", 2.1, 8.5, 25.0, 4.5, QStringLiteral("uit Bridgemate"));
    chkInt1 = MonMaak<QCheckBox>(Frame2, "chkInt1", 2.1, 12.7, 25.0, 4.5, QStringLiteral("van Internet"));
    cmdToon = MonMaak<QPushButton>(Frame2, "cmdToon", 27.5, 10.6, 13.0, 6.6, QStringLiteral("Haal op"));
    MonKleur(cmdToon, kMonGroen);
    Frame3 = MonFrame(this, "Frame3", QStringLiteral("Toon contr repeterend"), 91.1, 25.7);
    Label6 = MonMaak<QLabel>(Frame3, "Label6", 0, 4.8, 23.5, 4.5, QStringLiteral("Repeterend elke:"));
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbAutoVervers = MonMaak<QComboBox>(Frame3, "cmbAutoVervers", 25.4, 4.2, 15.1, 5);
    chkBM2 = MonMaak<QCheckBox>(Frame3, "chkBM2", 10.6, 9.5, 28, 4.3, QStringLiteral("uit Bridgemate"));
    chkInt2 = MonMaak<QCheckBox>(Frame3, "chkInt2", 10.6, 13.8, 28, 4.3, QStringLiteral("van Internet"));
    cmdToonRepet = MonMaak<QPushButton>(Frame3, "cmdToonRepet", 6.3, 18.5, 13.0, 4.5, QStringLiteral("Start"));
    cmdToonRepetStop = MonMaak<QPushButton>(Frame3, "cmdToonRepetStop", 23.3, 18.5, 13.0, 4.5, QStringLiteral("Stop"));
    MonKleur(cmdToonRepet, kMonGroen);
    MonKleur(cmdToonRepetStop, kMonGroen);
    VG = MonMaak<MonitorVoortgang>(Frame3, "VG", 1, 23.6, 40, 1.2);
    cmdPublish = MonMaak<QPushButton>(this, "cmdPublish", 1.5, 117.8, 21.4, 4.5, QStringLiteral("Publiceer"));
    cmdPublish->setToolTip(QStringLiteral("Continue tonen van zitting-tussenstanden cq -uitslagen."));
    MonKleur(cmdPublish, QColor(128, 255, 255));
    Frame1 = MonFrame(this, "Frame1", QStringLiteral("Print lijn:"), 123.3, 13.0);
    cmbPrL = MonMaak<QComboBox>(Frame1, "cmbPrL", 2.1, 4.2, 17.2, 6);
    cmbPrL->setToolTip(QStringLiteral("Bij meer dan 9 tafels wordt A4-liggend geprint. (Max is 16 tafels)"));
    cmdPrinten = MonMaak<QPushButton>(Frame1, "cmdPrinten", 23.3, 4.2, 10.8, 6.6, QStringLiteral("Print"));
    // The frames hold their controls in a smaller font, so that every caption fits.
    for (QGroupBox* f : {Frame1, Frame2, Frame3, Frame4, Frame5})
        for (QWidget* w : f->findChildren<QWidget*>()) w->setFont(QFont(QStringLiteral("Arial"), 7));

    P0 = MonMaak<QWidget>(this, "P0", 46, 9.5, 100, 100);
    P0->setAutoFillBackground(true);
    MonKleur(P0, QColor(192, 192, 192));
    // P1 is a child of P0, so P0 clips it and acts as the viewport; scrolling is nothing more than
    // moving P1 inside P0.
    P1 = MonMaak<MonitorVlak>(P0, "P1", 1, 1, 0, 0);
    MonKleur(P1, Qt::white);
    P1->klik = [this](int knop, double x, double y) { P1_MouseDown(knop, x, y); };
    HScroll1 = MonMaak<QScrollBar>(this, "HScroll1", 46, 0, 100, 5, Qt::Horizontal);
    VScroll1 = MonMaak<QScrollBar>(this, "VScroll1", 0, 9.5, 5, 100, Qt::Vertical);
    // Both bars count in mm and start at 1, not 0. Value 1 puts P1 at mm(1) - mm(1) = 0, and value
    // 51, one single step further, puts it about 50 mm up or to the left.
    for (QScrollBar* s : {HScroll1, VScroll1}) {
        s->setRange(1, 100);
        s->setSingleStep(50);
        s->setPageStep(255);
        s->setValue(1);
    }
    P9 = MonMaak<QWidget>(this, "P9", 0, 0, 100, 8.5);
    Label2 = MonMaak<QLabel>(P9, "Label2", 6.3, 0.5, 112.4, 8);
    Label2->setStyleSheet(QStringLiteral("font: bold 8pt 'Arial';"));
    // The status line says what happened and what to do next: it wraps, and the bar under the
    // grid grows to show its whole text.
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cmdMOhelp = MonMaak<QPushButton>(P9, "cmdMOhelp", 0, 1.5, 17, 5.5, QStringLiteral("Hints"));
    MonKleur(cmdMOhelp, QColor(255, 255, 128));
    cmdEinde = MonMaak<QPushButton>(P9, "cmdEinde", 0, 1.5, 17, 5.5, QStringLiteral("Sluiten"));
    MonKleur(cmdEinde, kMonGroen);

    // The boxes are connected through clicked, which Qt emits for a user's click but not for
    // setChecked. The code can therefore tick and untick them without setting off the handlers
    // that untick each other's boxes.
    connect(cmdToon, &QPushButton::clicked, this, &frmMonitor::cmdToon_Click);
    connect(cmdToonRepet, &QPushButton::clicked, this, &frmMonitor::cmdToonRepet_Click);
    connect(cmdToonRepetStop, &QPushButton::clicked, this, &frmMonitor::cmdToonRepetStop_Click);
    connect(chkBest, &QCheckBox::clicked, this, &frmMonitor::chkBest_Click);
    connect(chkBM1, &QCheckBox::clicked, this, &frmMonitor::chkBron1_Click);
    connect(chkInt1, &QCheckBox::clicked, this, &frmMonitor::chkBron1_Click);
    connect(chkBM2, &QCheckBox::clicked, this, &frmMonitor::chkBron2_Click);
    connect(chkInt2, &QCheckBox::clicked, this, &frmMonitor::chkBron2_Click);
    connect(cmdPrinten, &QPushButton::clicked, this, &frmMonitor::cmdPrinten_Click);
    connect(cmdPublish, &QPushButton::clicked, this, &frmMonitor::cmdPublish_Click);
    connect(cmdMOhelp, &QPushButton::clicked, this, &frmMonitor::cmdMOhelp_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmMonitor::cmdEinde_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int w) { P1->move(mm(1) - mm(w), P1->y()); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int w) { P1->move(P1->x(), mm(1) - mm(w)); });
    connect(&TimerTijd, &QTimer::timeout, this, &frmMonitor::TimerTijd_Timer);
    connect(&TimerCycles, &QTimer::timeout, this, &frmMonitor::TimerCycles_Timer);
    connect(&TimerDeelCyclus, &QTimer::timeout, this, &frmMonitor::TimerDeelCyclus_Timer);
    connect(&TimerBlink, &QTimer::timeout, this, &frmMonitor::TimerBlink_Timer);
    // The clock shows only hours and minutes, so two looks a second keep it current. The direct
    // call below fills the box before the first tick.
    TimerTijd.setInterval(500);
    TimerBlink.setInterval(250);
    TimerTijd.start();
    TimerTijd_Timer();
}

void frmMonitor::Form_Load() {
    if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
    InitScherm();
    // The least the monitor's layout holds (as its resize keeps it), below that it scrolls.
    setMinimumSize(mm(128), mm(145));
    resize(mm(246.9), mm(153.8));
    Kleuren = modMonitor::VulKleurenDims();
    chkToonPnamen->setChecked(true);
    chkToonSpellen->setChecked(true);
    QString keuzes = QStringLiteral("10 sec,20 sec,30 sec,45 sec,60 sec,");
    // The list is split on commas with empty parts skipped, so the closing comma adds no blank
    // choice. Index 1 below selects "20 sec".
    if (!keuzes.endsWith(u',')) keuzes += u',';
    cmbAutoVervers->addItems(keuzes.split(u',', Qt::SkipEmptyParts));
    cmbAutoVervers->setCurrentIndex(1);
    // Start stays off until RepeterKnopInstellen finds a source ticked for the cycle.
    cmdToonRepet->setEnabled(false);
    // On a failed read the window still opens, but without a drawn grid and without the steps
    // below that set the title, the sources and the hidden controls.
    if (!LeesZittingEnLijsten()) return;

    QString naam = m_st.ActieveZitting;
    if (m_st.CompetitieModus == 1)
        naam += QStringLiteral(" Ronde-") + QString::number(m_st.ActCompRonde) + QStringLiteral(" Zitting-") +
                QString::number(m_st.ActCompZitting);
    // Bridgemate boxes can be used when the session is marked for this import or when its folder
    // already holds the database. Ververs tests isEnabled as well as isChecked, so a disabled box
    // does not start an import.
    const bool bws = m_st.BWSimportZitting == 1 ||
                     tlm::BestaatBestand(tlm::PadIn(modAlgemeen::ZittingMap(m_st), QStringLiteral("TLM00.bws")));
    chkBM1->setEnabled(bws);
    chkBM2->setEnabled(bws);
    chkBest->setChecked(true);
    // Mode 0 makes the refresh below a single one, which reads the ticked chkBest source.
    HaalModus = 0;
    lblZitnaam->setText(QStringLiteral("Actuele zitting: ") + naam);
    static_cast<void>(modZitDefaults::LeesSpelersParenMeld(m_st));  // a failure is said there
    VulParenLijst();   // the pairs that play, now that they are read
    modMonitor::LeesHctrNaarDimBC(m_st, Data);
    cmdToonOverzicht_Click();
    m_st.UitslagStil = 0;
    // MonitorUitgebreid counts only at this moment, during construction. At 0 the window keeps
    // just the stored contracts: the fetch boxes, the cycle frame with its Start button and the
    // publish button are hidden, and since the hidden boxes were not ticked no import can follow.
    if (m_st.MonitorUitgebreid == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{cmdPublish, Frame3, VG, chkBM1, chkInt1}) w->hide();
    }
    // Each suppression code takes away one source in both the single and the repeating frame. With
    // both codes present the cycle has nothing left to fetch, so its whole frame goes.
    const QString codes = m_st.OnderdrukCodes;
    const bool geenInternet = codes.contains(QLatin1String("ODSCOREVIA"));
    const bool geenBM = codes.contains(QLatin1String("ODBRMATE"));
    if (geenInternet) {
        chkInt1->hide();
        chkInt2->hide();
    }
    if (geenBM) {
        chkBM1->hide();
        chkBM2->hide();
    }
    if (geenInternet && geenBM) Frame3->hide();
}

// Reads the line table from Zitdata.txt and fills the lists that depend on it. A missing file
// returns at once and leaves the lists alone. A file that fails halfway still has the lists
// filled, from the table the session already had, but the result is false all the same, so
// Form_Load stops.
bool frmMonitor::LeesZittingEnLijsten() {
    MonitorStatus = 0;
    const QString map = modAlgemeen::ZittingMap(m_st);
    const QString pad = map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("Zitdata.txt"));
    const auto inhoud = pad.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(pad);
    if (!inhoud) {
        m_st.meldingen().waarschuwing(QStringLiteral("Geen bestand met zittinggegevens aanwezig.\r\n"));
        MonitorStatus = 1;
        return false;
    }
    const modZitData::LijnTabelGelezen gelezen = modZitData::LeesLijnTabel(*inhoud);
    // Only a file read whole takes the place of the line table; one that fails is named
    // with its line, and the lists show the table as the session had it.
    if (gelezen.ok && gelezen.tabelGemaakt) m_st.LijnTabel = gelezen.tabel;
    if (!gelezen.ok) {
        QString waar = QStringLiteral("'") + QDir::toNativeSeparators(tlm::ZoekPad(pad)) + u'\'';
        // The line number is added only when the reader gives one above 0.
        if (gelezen.foutRegel > 0) waar += QStringLiteral(", regel ") + QString::number(gelezen.foutRegel);
        m_st.meldingen().waarschuwing(QStringLiteral("Fout bij het inlezen van de zittinggegevens.\r\n") + waar + u'.');
        MonitorStatus = 1;
    }
    const auto& LT = m_st.LijnTabel;
    VulParenLijst();
    lstLijnInfo->clear();
    for (int l = 1; l <= LT.bovenRij(); ++l) {
        auto* item = new QListWidgetItem(QString(QChar(64 + l)), lstLijnInfo);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
    }
    if (lstLijnInfo->count() > 0) lstLijnInfo->setCurrentRow(0);
    // The ticks can be seen but not changed by the user; Ververs reads them to decide which lines
    // to draw.
    lstLijnInfo->setEnabled(false);
    cmbPrL->clear();
    cmdPrinten->setEnabled(false);
    // The print choice follows the rows of lstLijnInfo, so its index plus 1 is the line number.
    // With no lines the Print button stays off.
    for (int i = 0; i < lstLijnInfo->count(); ++i) cmbPrL->addItem(lstLijnInfo->item(i)->text().left(1));
    if (cmbPrL->count() > 0) {
        cmbPrL->setCurrentIndex(0);
        cmdPrinten->setEnabled(true);
    }
    return MonitorStatus == 0;
}

// Runs twice at start-up: first when the line table is read, and again after the players have been
// read, because the rows depend on both. It clears the list first, so repeating it adds no
// duplicates.
void frmMonitor::VulParenLijst() {
    const auto& LT = m_st.LijnTabel;
    lstParen->clear();
    lstParen->addItem(QStringLiteral("\tAantal\tAfw"));
    for (int l = 1; l <= LT.bovenRij(); ++l)
        if (tlm::Val(LT.waarde(l, 7)) == 0) lstParen->addItem(modMonitor::ParenRij(m_st, l));
}

void frmMonitor::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmMonitor::Form_Resize() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    // A resize that comes before InitScherm has made the controls finds nothing to lay out.
    if (!P0) return;
    // Too small a surface is not laid out. The window asks for at least 128 by 153.8 mm, so 120 by
    // 150 becomes 128 by 153.8, and the resize event that this brings does the layout.
    if (vlak->height() < mm(145) || vlak->width() < mm(128)) {
        resize(std::max(vlak->width(), mm(128)), std::max(vlak->height(), mm(153.8)));
        return;
    }
    const int b = vlak->width(), h = vlak->height();
    // The status bar: the buttons at its right, the status line wrapped in what they leave.
    const int eindeX = b - mm(1.5) - cmdEinde->width();
    // Worked from the right edge: at a width of 246.9 mm the 17 mm Close button starts at 228.4,
    // the Hints button at 201.4, and the status line keeps 201.4 - 2 - 6.3 = 193.1 mm.
    const int hulpX = eindeX - mm(10) - cmdMOhelp->width();
    const int statusBreedte = std::max(mm(20), hulpX - mm(2) - mm(6.3));
    // The wrapped text sets the height of the bar, with 8.5 mm as the least. This is why Ververs
    // calls Form_Resize after each new status text: a longer text takes its room from the grid's
    // viewport.
    const int statusHoogte = std::max(mm(8.5), Label2->heightForWidth(statusBreedte) + mm(1));
    // The width leaves 46 mm for the controls at the left, 5 for the scroll bar and 2 spare. The
    // height leaves 9.5 mm above, 5 for the scroll bar and 1.5 spare, besides the status bar.
    P0->setGeometry(mm(46), mm(9.5), b - mm(5 + 46 + 2), h - statusHoogte - mm(5 + 11));
    // QRect::right() is the last pixel inside the rectangle, so one is added to put the bar beside
    // the viewport and not over its edge.
    VScroll1->setGeometry(P0->geometry().right() + 1, P0->y(), mm(5), P0->height());
    HScroll1->setGeometry(P0->x(), P0->geometry().bottom() + 1, P0->width() + mm(0.5), mm(5));
    // In mm: a grid of 266 in a viewport of 125 gives a maximum of 142. At that value P1 stands at
    // 1 - 142 = -141 and its lower edge falls exactly on 125. When the grid fits, the maximum is
    // 1; Qt then pulls the value back to 1 and the bar's handler returns P1 to the origin.
    VScroll1->setMaximum(std::max(1, static_cast<int>(std::lround((P1->height() - P0->height()) / kPxPerMm)) + 1));
    VScroll1->setEnabled(P1->height() + mm(1) > P0->height());
    // The horizontal bar goes one mm further than the vertical one, which leaves a strip of 1 mm
    // free to the right of the grid at the far end.
    HScroll1->setMaximum(std::max(1, static_cast<int>(std::lround((P1->width() - P0->width()) / kPxPerMm)) + 2));
    HScroll1->setEnabled(P1->width() + mm(1) > P0->width());
    P9->setGeometry(0, h - statusHoogte, b, statusHoogte);
    Label2->setGeometry(mm(6.3), mm(0.5), statusBreedte, statusHoogte - mm(0.5));
    cmdEinde->move(eindeX, P9->height() - mm(1.5) - cmdEinde->height());
    cmdMOhelp->move(hulpX, cmdEinde->y());
    txtTime->move(b - mm(7.5) - txtTime->width(), mm(1));
    // "Tijd:" ends just left of the clock, so that the box does not cover its colon.
    lblTijd->move(txtTime->x() - mm(1) - lblTijd->width(), mm(1.5));
    lblTijd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// ------------------------------------------------------------------ refresh

void frmMonitor::cmdToonOverzicht_Click() { Ververs(HaalModus == 1); }

void frmMonitor::cmdToon_Click() {
    // Mode 1 is still set after the cycle has been stopped, so it is put back here; otherwise this
    // button would fetch from the cycle's boxes.
    HaalModus = 0;
    cmdToonOverzicht_Click();
}

// Returns the same window on each call. Ververs relies on that: it sets MonitorOphalen on the
// window, runs the import and then reads the outcome from that window's fields.
frmContrIngWijz& frmMonitor::contractVenster() {
    if (!m_contr) {
        // The imports belong to the contract window; without an open one the monitor
        // keeps its own, never shown.
        m_contr = new frmContrIngWijz(m_st, this);
        m_contr->hide();
    }
    return *m_contr;
}

void frmMonitor::Ververs(bool repeterend) {
    // Stands before the scope guard, so a skipped refresh does not call naVerversing.
    if (m_bezig) return;   // a refresh is still running (an import waits): this one is skipped
    // Each return further down clears this flag by hand; the scope guard does not do it. A new
    // early return must clear it too, or later refreshes and clicks on the grid are ignored.
    m_bezig = true;
    // However the refresh ends, what shows elsewhere whether there are contracts follows.
    const auto naAfloop = qScopeGuard([this] {
        if (naVerversing) naVerversing();
    });
    // Schemas, known deals and names are read again for each refresh, while a redraw through Teken
    // alone uses what the cache holds.
    Cache.wis();
    MonitorLijnen.clear();
    for (int i = 0; i < lstLijnInfo->count(); ++i)
        if (lstLijnInfo->item(i)->checkState() == Qt::Checked) MonitorLijnen += tlm::MetNullen(i + 1, 2);
    Label2->clear();
    if (MonitorLijnen.isEmpty()) {
        m_raster = std::make_unique<tlm::Opnamevlak>();
        P1->opname = m_raster.get();
        P1->update();
        m_bezig = false;
        m_st.meldingen().waarschuwing(QStringLiteral("U moet minimaal 1 lijn kiezen."));
        return;
    }
    QString status;
    // The cycle does not read the stored contracts here, whatever chkBest says; it goes by its own
    // two boxes.
    if (!repeterend && chkBest->isChecked()) {
        modMonitor::LeesHctrNaarDimBC(m_st, Data);
        status = QStringLiteral("Opgehaald uit TLM: ") + QString::number(Data.AantalContracten) + QStringLiteral(" contracten.");
    }
    QCheckBox* bm = repeterend ? chkBM2 : chkBM1;
    QCheckBox* net = repeterend ? chkInt2 : chkInt1;
    // A correction open in the contract window: an import would place the fetched contracts
    // under it and write the contracts file; this refresh fetches nothing.
    const bool ophalen = (bm->isChecked() && bm->isEnabled()) || net->isChecked();
    // Tested before contractVenster() is called, so that no import touches the row being
    // corrected. Data is drawn as it stands and the result is not computed.
    if (ophalen && CorrectieOpen()) {
        Label2->setText(QStringLiteral("Er staat een correctie open in het contractvenster: er is niets opgehaald.\n"
                                       "Na 'OK' of 'Annuleren' daar haalt de volgende verversing de contracten weer op."));
        Form_Resize();
        TeTekenenLijnen = MonitorLijnen;
        Teken();
        m_bezig = false;
        return;
    }
    // The contract window's grid first gets what another program (on another computer with
    // the session opened there too) saved since: the import places its contracts beside it,
    // and only what was replaced here is named.
    const bool bijgewerkt = !ophalen || contractVenster().WerkBij();
    // bijgewerkt is false only when a fetch was wanted and WerkBij failed; both imports are then
    // passed over and the grid shows the Data already there.
    if (bm->isChecked() && bm->isEnabled() && bijgewerkt) {
        frmContrIngWijz& c = contractVenster();
        // The snapshot is taken after WerkBij, so that contracts saved elsewhere in the meantime
        // count as the old situation and are not reported as replaced by this import.
        const auto voor = modMonitor::NeemMomentopname(m_st.CtrWTabel);
        c.MonitorOphalen = 1;
        c.cmdImpBwsCtr_Click();
        c.MonitorOphalen = 0;
        // The order of these cases matters: an import that was not saved is recognised first, then
        // a database in use, then a failure. In these three the grid falls back on the contracts
        // file, and only the last case takes over the table that the import read.
        if (c.ImportNietBewaard) {
            // Fetched but not in the session: the grid shows what the contracts file holds.
            modMonitor::LeesHctrNaarDimBC(m_st, Data);
            status = NietBewaardTekst(QStringLiteral("BRIDGEMATE"), c.AantalGeplaatst);
        } else if (c.BWSinGebruik) {
            // The terminal software writes the database now: the next refresh tries again.
            modMonitor::LeesHctrNaarDimBC(m_st, Data);
            status = QStringLiteral("De Bridgemate-database is nu in gebruik (de Bridgemate-software schrijft erin): er is "
                                    "niets opgehaald. De volgende verversing probeert het opnieuw.");
        } else if (c.FaalVlag != 0) {
            // The import failed and said why: the grid shows the session as it is.
            modMonitor::LeesHctrNaarDimBC(m_st, Data);
            status = QStringLiteral("Er zijn geen BRIDGEMATE-contracten opgehaald (zie de melding).");
        } else {
            Data.zetTabel(c.BCtabel);
            // The boards placed: the database's rows hold corrections, repeats and erasures too.
            status = QStringLiteral("Er zijn ") + QString::number(c.FaalVlag == 0 ? c.AantalGeplaatst : 0) +
                     QStringLiteral(" BRIDGEMATE-contracten opgehaald.") + modCtrImport::StilzitAanvulling(c.AantalStilzit);
        }
        // Comes after the outcome has been read from the contract window, because cmdS_Click acts
        // on that same window.
        VernieuwOpenRij();
        if (c.FaalVlag == 0)
            MeldVervangen(voor, QStringLiteral("Bij het ophalen uit de Bridgemate-database"),
                          QStringLiteral("aan de tafel (op de Bridgemate)"));
    }
    if (net->isChecked() && bijgewerkt) {
        frmContrIngWijz& c = contractVenster();
        const auto voor = modMonitor::NeemMomentopname(m_st.CtrWTabel);
        c.MonitorOphalen = 1;
        c.cmdImportSiteCTR_Click();
        c.MonitorOphalen = 0;
        VernieuwOpenRij();
        if (c.InternetOpgehaald != -1 && c.FaalVlag == 0)
            MeldVervangen(voor, QStringLiteral("Bij het ophalen van internet"), QStringLiteral("in het internetprogramma"));
        // Nothing to fetch empties the grid and ends the refresh here, without computing the
        // result. The status keeps what the Bridgemate part had to say, with this line under it.
        if (c.InternetOpgehaald == -1) {
            Label2->setText(status + u'\n' + QStringLiteral("Geen INTERNET-contracten voorhanden."));
            Form_Resize();
            m_raster = std::make_unique<tlm::Opnamevlak>();
            P1->opname = m_raster.get();
            P1->update();
            m_bezig = false;
            return;
        }
        status += u'\n' + (c.ImportNietBewaard ? NietBewaardTekst(QStringLiteral("INTERNET"), c.InternetOpgehaald)
                                                : QStringLiteral("Er zijn ") + QString::number(c.InternetOpgehaald) +
                                                      QStringLiteral(" INTERNET-contracten opgehaald."));
        // After an internet import Data is read from the contracts file again and so replaces the
        // table that a Bridgemate import in the same refresh had put there.
        modMonitor::LeesHctrNaarDimBC(m_st, Data);
    }
    Label2->setText(status);
    Form_Resize();
    TeTekenenLijnen = MonitorLijnen;
    Teken();
    // Runs with m_bezig still set, so a timer tick or a click on the grid that comes through
    // meanwhile starts nothing.
    RunUitslag();
    m_bezig = false;
}

QString frmMonitor::NietBewaardTekst(const QString& bron, int aantal) {
    return QStringLiteral("Er zijn ") + QString::number(aantal) + u' ' + bron +
           QStringLiteral("-contracten opgehaald, maar NIET bewaard: het contractenbestand kon niet worden geschreven.");
}

// The monitor's own contract window is kept hidden and so does not count as open; only one that
// the user can see holds back an import.
bool frmMonitor::CorrectieOpen() const {
    // The contract window's composer stands open with a correction typed in it.
    return m_contr && m_contr->isVisible() && m_contr->CorrectieBezig();
}

// Ververs gets here only after CorrectieOpen was false, so clicking the row again does not discard
// a typed correction. Without a visible composer or a chosen row, numbered from 1, nothing
// happens.
void frmMonitor::VernieuwOpenRij() {
    // A composer left open without a change shows the row as the import left it, so that its
    // "OK" never puts back what the row held before.
    if (m_contr && m_contr->isVisible() && m_contr->PP && m_contr->PP->isVisible() && m_contr->ActieveCtrRegel > 0)
        m_contr->cmdS_Click(m_contr->ActieveCtrRegel);
}

// Compares the contracts before and after an import and reports the replaced ones in a single
// warning. The comparison also gets the previous import's snapshot, or null at the first one.
void frmMonitor::MeldVervangen(const modMonitor::CtrMomentopname& voor, const QString& bron, const QString& waar) {
    const auto na = modMonitor::NeemMomentopname(m_st.CtrWTabel);
    const QStringList rijen =
        modMonitor::VervangenContracten(m_st, voor, na, m_vorigeOpgehaald ? &*m_vorigeOpgehaald : nullptr);
    // Stored before the return below, so that the next import compares with this one even when
    // nothing was replaced. Bridgemate and internet imports share this snapshot.
    m_vorigeOpgehaald = na;
    if (rijen.isEmpty()) return;
    m_st.meldingen().waarschuwing(bron + QStringLiteral(" zijn deze contracten vervangen door wat daar staat; een correctie "
                                                        "die hier met de hand was gemaakt, is daarmee vervallen. Corrigeer "
                                                        "zo'n contract ") +
                                  waar + QStringLiteral(":\r\n\r\n") + rijen.join(QStringLiteral("\r\n")));
}

void frmMonitor::Teken() {
    // Override cursors are stacked by Qt, so the restore at the end has to be reached once for
    // each call.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    P1->ring = false;
    auto nieuw = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat{400, 400, {}});
    Geometrie = modMonitorRaster::Teken(m_st, Data, Kleuren, Cache, *nieuw, TeTekenenLijnen,
                                        {chkToonPnamen->isChecked(), chkToonSpellen->isChecked(), false});
    // The assignment destroys the former recording, to which P1 still points; P1->opname must
    // therefore be set right away, before P1 can paint again.
    m_raster = std::move(nieuw);
    P1->opname = m_raster.get();
    P1->resize(mm(Geometrie.breedte), mm(Geometrie.hoogte));
    Form_Resize();
    // A grid wider than the viewport widens the window, up to the screen's width.
    if (P1->width() > P0->width()) {
        // The result is a fixed 13000 / 56.7, about 229.3 mm, plus what the grid lacks, plus 3.5.
        // A grid of 300 mm in a viewport of 190 gives 229.3 + 110 + 3.5 = 342.8 mm. The screen's
        // width caps it, and the window is only ever widened here, not narrowed.
        int b = mm(13000 / 56.7 + (Geometrie.breedte - P0->width() / kPxPerMm + 2 + 1.5));
        if (screen()) b = std::min(b, screen()->availableGeometry().width());
        if (b > width()) resize(b, height());
    }
    P1->update();
    QApplication::restoreOverrideCursor();
}

void frmMonitor::RunUitslag() {
    // Before the first contract the silent result waits without a word (it says nothing
    // while UitslagStil is set).
    if (!modAlgemeen::BestaatContractenBestand(m_st)) return;
    // The flag covers just this call, while the window object passed along is the one for a result
    // without windows.
    m_st.UitslagStil = 1;
    MonStilleUitslag stil;
    frmMainUitslag::cmdZittingUitslag_Click(m_st, stil);
    m_st.UitslagStil = 0;
}

// ------------------------------------------------------------------ repeat cycle

void frmMonitor::cmdToonRepet_Click() {
    // Start does not fetch at once: the first refresh comes after a full interval. A second click
    // while the cycle runs stops the timer and begins a new interval from zero.
    HaalModus = 1;
    Frame2->setEnabled(false);
    TimerCycles.stop();
    const int interval = modMonitor::CyclusInterval(cmbAutoVervers->currentText());
    TimerCycles.setInterval(interval);
    TimerCycles.start();
    MonKleur(cmbAutoVervers, QColor(255, 255, 0));
    cmbAutoVervers->setEnabled(false);
    MonKleur(cmdToonRepet, QColor(255, 128, 128));
    AantalDeelCycli = 10;
    // The bar moves in ten steps: an interval of 20000 ms gives a tick every 2000 ms, and three
    // ticks fill 3 / 10 of the track.
    TimerDeelCyclus.setInterval(static_cast<int>(std::lround(interval / 10.0)));
    DeelCyclusTeller = 0;
    TimerDeelCyclus.start();
    VG->deel = 0;
    VG->update();
}

void frmMonitor::cmdToonRepetStop_Click() {
    TimerCycles.stop();
    TimerDeelCyclus.stop();
    Frame2->setEnabled(true);
    cmdToon->setEnabled(true);
    MonKleur(cmbAutoVervers, Qt::white);
    cmbAutoVervers->setEnabled(true);
    MonKleur(cmdToonRepet, kMonGroen);
    // A sliver of the bar stays visible: 0.005 of a 40 mm track is 0.2 mm.
    VG->deel = 0.005;
    VG->update();
}

void frmMonitor::TimerDeelCyclus_Timer() {
    ++DeelCyclusTeller;
    ToonVoortgang();
}

void frmMonitor::ToonVoortgang() {
    VG->deel = static_cast<double>(DeelCyclusTeller) / AantalDeelCycli;
    VG->update();
}

void frmMonitor::TimerCycles_Timer() {
    // The cycle timer goes on during a refresh, so a slow import can be overtaken by the next
    // tick; that tick is dropped and not queued.
    if (m_bezig) return;
    // The bar stands still while the refresh runs and counts from zero afterwards.
    TimerDeelCyclus.stop();
    cmdToonOverzicht_Click();
    DeelCyclusTeller = 0;
    TimerDeelCyclus.start();
}

// Unticking the last source ends a running cycle. With one source left the cycle goes on, since
// Ververs looks at the boxes anew each time.
void frmMonitor::RepeterKnopInstellen() {
    if (!chkBM2->isChecked() && !chkInt2->isChecked()) {
        HaalModus = 0;
        cmdToonRepetStop_Click();
    }
    cmdToonRepet->setEnabled(chkInt2->isChecked() || (chkBM2->isChecked() && chkBM2->isEnabled()));
}

void frmMonitor::chkBest_Click() {
    if (!chkBest->isChecked()) return;
    chkBM1->setChecked(false);
    chkInt1->setChecked(false);
}

// Runs on unticking too, so all three boxes can end up empty; the next fetch then reads nothing
// and redraws Data as it is.
void frmMonitor::chkBron1_Click() { chkBest->setChecked(false); }

void frmMonitor::chkBron2_Click() {
    MonKleur(cmdToonRepet, kMonGroen);
    RepeterKnopInstellen();
}

void frmMonitor::TimerTijd_Timer() { txtTime->setText(QTime::currentTime().toString(QStringLiteral("h:mm"))); }

// ------------------------------------------------------------------ clicks and blink marks

void frmMonitor::StopKnipper() {
    // TimerBlink must be stopped before this, as P1_MouseDown does. The list is emptied together
    // with the labels, because TimerBlink_Timer walks through it.
    for (QWidget* w : m_knippers) delete w;
    m_knippers.clear();
    KnipperAan = 0;
}

// Expects the former marks to be gone. The labels are opaque children of P1 that cover their boxes
// while shown, and they move along when the grid scrolls. A click on a mark still reaches P1, as a
// plain QLabel passes mouse presses on to its parent.
void frmMonitor::PlaatsKnipper(const std::vector<QRectF>& vakken) {
    KnipperAan = 0;
    for (const QRectF& r : vakken) {
        auto* l = new QLabel(P1);
        l->setObjectName(QStringLiteral("lblD"));
        l->setStyleSheet(QStringLiteral("background: rgb(255,64,0);"));
        l->setGeometry(mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height()));
        l->show();
        m_knippers.push_back(l);
    }
    TimerBlink.start();
    KnipperAan = 1;
}

void frmMonitor::TimerBlink_Timer() {
    // All marks start visible and are switched together, so they blink in step: 250 ms on and 250
    // ms off.
    for (QWidget* w : m_knippers) w->setVisible(!w->isVisible());
}

// Stores every click in the shared state, also one beside the boxes, and clears the former marks
// first. After that a left click places blink marks and a right click draws the ring and may open
// a menu; another button does nothing more.
void frmMonitor::P1_MouseDown(int knop, double x, double y) {
    if (m_bezig) return;
    m_st.KlikLijn = m_st.KlikRonde = m_st.KlikTafel = 0;
    if (KnipperAan == 1) {
        TimerBlink.stop();
        StopKnipper();
    }
    using modMonitorRaster::KlikVak;
    // Uses the geometry of the last Teken. The result is kept in a member because the menu
    // handlers take no arguments and read the line, board and combination flag from it.
    LaatsteKlik = modMonitorRaster::LosKlikOp(Geometrie, x, y);
    const auto& k = LaatsteKlik;
    m_st.KlikLijn = k.lijn;
    m_st.KlikRonde = k.ronde;
    m_st.KlikTafel = k.tafel;
    m_st.KlikTafelInfo = k.tafelInfo;
    if (k.vak == KlikVak::Geen) return;
    if (knop == 2) {
        // The ring stays until a next right click moves it or Teken clears it. A board set box
        // gets a ring too, but no menu.
        P1->ring = true;
        P1->ringX = k.ringX;
        P1->ringY = k.ringY;
        P1->update();
        QMenu menu(this);
        if (k.vak == KlikVak::Spel && k.spel != 0) {
            menu.setTitle(QStringLiteral("Spelinfo"));
            menu.addAction(QStringLiteral("Toon scorekaart"), this, &frmMonitor::mnuScorekaart_Click);
            menu.addAction(QStringLiteral("Toon spelverdeling"), this, &frmMonitor::mnuSpelverdeling_Click);
            toonMenu(menu);
        } else if ((k.vak == KlikVak::NZ && k.nz != 0) || (k.vak == KlikVak::OW && k.ow != 0)) {
            menu.setTitle(QStringLiteral("Paarinfo"));
            menu.addAction(QStringLiteral("Toon paren van de lijn"), this, &frmMonitor::mnuToonLijnParen_Click);
            toonMenu(menu);
        }
        return;
    }
    if (knop != 1) return;
    if (k.vak == KlikVak::NZ) PlaatsKnipper(modMonitorRaster::KnipperPaar(Geometrie, k.index, k.nz));
    else if (k.vak == KlikVak::OW) PlaatsKnipper(modMonitorRaster::KnipperPaar(Geometrie, k.index, k.ow));
    else if (k.vak == KlikVak::Serie) PlaatsKnipper(modMonitorRaster::KnipperSerie(Geometrie, k.index, k.serie));
}

void frmMonitor::mnuScorekaart_Click() {
    SluitMonitorVenster(QStringLiteral("frmScorekaart"));
    int spel = LaatsteKlik.spel;
    // On a combination table the box gives a position, not a board number. With 13 as the first
    // board, position 3 becomes 13 + 3 - 1 = board 15.
    if (LaatsteKlik.combi == 1)
        spel = tlm::GeheelDeel(tlm::Val(modCTroutines::CTspecsWaarde(m_st, LaatsteKlik.lijn, 1, 9))) + spel - 1;
    frmScorekaart kaart(m_st, *m_printer, LaatsteKlik.lijn, spel, talmoro::KaartOpener::Monitor, this);
    kaart.toonModaal = toonModaal;
    toonModaal(kaart);
}

void frmMonitor::mnuSpelverdeling_Click() {
    SluitMonitorVenster(QStringLiteral("frmPicSpel"));
    // Unlike the score card, the picture gets the clicked value unchanged, so on a combination
    // table a position; the flag stays set until the dialog has closed.
    m_st.SpelverdelingVanMonitor = 1;
    frmPicSpel beeld(m_st, *m_printer, LaatsteKlik.lijn, LaatsteKlik.spel, this);
    toonModaal(beeld);
    m_st.SpelverdelingVanMonitor = 0;
}

void frmMonitor::mnuToonLijnParen_Click() {
    SluitMonitorVenster(QStringLiteral("frmToonLijnParen"));
    const int lijn = LaatsteKlik.lijn;
    QString tekst;
    if (LaatsteKlik.combi == 1) {
        // A combination table seats pairs of two lines: the participants of both.
        const QString letters = lijn < m_st.CombiTafelLijnen.size() ? m_st.CombiTafelLijnen.at(lijn) : QString();
        // Letters become line numbers through their character code: "AB" gives 65 - 64 = 1 and 66
        // - 64 = 2. A line outside the list gives no letters and so an empty text. A line that
        // fails sets MonitorStatus, yet the window still opens.
        for (const QChar c : letters.left(2)) {
            QString deel;
            if (!modMonitor::MaakLijnParenTekst(m_st, c.toUpper().unicode() - 64, deel)) MonitorStatus = 1;
            tekst += deel + u'\n';
        }
    } else if (!modMonitor::MaakLijnParenTekst(m_st, lijn, tekst)) {
        MonitorStatus = 1;
    }
    // The window is given only the state, not the text, so the text has to be stored before it is
    // made.
    m_st.LijnParenTekst = tekst;
    frmToonLijnParen venster(m_st, *m_printer, this);
    toonModaal(venster);
}

// ------------------------------------------------------------------ printing, publishing, closing

void frmMonitor::cmdPrinten_Click() {
    QPrinter printer(QPrinter::HighResolution);
    tlm::Paginabereik bereik{0, 0};
    MonitorStatus = 0;
    if (!m_printer->kies(printer, tlm::Printvraag{}, bereik)) {
        MonitorStatus = 1;
        return;
    }
    // The loop makes the copies itself, each as a separate print job. The printer's own count goes
    // back to 1, as three copies would otherwise come out as nine.
    const int kopieen = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    for (int i = 0; i < kopieen; ++i) {
        // Index 1 in the list becomes "02", the second line. The same member holds the lines of
        // the screen grid, which is why it is restored after each print.
        TeTekenenLijnen = tlm::MetNullen(cmbPrL->currentIndex() + 1, 2);
        tlm::Opnamevlak blad;
        const auto g = modMonitorRaster::Teken(m_st, Data, Kleuren, Cache, blad, TeTekenenLijnen,
                                               {chkToonPnamen->isChecked(), chkToonSpellen->isChecked(), true});
        // This surface takes over the page format of the recording and is filled only when the
        // line is too large. At a scale of 1 the recording itself is printed.
        tlm::Opnamevlak papier(blad.formaatVanPagina(1));
        if (g.schaal < 1) modMonitorRaster::SchaalOpname(blad, g.schaal, papier);
        tlm::OpnameDocument doc(g.schaal < 1 ? papier : blad);
        tlm::Printopdracht opdracht;
        // The printer has already been chosen above, so the dialog is not shown again for each
        // copy.
        opdracht.dialoog = false;
        opdracht.documentnaam = QStringLiteral("Zittingmonitor");
        const tlm::Printresultaat r = tlm::Print(doc, printer, *m_printer, opdracht);
        if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen().waarschuwing(r.fout);
        TeTekenenLijnen = MonitorLijnen;
        Teken();
    }
}

void frmMonitor::cmdPublish_Click() {
    // A failed start is reported; the monitor stays as it is.
    modStarters::StartNietWachten(m_st, modStarters::TLMpublish(m_st), QStringLiteral("TLMpublish.exe"));
}

void frmMonitor::cmdMOhelp_Click() {
    m_st.meldingen().bericht(
        QStringLiteral("- Door te RECHTS-klikken op een SPELnummer kunt u direct de SCOREKAART en de SPELVERDELING "
                       "raadplegen.\r\n- Door te RECHTS-klikken op een PAARnummer krijgt u een lijst met de "
                       "ZITTINGDEELNEMERS.\r\n- Door te klikken op een PAARnummer of SPELSERIE-LETTER ziet u direct "
                       "wie waar wat speelt.\r\n"),
        QStringLiteral("Functies in Monitor"));
}

void frmMonitor::cmdEinde_Click() { close(); }

void frmMonitor::closeEvent(QCloseEvent* e) {
    // Only the monitor's own windows close with it; the contract window stays open.
    for (const char* naam : {"frmPicSpel", "frmToonLijnParen", "frmScorekaart"})
        SluitMonitorVenster(QString::fromLatin1(naam));
    // The four timers stop here, so that no tick starts a refresh or touches the marks once the
    // window has been closed.
    TimerTijd.stop();
    TimerCycles.stop();
    TimerDeelCyclus.stop();
    TimerBlink.stop();
    e->accept();
}
