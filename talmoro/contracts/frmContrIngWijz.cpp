/*
 * Runs the window in which the contracts of a session are entered and corrected: a drawn grid of
 * the active line, a green button per row, and a composer panel that opens under the clicked row.
 * The working data is the shared m_st.CtrWTabel, read from the contracts file at loading and again
 * after a random fill. OK in the composer changes the table, writes the file and redraws grid and
 * overview; when the write fails the table is put back. A save from the composer or at closing
 * first checks that the table was read whole and that the session is still the active one. A
 * complete contract that is not stored is asked about before another row, another line or closing
 * the composer replaces it.
 */
#include "frmContrIngWijz.h"
#include "MonitorVensters.h"
#include "frmSpelVervalt.h"

#include "Contractenbestand.h"
#include "CtrWTekening.h"
#include "Getallen.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "TekenPaneel.h"
#include "Vensterdelen.h"
#include "dlgArbScore.h"
#include "modGenereerCtr.h"
#include "modLeesCtrTbvWijz.h"
#include "modOntbrCtr.h"
#include "modzzIndvHaalop.h"
#include "Schuifvlak.h"
#include "Sluitvraag.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>

namespace v = modLeesCtrTbvWijz;

namespace {

// Twips to screen pixels (96 per inch).
int tw(double x) { return qRound(x / 15.0); }

// Sizes of the window in twips: 14000 / 15 gives 933 pixels wide, 7640 / 15 gives 509 high.
constexpr int kBreedte = 14000;
constexpr int kMinHoogte = 7640;
// The middle column of the button panel: wide enough for "van Formulier-Scanner" on its
// second line (the panel has the room beside the grid).
constexpr int kMiddenKolom = 1965;

// Gives the '#rrggbb' form that style sheets accept; QColor(255, 255, 0) becomes '#ffff00'.
QString Kleur(const QColor& c) { return c.name(); }

}  // namespace

// The three drawing surfaces are made before Form_Load runs, because the panels built there take
// plain pointers to them.
frmContrIngWijz::frmContrIngWijz(talmoro::Staat& st, QWidget* ouder)
    : QWidget(ouder, Qt::Window),
      m_st(st),
      m_raster(std::make_unique<tlm::Opnamevlak>()),
      m_overzicht(std::make_unique<tlm::Opnamevlak>()),
      m_koppen(std::make_unique<tlm::Opnamevlak>()) {
    setObjectName(QStringLiteral("frmContrIngWijz"));
    // A replaceable function, so that the arbitral score can be answered without opening the
    // dialog. cH_Click takes an empty string as 'no score chosen'.
    KiesArbScore = [this](const QString& huidig) {
        dlgArbScore dlg(huidig, this);
        dlg.exec();
        return dlg.ArbScoreKeuze;
    };
    Form_Load();
}

// Defined here, where Opnamevlak is a complete type, as the unique_ptr members need that to delete
// what they own.
frmContrIngWijz::~frmContrIngWijz() = default;

// This reference holds only until the grid is next drawn: ToonCtrW and cmbIngW_Click replace the
// surface by a new one. The same goes for overzicht() and ToonOntvangenEnOntbrekend.
const tlm::Opnamevlak& frmContrIngWijz::raster() const { return *m_raster; }
const tlm::Opnamevlak& frmContrIngWijz::overzicht() const { return *m_overzicht; }

int frmContrIngWijz::ActieveLijn() const { return m_st.ActieveCtrLijn; }

// ------------------------------------------------------------------------------ loading

void frmContrIngWijz::Form_Load() {
    // File and title are remembered as they were at opening. m_st is shared and can move on to
    // another session while this window is open; EigenZitting compares against these copies.
    m_bestand = m_st.ContractenBestand;
    m_zitting = m_st.ZittingTitel;
    QString titel = QStringLiteral("Ingeven/wijzigen van contracten voor zitting: ") + m_st.ZittingTitel;
    if (m_st.BWSimportZitting == 1) {
        // Only the last part of the path is shown, split at either kind of slash: 'map\Demo.bws'
        // and 'map/Demo.bws' both give 'Demo.bws'. Without a path a single dot takes its place.
        const QString bws = m_st.BWSbestand.isEmpty() ? QStringLiteral(".")
                                                      : m_st.BWSbestand.section(QRegularExpression("[/\\\\]"), -1);
        titel = QStringLiteral("Ingeven/wijzigen van contracten voor zitting:  ") + m_st.ZittingTitel + u'(' + bws + u')';
    }
    setWindowTitle(titel);
    // The width is fixed because the parts beside the grid are placed for it; only the height can
    // change.
    setFixedWidth(tw(kBreedte));
    setMinimumHeight(tw(kMinHoogte));
    resize(tw(kBreedte), tw(kMinHoogte));

    // Heading strip and grid viewport.
    Ptop = new TekenPaneel(this);
    Ptop->setObjectName(QStringLiteral("Ptop"));
    Ptop->setGeometry(mm(0.25) / 4, 0, mm(CtrWTekening::RasterBreedte + 0.5), mm(CtrWTekening::KopHoogte));
    CtrWTekening::ToonKolomkoppen(*m_koppen);
    // The panel does not own the surface. The headings are drawn once and m_koppen is not replaced
    // afterwards, so this pointer needs no renewal, unlike those of P1 and P5.
    Ptop->opname = m_koppen.get();

    P0 = new QScrollArea(this);
    P0->setObjectName(QStringLiteral("P0"));
    P0->setFrameShape(QFrame::NoFrame);
    P0->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    P0->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    P0->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    // Made without a parent, because setWidget below hands it to the scroll area, which then owns
    // it.
    P1 = new TekenPaneel(nullptr);
    P1->setObjectName(QStringLiteral("P1"));
    P1->opname = m_raster.get();
    P1->setAutoFillBackground(true);
    // A provisional height; ToonLijnRegels sets the real one from the rows of the line shown.
    P1->resize(mm(CtrWTekening::RasterBreedte), mm(250));
    P0->setWidget(P1);
    P0->verticalScrollBar()->setSingleStep(mm(4.5));

    // The red frame marks the row being edited, the magenta Shape1 the rows of a pair that was
    // searched. Both are children of P1 and so scroll along with the grid.
    shpWijzer = new QFrame(P1);
    shpWijzer->setObjectName(QStringLiteral("shpWijzer"));
    shpWijzer->setStyleSheet(QStringLiteral("QFrame{border:2px solid red; background:transparent;}"));
    // Without this the frame, which lies over the row, would catch the clicks meant for the
    // buttons under it.
    shpWijzer->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpWijzer->hide();
    Shape1 = new QFrame(P1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("QFrame{border:4px solid magenta; border-radius:6px; background:transparent;}"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->hide();

    // Hints and the line choice.
    Label1 = new QLabel(QStringLiteral("<< Hint voor snel zoeken van een spel."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color:blue; font-weight:bold;"));
    Label1->setGeometry(tw(9600), tw(120), tw(4335), tw(300));
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setText(QStringLiteral("1. Kies de juiste lijn en klik op 'Zoek paren'.\r\n"
                                   "2. Kies NZ-OW nummer en u krijgt direct hun spellen te zien.\r\n"
                                   "3. Kies daarna met de groene knop het juiste spel."));
    // The hint lines wrap within the width beside the grid, above the line choice.
    Label6->setGeometry(tw(9600), tw(480), tw(kBreedte - 9600 - 60), tw(1320 - 480 - 30));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont klein = Label6->font();
    klein.setPointSizeF(8);
    Label6->setFont(klein);
    Label2 = new QLabel(QStringLiteral("Lijn:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setStyleSheet(QStringLiteral("font-size:13pt; font-weight:bold;"));
    Label2->setGeometry(tw(10200), tw(1370), tw(900), tw(400));
    cmbIngW = new QComboBox(this);
    cmbIngW->setObjectName(QStringLiteral("cmbIngW"));
    cmbDummy = new QComboBox(this);
    cmbDummy->setObjectName(QStringLiteral("cmbDummy"));
    for (QComboBox* c : {cmbIngW, cmbDummy}) {
        c->setGeometry(tw(11160), tw(1320), tw(855), tw(480));
        c->setStyleSheet(QStringLiteral("QComboBox{font: bold 14pt 'Arial'; background:#e0ffff;}"));
    }
    cmbDummy->raise();
    cmbIngW->hide();  // the user sees cmbDummy, which lies exactly over it
    VScroll3 = new QScrollBar(Qt::Vertical, this);
    VScroll3->setObjectName(QStringLiteral("VScroll3"));
    VScroll3->setGeometry(tw(9600), tw(1320), tw(255), tw(480));
    // The value itself has no meaning: VScroll3_Change only looks whether it went up or down.
    // Form_Load puts it at 100, in the middle, to leave room both ways.
    VScroll3->setRange(0, 200);
    VScroll3->setToolTip(QStringLiteral("Hoogte van het venster"));
    connect(VScroll3, &QScrollBar::valueChanged, this, &frmContrIngWijz::VScroll3_Change);
    connect(cmbDummy, &QComboBox::activated, this, [this](int i) {
        const QString letter = cmbDummy->itemText(i);
        // A whole contract in the composer is asked about before another line is shown;
        // "Annuleren" keeps this line chosen with the contract.
        const QString huidig(QChar(static_cast<char16_t>(64 + ActieveLijn())));
        if (letter != huidig && !MagWisselen(QStringLiteral("lijn ") + letter)) {
            // activated is sent only for a choice by the user, so putting the old letter back does
            // not call this handler again.
            cmbDummy->setCurrentIndex(cmbDummy->findText(huidig));
            return;
        }
        // Found by letter and not by index: the two boxes are filled from separate lists, so the
        // same index may stand for another line.
        cmbIngW->setCurrentIndex(cmbIngW->findText(letter));
        cmbIngW_Click(letter);
    });
    connect(cmbIngW, &QComboBox::activated, this, [this](int i) { cmbIngW_Click(cmbIngW->itemText(i)); });

    // Received contracts.
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Label4 = new QLabel(QStringLiteral("Ontvangen spelcontracten (groen)"), Frame4);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setStyleSheet(QStringLiteral("background:#c0c0c0; border:1px solid gray;"));
    P5a = new QScrollArea(Frame4);
    P5a->setObjectName(QStringLiteral("P5a"));
    P5a->verticalScrollBar()->setObjectName(QStringLiteral("VScroll2"));
    P5a->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll2"));
    P5 = new TekenPaneel(nullptr);
    P5->setObjectName(QStringLiteral("P5"));
    P5->setAutoFillBackground(true);
    P5->opname = m_overzicht.get();
    P5a->setWidget(P5);

    // Pair search.
    Check1 = new QCheckBox(QStringLiteral("Zoek paren"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setStyleSheet(QStringLiteral("QCheckBox{background:magenta; color:white; font-weight:bold;}"));
    // Stays hidden until Form_Load knows that this is a pairs session with lines to search.
    Check1->hide();
    Frame1 = new QGroupBox(QStringLiteral("Zoek:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox{background:#ffe0ff;}"));
    auto* lblNzOw = new QLabel(QStringLiteral("NZ - OW"), Frame1);
    lblNzOw->setGeometry(8, 18, 60, 18);
    cmbNZ = new QComboBox(Frame1);
    cmbNZ->setObjectName(QStringLiteral("cmbNZ"));
    cmbNZ->setGeometry(70, 16, 90, 22);
    cmdEnde = new QPushButton(QStringLiteral("Sluiten"), Frame1);
    cmdEnde->setObjectName(QStringLiteral("cmdEnde"));
    cmdEnde->setGeometry(165, 16, 60, 22);
    Frame1->resize(232, 46);
    Frame1->hide();
    // The check box serves as a button: the tick is taken off at once and the search frame opens.
    connect(Check1, &QCheckBox::clicked, this, [this] {
        Check1->setChecked(false);
        Frame1->show();
        Frame1->raise();
    });
    connect(cmdEnde, &QPushButton::clicked, Frame1, &QWidget::hide);
    connect(cmbNZ, &QComboBox::activated, this, [this](int i) { cmbNZ_Click(cmbNZ->itemText(i)); });

    // The panel has to exist before the file is read, because the outcome of the reading decides
    // which of its buttons are enabled.
    MaakKnoppenpaneel();

    // The lines of the file; a session without contracts gets its empty file first, built
    // for the seating as it is now: the file of an earlier opening may hold the records of
    // a seating that has changed since.
    if (m_st.ActieveCtrLijn == 0) m_st.ActieveCtrLijn = 1;
    // Three cases follow. A reading error is reported and the file is left alone; an empty file,
    // or one without a contract, is built anew and read again; any other file is used as it is.
    auto lijnen = modContrIngave::WelkeLijnenInCtrBestand(m_st);
    bool beschadigd = !lijnen.fout.isEmpty();
    if (beschadigd) {
        m_st.meldingen().waarschuwing(
            lijnen.fout + QStringLiteral("\n\nHet contractenbestand wordt niet gewijzigd. "
                                         "Herstel of verwijder het bestand en open dit venster opnieuw."));
    } else if (lijnen.leeg || !tlm::ContractenbestandHeeftContract(m_st.ContractenBestand)) {
        // When the empty file cannot be made, the lists stay empty and the warning about missing
        // lines is given further down.
        lijnen = modContrIngave::MaakLeegCtrBestand(m_st) ? modContrIngave::WelkeLijnenInCtrBestand(m_st)
                                                          : modContrIngave::LijnenInBestand{};
    }
    cmbIngW->addItems(lijnen.cmbIngW);
    cmbDummy->addItems(lijnen.cmbDummy);

    // Row buttons; element 0 is the template.
    cmdS.push_back(nullptr);
    if (!lijnen.cmbIngW.isEmpty()) {
        // Individual sessions: the players of every seat pair, for the grid.
        if (m_st.IndivSchema == 1) modAlgemeen::BouwIndivSchema(m_st);
        v::LeesContractenVoorIngave(m_st, lijnen.cmbIngW, m_st.CtrWTabel);
        // False when the file was not read whole. Saving then stays off, since writing the table
        // back would lose the records that were not read.
        m_opslaan = m_st.CtrWTabel.Volledig;
        const auto& K = CtrWTekening::KolomGrenzen();
        // One set of buttons serves every line, as many as the table has room for in a line;
        // ToonLijnRegels hides the surplus for a shorter line.
        for (int i = 1; i <= m_st.CtrWTabel.bovenRecord(); ++i) {
            auto* b = new QPushButton(QString::number(i), P1);
            b->setObjectName(QStringLiteral("cmdS_%1").arg(i));
            // The button starts 0.15 mm below the top of its row and is 0.3 mm lower than the row,
            // which leaves 0.15 mm free on both sides.
            b->setGeometry(mm(K[6] + 1), mm((i - 1) * CtrWTekening::RijHoogte + 0.15), mm(K[7] - K[6] - 1.8),
                           mm(CtrWTekening::RijHoogte - 0.3));
            b->setStyleSheet(QStringLiteral("QPushButton{background:#00c000; color:black; font: bold 7pt 'Arial';"
                                            " padding:0; border:1px solid #006000;}"
                                            "QPushButton:disabled{background:#a0a0a0;}"));
            b->setFocusPolicy(Qt::StrongFocus);
            connect(b, &QPushButton::clicked, this, [this, i] { cmdS_Click(i); });
            cmdS.push_back(b);
        }
        // The composer is made only when there are lines. That is why PP is tested for null before
        // it is used in ToonLijnRegels, cmdS_Click, CorrectieBezig and keyPressEvent.
        MaakPPknoppen();
        ToonOntvangenEnOntbrekend();
    } else if (!beschadigd) {
        m_st.meldingen().waarschuwing(QStringLiteral("Geen lijnen aanwezig in het contractenbestand!"));
    }

    // Either of the two codes is enough to hide the button. Ctrl+Shift and a click on the panel
    // turns it round again, see eventFilter.
    cmdGenereerCTR->setVisible(!m_st.OnderdrukCodes.contains(QLatin1String("GGVGIRZO")) &&
                               !m_st.OnderdrukCodes.contains(QLatin1String("ODFICCTR")));
    // Offered also where there is nothing to fill: a click then says why.
    cmdGenereerCTR->setEnabled(true);
    const bool indiv = m_st.IndivSchema == 1;
    if (!indiv && !lijnen.cmbIngW.isEmpty()) Check1->show();
    // The imports work on a grid that may be written back.
    for (QPushButton* k : {cmdCtrNaarBWS, cmdLogCtrImp, cmdImportSiteCtr, cmdImpBwsCtr})
        k->setEnabled(m_opslaan);
    // The scanner import asks for three things: a grid that may be written, a scanner that is
    // present, and a pairs session.
    cmdImportCTR->setEnabled(m_opslaan && m_st.ScannerAanwezig == 1 && !indiv);
    // The monitor watches pairs sessions.
    cmdMonitor->setEnabled(!indiv);
    // Comes after the loop above on purpose: for an individual session it takes back what was just
    // enabled.
    if (indiv) {
        cmdImpBwsCtr->setEnabled(false);
        cmdLogCtrImp->setEnabled(false);
    }

    // The first line with pairs.
    if (cmbDummy->count() > 0) {
        // Setting the index sends no activated signal, so the line has to be shown by the direct
        // call below.
        cmbDummy->setCurrentIndex(0);
        const QString letter = cmbDummy->itemText(0);
        cmbIngW->setCurrentIndex(cmbIngW->findText(letter));
        cmbIngW_Click(letter);
    }
    // Over the main window, at its left; the spin then gives the normal height, centred.
    if (const QWidget* hoofd = parentWidget() ? parentWidget()->window() : nullptr)
        move(hoofd->frameGeometry().left(), hoofd->frameGeometry().top());
    VScroll3->setValue(100);
    // Called by hand to lay out the controls even if no resize took place. The null pointer does
    // no harm because resizeEvent does not use its argument.
    resizeEvent(nullptr);
}

// The bar works as a pair of arrows. From 100 to 101 gives the normal height, from 100 to 99 the
// tall one. The old value is replaced only after the comparison, otherwise the direction would be
// lost.
void frmContrIngWijz::VScroll3_Change(int waarde) {
    PlaatsHoogte(waarde > m_hoogteWaarde);
    m_hoogteWaarde = waarde;
}

// On a screen area 1080 pixels high with a title bar of 31, the normal height of 509 comes at
// (1080 - 509 - 31) / 2 = 270 below the top. The tall height becomes 1080 - 53 = 1027, starting 1
// pixel below the top.
void frmContrIngWijz::PlaatsHoogte(bool normaal) {
    m_normaleHoogte = normaal;
    const QScreen* scherm = parentWidget() ? parentWidget()->screen() : screen();
    // Without a known screen a common small size is assumed, so that the sums below still work.
    const QRect beeld = scherm ? scherm->availableGeometry() : QRect(0, 0, 1366, 768);
    const int rand = frameGeometry().height() - height();  // the title bar, once shown
    if (normaal) {
        // Resizing goes before moving, because the centring uses the new height. The lower bound
        // of 0 keeps the title bar in sight when the window is taller than the screen.
        resize(width(), tw(kMinHoogte));
        move(x(), beeld.top() + std::max(0, (beeld.height() - height() - rand) / 2));
    } else {
        move(x(), beeld.top() + tw(20));
        resize(width(), std::max(tw(kMinHoogte), beeld.height() - tw(800)));
    }
}

void frmContrIngWijz::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Its frame is known now: the place of the spin's height is set once more.
    if (!m_getoond) PlaatsHoogte(m_normaleHoogte);
    // Only the first showing places the window; a later one leaves it where the user has put it.
    m_getoond = true;
}

void frmContrIngWijz::MaakKnoppenpaneel() {
    P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    P9->setAutoFillBackground(true);
    // The first parameter is a reference to the member pointer, so each call below both makes the
    // button and stores it in its member.
    const auto knop = [this](QPushButton*& k, const char* naam, const QString& tekst, const QString& tip,
                             int breedte) {
        k = new QPushButton(tekst, P9);
        k->setObjectName(QString::fromLatin1(naam));
        k->setToolTip(tip);
        k->resize(tw(breedte), tw(495));
        QFont f = k->font();
        f.setPointSizeF(7.5);
        k->setFont(f);
        // The narrow buttons of the panel show their captions over two lines.
        tlm::PasOpschriftAan(k);
    };
    knop(cmdCtrNaarBWS, "cmdCtrNaarBWS", QStringLiteral("TLM-Ctr naar NBB4 (BWS)..."),
         QStringLiteral("Kopieren alle TLM-contracten naar NBB-4 (BWS-bestand) "), 1215);
    knop(cmdSpelVervalt, "cmdSpelVervalt", QStringLiteral("Spel laten vervallen ..."), QString(), 1215);
    knop(cmdGenereerCTR, "cmdGenereerCTR", QStringLiteral("Vul willekeur contracten ..."), QString(), 1215);
    knop(cmdLogCtrImp, "cmdLogCtrImp", QStringLiteral("Importeer  contracten  uit Logboek ..."), QString(), kMiddenKolom);
    knop(cmdImportSiteCtr, "cmdImportSiteCtr", QStringLiteral("Importeer contracten van Internet"), QString(), kMiddenKolom);
    knop(cmdImportCTR, "cmdImportCTR", QStringLiteral("Importeer contracten van Formulier-Scanner"), QString(), kMiddenKolom);
    knop(cmdMonitor, "cmdMonitor", QStringLiteral("Monitor"),
         QStringLiteral("Monitoren en importeren van contracten uit div bronnen."), 975);
    knop(cmdImpBwsCtr, "cmdImpBwsCtr", QStringLiteral("Importeer uit BWS"),
         QStringLiteral("Lezen van de contracten uit een BWS-bestand."), 975);
    knop(cmdEinde, "cmdEinde", QStringLiteral("Einde"), QString(), 975);
    connect(cmdEinde, &QPushButton::clicked, this, &frmContrIngWijz::cmdEinde_Click);
    connect(cmdMonitor, &QPushButton::clicked, this, [this] { ToonMonitorUitgebreid(m_st, this, this); });
    // Work of other windows that is not yet part of this program.
    connect(cmdGenereerCTR, &QPushButton::clicked, this, &frmContrIngWijz::cmdGenereerCTR_Click);
    MaakImportKoppelingen();
    // Lets eventFilter see the mouse presses on the panel's own surface.
    P9->installEventFilter(this);
    connect(cmdSpelVervalt, &QPushButton::clicked, this, [this] { frmSpelVervalt::OpenVoor(m_st, *this); });
    // These stay off until Form_Load has seen whether the grid may be written back. Without any
    // lines in the file that remains so for the imports.
    for (QPushButton* k : {cmdCtrNaarBWS, cmdLogCtrImp, cmdImportSiteCtr,
                           cmdImportCTR, cmdMonitor, cmdImpBwsCtr})
        k->setEnabled(false);
}

// Runs on every resize and sets the visibility of the import and export buttons afresh.
// cmdGenereerCTR is moved but not shown or hidden here, so that the switch by Ctrl+Shift and a
// click survives a resize.
void frmContrIngWijz::PlaatsP9() {
    const QString& codes = m_st.OnderdrukCodes;
    cmdCtrNaarBWS->setVisible(!codes.contains(QLatin1String("ODNBB4ZD")));
    cmdLogCtrImp->setVisible(!codes.contains(QLatin1String("ODLOGB")));
    cmdImportSiteCtr->setVisible(!codes.contains(QLatin1String("ODSCOREVIA")));
    // Reading from BWS is offered when at least one of the two flags is 1.
    cmdImpBwsCtr->setVisible(m_st.BWSok1 == 1 || m_st.BWSok2 == 1);
    cmdImportCTR->setVisible(!codes.contains(QLatin1String("ODFORMSC")));

    const int w = P9->width(), h = P9->height();
    // Measured from the right edge inwards. With a panel of 300 pixels: right column 300 - 5 - 65
    // = 230, middle 230 - 3 - 131 = 96, left 96 - 3 - 81 = 12. On a narrower panel the left column
    // stops at 0.
    const int rechts = w - tw(80) - tw(975);
    const int rijH = tw(495), tussen = tw(50);
    const int midden = rechts - tussen - tw(kMiddenKolom);
    // The left column keeps to the panel's edge (its buttons are narrower than the column).
    const int links = std::max(0, midden - tussen - tw(1215));
    // Each inner array is one column from top to bottom. The places are fixed, so a hidden button
    // leaves its place open and the others do not shift.
    const std::array<std::array<QPushButton*, 3>, 3> kolommen{{{cmdCtrNaarBWS, cmdSpelVervalt, cmdGenereerCTR},
                                                               {cmdLogCtrImp, cmdImportSiteCtr, cmdImportCTR},
                                                               {cmdMonitor, cmdImpBwsCtr, cmdEinde}}};
    const int xs[3] = {links, midden, rechts};
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 3; ++r) {
            // Counted up from the bottom: row 2 stands at h - 5 - 33 = h - 38, and row 0 two steps
            // of 36 pixels higher, at h - 110.
            const int top = h - tw(80) - rijH - (2 - r) * (rijH + tussen);
            kolommen[static_cast<size_t>(k)][static_cast<size_t>(r)]->move(xs[k], top);
        }
}

void frmContrIngWijz::resizeEvent(QResizeEvent*) {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    // The parts are placed in order of dependence: the grid gives the left edge of the button
    // panel, and the panel's top gives the room left for the received contracts.
    const int kop = mm(CtrWTekening::KopHoogte);
    const int p0b = mm(CtrWTekening::RasterBreedte + 1) + P0->verticalScrollBar()->sizeHint().width();
    P0->setGeometry(0, kop, p0b, vlak->height() - kop);
    const int p9h = mm(30);
    const int p9l = p0b + mm(5);
    P9->setGeometry(p9l, vlak->height() - p9h, vlak->width() - p9l, p9h);
    PlaatsP9();
    // The received contracts between the line choice and the button panel.
    const int f4t = mm(35);
    // The height does not fall below 20 mm, however low the window is.
    Frame4->setGeometry(p9l - mm(2), f4t, vlak->width() - p9l - mm(1), std::max(mm(20), P9->y() - f4t - mm(5)));
    Label4->setGeometry(0, 0, Frame4->width(), tw(500));
    P5a->setGeometry(0, tw(500) - 1, Frame4->width(), Frame4->height() - tw(500) + 1);
    Check1->move(p0b - Check1->sizeHint().width() - mm(4), 0);
    Check1->resize(Check1->sizeHint());
    Check1->raise();
    Frame1->move(P0->x() + P0->width() - Frame1->width() - mm(8), kop + mm(2));
}

// ------------------------------------------------------------------------------ lines and grid

void frmContrIngWijz::cmbIngW_Click(const QString& letter) {
    if (letter.isEmpty()) return;
    m_st.ActieveCtrLijn = letter.at(0).unicode() - 64;
    P0->verticalScrollBar()->setValue(0);  // another line starts at its first row
    // A zero in this column of the line table means there is nothing to show: the row buttons are
    // hidden and the grid is left blank.
    if (tlm::Val(m_st.LijnTabel.waarde(ActieveLijn(), 3)) != 0) {
        // The open composer belongs to a row of the line shown before.
        if (PP) PP->hide();
        ToonLijnRegels();
        VulParenlijst();
    } else {
        for (size_t i = 1; i < cmdS.size(); ++i) cmdS[i]->hide();
        // The assignment destroys the former surface at once, so the pointer in P1 has to be
        // renewed before the panel paints again.
        m_raster = std::make_unique<tlm::Opnamevlak>();
    P1->opname = m_raster.get();
        P1->update();
    }
}

void frmContrIngWijz::ToonLijnRegels() {
    // Limited to what the table holds, since there are only that many row buttons and records to
    // show.
    AantalRijen = std::min(modContrIngave::AantalRijen(m_st, ActieveLijn()), m_st.CtrWTabel.bovenRecord());
    // The sheet is made higher than its rows by the height of the composer, so that under the last
    // row too the panel can be scrolled into view. Without a composer a fixed 73.6 mm is taken.
    const double ppHoogte = PP ? PP->height() / kPxPerMm : 73.6;
    P1->resize(mm(CtrWTekening::RasterBreedte), mm((AantalRijen + 1) * CtrWTekening::RijHoogte + ppHoogte + 5));
    for (size_t i = 1; i < cmdS.size(); ++i) {
        const bool zichtbaar = static_cast<int>(i) <= AantalRijen;
        cmdS[i]->setVisible(zichtbaar);
        // The buttons are shared by the lines, so what ToonCtrW did to them for the previous line
        // (disabled, number wiped) is first undone. ToonCtrW then has to come last, to mark the
        // rows of this line.
        cmdS[i]->setEnabled(true);
        cmdS[i]->setText(QString::number(i));
    }
    ToonCtrW();
}

void frmContrIngWijz::ToonCtrW() {
    m_raster = std::make_unique<tlm::Opnamevlak>();
    P1->opname = m_raster.get();
    // The result tells per row, counted from 1, whether nothing can be entered there. The button
    // of such a row is disabled and loses its number; cmdS_Click and cmdOK_Click recognise the row
    // by that empty caption.
    m_stil = CtrWTekening::ToonCtrW(m_st, m_st.CtrWTabel, ActieveLijn(), AantalRijen, *m_raster);
    for (size_t i = 1; i < cmdS.size() && i < m_stil.size(); ++i) {
        if (!m_stil[i]) continue;
        cmdS[i]->setEnabled(false);
        cmdS[i]->setText(QString());
    }
    P1->update();
}

void frmContrIngWijz::VulParenlijst() {
    cmbNZ->clear();
    cmbNZ->addItems(modContrIngave::VulParenlijst(m_st.CtrWTabel, ActieveLijn()));
    // Shows the first pair without searching for it, as setting the index sends no activated
    // signal.
    if (cmbNZ->count() > 0) cmbNZ->setCurrentIndex(0);
}

void frmContrIngWijz::cmbNZ_Click(const QString& item) {
    const int r = modContrIngave::ZoekPaarRij(m_st.CtrWTabel, ActieveLijn(), item);
    Frame1->hide();
    // Row 0 means that the pair was not found; the frame and the scroll position stay as they
    // were.
    if (r == 0) return;
    // The number of rows that belong together. With row 5 found and 4 here, the frame starts after
    // 4 rows and covers rows 5 to 8.
    const double b = tlm::Val(m_st.LijnTabel.waarde(ActieveLijn(), 6));
    Shape1->setGeometry(mm(1.5), mm((r - 1) * CtrWTekening::RijHoogte), P1->width() - mm(3),
                        mm(b * CtrWTekening::RijHoogte + 0.3));
    Shape1->show();
    Shape1->raise();
    QScrollBar* sb = P0->verticalScrollBar();
    // Leaves 2 mm of the row above in view. For row 1 that would give a negative place, hence the
    // separate 0.
    sb->setValue(r == 1 ? 0 : std::min(sb->maximum(), mm((r - 1) * CtrWTekening::RijHoogte - 2)));
}

void frmContrIngWijz::ToonOntvangenEnOntbrekend() {
    // Starts from a blank surface, so that nothing of the former overview shines through; P5 gets
    // the new pointer right away because the old surface is gone.
    m_overzicht = std::make_unique<tlm::Opnamevlak>();
    P5->opname = m_overzicht.get();
    if (cmbIngW->count() == 0) return;
    QStringList lijnen;
    for (int i = 0; i < cmbDummy->count(); ++i) lijnen << cmbDummy->itemText(i);
    // Two passes over one surface: the first sets it up and returns the measures, the second fills
    // in the contracts by those measures. The panel is sized last, from the same measures.
    const auto maten = modOntbrCtr::ToonOntbrekendeContracten(m_st, lijnen, *m_overzicht);
    modOntbrCtr::ZoekOntbrekendeContracten(m_st, m_st.CtrWTabel, maten, *m_overzicht);
    P5->resize(mm(maten.breedte), mm(maten.hoogte));
    P5->update();
}

// ------------------------------------------------------------------------------ a row

void frmContrIngWijz::cmdS_Click(int i) {
    // Turns away element 0, which is a null pointer, and numbers beyond the last button, before
    // the caption is read. An empty caption marks a row in which nothing can be entered.
    if (i < 1 || i >= static_cast<int>(cmdS.size()) || cmdS[static_cast<size_t>(i)]->text().isEmpty() || !PP) return;
    // A whole contract in the composer is asked about before another row takes its place.
    if (i != ActieveCtrRegel && !MagWisselen(SpelTekst(i))) return;
    Shape1->hide();
    const auto& K = CtrWTekening::KolomGrenzen();
    const double H = CtrWTekening::RijHoogte;
    // The panel opens just below its row, so that the row stays readable: for row 3 the red frame
    // starts at 2 row heights and the panel at 3 row heights plus 0.4 mm.
    PP->move(mm(K[7] - 1), mm(i * H + 0.4));
    shpWijzer->setGeometry(mm(1.5), mm((i - 1) * H), P1->width() - mm(3), mm(H + 0.3));
    shpWijzer->show();
    shpWijzer->raise();
    PP->show();
    PP->raise();
    // Set only now: MagWisselen above may still store the former contract, and does so under the
    // former row number.
    ActieveCtrRegel = i;
    // A failed save concerned the former row and must not lead to a question about this one at
    // closing.
    m_opslagMislukt = false;
    const int l = ActieveLijn();
    const auto& t = m_st.CtrWTabel;
    if (!t.waarde(l, i, v::kVeldLijn).isEmpty()) {
        QString a(QChar(static_cast<char16_t>(64 + l))), b = a;
        // In a combined line the two pairs can come from different lines. With 'AB' in the
        // combination table the heading puts A before the north-south number and B before the
        // east-west number; with fewer than two letters both keep the line's own letter.
        if (m_st.LijnTabel.waarde(l, 7) == u"1") {
            const QString ct = m_st.CombiTafelLijnen.value(l);
            if (ct.size() >= 2) {
                a = ct.at(0);
                b = ct.at(1);
            }
        }
        // A line drawn in yellow would be unreadable on white, so it gets a blue background.
        const QColor kleur = CtrWTekening::LijnKleur(l);
        lblActReg->setStyleSheet(QStringLiteral("QLabel{color:%1; background:%2; font: bold 12pt 'Arial';}")
                                     .arg(Kleur(kleur), kleur == QColor(255, 255, 0) ? QStringLiteral("blue")
                                                                                     : QStringLiteral("white")));
        lblActReg->setText(u' ' + a + t.waarde(l, i, v::kVeldNZ) + QStringLiteral(" - ") + b +
                           t.waarde(l, i, v::kVeldOW) + QStringLiteral("   Spel:") + t.waarde(l, i, v::kVeldSpel) + u' ');
        lblActReg->adjustSize();
    }
    WisPPvakjes();
    // Relies on the six fields lying next to each other in the table in the order of the boxes:
    // leader, height, colour, double, result, card led. BewaarPP and CorrectieBezig count on the
    // same order.
    for (int k = 1; k <= 6; ++k) lblC[static_cast<size_t>(k)]->setText(t.waarde(l, i, v::kVeldLeider + k - 1));
    chkContrazit->setChecked(t.waarde(l, i, v::kVeldExtra).toUpper() == u"CONTRAZIT");
    P0->ensureWidgetVisible(PP, 0, 0);
}

QString frmContrIngWijz::SpelTekst(int regel) const {
    const auto& t = m_st.CtrWTabel;
    const int l = ActieveLijn();
    // The values are given in one call, so a percent sign inside a value is not taken for a place
    // to fill.
    return QStringLiteral("spel %1 (tafel %2, ronde %3, lijn %4)")
        .arg(t.waarde(l, regel, v::kVeldSpel), t.waarde(l, regel, v::kVeldTafel), t.waarde(l, regel, v::kVeldRonde),
             QString(QChar(static_cast<char16_t>(64 + l))));
}

// Gives the contract for use in questions, without the boxes that are empty or hold only the dot.
// N, 4, Sch and three dots become 'N 4 Sch'.
QString frmContrIngWijz::ComposerTekst() const {
    QStringList delen;
    for (int k = 1; k <= 6; ++k) {
        const QString t = lblC[static_cast<size_t>(k)]->text().trimmed();
        if (!t.isEmpty() && t != u".") delen << t;
    }
    return delen.join(u' ');
}

// True means that the composer may be given another row. A contract that is unchanged or still
// incomplete is let go without a question.
bool frmContrIngWijz::MagWisselen(const QString& naar) {
    if (!CorrectieBezig() || !ContractCompleet()) return true;
    const QString huidig = SpelTekst(ActieveCtrRegel);
    const tlm::Antwoord a = tlm::VraagOpslaanVoorWisselen(
        m_st.meldingen(),
        QStringLiteral("Het contract %1 voor %2 is nog niet opgeslagen.").arg(ComposerTekst(), huidig), huidig, naar);
    // 'Nee' gives up the contract and goes on. 'Ja' goes on only when the save succeeded; with any
    // other answer, or after a failed save, the user stays on this row.
    if (a == tlm::Antwoord::Nee) return true;
    return a == tlm::Antwoord::Ja && BewaarPP();
}

// When BewaarPP returns false, because of a refusal, a cancelled question or a failed write, the
// panel stays open with its contents.
void frmContrIngWijz::cmdOK_Click() {
    if (!BewaarPP()) return;
    PP->hide();
    // PAS, NG and ARBS hide the other choices; the next contract needs them again.
    ToonPPkeuzes(1);
    const int volgende = ActieveCtrRegel + 1;
    // Looks one row ahead and no further: when that row is hidden or has no number, the panel
    // stays closed and the focus goes back to the row just stored.
    if (chkAutomVolgende->isChecked() && volgende <= AantalRijen && volgende < static_cast<int>(cmdS.size()) &&
        !cmdS[static_cast<size_t>(volgende)]->isHidden() && !cmdS[static_cast<size_t>(volgende)]->text().isEmpty()) {
        cmdS[static_cast<size_t>(volgende)]->setFocus();
        cmdS_Click(volgende);
    } else if (ActieveCtrRegel < static_cast<int>(cmdS.size())) {
        cmdS[static_cast<size_t>(ActieveCtrRegel)]->setFocus();
    }
    // ToonPPkeuzes(1) also showed the twenty results. They belong to a height that has yet to be
    // chosen, so they go away again.
    VerbergResultaatKnoppen();
}

// Stores the boxes in the table and then in the file, and returns true only when both succeeded.
// Callers may let go of the contract only after true.
bool frmContrIngWijz::BewaarPP() {
    modContrIngave::PPvakjes b;
    for (int k = 1; k <= 6; ++k) {
        QLabel* lbl = lblC[static_cast<size_t>(k)];
        // The dot is only a sign on screen for an empty box and must not end up in the table.
        if (lbl->text() == u".") lbl->setText(QString());
        b[static_cast<size_t>(k - 1)] = lbl->text();
    }
    bool leeg = true;
    for (const QString& s : b) leeg = leeg && s.isEmpty();
    if (leeg) {
        const auto& t = m_st.CtrWTabel;
        const int l = ActieveLijn();
        // Six empty boxes mean that the contract of this row is wiped, which is done only after
        // OK; 'Annuleren' leaves table and file as they were.
        if (!m_st.meldingen().vraagVerwijderen(
                QStringLiteral("De belangrijke vakjes zijn leeg!\r\n"
                               "Wilt u de contractgegevens van dit spel (spel %1, tafel %2, ronde %3 van lijn %4) "
                               "verwijderen cq leeglaten?\r\n")
                    .arg(t.waarde(l, ActieveCtrRegel, v::kVeldSpel), t.waarde(l, ActieveCtrRegel, v::kVeldTafel),
                         t.waarde(l, ActieveCtrRegel, v::kVeldRonde), QString(QChar(static_cast<char16_t>(64 + l)))),
                QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren)) {
            VerbergResultaatKnoppen();
            return false;
        }
    }
    // A full copy, taken before BewaarContract changes the table. BewaarOfHerstel needs it to go
    // back when the file cannot be written.
    const auto voor = m_st.CtrWTabel;
    if (!modContrIngave::BewaarContract(m_st, m_st.CtrWTabel, ActieveLijn(), ActieveCtrRegel, b,
                                        chkContrazit->isChecked(), leeg))
        return false;
    // The boxes take over b as it is after the call, so that the panel shows what went into the
    // table.
    for (int k = 1; k <= 6; ++k) lblC[static_cast<size_t>(k)]->setText(b[static_cast<size_t>(k - 1)]);
    // A save that fails is reported; the grid shows the file as it is, and the panel stays open
    // with what was typed, to be saved once the cause is gone.
    if (!BewaarOfHerstel(voor)) return false;
    ToonCtrW();
    ToonOntvangenEnOntbrekend();
    return true;
}

// Compares the boxes and the Contrazit tick with the record in the table, so there is no separate
// flag to keep up to date. A dot counts as empty: a dot against an empty field is no change. With
// the panel closed nothing is in progress.
bool frmContrIngWijz::CorrectieBezig() const {
    if (!PP || !PP->isVisible() || ActieveCtrRegel < 1) return false;
    const int l = ActieveLijn();
    const auto& t = m_st.CtrWTabel;
    for (int k = 1; k <= 6; ++k) {
        QString tekst = lblC[static_cast<size_t>(k)]->text();
        if (tekst == u".") tekst.clear();
        if (tekst != t.waarde(l, ActieveCtrRegel, v::kVeldLeider + k - 1)) return true;
    }
    return chkContrazit->isChecked() != (t.waarde(l, ActieveCtrRegel, v::kVeldExtra).toUpper() == u"CONTRAZIT");
}

bool frmContrIngWijz::EigenZitting() {
    // The paths are tidied before they are compared, so that 'a//b' and 'a/b' count as the same
    // file.
    if (QDir::cleanPath(m_st.ContractenBestand) == QDir::cleanPath(m_bestand)) return true;
    // The warning comes once per window; later attempts get false without a message.
    if (!m_andereZittingGemeld) {
        m_andereZittingGemeld = true;
        m_st.meldingen().waarschuwing(
            QStringLiteral("Dit contractenvenster hoort bij zitting '") + m_zitting +
            QStringLiteral("', maar de actieve zitting is nu '") + m_st.ZittingTitel +
            QStringLiteral("'.\n\nDe contracten van dit venster worden niet in die zitting geschreven. Sluit het venster "
                           "en open het opnieuw bij stap 6."));
    }
    return false;
}

// False covers three cases: the table was not read whole, another session is active, or the write
// itself failed. BewaarOfHerstel treats them alike.
bool frmContrIngWijz::CtrW_naarBestand() {
    if (!m_opslaan) return false;
    if (!EigenZitting()) return false;
    return v::SchrijfContractenUitIngave(m_st, m_st.CtrWTabel);
}

bool frmContrIngWijz::BewaarOfHerstel(const modLeesCtrTbvWijz::CtrWTabelT& voor) {
    m_opslagMislukt = !CtrW_naarBestand();
    if (!m_opslagMislukt) return true;
    // The table has to go on matching the file, otherwise the grid would show a contract that is
    // stored nowhere. The boxes of the composer are left alone, so the typed contract is still
    // there for another OK.
    m_st.CtrWTabel = voor;
    ToonCtrW();
    ToonOntvangenEnOntbrekend();
    return false;
}

void frmContrIngWijz::cmdEinde_Click() { close(); }

// Returns whether the window may close: true when nothing is lost, otherwise the user's answer.
bool frmContrIngWijz::BewaarBijSluiten() {
    if (!m_opslaan) return true;  // a grid that was not read whole is never written
    if (!EigenZitting()) return true;  // another session's file is not this window's to write
    // Every saved contract is in the file already: only what a failed save left is written.
    QString fout;
    if (v::SchrijfContractenUitIngave(m_st, m_st.CtrWTabel, &fout, true)) {
        // The contract typed in the composer whose save failed is in no file.
        if (!m_opslagMislukt || !CorrectieBezig()) return true;
        // BewaarOfHerstel had put the table back, so this write can succeed while the typed
        // contract still exists only in the boxes. That is why it is asked about separately.
        return m_st.meldingen().vraagVerwijderen(
            QStringLiteral("Het contract in het invoervak is niet opgeslagen: het contractenbestand kon niet worden "
                           "geschreven.\n\nAls u het venster nu sluit, gaat het verloren.\n\nWilt u het venster toch sluiten?"));
    }
    // The contracts stay in the window, to be saved once the cause is gone; or the user
    // lets them go.
    return m_st.meldingen().vraagVerwijderen(
        fout + QStringLiteral("\n\nDe contracten in dit venster zijn niet bewaard. Als u het venster nu sluit, gaan ze "
                              "verloren.\n\nWilt u het venster toch sluiten?"));
}

void frmContrIngWijz::closeEvent(QCloseEvent* e) {
    // The flag makes a repeated close event pass without a second write or question. When closing
    // is refused it stays false, so the next attempt asks again.
    if (!m_gesloten) {
        if (!BewaarBijSluiten()) {
            e->ignore();
            return;
        }
        m_gesloten = true;
        SluitMonitorVenster(QStringLiteral("frmMonitor"));
    }
    e->accept();
}

// ------------------------------------------------------------------------------ composer

void frmContrIngWijz::MaakPPknoppen() {
    // Left edges of the composer's columns in millimetres. Numbers 1 to 6 go with boxes 1 to 6,
    // element 0 is not used as a column, and 92 is the right end of the last one.
    const double x[8] = {0, 0, 13, 26, 39, 47, 62, 92};
    const double h = CtrWTekening::RijHoogte, t0 = CtrWTekening::PPKnoppenTop;
    PP = new QFrame(P1);
    PP->setObjectName(QStringLiteral("PP"));
    const double breedte = x[7] + 1.7, hoogte = 14 * h + t0 + 0.6 + 1.0;
    PP->resize(mm(breedte), mm(hoogte));
    PP->setStyleSheet(QStringLiteral("QFrame#PP{background:rgb(160,160,160); border:1px solid black;}"));
    PP->installEventFilter(this);

    auto* band = new QLabel(PP);
    band->setGeometry(0, 0, mm(breedte), mm(5));
    band->setStyleSheet(QStringLiteral("background:rgb(240,240,240); border:1px solid black;"));
    lblPPrubrieken = new QLabel(PP);
    lblPPrubrieken->setObjectName(QStringLiteral("lblPPrubrieken"));
    lblPPrubrieken->setGeometry(0, mm(t0 - 4), mm(93.4), mm(4));
    lblPPrubrieken->setStyleSheet(QStringLiteral("color:white; font: italic 9pt 'Arial'; background:transparent;"));
    auto* regel = new QFrame(PP);
    regel->setGeometry(0, mm(t0 - 0.3), mm(x[7]), 1);
    regel->setStyleSheet(QStringLiteral("background:rgb(200,200,200);"));

    // Makes one choice button; all are as high as a grid row, so that a row number is enough to
    // place them.
    const auto maak = [this](const QString& tekst, double links, double top, double br, const QString& kleur,
                             double punten, bool vet) {
        auto* k = new QPushButton(tekst, PP);
        k->setGeometry(mm(links), mm(top), mm(br), mm(CtrWTekening::RijHoogte - 0.2));
        k->setStyleSheet(QStringLiteral("QPushButton{background:%1; font:%2 %3pt 'Arial'; padding:0;"
                                        " border:1px solid #606060;}")
                             .arg(kleur, vet ? QStringLiteral("bold") : QString())
                             .arg(punten));
        // Keeps the keyboard focus where it was when a choice is clicked.
        k->setFocusPolicy(Qt::NoFocus);
        return k;
    };
    const QString geel = QStringLiteral("rgb(255,255,192)"), cyaan = QStringLiteral("rgb(192,255,255)"),
                  puur = QStringLiteral("rgb(0,255,255)");
    const QStringList leiders{"Noord", "Oost", "Zuid", "West"};
    // The number k is both the place in the column and the value passed to cRi_Click, whose
    // letters must follow this same order. The heights, colours and doubles below work the same
    // way.
    for (int k = 1; k <= 4; ++k) {
        cRi[k] = maak(leiders[k - 1], x[1] + 0.8, t0 + (k - 1) * h + 0.15, 11.5, geel, 9, false);
        cRi[k]->setObjectName(QStringLiteral("cRi_%1").arg(k));
        connect(cRi[k], &QPushButton::clicked, this, [this, k] { cRi_Click(k); });
    }
    const QStringList niveaus{"1", "2", "3", "4", "5", "6", "7", "PAS", "NG", "ARBS"};
    for (int k = 1; k <= 10; ++k) {
        // PAS, NG and ARBS stand 1 mm lower and in another colour because they replace a whole
        // contract. ToonPPkeuzes leaves these three visible.
        const bool bijz = k >= 8;
        cH[k] = maak(niveaus[k - 1], x[2] + 0.8, t0 + (k - 1) * h + 0.15 + (bijz ? 1 : 0), 11.5, bijz ? puur : cyaan, 9,
                     bijz);
        cH[k]->setObjectName(QStringLiteral("cH_%1").arg(k));
        connect(cH[k], &QPushButton::clicked, this, [this, k] { cH_Click(k); });
    }
    const QStringList kleuren{"Sans", QString(QChar(0x2660)), QString(QChar(0x2665)), QString(QChar(0x2666)),
                              QString(QChar(0x2663))};
    for (int k = 1; k <= 5; ++k) {
        cK[k] = maak(kleuren[k - 1], x[3] + 0.8, t0 + (k - 1) * h + 0.15, 11.5, geel, k == 1 ? 9 : 11, false);
        if (k == 3 || k == 4) cK[k]->setStyleSheet(cK[k]->styleSheet() + QStringLiteral("QPushButton{color:red;}"));
        cK[k]->setObjectName(QStringLiteral("cK_%1").arg(k));
        connect(cK[k], &QPushButton::clicked, this, [this, k] { cK_Click(k); });
    }
    const QStringList dbl{"-", "x", "xx"};
    for (int k = 1; k <= 3; ++k) {
        cD[k] = maak(dbl[k - 1], x[4] + 0.8, t0 + (k - 1) * h + 0.15, 7, cyaan, 9, false);
        cD[k]->setObjectName(QStringLiteral("cD_%1").arg(k));
        connect(cD[k], &QPushButton::clicked, this, [this, k] { cD_Click(k); });
    }
    const QStringList res = modContrIngave::AlleResultaten();
    // Counts on AlleResultaten giving at least twenty texts. The first seven form the left column,
    // the others the right one: k = 7 is row 7 at the left, k = 8 row 1 at the right, k = 20 row
    // 13.
    for (int k = 1; k <= 20; ++k) {
        const bool eerste = k <= 7;
        const int rij = eerste ? k : k - 7;
        cRes[k] = maak(res[k - 1], eerste ? x[5] + 0.8 : x[5] + 6.5 + 0.6, t0 + (rij - 1) * h + 0.15, 6.5, geel,
                       k >= 17 ? 8 : 9, false);
        cRes[k]->setObjectName(QStringLiteral("cRes_%1").arg(k));
        connect(cRes[k], &QPushButton::clicked, this, [this, k] { cRes_Click(k); });
    }
    const QString kleurLetters = QStringLiteral("KRHS");
    const QStringList rangen{"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"};
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) {
            // Numbers the cards through per suit: s = 0, r = 0 gives 1 with caption 'K2', and s =
            // 3, r = 12 gives 52 with caption 'SA'.
            const int k = 13 * s + r + 1;
            cU1[k] = maak(kleurLetters.at(s) + rangen[r], x[6] + 0.5 + 7.5 * s, t0 + r * h + 0.15, 7.5, cyaan, 7, false);
            cU1[k]->setObjectName(QStringLiteral("cU1_%1").arg(k));
            cU1[k]->hide();
            connect(cU1[k], &QPushButton::clicked, this, [this, k] { cU1_Click(k); });
        }

    lblPPhint = new QLabel(QStringLiteral("Kies het volledige contract dmv klikken"), PP);
    lblPPhint->setObjectName(QStringLiteral("lblPPhint"));
    lblPPhint->setStyleSheet(QStringLiteral("color:blue; font: italic 8pt 'Arial Narrow'; background:transparent;"));
    lblPPhint->setGeometry(mm(1), mm(hoogte - 5), mm(60), mm(4.5));

    cmdOK = new QPushButton(QStringLiteral("OK"), PP);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(mm(breedte - 13 - 0.3), mm(0.15), mm(13), mm(8.7));
    cmdOK->setStyleSheet(QStringLiteral("QPushButton{background:rgb(0,255,0); font: bold 12pt 'Arial';}"));
    connect(cmdOK, &QPushButton::clicked, this, &frmContrIngWijz::cmdOK_Click);

    // Each width is the distance to the next column, for example 62 - 47 = 15 for the result. The
    // last box takes only 10 of its 30 mm, which leaves the corner free for the OK button.
    const double bw[7] = {0, 13, 13, 13, 8, 15, 10};
    const QString boxKleur[7] = {QString(), geel, cyaan, geel, cyaan, geel, cyaan};
    for (int k = 1; k <= 6; ++k) {
        lblC[k] = new QLabel(QStringLiteral("."), PP);
        lblC[k]->setObjectName(QStringLiteral("lblC_%1").arg(k));
        lblC[k]->setAlignment(Qt::AlignCenter);
        lblC[k]->setGeometry(mm(x[k]), mm(0.5), mm(bw[k]), mm(4.5));
        lblC[k]->setStyleSheet(QStringLiteral("QLabel{background:%1; color:blue; font: bold 11pt 'Arial';}").arg(boxKleur[k]));
    }

    cmdAnnuPP = new QPushButton(QStringLiteral("Sluiten"), PP);
    cmdAnnuPP->setObjectName(QStringLiteral("cmdAnnuPP"));
    cmdAnnuPP->setGeometry(mm(breedte - 13 - 1), mm(hoogte - 4.5 - 0.8), mm(13), mm(4.5));
    connect(cmdAnnuPP, &QPushButton::clicked, this, &frmContrIngWijz::cmdAnnuPP_Click);
    cmdClearPP = new QPushButton(QStringLiteral("Wissen"), PP);
    cmdClearPP->setObjectName(QStringLiteral("cmdClearPP"));
    cmdClearPP->setGeometry(cmdAnnuPP->x() - mm(4) - mm(13), cmdAnnuPP->y(), mm(13), mm(4.5));
    connect(cmdClearPP, &QPushButton::clicked, this, &frmContrIngWijz::cmdClearPP_Click);
    for (QPushButton* k : {cmdAnnuPP, cmdClearPP}) k->setStyleSheet(QStringLiteral("QPushButton{font: 8pt 'Arial'; padding:0;}"));

    // Under the colour column, left of the long result column: the box wraps its caption
    // over two lines, or three where the letters are wider.
    chkAutomVolgende = new QCheckBox(QStringLiteral("Automatisch volgende\nregel na OK"), PP);
    chkAutomVolgende->setObjectName(QStringLiteral("chkAutomVolgende"));
    chkAutomVolgende->setStyleSheet(QStringLiteral("QCheckBox{background:rgb(160,160,160); font: 7pt 'Arial';}"));
    chkAutomVolgende->hide();
    chkContrazit = new QCheckBox(QStringLiteral("Contrazit"), PP);
    chkContrazit->setObjectName(QStringLiteral("chkContrazit"));
    chkContrazit->setStyleSheet(QStringLiteral("QCheckBox{background:rgb(255,128,128); font: 8pt 'Arial';}"));
    chkUitkIngJa = new QCheckBox(QStringLiteral("Uitkomst-ingave"), PP);
    chkUitkIngJa->setObjectName(QStringLiteral("chkUitkIngJa"));
    chkUitkIngJa->setStyleSheet(QStringLiteral("QCheckBox{font: 8pt 'Arial';}"));
    connect(chkUitkIngJa, &QCheckBox::clicked, this, &frmContrIngWijz::chkUitkIngJa_Click);
    // Only now, because the three boxes must exist with their style before they can be measured.
    // The argument 47 + 6.5 = 53.5 mm is where the long result column begins.
    ZetPPvakjes(x[5] + 6.5);

    lblActReg = new QLabel(QStringLiteral("Regelnr:"), PP);
    lblActReg->setObjectName(QStringLiteral("lblActReg"));
    lblActReg->move(mm(2), mm(hoogte - 10));
    lblActReg->setStyleSheet(QStringLiteral("QLabel{background:white; font: bold 12pt 'Arial';}"));

    VerbergResultaatKnoppen();
    // setChecked does not send clicked, so the handler is called by hand to hide the cards and
    // shorten the heading.
    chkUitkIngJa->setChecked(false);
    chkUitkIngJa_Click();
    PP->hide();
}

void frmContrIngWijz::ZetPPvakjes(double resultaatKolom) {
    // Each box as wide as its caption needs in the letters at hand, so that no caption is cut
    // and no box runs under the next; all left of the result column that runs down the panel.
    const int grens = mm(resultaatKolom) - 2;
    // Applies the font of the style sheet first; without it sizeHint would measure the captions in
    // another letter.
    for (QCheckBox* c : {chkAutomVolgende, chkContrazit, chkUitkIngJa}) c->ensurePolished();
    const int rij = std::max(mm(4.5), chkUitkIngJa->sizeHint().height());
    chkUitkIngJa->setGeometry(mm(2.1), mm(57.2), std::max(mm(25.7), chkUitkIngJa->sizeHint().width()), rij);
    // right() is the last pixel inside the box, hence the extra 1 before the gap of 1 mm.
    const int contrazit = chkUitkIngJa->geometry().right() + 1 + mm(1);
    // At least 17.2 mm wide, but held back at the result column. The width that the caption needs
    // goes before that limit, so the text is not cut.
    chkContrazit->setGeometry(contrazit, mm(57.2), std::min(std::max(mm(17.2), chkContrazit->sizeHint().width()),
                                                            std::max(grens - contrazit, chkContrazit->sizeHint().width())),
                              std::max(mm(4.5), chkContrazit->sizeHint().height()));
    const int links = mm(27.5), ruimte = grens - links;
    // When the two-line caption does not fit between 27.5 mm and the result column, it is broken
    // into three shorter lines and measured again.
    if (chkAutomVolgende->sizeHint().width() > ruimte)
        chkAutomVolgende->setText(QStringLiteral("Automatisch\nvolgende regel\nna OK"));
    const QSize maat = chkAutomVolgende->sizeHint();
    const int hoog = std::max(mm(10.8), maat.height());
    // Moves up if needed, so that its bottom stays 2 pixels above the Contrazit box.
    chkAutomVolgende->setGeometry(links, std::min(mm(44.5), chkContrazit->y() - 2 - hoog), std::max(maat.width(), mm(20)),
                                  hoog);
}

bool frmContrIngWijz::eventFilter(QObject* o, QEvent* e) {
    // Shift and a left click on the composer brings up the choice to go on to the next row
    // automatically. The modifiers must match exactly: with Ctrl held as well nothing happens.
    if (o == PP && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && m->modifiers() == Qt::ShiftModifier) chkAutomVolgende->show();
    }
    // Ctrl+Shift and a left click on the button panel shows or hides the random fill. Neither case
    // consumes the event; it goes on to the base class.
    if (o == P9 && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && m->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
            cmdGenereerCTR->setVisible(cmdGenereerCTR->isHidden());
    }
    return QWidget::eventFilter(o, e);
}

void frmContrIngWijz::keyPressEvent(QKeyEvent* e) {
    // Escape takes the same road as 'Sluiten', including the question about a contract that is not
    // stored. With the composer closed the key goes to the base class.
    if (e->key() == Qt::Key_Escape && PP && PP->isVisible() && cmdAnnuPP->isEnabled()) {
        cmdAnnuPP->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmContrIngWijz::WisPPvakjes() {
    for (int k = 1; k <= 6; ++k) lblC[static_cast<size_t>(k)]->setText(QStringLiteral("."));
}

void frmContrIngWijz::VerbergResultaatKnoppen() {
    for (int k = 1; k <= 20; ++k) cRes[static_cast<size_t>(k)]->hide();
}

void frmContrIngWijz::ToonResultaatKnoppen(int niveau) {
    VerbergResultaatKnoppen();
    // The buttons are matched by caption, so the texts returned here have to be spelled as in
    // AlleResultaten.
    const QStringList toegestaan = modContrIngave::ResultatenVoorNiveau(niveau);
    for (int k = 1; k <= 20; ++k)
        if (toegestaan.contains(cRes[static_cast<size_t>(k)]->text())) cRes[static_cast<size_t>(k)]->show();
}

// With 0 only the choices that do not go with PAS, NG or ARBS disappear; buttons 8 to 10 are not
// touched. The cards come back only when 'Uitkomst-ingave' is ticked.
void frmContrIngWijz::ToonPPkeuzes(int toon) {
    const bool z = toon != 0;
    for (int k = 1; k <= 4; ++k) cRi[static_cast<size_t>(k)]->setVisible(z);
    for (int k = 1; k <= 7; ++k) cH[static_cast<size_t>(k)]->setVisible(z);
    for (int k = 1; k <= 5; ++k) cK[static_cast<size_t>(k)]->setVisible(z);
    for (int k = 1; k <= 3; ++k) cD[static_cast<size_t>(k)]->setVisible(z);
    for (int k = 1; k <= 20; ++k) cRes[static_cast<size_t>(k)]->setVisible(z);
    const bool uitk = z && chkUitkIngJa->isChecked();
    for (int k = 1; k <= 52; ++k) cU1[static_cast<size_t>(k)]->setVisible(uitk);
}

void frmContrIngWijz::cRi_Click(int i) {
    // The first element is a filler, because the buttons count from 1.
    static const char* letters[] = {"", "N", "O", "Z", "W"};
    lblC[1]->setText(QString::fromLatin1(letters[i]));
}

void frmContrIngWijz::cH_Click(int i) {
    if (i <= 7) {
        lblC[2]->setText(QString::number(i));
        ToonResultaatKnoppen(i);
        // A result chosen for another height may not be possible at this one, so it has to be
        // chosen again.
        lblC[5]->setText(QString());
        return;
    }
    if (i == 8 || i == 9) {
        // A passed or unplayed deal has no leader, colour or result; the boxes are cleared before
        // the one word is filled in.
        WisPPvakjes();
        lblC[2]->setText(i == 8 ? QStringLiteral("PAS") : QStringLiteral("NG"));
        ToonPPkeuzes(0);
        return;
    }
    ToonPPkeuzes(0);
    // The dialog starts from what is in the third box. A score is stored there, with ARBS in the
    // second box; an empty answer empties both boxes.
    const QString split = KiesArbScore ? KiesArbScore(lblC[3]->text()) : QString();
    if (!split.isEmpty()) {
        WisPPvakjes();
        lblC[2]->setText(QStringLiteral("ARBS"));
        lblC[3]->setText(split);
    } else {
        lblC[2]->setText(QString());
        lblC[3]->setText(QString());
    }
}

void frmContrIngWijz::cK_Click(int i) {
    static const char* teksten[] = {"", "SA", "Sch", "Ha", "Ru", "Kl"};
    static const char* kleuren[] = {"", "blue", "black", "red", "red", "black"};
    lblC[3]->setText(QString::fromLatin1(teksten[i]));
    QString stijl = lblC[3]->styleSheet();
    // Replaces only the colour of the text: the background in this style is written as
    // 'background:rgb(...)' and does not match. A named colour is put back, so the next click
    // finds it again.
    stijl.replace(QRegularExpression(QStringLiteral("color:[a-z]+;")), QStringLiteral("color:%1;").arg(QLatin1String(kleuren[i])));
    lblC[3]->setStyleSheet(stijl);
}

void frmContrIngWijz::cD_Click(int i) {
    // The first button shows a dash but stands for 'not doubled', which is stored as an empty
    // field.
    lblC[4]->setText(i == 1 ? QString() : cD[static_cast<size_t>(i)]->text());
}

void frmContrIngWijz::cRes_Click(int i) { lblC[5]->setText(cRes[static_cast<size_t>(i)]->text()); }

void frmContrIngWijz::cU1_Click(int i) { lblC[6]->setText(cU1[static_cast<size_t>(i)]->text()); }

void frmContrIngWijz::chkUitkIngJa_Click() {
    const bool aan = chkUitkIngJa->isChecked();
    for (int k = 1; k <= 52; ++k) cU1[static_cast<size_t>(k)]->setVisible(aan);
    const QString kop = QStringLiteral("  Leider     CtrHo       Kleur     Dbl       Res       Uitkomst ");
    // The first 48 characters end exactly after 'Res', so the heading above the cards falls away
    // together with the cards.
    lblPPrubrieken->setText(aan ? kop : kop.left(48));
}

// Empties only the boxes on screen; the table changes when OK follows, and then only after the
// question about wiping.
void frmContrIngWijz::cmdClearPP_Click() { WisPPvakjes(); }

// Decides whether there is something worth asking about. PAS and NG are complete by themselves and
// ARBS needs its score. A normal contract needs leader, height 1 to 7, colour and result; the
// double and the card led may be missing, so N, 4, Sch without a result is incomplete.
bool frmContrIngWijz::ContractCompleet() const {
    const auto vak = [this](int k) {
        const QString t = lblC[static_cast<size_t>(k)]->text().trimmed();
        return t == u"." ? QString() : t;
    };
    const QString hoogte = vak(2);
    if (hoogte == u"PAS" || hoogte == u"NG") return true;
    if (hoogte == u"ARBS") return !vak(3).isEmpty();
    return !vak(1).isEmpty() && hoogte.size() == 1 && hoogte[0] >= u'1' && hoogte[0] <= u'7' && !vak(3).isEmpty() &&
           !vak(5).isEmpty();
}

void frmContrIngWijz::cmdAnnuPP_Click() {
    // A whole contract composed and not stored is asked for ("Nee", the default, keeps it in
    // the composer for "OK"); a contract begun, or nothing changed, closes at once.
    if (CorrectieBezig() && ContractCompleet()) {
        if (!m_st.meldingen().vraagVerwijderen(
                QStringLiteral("Het contract %1 voor %2 is nog niet opgeslagen: dat doet 'OK'.\r\n\r\nAls u de invoer "
                               "nu sluit, gaat het verloren.\r\n\r\nWilt u de invoer sluiten zonder het contract op te slaan?")
                    .arg(ComposerTekst(), SpelTekst(ActieveCtrRegel))))
            return;
    }
    // The table is not touched, so the row keeps the contract it had before the panel was opened.
    WisPPvakjes();
    PP->hide();
    ToonPPkeuzes(1);
}

// ------------------------------------------------------------------------------ test contracts

void frmContrIngWijz::cmdGenereerCTR_Click() {
    // Nothing is filled without a word: a grid without rows, or one that may not be written.
    int rijen = 0;
    // Counts the rows of all lines together, because the fill concerns the whole session and not
    // only the line shown.
    for (int l = 1; l <= m_st.CtrWTabel.bovenLijn(); ++l) rijen += m_st.CtrWTabel.aantalRecords(l);
    if (cmbIngW->count() == 0 || rijen == 0 || !m_opslaan) {
        m_st.meldingen().waarschuwing(
            QStringLiteral("Er zijn geen willekeurige contracten gemaakt: ") +
            (m_opslaan || cmbIngW->count() == 0 || rijen == 0
                 ? QStringLiteral("het contractenbestand van zitting '") + m_zitting +
                       QStringLiteral("' heeft geen contractregels om te vullen (geen lijn met tafels, rondes en "
                                      "spellen uit haar schema).")
                 : QStringLiteral("het contractenbestand van zitting '") + m_zitting +
                       QStringLiteral("' is niet helemaal gelezen en wordt daarom niet overschreven.")));
        return;
    }
    if (!m_st.meldingen().vraagVerwijderen(
            QStringLiteral("Deze optie is bedoeld voor testdoeleinden!\r\n\r\n"
                           "Alle lijnen worden hiermee voorzien van willekeurige contracten.\r\n\r\n"
                           "Pas op: Eventueel bestaande contracten van zitting '") +
                m_zitting + QStringLiteral("' worden overschreven!\r\n"),
            QString(), tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // Made at the first use and then kept. A generator that was set beforehand is used as it is,
    // which gives a repeatable fill for a fixed seed.
    if (!Toeval) Toeval = std::make_unique<std::mt19937>(std::random_device{}());
    if (!modGenereerCtr::GenereerTestContracten(m_st, QFileInfo(m_st.ContractenBestand).absolutePath(), *Toeval))
        return;
    QStringList lijnen;
    for (int i = 0; i < cmbIngW->count(); ++i) lijnen << cmbIngW->itemText(i);
    // The contracts were made outside this window's grid, so the table is read again with the line
    // list that was used at loading. Whether it may be saved is then decided afresh.
    v::LeesContractenVoorIngave(m_st, lijnen, m_st.CtrWTabel);
    m_opslaan = m_st.CtrWTabel.Volledig;
    ToonOntvangenEnOntbrekend();
    // Overview and grid are redrawn before the message, so that the user sees the new contracts
    // behind it. Afterwards the window goes back to the first line.
    ToonLijnRegels();
    m_st.meldingen().informatie(
        QStringLiteral("Klaar, alle lijnen van deze zitting zijn gevuld met willekeurige contracten."));
    if (cmbDummy->count() > 0) {
        const QString letter = cmbDummy->itemText(0);
        cmbDummy->setCurrentIndex(0);
        cmbIngW->setCurrentIndex(cmbIngW->findText(letter));
        cmbIngW_Click(letter);
    }
}
