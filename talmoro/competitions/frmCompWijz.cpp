/*
 * Shows the standing of one competition round as a clickable grid, lets the user put marks and
 * corrections in it, and recomputes after each change. The table itself lives in the shared m_st;
 * cmdVulTabel_Click computes the standing there, has it written and rebuilds the drawing from it.
 * A right click remembers a row and column, the popup menu toggles a mark or opens the yellow box,
 * and txtCorr_LostFocus moves an accepted text into the table. Opening must compute before the
 * marks are loaded, and then compute again. Closing goes through Sluiten, which saves first.
 */
#include "frmCompWijz.h"

#include "Getallen.h"
#include "Melding.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "diaRekenwijze.h"
#include "frmCompStand.h"
#include "frmPromDegr.h"
#include "frmPromUitv.h"
#include "modComp.h"
#include "modCompstand.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// 96 pixels to an inch of 25.4 mm, about 3.78 pixels per mm. Painting, mouse clicks and the
// placing of widgets all use this one factor; a different one in any of them would put clicks or
// the correction box beside the drawn cell.
constexpr double kWijzPxPerMm = 96.0 / 25.4;
// Rounds to the nearest pixel for lengths of zero and up: 20 mm is 75.59, plus 0.5 and cut off
// gives 76. The cast cuts toward zero, so a negative length would not round to the nearest.
int wijzPx(double mm) { return static_cast<int>(mm * kWijzPxPerMm + 0.5); }
// Reads one item of row 0 of the competition data as a whole number. In this window item 3 is the
// highest round number and item 4 the number of sessions in a round.
int wijzWaarde(const talmoro::Staat& st, int i) { return tlm::GeheelDeel(tlm::Val(st.Competitiedata.waarde(0, i))); }

}  // namespace

// The grid surface: draws the grid in millimetres and passes clicks on.
class frmCompWijz::Vlak : public QWidget {
public:
    // Made without a parent, because picP0->setWidget takes ownership of it. The automatic fill
    // paints the palette's Window colour before paintEvent draws the grid over it.
    explicit Vlak(frmCompWijz& f) : QWidget(nullptr), m_f(f) {
        setObjectName(QStringLiteral("P1"));
        setAutoFillBackground(true);
    }

protected:
    // Draws the grid last built by TekenTabel and computes nothing itself. A change of m_grid or
    // m_marker therefore needs an update() of this widget to become visible.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const auto& g = m_f.m_grid;
        tlm::Schildervlak v(p, kWijzPxPerMm, kWijzPxPerMm, tlm::Paginaformaat{g.breedteVlak(), g.hoogte(), {}});
        v.zetMinimaalEenPixel(true);
        modCompGrid::TekenGrid(v, g, m_f.opties(), m_f.m_marker);
    }
    // The inverse of wijzPx without the rounding: a click at pixel 378 arrives as about 100 mm,
    // the unit in which the grid looks up its rows and columns.
    void mousePressEvent(QMouseEvent* e) override {
        m_f.P1_MouseDown(e->button(), e->position().x() / kWijzPxPerMm, e->position().y() / kWijzPxPerMm);
    }

private:
    frmCompWijz& m_f;
};

frmCompWijz::frmCompWijz(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printerkeuze(printerkeuze) {
    setObjectName(QStringLiteral("frmCompWijz"));
    setWindowTitle(QStringLiteral("Correcties Competitiestand/Zittingen"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    if (ouder) setWindowIcon(ouder->window()->windowIcon());
    // The dialogs that this window opens are run through this callable. They are local variables
    // of the callers, so a replacement must not return while the dialog is still in use.
    toonModaal = [](QDialog& d) { d.exec(); };

    auto* uitleg = new QLabel(QStringLiteral("In dit venster kunt u met de kolommen 'Bijz' ingrijpen in de eindstand voordat u de "
                                             "promotie/degradatie doorvoert of de eindstand Toont of Print. Zie de knop 'Help'."),
                              this);
    uitleg->setObjectName(QStringLiteral("Label1"));
    uitleg->setWordWrap(true);
    lblSpec = new QLabel(this);
    lblSpec->setObjectName(QStringLiteral("lblSpec"));
    lblSpec->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    cmdBerekUitslagen = tlm::Knop(QStringLiteral("Berekening uitslagen"), QStringLiteral("cmdBerekUitslagen"), this);
    cmdBijzHulp = tlm::Knop(QStringLiteral("Help voor kolom 'Bijz'"), QStringLiteral("cmdBijzHulp"), this, QStringLiteral("yellow"));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    picP0 = new QScrollArea(Frame1);
    picP0->setObjectName(QStringLiteral("picP0"));
    // The viewport around the surface is grey.
    QPalette grijs = picP0->palette();
    grijs.setColor(QPalette::Dark, QColor(192, 192, 192));
    picP0->setPalette(grijs);
    picP0->setBackgroundRole(QPalette::Dark);
    auto* vlak = new Vlak(*this);
    P1 = vlak;
    QPalette pal = P1->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    P1->setPalette(pal);
    picP0->setWidget(P1);
    picP0->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    picP0->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    picP0->verticalScrollBar()->setSingleStep(wijzPx(20));
    picP0->horizontalScrollBar()->setSingleStep(wijzPx(20));
    picP0->verticalScrollBar()->setPageStep(wijzPx(100));
    // The header strip lies over the top of the viewport and follows the columns sideways.
    m_kopKader = new QWidget(picP0->viewport());
    m_kopKader->setObjectName(QStringLiteral("kopKader"));
    P2 = new QWidget(m_kopKader);
    P2->setObjectName(QStringLiteral("P2"));
    // The strip is a child of the viewport and not of P1, so scrolling does not move it. Shifting
    // P2 left by the scroll value w keeps each header above its column; vertical scrolling is left
    // out on purpose of the layout, which holds the headers at the top.
    connect(picP0->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int w) { P2->move(-w, 0); });
    auto* fl = new QVBoxLayout(Frame1);
    fl->setContentsMargins(3, 3, 3, 3);
    fl->addWidget(picP0);
    // The header strip is in no layout, so eventFilter gives it the new width when the viewport is
    // resized. The filter reads P2's height, so P2 has to exist before this line.
    picP0->viewport()->installEventFilter(this);

    // The box and its hint are children of the grid surface: they scroll along with the cell they
    // belong to, and their positions are surface pixels.
    txtCorr = new QLineEdit(P1);
    txtCorr->setObjectName(QStringLiteral("txtCorr"));
    txtCorr->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
    txtCorr->setFont(QFont(QStringLiteral("Arial"), 10));
    txtCorr->hide();
    txtCorr->installEventFilter(this);
    lblCorr = new QLabel(P1);
    lblCorr->setObjectName(QStringLiteral("lblCorr"));
    // Black on light yellow. The roles are set: the label would take the grey "Dark" role of
    // the scroll area around the grid, and a light text to go with it.
    lblCorr->setBackgroundRole(QPalette::Window);
    lblCorr->setForegroundRole(QPalette::WindowText);
    QPalette geel = lblCorr->palette();
    // Qt picks the colour group by the state of the window, so all three are set; otherwise the
    // hint could change colour when the window is inactive or disabled.
    for (auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        geel.setColor(groep, QPalette::Window, QColor(255, 255, 192));
        geel.setColor(groep, QPalette::WindowText, Qt::black);
    }
    lblCorr->setPalette(geel);
    lblCorr->setAutoFillBackground(true);
    lblCorr->setFrameShape(QFrame::Box);
    lblCorr->setFont(QFont(QStringLiteral("Arial"), 9));
    lblCorr->hide();

    mnuPop1 = new QMenu(this);
    mnuPop1->setObjectName(QStringLiteral("mnuPop1"));
    mnuTNM = mnuPop1->addAction(QStringLiteral("Deze zitting Telt Niet Mee (TNM) ja/nee"));
    mnuZitCorr = mnuPop1->addAction(QStringLiteral("Zitting-correctie + of -"));
    mnuZitScore = mnuPop1->addAction(QStringLiteral("Vervangende Zitting-score"));
    mnuBUM = mnuPop1->addAction(QStringLiteral("Zet paar BUiten Mededinging (BUM) ja/nee"));
    mnuCompCorr = mnuPop1->addAction(QStringLiteral("Competitie correctie + of -"));
    mnuCompScore = mnuPop1->addAction(QStringLiteral("Vervangende Competitie-score"));
    connect(mnuTNM, &QAction::triggered, this, &frmCompWijz::mnuTNM_Click);
    connect(mnuBUM, &QAction::triggered, this, &frmCompWijz::mnuBUM_Click);
    // The session and the competition entries share one slot, because the column of the right
    // click already tells which cell is meant. The argument only chooses between adding to the
    // score (false) and replacing it (true).
    connect(mnuZitCorr, &QAction::triggered, this, [this] { mnuCorr_Click(false); });
    connect(mnuCompCorr, &QAction::triggered, this, [this] { mnuCorr_Click(false); });
    connect(mnuZitScore, &QAction::triggered, this, [this] { mnuCorr_Click(true); });
    connect(mnuCompScore, &QAction::triggered, this, [this] { mnuCorr_Click(true); });

    // Bottom panel.
    P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    cmbAfr = new QComboBox(P9);
    cmbAfr->setObjectName(QStringLiteral("cmbAfr"));
    cmbAfr->setEditable(true);
    chkGemAfr = new QCheckBox(QStringLiteral("Gemiddelde afronden op 2 decimalen "), P9);
    chkGemAfr->setObjectName(QStringLiteral("chkGemAfr"));
    chkGewogenGem = new QCheckBox(QStringLiteral("Gewogen gemiddelde toepassen"), P9);
    chkGewogenGem->setObjectName(QStringLiteral("chkGewogenGem"));
    cmbMinZit = new QComboBox(P9);
    cmbMinZit->setObjectName(QStringLiteral("cmbMinZit"));
    chkHideKol34 = new QCheckBox(QStringLiteral("Kolom 3 en 4 onderdrukken"), P9);
    chkHideKol34->setObjectName(QStringLiteral("chkHideKol34"));
    cmbTextHo = new QComboBox(P9);
    cmbTextHo->setObjectName(QStringLiteral("cmbTextHo"));
    cmdPrCompStand = tlm::Knop(QStringLiteral("Competitie-stand Tonen/Printen"), QStringLiteral("cmdPrCompStand"), P9,
                               QStringLiteral("rgb(192, 255, 192)"));
    cmdPromInstellen = tlm::Knop(QStringLiteral("Stel Prom/Degr in"), QStringLiteral("cmdPromInstellen"), P9);
    cmdPromUitvoeren = tlm::Knop(QStringLiteral("Promotie/degradatie uitvoeren..."), QStringLiteral("cmdPromUitvoeren"), P9);
    cmdEinde = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdEinde"), P9, QStringLiteral("rgb(0, 192, 0)"));

    // Options in two columns of three rows; the buttons to the right.
    auto* g1 = new QGridLayout;
    g1->setHorizontalSpacing(18);
    g1->setVerticalSpacing(2);
    // Puts widgets side by side, with a stretch at the end that keeps them together on the left.
    // The returned layout has no parent yet; addLayout takes it over.
    auto rij = [this](std::initializer_list<QWidget*> delen) {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        for (QWidget* w : delen) h->addWidget(w);
        h->addStretch();
        return h;
    };
    g1->addLayout(rij({new QLabel(QStringLiteral("Zittingscores afronden op:"), P9), cmbAfr,
                       new QLabel(QStringLiteral("decimalen"), P9)}),
                  0, 0);
    g1->addWidget(chkGemAfr, 1, 0);
    g1->addWidget(chkHideKol34, 2, 0);
    g1->addWidget(chkGewogenGem, 0, 1);
    g1->addLayout(rij({new QLabel(QStringLiteral("Minimaal vereist aantal zittingscores:"), P9), cmbMinZit}), 1, 1);
    g1->addLayout(rij({new QLabel(QStringLiteral("TekstHoogte:"), P9), cmbTextHo}), 2, 1);
    auto* knoppen = new QGridLayout;
    knoppen->setVerticalSpacing(2);
    knoppen->addWidget(cmdPromInstellen, 0, 0);
    knoppen->addWidget(cmdPromUitvoeren, 1, 0);
    knoppen->addWidget(cmdPrCompStand, 2, 0);
    knoppen->addWidget(cmdEinde, 2, 1);
    auto* pl = new QHBoxLayout(P9);
    pl->setContentsMargins(6, 4, 6, 6);
    pl->addLayout(g1);
    pl->addStretch();
    pl->addLayout(knoppen);

    auto* boven = new QGridLayout;
    boven->addWidget(uitleg, 0, 0);
    boven->addWidget(lblSpec, 1, 0);
    boven->addWidget(cmdBerekUitslagen, 0, 1);
    boven->addWidget(cmdBijzHulp, 1, 1);
    boven->setColumnStretch(0, 1);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(7, 5, 7, 0);
    lay->addLayout(boven);
    lay->addWidget(Frame1, 1);
    lay->addWidget(P9);
    setMinimumSize(867, 509);  // 13000 by 7640 twips

    connect(cmdBerekUitslagen, &QPushButton::clicked, this, [this] {
        diaRekenwijze uitleg(this);
        toonModaal(uitleg);
    });
    connect(cmdBijzHulp, &QPushButton::clicked, this, &frmCompWijz::cmdBijzHulp_Click);
    connect(cmdPrCompStand, &QPushButton::clicked, this, &frmCompWijz::cmdPrCompStand_Click);
    connect(cmdPromInstellen, &QPushButton::clicked, this, &frmCompWijz::cmdPromInstellen_Click);
    connect(cmdPromUitvoeren, &QPushButton::clicked, this, &frmCompWijz::cmdPromUitvoeren_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
    // Connected to clicked, which Qt sends for a user's click and not for setChecked, so setting
    // the boxes during opening starts no computation.
    for (QCheckBox* c : {chkGemAfr, chkHideKol34, chkGewogenGem})
        connect(c, &QCheckBox::clicked, this, [this] {
            if (!m_laden) cmdVulTabel_Click();
        });
    // The box is editable, so typed text arrives here too, at each change of the text and not only
    // on a choice from the list.
    connect(cmbAfr, &QComboBox::currentTextChanged, this, [this] {
        if (!m_laden) cmdVulTabel_Click();
    });
    connect(cmbTextHo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_laden) cmdVulTabel_Click();
    });
    connect(cmbMinZit, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Qt reports -1 when the list has no current entry; that is no minimum that could be
        // saved.
        if (m_laden || i < 0) return;
        if (!modCompGrid::SchrijfMinZit(m_st, i)) {
            // Not saved (the writer named the file): the list shows the minimum the file holds,
            // and the standing stays the one computed with it.
            const QSignalBlocker stil(cmbMinZit);
            cmbMinZit->setCurrentIndex(m_minZitPos);
            return;
        }
        // Remembered only after the write has succeeded, so m_minZitPos stays the position to fall
        // back on when a later write fails.
        m_minZitPos = i;
        cmdVulTabel_Click();
    });

    // Opening.
    m_ronde = modComp::ActieveRondeMap(m_st).value_or(QString());
    m_st.CorrectieTabelKopie.maak(0, 0);
    // Position and number of decimals are the same here, so index 2 below selects 2 decimals. In
    // the list of text heights, which starts at 8, index 2 selects 10.
    for (int i = 0; i <= 5; ++i) cmbAfr->addItem(QString::number(i));
    cmbAfr->setCurrentIndex(2);
    chkGewogenGem->setChecked(true);
    chkGemAfr->setChecked(true);
    chkHideKol34->setChecked(true);
    for (int i = 8; i <= 12; ++i) cmbTextHo->addItem(QString::number(i));
    cmbTextHo->setCurrentIndex(2);
    // With three columns per session from column 8, session 1 has columns 8 to 10 and session 2
    // has 11 to 13. The last of the three is the session's 'Bijz' column, which is why other
    // methods test for column 10 and up.
    m_st.EersteZitKolom = 8;
    m_st.KolommenPerZit = 3;
    // At least one entry, also when the competition data gives zero sessions. The clamp on the
    // saved position further down needs a list that is not empty, as its upper bound would
    // otherwise be -1, below its lower bound.
    const int zpr = std::max(wijzWaarde(m_st, 4), 1);
    for (int i = 1; i <= zpr; ++i) cmbMinZit->addItem(QString::number(i));
    cmbMinZit->setCurrentIndex(0);
    cmdVulTabel_Click();
    // Taken after the first fill and before ZetBumsInTabel, so the copy holds the cells without
    // the saved marks. txtCorr_LostFocus looks in it to see whether a session was played.
    m_st.CorrectieTabelKopie = m_st.CorrectieTabel;
    const auto marks = modCompstand::LeesCompBumsBestand(m_st);
    if (marks == modCompstand::BumsLezing::Gelezen) modCompstand::ZetBumsInTabel(m_st);
    // A marks file that does not read (its warning is shown) is only looked at: no marks are
    // taken, no standing leaves the window and the file is not written over.
    m_alleenLezen = marks == modCompstand::BumsLezing::Beschadigd;
    const bool ti = m_st.CompTopIntegraal == 1;
    if (ti) {
        cmdPromUitvoeren->hide();
        cmdPromInstellen->hide();
    } else {
        // Carrying out promotion waits for the last session of the round: with 5 sessions the
        // button is enabled from session 5 on.
        cmdPromUitvoeren->setEnabled(m_st.ActCompZitting >= wijzWaarde(m_st, 4));
    }
    QString kopTekst = QStringLiteral("Overzicht van competitie: ") + m_st.ActieveCompetitie + QStringLiteral(" Ronde-") +
                   QString::number(m_st.ActCompRonde) + QStringLiteral(", Zitting 1 t/m ") + QString::number(m_st.ActCompZitting) +
                   u'.';
    const bool butler = m_st.chkImpScores == 1;
    if (!ti && butler) kopTekst += QStringLiteral("  (Butlertelling)");
    else if (ti && !butler) kopTekst += QStringLiteral("  (Topintegraal)");
    else if (ti && butler) kopTekst += QStringLiteral("  (Topintegraal, Butlertelling)");
    if (m_alleenLezen) kopTekst += QStringLiteral("  ALLEEN LEZEN: het bestand met de markeringen is beschadigd.");
    lblSpec->setText(kopTekst);
    // The saved minimum; a position beyond the list (fewer sessions since) takes the last.
    const auto bewaard = modCompGrid::LeesMinZit(m_st);
    // The saved value is a list position, one less than the minimum it stands for. With three
    // entries a saved 4 becomes 2, a minimum of 3 sessions; no saved value becomes 0, a minimum of
    // 1.
    const int pos = std::clamp(bewaard.value_or(0), 0, cmbMinZit->count() - 1);
    // From here on a fill is also written, so this must stay before the second cmdVulTabel_Click.
    // The signals of cmbMinZit are blocked separately, since its slot would now save the position
    // and fill the table an extra time.
    m_laden = false;
    cmbMinZit->blockSignals(true);
    cmbMinZit->setCurrentIndex(pos);
    cmbMinZit->blockSignals(false);
    m_minZitPos = pos;
    // Opening writes no minimum: a missing file shows 1, one beyond the list its last entry,
    // and MinZit.txt is written when the user chooses a minimum.
    cmdVulTabel_Click();
    // In the last round there is no next one to promote to, so there is nothing to set up.
    if (wijzWaarde(m_st, 3) <= m_st.ActCompRonde) cmdPromInstellen->setEnabled(false);
    if (m_alleenLezen)
        for (QPushButton* k : {cmdPromInstellen, cmdPromUitvoeren, cmdPrCompStand}) k->setEnabled(false);

    // Placed by the screen's height, then fitted to the grid.
    if (QScreen* s = QApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        // Centred across, with a third of the free height above: 1080 pixels of screen and a
        // window of 780 leave 100 on top. The lower bound of 0 keeps the title bar on the screen
        // when the window is larger than the space available.
        move(g.x() + std::max(0, (g.width() - width()) / 2), g.y() + std::max(0, (g.height() - height()) / 3));
    }
}

// A window that goes without being closed (its owner goes) saves what it can; what cannot
// be saved is named by the writers, and there is no window left to keep it in.
frmCompWijz::~frmCompWijz() { static_cast<void>(Sluiten(false)); }

modCompGrid::Opties frmCompWijz::opties() const {
    modCompGrid::Opties o;
    o.afronden = cmbAfr->currentText();
    o.gemAfronden = chkGemAfr->isChecked();
    o.verbergKol34 = chkHideKol34->isChecked();
    o.tekstHoogte = tlm::GeheelDeel(tlm::Val(cmbTextHo->currentText()));
    // Any height below 8 becomes 10, the size the list opens with, and not the nearest allowed 8.
    if (o.tekstHoogte < 8) o.tekstHoogte = 10;
    o.butlerKop = m_st.chkImpScores == 1;
    return o;
}

// Position 0 stands for 1 session, so position 2 gives 3. No selection (-1) counts as position 0,
// which keeps the minimum at 1 or more.
int frmCompWijz::MinZit() const { return std::max(cmbMinZit->currentIndex(), 0) + 1; }
bool frmCompWijz::Gewogen() const { return chkGewogenGem->isChecked(); }

// The common end of each change of an option, mark or correction. The order is fixed: the
// computation works on the table in m_st, and the writer and the grid then use what it left there.
// The selected row is dropped first.
void frmCompWijz::cmdVulTabel_Click() {
    m_marker = -1;
    modCompstand::BerekenCompStand(m_st, Gewogen(), MinZit());
    // The standing on the screen is what was computed; a CompPerc.txt that cannot take it was
    // named by the writer, and is written again at the next change or when the window closes.
    // While the window opens, the first fill (before the marks and the saved minimum are in)
    // is not written: the fill after them is the standing the window opens with.
    if (!m_laden) m_compPercBewaard = modCompstand::SchrijfCompPerc(m_st);
    // Rebuilding changes the size of the surface and can move the scroll bar. The old value is put
    // back afterwards, and Qt limits it to the new range if the grid has become shorter.
    const int v = picP0->verticalScrollBar()->value();
    TekenTabel();
    picP0->verticalScrollBar()->setValue(v);
}

void frmCompWijz::TekenTabel() {
    // The grid comes first, because the surface size, the headers and the window size below are
    // all derived from m_grid.
    m_grid = modCompGrid::BouwGrid(m_st, opties());
    P1->setFixedSize(std::max(wijzPx(m_grid.breedteVlak()), 1), std::max(wijzPx(m_grid.hoogte()), 1));
    BouwKoppen();
    PasGrootteAan();
    P1->update();
}

void frmCompWijz::BouwKoppen() {
    // The number and widths of the columns can differ after a rebuild, so the buttons are made
    // anew. Deleting them directly requires that no header's own click slot leads here; those
    // slots only clear the marker.
    for (QPushButton* k : cmd) delete k;
    // Element 0 stays null so that cmd[k] is the button of column k, matching the grid's own
    // arrays, which are read from 1 as well.
    cmd.assign(1, nullptr);
    const int h = wijzPx(modCompGrid::kKopHoogte + 0.5);
    P2->setFixedSize(std::max(wijzPx(m_grid.breedteVlak()), 1), h);
    m_kopKader->setGeometry(0, 0, picP0->viewport()->width(), h);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    for (int k = 1; k <= m_grid.kolommen; ++k) {
        auto* b = new QPushButton(m_grid.kop.value(k), P2);
        b->setObjectName(QStringLiteral("cmd%1").arg(k));
        b->setFont(f);
        // Push buttons in a QDialog are auto-default, and Enter could then press a header. Without
        // a focus policy, a click on a header also leaves the keyboard focus where it was, for
        // instance in the open correction box.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("QPushButton { background: palette(button); border: 1px solid gray; padding: 0; }"));
        const double w = m_grid.breedte[static_cast<size_t>(k)];
        // A column of width 0 gets a hidden button that is still added to cmd, so the index keeps
        // matching the column number. The others need show(), as Qt does not show a child that is
        // made after its parent became visible.
        if (w > 0) {
            b->setGeometry(wijzPx(m_grid.links[static_cast<size_t>(k)] + 0.3), 0, std::max(wijzPx(w) - 1, 1), h - 2);
            b->show();
        } else {
            b->hide();
        }
        connect(b, &QPushButton::clicked, this, [this] {
            m_marker = -1;
            P1->update();
        });
        cmd.push_back(b);
    }
    // P1 is a sibling inside the same viewport; without raising, the strip could end up underneath
    // the grid.
    m_kopKader->raise();
}

void frmCompWijz::PasGrootteAan() {
    // Window height: the grid plus 50 mm, width the grid plus 15 mm, within the screen.
    int hoogte = wijzPx(m_grid.hoogte() + 50) + 40;
    int breedte = wijzPx(m_grid.breedteVlak() + 15);
    if (QScreen* s = QApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        // The limits keep room beside and below the window on the available screen; only the
        // desired size is cut, and the grid remains reachable through the scroll bars.
        hoogte = std::min(hoogte, g.height() - 67);
        breedte = std::min(breedte, g.width() - 27);
    }
    // Never narrower than the bottom panel's captions need.
    const int nodig = std::max(minimumWidth(), minimumSizeHint().width());
    // The minimum is applied last and so wins over the screen limit: on a screen 800 pixels wide
    // the limit gives 773, but the window still becomes at least 867 wide.
    resize(std::max(breedte, nodig), std::max(hoogte, minimumHeight()));
}

// Takes millimetres on the surface. Either button selects the row; the right button on a 'Bijz'
// column also remembers the cell for the menu slots. With toonMenu false all of that still
// happens, only the menu does not pop up.
void frmCompWijz::P1_MouseDown(Qt::MouseButton knop, double x, double y, bool toonMenu) {
    if (knop != Qt::LeftButton && knop != Qt::RightButton) return;
    const int rij = modCompGrid::RijBij(m_grid, y);
    // A click outside the rows leaves the present selection as it is.
    if (rij < 0 || rij >= m_grid.rijen) return;
    m_marker = rij;
    P1->update();
    if (knop != Qt::RightButton || m_alleenLezen) return;
    const int kolom = modCompGrid::KolomBij(m_grid, x);
    if (kolom == 0 || !modCompGrid::IsBijzKolom(kolom)) return;
    // The marker counts rows from 0 and the table from 1: a click on the first row gives marker 0
    // and table row 1.
    m_gekozenRegel = rij + 1;
    m_gekozenKolom = kolom;
    AanpassenMenuCaptions(kolom);
    if (toonMenu) mnuPop1->popup(P1->mapToGlobal(QPoint(wijzPx(x), wijzPx(y))));
}

// One menu serves all 'Bijz' columns, so its entries are shown or hidden for the clicked column
// before each popup.
void frmCompWijz::AanpassenMenuCaptions(int kolom) {
    const auto m = modCompGrid::MenuVoor(kolom, wijzWaarde(m_st, 11) == 1);
    mnuTNM->setVisible(m.tnm);
    mnuZitCorr->setVisible(m.zitCorr);
    mnuZitScore->setVisible(m.zitScore);
    mnuBUM->setVisible(m.bum);
    mnuCompCorr->setVisible(m.compCorr);
    mnuCompScore->setVisible(m.compScore);
}

void frmCompWijz::mnuTNM_Click() {
    // TNM belongs to a single session, so the competition column 6 is refused here, while
    // mnuBUM_Click accepts nothing but column 6. A row below 1 means that no cell has been chosen.
    if (m_alleenLezen || m_gekozenRegel < 1 || m_gekozenKolom < 10) return;
    modCompGrid::WisselTNM(m_st, m_gekozenRegel, m_gekozenKolom);
    cmdVulTabel_Click();
}

void frmCompWijz::mnuBUM_Click() {
    if (m_alleenLezen || m_gekozenRegel < 1 || m_gekozenKolom != 6) return;
    modCompGrid::WisselBUM(m_st, m_gekozenRegel);
    cmdVulTabel_Click();
}

// Works for the competition column and the session columns alike. It only opens the box; the table
// changes when txtCorr_LostFocus accepts the text.
void frmCompWijz::mnuCorr_Click(bool vervang) {
    if (m_alleenLezen || m_gekozenRegel < 1 || m_gekozenKolom < 6) return;
    m_vervangModus = vervang ? 1 : 0;
    ToonCorrectieVak();
}

void frmCompWijz::ToonCorrectieVak() {
    // The examples in the machine's own decimal sign.
    const QString half = QStringLiteral("1") + m_st.DecimaalTeken + u'5';
    lblCorr->setText(m_vervangModus == 0 ? QStringLiteral("Geef een correctie + of -\n +%1  is: %1% erbij\n -%1  is: %1% eraf").arg(half)
                                         : QStringLiteral("Geef een vervangende score:\nbijv 45") + m_st.DecimaalTeken + QStringLiteral("66 "));
    // Rows start below the header, and the box begins half a millimetre higher to cover the cell's
    // upper line. With rows of 5 mm, row 3 lies 10 mm below the header, less that 0.5.
    const double top = (m_gekozenRegel - 1) * m_grid.regelHoogte + modCompGrid::kKopHoogte - 0.5;
    const double links = m_grid.links[static_cast<size_t>(m_gekozenKolom)];
    txtCorr->setGeometry(wijzPx(links), wijzPx(top), wijzPx(15), std::max(wijzPx(m_grid.regelHoogte + 0.5), 18));
    txtCorr->setText(m_st.CorrectieTabel(m_gekozenRegel, m_gekozenKolom));
    lblCorr->adjustSize();
    int lx = txtCorr->x();
    // Keeps the hint within the surface: with the box at 900, a hint of 200 and a surface of 1000
    // pixels, the hint moves to 800. A hint wider than the surface starts at 0.
    if (lx + lblCorr->width() > P1->width()) lx = std::max(0, P1->width() - lblCorr->width());
    lblCorr->move(lx, txtCorr->geometry().bottom() + 1);
    txtCorr->show();
    lblCorr->show();
    lblCorr->raise();
    txtCorr->raise();
    // Comes after show(), since a hidden widget cannot hold the focus. From here on, losing the
    // focus counts as confirming the text.
    txtCorr->setFocus();
}

// Returns false only when the text is refused and the box stays open. Both Enter and the delayed
// focus-out call come here: after Enter has hidden the box, the second call finds it hidden and
// does nothing. m_overnemen stops a nested call when a warning takes the focus away during the
// first.
bool frmCompWijz::txtCorr_LostFocus() {
    if (txtCorr->isHidden() || m_overnemen) return true;
    m_overnemen = true;
    // A text that is no number (the "TNM" or "BUM" the box was opened on, a lone sign)
    // leaves the cell as it was.
    const QString ruw = txtCorr->text().trimmed();
    // The plus sign is removed for this test only, so "+1.5" is tested as "1.5"; NeemMarkOver
    // further down receives the text with its sign.
    const QString getal = ruw.startsWith(u'+') ? ruw.mid(1) : ruw;
    float v = 0;
    if (!ruw.isEmpty() && !modCompstand::LeesCel(getal, &v)) {
        txtCorr->hide();
        lblCorr->hide();
        m_overnemen = false;
        return true;
    }
    const bool correctie = m_vervangModus == 0;
    // A replacement score for a session that no pair has played yet has no boards to count
    // with: refused, pointing to the pair's replacement competition score.
    if (!correctie && !ruw.isEmpty() && m_gekozenKolom >= 10) {
        // Column 10 gives session 1, column 13 session 2 and column 16 session 3.
        const int zitting = (m_gekozenKolom - 10) / 3 + 1;
        // The copy without marks is preferred, but only while it has as many rows as the live
        // table; otherwise the chosen row might not exist in it.
        const auto& t = m_st.CorrectieTabelKopie.bovenRij() == m_st.CorrectieTabel.bovenRij() ? m_st.CorrectieTabelKopie
                                                                                               : m_st.CorrectieTabel;
        // Both conditions must hold for a refusal. A pair that missed a session which others did
        // play has an empty cell, but the session has boards, so its replacement score is
        // accepted.
        if (t.waarde(m_gekozenRegel, modCompstand::ScoreKolom(zitting) + 1).trimmed().isEmpty() &&
            modCompstand::ZittingSpellen(t, zitting) == 0) {
            m_st.meldingen().waarschuwing(
                QStringLiteral("Zitting %1 is nog door geen paar gespeeld: een vervangende zitting-score telt pas mee met de "
                               "spellen van die zitting.\r\nGeef het paar zo nodig een 'Vervangende Competitie-score' (kolom "
                               "'Bijz' naast de paarnamen).")
                    .arg(zitting));
            txtCorr->setFocus();
            txtCorr->selectAll();   // what is typed next replaces the refused text
            m_overnemen = false;
            return false;
        }
    }
    // A correction is passed on with the score it applies to, under the weighting and minimum now
    // selected. A replacement has no such base and passes 0.
    const float basis =
        correctie ? modCompstand::CorrectieBasis(m_st, m_gekozenRegel, m_gekozenKolom, Gewogen(), MinZit()) : 0.0f;
    const auto m = modCompstand::NeemMarkOver(txtCorr->text(), correctie, basis);
    if (!m.ok) {
        m_st.meldingen().waarschuwing(m.melding);
        // The refused text stays in view, selected: what is typed next replaces it and is not
        // added to it.
        txtCorr->setFocus();
        txtCorr->selectAll();
        m_overnemen = false;
        return false;
    }
    txtCorr->setText(m.opgeslagen);
    // The first change to the table in this method, so each refusal above leaves the cell
    // untouched. What goes in is the form returned by NeemMarkOver, not the typed text.
    m_st.CorrectieTabel(m_gekozenRegel, m_gekozenKolom) = m.opgeslagen;
    txtCorr->hide();
    lblCorr->hide();
    m_overnemen = false;
    cmdVulTabel_Click();
    return true;
}

// Watches two objects: the viewport for its size and the correction box for focus and keys. For a
// key, true swallows it and false lets the box handle it.
bool frmCompWijz::eventFilter(QObject* o, QEvent* e) {
    if (o == picP0->viewport() && e->type() == QEvent::Resize) {
        m_kopKader->setGeometry(0, 0, picP0->viewport()->width(), P2->height());
        return false;
    }
    if (o != txtCorr) return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::FocusOut) {
        // Runs once the event loop is free again, because a refusal shows a warning and sets the
        // focus back, which should not happen in the middle of the focus change. With this as
        // context, the call is dropped if the window is gone by then.
        QTimer::singleShot(0, this, [this] { txtCorr_LostFocus(); });
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter is swallowed whether or not the text is accepted, so it does not reach the dialog
        // and press a default button. After a refusal the focus stays in the box.
        if (txtCorr_LostFocus()) P1->setFocus();
        return true;
    }
    const QString c = k->text();
    // Editing and control keys go straight to the box. Backspace and Delete are named because they
    // can carry a text of their own.
    if (c.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete || !c.front().isPrint()) return false;
    const QString nu = txtCorr->text();
    // A sign alone is no number and would fail the test below, so in correction mode it is let
    // through as the first character, or when it replaces the whole text. In replacement mode it
    // goes on to the test and a lone sign is swallowed.
    if (m_vervangModus == 0 && (nu.isEmpty() || txtCorr->selectedText() == nu) && (c == u"+" || c == u"-")) return false;
    // A key is kept when the text it makes reads as a number; point and comma both mark decimals.
    // The key replaces the selected text, as the box does with it.
    QString na = nu;
    int plek = txtCorr->cursorPosition();
    if (txtCorr->hasSelectedText()) {
        plek = txtCorr->selectionStart();
        // With "45,6" in the box, "5,6" selected and a 7 typed, the text to be tested is "47".
        na.remove(plek, txtCorr->selectedText().size());
    }
    na.insert(std::min<qsizetype>(plek, na.size()), c);
    // Only this trial copy is changed; the box keeps the typed comma. "45" with a comma becomes
    // "45." and is tested as "45.0", which passes. A second comma after "45,6" gives "45.6.0",
    // which fails, so that key is swallowed.
    na.replace(u',', u'.');
    if (na.startsWith(u'+')) na.remove(0, 1);
    bool ok = false;
    (void)QLocale::c().toDouble(na.endsWith(u'.') ? na + u'0' : na, &ok);
    return !ok;
}

void frmCompWijz::cmdBijzHulp_Click() {
    const QString crlf = QStringLiteral("\r\n");
    m_st.meldingen().bericht(
        QStringLiteral("Wat kunt u doen in de kolm 'Bijz'-onderheden?") + crlf + crlf +
        QStringLiteral("Door te Rechtsklikken in deze kolom verschijnen een aantal opties.") + crlf +
        QStringLiteral("1. 'Buiten mededinging' (BUM) wil zeggen: dit paar kan niet Promoveren of Degraderen.") + crlf +
        QStringLiteral("2. 'Telt niet mee' (TNM) wil zeggen: de score van deze zitting telt niet mee in de competitie voor degr/prom.") +
        crlf + QStringLiteral("3. Ook kunt in deze kolommen de scores eventueel aanpassen.  ") + crlf +
        QStringLiteral("   Met + of - voor het ingegeven getal zal de bestaande score direct worden verhoogd of verlaagd.") + crlf +
        QStringLiteral("   Zonder + of - wordt de bestaande score direct vervangen door de ingegeven score.") + crlf +
        QStringLiteral("   Verwijdering van deze ingaven zet de oude waarden terug.") + crlf + crlf +
        QString::fromUtf8("BUM, TNM en correcties op de scores hebben alléén invloed op de promotie/degradatie in de competitie dus "
                          "NIET op berekening Primavoschap!") +
        crlf + crlf);
}

// The active round is shared state and can change while this window is open, whereas the grid
// belongs to the folder noted on opening. Two missing folders compare as equal here; Bewaar is
// stricter and does not save without a folder.
bool frmCompWijz::ZelfdeRonde() {
    if (modComp::ActieveRondeMap(m_st).value_or(QString()) == m_ronde) return true;
    m_st.meldingen().waarschuwing(QStringLiteral("Er is intussen een andere competitiezitting gekozen; dit overzicht hoort bij ") +
                                  QDir::toNativeSeparators(m_ronde) +
                                  QStringLiteral(".\r\nSluit het venster en open het overzicht opnieuw."));
    return false;
}

void frmCompWijz::cmdPrCompStand_Click() {
    if (!ZelfdeRonde()) return;
    frmCompStand venster(m_st, m_printerkeuze, this);
    // Handed over before the dialog runs, as its button for the editorial text calls this
    // function.
    venster.ToonRedactieTekst = ToonRedactieTekst;
    toonModaal(venster);
}

namespace {
// True with two lines or more; else the warning.
bool wijzMeerLijnen(talmoro::Staat& st) {
    int n = 0;
    // Row 0 is skipped. A row counts when column 2 has text or column 3 is above zero, so one row
    // with only a name and another with only a 12 together make two lines.
    for (int i = 1; i <= st.LijnTabel.bovenRij(); ++i)
        if (!st.LijnTabel.waarde(i, 2).isEmpty() || tlm::Val(st.LijnTabel.waarde(i, 3)) > 0) ++n;
    if (n >= 2) return true;
    st.meldingen().waarschuwing(QStringLiteral("Prom/Degra niet mogelijk met slechts 1 lijn!"));
    return false;
}
}  // namespace

void frmCompWijz::cmdPromInstellen_Click() {
    // The round is checked first, and a failure there skips the second test, so the user gets one
    // warning and not two.
    if (!ZelfdeRonde() || !wijzMeerLijnen(m_st)) return;
    frmPromDegr venster(m_st, this);
    toonModaal(venster);
}

void frmCompWijz::cmdPromUitvoeren_Click() {
    if (!ZelfdeRonde()) return;
    // Opening enables this button by the session number alone, so the limit on rounds is tested
    // here: with a maximum of 4, round 4 is refused because no round follows it.
    if (wijzWaarde(m_st, 3) <= m_st.ActCompRonde) {
        m_st.meldingen().waarschuwing(
            QStringLiteral("Het maximum aantal Competitieronden is bereikt, prom/degr is dus niet van toepassing."));
        return;
    }
    if (!wijzMeerLijnen(m_st)) return;
    frmPromUitv venster(m_st, this);
    toonModaal(venster);
}

// True means that nothing is left unsaved, including the cases in which nothing may be written;
// false means that a write failed. It can be called again after a failure.
bool frmCompWijz::Bewaar() {
    // The marks belong to the window's round: never written into another round's file. A
    // partial overview holds no complete marks, and a damaged marks file is only looked at.
    const bool eigenRonde = !m_ronde.isEmpty() && modComp::ActieveRondeMap(m_st).value_or(QString()) == m_ronde;
    if (!eigenRonde || m_alleenLezen) return true;
    bool ok = true;
    // A failure is remembered but does not end the method, so the standing still gets its own
    // attempt. An incomplete table is skipped without counting as a failure.
    if (m_st.CorrectieTabelVolledig && !modCompstand::SchrijfCompBums(m_st)) ok = false;
    // Repeats the write only if the last one failed; otherwise the file already holds the latest
    // computed standing.
    if (!m_compPercBewaard) m_compPercBewaard = modCompstand::SchrijfCompPerc(m_st);
    return ok && m_compPercBewaard;
}

bool frmCompWijz::Sluiten(bool vragen) {
    // A close can come through closeEvent, done and the destructor one after another, as
    // QDialog::closeEvent itself leads to done. After the first success the later calls do
    // nothing, so the user is not asked twice.
    if (m_gesloten) return true;
    // Each writer has named the file it could not write; the window stays open with the
    // marks, to be saved once the cause is gone, unless the user lets them go.
    if (!Bewaar() && vragen &&
        !m_st.meldingen().vraagVerwijderen(QStringLiteral("De markeringen en de competitiestand van dit venster zijn niet "
                                                   "(helemaal) bewaard. Als u het venster nu sluit, gaan de wijzigingen "
                                                   "verloren.\r\n\r\nWilt u het venster toch sluiten?")))
        return false;
    // Set only when the close goes ahead; after a refusal the next attempt saves and asks again.
    m_gesloten = true;
    m_st.CorrectieTabelKopie.maak(0, 0);
    return true;
}

void frmCompWijz::closeEvent(QCloseEvent* e) {
    if (!Sluiten()) {
        // An ignored close event keeps the window open, with its marks still in the table.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmCompWijz::done(int r) {
    // The 'Terug' button and Escape arrive here through accept and reject without a close event.
    // Returning before QDialog::done leaves the dialog running.
    if (!Sluiten()) return;
    QDialog::done(r);
}
