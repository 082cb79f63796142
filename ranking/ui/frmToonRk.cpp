/*
 * Draws the ranking table in a scrollable grid with a heading strip and an optional frozen pane of
 * six columns, and lets the user sort, mark, resize, edit, clean and print it. Mouse events in the
 * grid become signals, which the window turns into a changed sort mode, column width or cell. Most
 * changes end in ToonData, which measures the columns, fills headings and tooltips, fixes the row
 * order and hands everything to the grid in one call. Two numberings run side by side: shown
 * column d is 1-based and starts with the row number, so it stands for table column d - 1. Shown
 * rows go through m_volgorde to reach table rows, and that list must match the raster on screen.
 */
#include "frmToonRk.h"

#include "Tekstafdruk.h"

#include "Bestanden.h"
#include "Dialogen.h"
#include "Document.h"
#include "Melding.h"
#include "Modaal.h"
#include "Printen.h"
#include "frmLijnSwitchOverz.h"
#include "frmMain.h"
#include "modAlgemeen.h"
#include "modOpschonen.h"
#include "RankStaat.h"
#include "modRKacties.h"
#include "modSessies.h"
#include "Schuifvlak.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>

namespace ranking {

RasterVlak::RasterVlak(QWidget* ouder) : QAbstractScrollArea(ouder) {
    setObjectName(QStringLiteral("P1"));
    viewport()->setBackgroundRole(QPalette::Mid);
    viewport()->setAutoFillBackground(true);
    // Without tracking, Qt sends move events just while a button is down, and the cursor would not
    // change when the pointer passes over a heading's edge.
    viewport()->setMouseTracking(true);
}

// Takes a new picture of the table. The table is held by pointer, so it must outlive its use here;
// null counts as zero rows. The measures are stored before the scroll bars are worked out, because
// the ranges come from them.
void RasterVlak::zet(const RankStaat* st, const RasterMaten& m, Raster r) {
    m_st = st;
    maten = m;
    raster = std::move(r);
    werkScrollbarsBij();
    viewport()->update();
}

// Sizes in maten are millimetres and scroll values are pixels, with pxPerMm between them. The
// range is what sticks out of the viewport, so a table that fits gets range 0 and cannot scroll.
// Call this again after a change in measures, viewport size or paneelAan.
void RasterVlak::werkScrollbarsBij() {
    const double k = maten.pxPerMm;
    const int rijen = m_st ? m_st->Tabel.R() : 0;
    const int hoog = static_cast<int>((maten.kop + rijen * maten.rij + 0.3) * k);
    const int breed = static_cast<int>((maten.breedte() + 0.4) * k);
    const int vast = paneelAan ? static_cast<int>(maten.vast() * k) : 0;
    verticalScrollBar()->setRange(0, std::max(0, hoog - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(static_cast<int>(5 * maten.rij * k));
    horizontalScrollBar()->setRange(0, std::max(0, breed - viewport()->width() + (paneelAan ? 0 : 0)));
    // A page sideways is the width beside the frozen pane, so that paging skips no columns hidden
    // under it. The lower bound of 1 covers a window narrower than the pane.
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() - vast));
    horizontalScrollBar()->setSingleStep(static_cast<int>(20 * k));
}

void RasterVlak::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    werkScrollbarsBij();
    // Sent after the ranges are right. The form may answer by widening or narrowing the name
    // column, which comes back here through zet.
    emit zichtGewijzigd();
}

// Paints in layers, and the order matters: rows first, then the scrolled headings, then the frozen
// headings, and the red markers on top.
void RasterVlak::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const double k = maten.pxPerMm;
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const double kopPx = maten.kop * k;
    const int vast = paneelAan ? static_cast<int>(maten.vast() * k) : 0;
    const QRect veld = viewport()->rect();
    // The rows in view, under the heading strip, the frozen pane over the scrolled columns.
    p.save();
    // Keeps half-scrolled rows out of the heading strip.
    p.setClipRect(QRect(0, static_cast<int>(kopPx), veld.width(), veld.height()));
    TekenRaster(p, raster, maten, dx, dy, veld.width(), veld.height(), paneelAan);
    p.restore();
    // Heading buttons.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(9);
    f.setBold(true);
    p.setFont(f);
    // Draws the heading of shown column d, moved by x0 pixels: -dx for scrolling columns, 0 for
    // frozen ones. Column d runs from links[d - 1] to links[d], so links holds one entry more than
    // there are columns. The first six are yellow, a filled session column is green and the rest
    // have the button colour.
    const auto kop = [&](int d, int x0) {
        const double l = maten.links[static_cast<size_t>(d - 1)] * k + x0, r = maten.links[static_cast<size_t>(d)] * k + x0;
        const QRectF rect(l + 0.3 * k, 0, r - l, kopPx);
        QColor kleur = palette().color(QPalette::Button);
        if (d <= 6) kleur = QColor(255, 255, 128);
        else if (static_cast<size_t>(d - 1) < gevuld.size() && gevuld[static_cast<size_t>(d - 1)]) kleur = QColor(192, 255, 192);
        p.fillRect(rect, kleur);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        const QString titel = d - 1 < koppen.size() ? koppen[d - 1] : QString();
        // The title is shortened to the column's width in millimetres and may come back with
        // another point size, so the font is set per heading.
        const KopTekst kt = KortTitelIn(titel, (r - l) / k, 9, p.device(), k);
        QFont kf = f;
        kf.setPointSize(kt.punten);
        p.setFont(kf);
        p.drawText(rect, Qt::AlignCenter, kt.tekst);
    };
    p.save();
    // The clip starts at the pane's right edge, so a heading that is partly scrolled away cannot
    // show over the frozen ones.
    p.setClipRect(QRect(vast, 0, veld.width() - vast, static_cast<int>(kopPx) + 1));
    for (int d = 1; d + 1 <= static_cast<int>(maten.links.size()); ++d) {
        const double x = maten.links[static_cast<size_t>(d - 1)] * k - dx;
        // Edges rise from left to right: past the right side nothing more can be in view, while a
        // column whose right edge lies under the pane is merely skipped.
        if (x > veld.width()) break;
        if (maten.links[static_cast<size_t>(d)] * k - dx < vast) continue;
        kop(d, -dx);
    }
    p.restore();
    if (paneelAan)
        for (int d = 1; d <= 6; ++d) kop(d, 0);
    // Markers.
    p.setPen(QPen(Qt::red, 3));
    // gemarkeerdeRij is a 0-based place on screen, with -1 for none. The lines above and below the
    // row are tested apart, so a row half under the heading still shows its lower line.
    if (gemarkeerdeRij >= 0) {
        const double y1 = (maten.kop + gemarkeerdeRij * maten.rij) * k - dy;
        const double y2 = y1 + maten.rij * k;
        for (double y : {y1, y2})
            if (y >= kopPx) p.drawLine(QPointF(0, y), QPointF(maten.breedte() * k - dx, y));
    }
    // Column markers are for session columns, from 7 on. They run from the top down past the last
    // player and stop there, with one extra row height counted for the heading.
    if (kolomZichtbaar && gemarkeerdeKolom >= 7) {
        const double hoog = (spelers + 1) * maten.rij * k - dy;
        for (double xm : {maten.links[static_cast<size_t>(gemarkeerdeKolom - 1)],
                          maten.links[static_cast<size_t>(gemarkeerdeKolom)]}) {
            const double x = xm * k - dx;
            if (x >= vast) p.drawLine(QPointF(x, 0), QPointF(x, hoog));
        }
    }
}

// Gives the column whose right edge lies within 4 pixels of the pointer, or 0 when there is none
// or the pointer is outside the heading strip. With an edge at 50 mm, 4 pixels per mm and no
// scrolling, the edge is at 200: x = 197 hits it and x = 195 does not. Where two edges are both in
// reach, the left column wins.
int RasterVlak::kopRandOp(const QPointF& pos) const {
    const double k = maten.pxPerMm;
    if (pos.y() < 0 || pos.y() >= maten.kop * k) return 0;
    const int vast = paneelAan ? static_cast<int>(maten.vast() * k) : 0;
    const int dx = horizontalScrollBar()->value();
    constexpr double kGreep = 4.0;  // px either side of the edge
    for (int d = 1; d + 1 <= static_cast<int>(maten.links.size()); ++d) {
        // The frozen pane's columns stand still; the others move with the scroll bar and are
        // hidden under the pane.
        const bool stil = paneelAan && d <= 6;
        const double rand = maten.links[static_cast<size_t>(d)] * k - (stil ? 0 : dx);
        // An edge hidden under the pane must not be caught through it.
        if (!stil && rand < vast) continue;
        if (std::abs(pos.x() - rand) <= kGreep) return d;
    }
    return 0;
}

void RasterVlak::mousePressEvent(QMouseEvent* e) {
    const double k = maten.pxPerMm;
    const int vast = paneelAan ? static_cast<int>(maten.vast() * k) : 0;
    const double x = e->position().x();
    // Over the frozen pane the pointer's x is already the place in the table; beside it the scroll
    // value is added. The same conversion is used on release and for tooltips, and the three must
    // stay alike.
    const double xMm = (x < vast ? x : x + horizontalScrollBar()->value()) / k;
    if (e->position().y() < maten.kop * k) {
        // Both are cleared first, so a press with another button leaves no half-finished click or
        // drag behind.
        m_kopGedrukt = 0;
        m_sleepKolom = 0;
        if (e->button() != Qt::LeftButton) return;
        // On a heading's edge the press starts a drag that sets the column's width; elsewhere on
        // the heading it is a click, which sorts when let go.
        if (const int rand = kopRandOp(e->position())) {
            m_sleepKolom = rand;
            m_sleepBeginX = x;
            // The start width and start x are kept for the whole drag, since links changes with
            // each move that is handled.
            m_sleepBeginBreedte = maten.links[static_cast<size_t>(rand)] - maten.links[static_cast<size_t>(rand - 1)];
            return;
        }
        m_kopGedrukt = maten.kolomOp(xMm);
        return;
    }
    const double yMm = (e->position().y() + verticalScrollBar()->value()) / k;
    // Rows are counted from the heading's lower edge: with a heading of 10 mm and rows of 5 mm,
    // yMm = 22 gives (22 - 10) / 5 = 2, the third row. The signal below passes it 1-based, as 3.
    gemarkeerdeRij = static_cast<int>((yMm - maten.kop) / maten.rij);
    viewport()->update();
    if (e->button() == Qt::RightButton) emit rechtsGeklikt(maten.kolomOp(xMm), gemarkeerdeRij + 1);
}

void RasterVlak::mouseMoveEvent(QMouseEvent* e) {
    if (m_sleepKolom > 0) {
        // The width is reckoned from the start of the drag, not from the last move, so rounding
        // does not pile up. A column of 20 mm dragged 12 pixels to the right at 4 pixels per mm
        // becomes 23 mm. KolomMinBreedte keeps a column from closing up.
        const double breedte = std::max(KolomMinBreedte, m_sleepBeginBreedte + (e->position().x() - m_sleepBeginX) / maten.pxPerMm);
        emit kolomBreedteGewijzigd(m_sleepKolom, breedte);
        return;
    }
    viewport()->setCursor(kopRandOp(e->position()) ? Qt::SplitHCursor : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(e);
}

void RasterVlak::mouseReleaseEvent(QMouseEvent* e) {
    // The end of a drag leaves here, so resizing a column does not sort or mark it as well.
    if (m_sleepKolom > 0) {
        m_sleepKolom = 0;
        return;
    }
    const int gedrukt = m_kopGedrukt;
    m_kopGedrukt = 0;
    if (gedrukt > 0 && e->button() == Qt::LeftButton && e->position().y() < maten.kop * maten.pxPerMm) {
        const double k = maten.pxPerMm;
        const int vast = paneelAan ? static_cast<int>(maten.vast() * k) : 0;
        const double x = e->position().x();
        // A click counts when press and release fall on the same heading; sliding off to another
        // one cancels it.
        if (maten.kolomOp((x < vast ? x : x + horizontalScrollBar()->value()) / k) == gedrukt) emit kopGeklikt(gedrukt);
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(e);
}

bool RasterVlak::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const double k = maten.pxPerMm;
        const int vast = paneelAan ? static_cast<int>(maten.vast() * k) : 0;
        if (h->pos().y() < maten.kop * k) {
            const double x = h->pos().x();
            const int d = maten.kolomOp((x < vast ? x : x + horizontalScrollBar()->value()) / k);
            // The tooltip list is 0-based on table columns, hence d - 1. Headings without a text,
            // and the cells below, fall through to hiding whatever tip is still open.
            if (d > 0 && d - 1 < tooltips.size() && !tooltips[d - 1].isEmpty()) {
                QToolTip::showText(h->globalPos(), tooltips[d - 1], this);
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

// Builds the window and its connections but loads no data; Starten does that. The RankStaat is
// borrowed by reference and must outlive the window. Widgets made with new belong to their Qt
// parent and are not deleted here.
frmToonRk::frmToonRk(RankStaat& st, QWidget* ouder) : QWidget(ouder, Qt::Window), m_st(st) {
    setObjectName(QStringLiteral("frmToonRk"));
    setWindowTitle(QStringLiteral("Inhoud Rankingbestand"));
    setMinimumSize(867, 333);
    auto* l = new QVBoxLayout(this);
    P1 = new RasterVlak(this);
    l->addWidget(P1, 1);
    auto* onder = new QWidget(this);
    // PlaatsHints looks this panel up by its name, and Starten finds the labels Hint0 to Hint7 in
    // the same way, so these names cannot be changed on their own.
    onder->setObjectName(QStringLiteral("P9"));
    auto* ol = new QHBoxLayout(onder);
    auto* sort = new QGroupBox(QStringLiteral("Sorteren op:"), onder);
    sort->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    auto* sl = new QVBoxLayout(sort);
    const auto knop = [](QWidget* o, const char* naam, const QString& t) {
        auto* k = new QPushButton(t, o);
        k->setObjectName(QString::fromLatin1(naam));
        return k;
    };
    cmdSortRegnr = knop(sort, "cmdSortRegnr", QStringLiteral(" Regelnr"));
    cmdSortNaam = knop(sort, "cmdSortNaam", QStringLiteral("Naam"));
    cmdSorteerRank = knop(sort, "cmdSorteerRank", QStringLiteral("Rankgemiddelde"));
    for (auto* k : {cmdSortRegnr, cmdSortNaam, cmdSorteerRank}) sl->addWidget(k);
    ol->addWidget(sort);
    auto* schoon = new QGroupBox(QStringLiteral("Kolommen schoonmaken"), onder);
    schoon->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    auto* scl = new QVBoxLayout(schoon);
    cmdClearkol = knop(schoon, "cmdClearkol", QStringLiteral("Maak Zit-kolom(men) schoon ..."));
    cmdVerwKolom6 = knop(schoon, "cmdVerwKolom6", QStringLiteral("Maak kolom '+of-' schoon ..."));
    cmdClearTabel = knop(schoon, "cmdClearTabel", QStringLiteral("Maak kolom 1 t/m 6 schoon"));
    cmdClearTabel->setToolTip(QStringLiteral("Alleen mogelijk als alle kolommen leeg zijn."));
    for (auto* k : {cmdClearkol, cmdVerwKolom6, cmdClearTabel}) scl->addWidget(k);
    ol->addWidget(schoon);
    Label2 = new QLabel(onder);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    // Never so narrow that its lines outgrow the panel: a narrower window scrolls.
    Label2->setMinimumWidth(220);
    ol->addWidget(Label2, 1);
    // The hints lie over the grid, above the bottom panel at the right, each on one line.
    Frame5 = new QGroupBox(QStringLiteral("Hints"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setStyleSheet(QStringLiteral("QGroupBox { background-color: #FFFFC0; } QLabel { color: blue; font-weight: bold; }"));
    auto* hl = new QVBoxLayout(Frame5);
    for (int i = 0; i < 8; ++i) {
        auto* h = new QLabel(Frame5);
        h->setObjectName(QStringLiteral("Hint%1").arg(i));
        hl->addWidget(h);
    }
    cmdSluit = knop(Frame5, "cmdSluit", QStringLiteral("Sluit"));
    hl->addWidget(cmdSluit);
    Frame5->setVisible(false);
    auto* midden = new QGridLayout;
    cmdToonTooltips = knop(onder, "cmdToonTooltips", QStringLiteral("Toon Zit-kolom specificatie"));
    cmdToonTooltips->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
    cmdPrint = knop(onder, "cmdPrint", QStringLiteral("Print kolom 1 t/m 6 ..."));
    cmdVerwSpeler = knop(onder, "cmdVerwSpeler", QStringLiteral("Verwijder speler(s) ..."));
    cmdNieuwSeizoen = knop(onder, "cmdNieuwSeizoen", QStringLiteral("Opschonen voor nieuw seizoen"));
    cmdToonLijnS = knop(onder, "cmdToonLijnS", QStringLiteral("Toon lijn-switchings"));
    cmdToonLijnS->setToolTip(QStringLiteral("Toont per paar in welke lijn(en) gespeeld is."));
    midden->addWidget(cmdToonTooltips, 0, 0);
    midden->addWidget(cmdPrint, 1, 0);
    midden->addWidget(cmdVerwSpeler, 2, 0);
    midden->addWidget(cmdNieuwSeizoen, 0, 1);
    midden->addWidget(cmdToonLijnS, 1, 1);
    ol->addLayout(midden);
    auto* rechts = new QVBoxLayout;
    chkTekstklein = new QCheckBox(QStringLiteral("Tekst verkleinen"), onder);
    chkTekstklein->setObjectName(QStringLiteral("chkTekstklein"));
    chkResScherm = new QCheckBox(QStringLiteral("ResScherm aan/uit"), onder);
    chkResScherm->setObjectName(QStringLiteral("chkResScherm"));
    chkResScherm->setChecked(true);
    chkResScherm->setVisible(false);
    cmdHints = knop(onder, "cmdHints", QStringLiteral("Hints"));
    cmdHints->setStyleSheet(QStringLiteral("background-color: yellow;"));
    cmdEinde = knop(onder, "cmdEinde", QStringLiteral("Terug"));
    cmdEinde->setStyleSheet(QStringLiteral("background-color: #80FF80;"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkTekstklein, chkResScherm, cmdHints, cmdEinde}) rechts->addWidget(w);
    ol->addLayout(rechts);
    l->addWidget(onder);
    resize(1300, 700);

    connect(cmdSortRegnr, &QPushButton::clicked, this, [this] { cmd_Click(1); });
    connect(cmdSortNaam, &QPushButton::clicked, this, [this] { cmd_Click(3); });
    connect(cmdSorteerRank, &QPushButton::clicked, this, [this] { cmd_Click(5); });
    connect(P1, &RasterVlak::kopGeklikt, this, [this](int d) { cmd_Click(d); });
    connect(P1, &RasterVlak::zichtGewijzigd, this, &frmToonRk::ZichtGewijzigd);
    // A dragged width is kept per shown column and used at each redraw. Once column 3 has an
    // entry, the automatic width of the name column is off.
    connect(P1, &RasterVlak::kolomBreedteGewijzigd, this, [this](int d, double mm) {
        m_breedtes[d] = mm;
        ToonData();
    });
    connect(P1, &RasterVlak::rechtsGeklikt, this, [this](int d, int p) { StartWijziging(d, p); });
    // The edit box is a child of the viewport, so its position is in the same pixels as the
    // painted cells.
    txtCorr = new QLineEdit(P1->viewport());
    txtCorr->setObjectName(QStringLiteral("txtCorr"));
    txtCorr->setStyleSheet(QStringLiteral("background-color: #FFFF00;"));
    QFont corr(QStringLiteral("MS Sans Serif"));
    corr.setPointSizeF(8.25);
    corr.setBold(true);
    txtCorr->setFont(corr);
    // What is pasted follows the same rule as what is typed.
    txtCorr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*,?[0-9]*")), txtCorr));
    txtCorr->setVisible(false);
    txtCorr->installEventFilter(this);
    connect(txtCorr, &QLineEdit::returnPressed, this, [this] { EindeWijziging(); });
    // The box stands over its cell: when the grid scrolls (bars, wheel, keys) the change ends,
    // so that the box never floats over another cell.
    for (QScrollBar* balk : {P1->verticalScrollBar(), P1->horizontalScrollBar()})
        connect(balk, &QScrollBar::valueChanged, this, [this] { EindeWijziging(); });
    connect(cmdVerwKolom6, &QPushButton::clicked, this, [this] { cmdVerwKolom6_Click(); });
    connect(cmdClearTabel, &QPushButton::clicked, this, [this] { cmdClearTabel_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClearkol, &QPushButton::clicked, this, [this] {
        diaClearKol d(m_st, this);
        ToonModaal()(d);
    });
    connect(cmdVerwSpeler, &QPushButton::clicked, this, [this] {
        // The sort mode goes back to Regnr before the dialog opens, so the grid behind it stands
        // in that order.
        SorteerModus = modRKacties::Volgorde::Regnr;
        ToonData();
        diaVerwSpeler d(m_st, this);
        ToonModaal()(d);
    });
    connect(cmdNieuwSeizoen, &QPushButton::clicked, this, [this] {
        // The cast gives null when the parent is not a frmMain, and the dialog then receives that
        // null.
        diaNieuwSeizoen d(m_st, this, qobject_cast<frmMain*>(parentWidget()));
        ToonModaal()(d);
    });
    connect(cmdToonLijnS, &QPushButton::clicked, this, [this] {
        frmLijnSwitchOverz d(m_st, this);
        static_cast<void>(d.LeesLijnWisselingen());  // an overview with nothing to show says why
        ToonModaal()(d);
    });
    connect(cmdToonTooltips, &QPushButton::clicked, this, [this] {
        // Shown without blocking, so it has to live on after this handler: it is made on the heap
        // and deletes itself when closed.
        auto* d = new diaZitspecs(m_st, this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
    });
    connect(cmdHints, &QPushButton::clicked, this, [this] {
        Frame5->setVisible(true);
        PlaatsHints();
    });
    connect(cmdSluit, &QPushButton::clicked, this, [this] { Frame5->setVisible(false); });
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
    // Connected to clicked and not to toggled: Starten sets the box from TxtKl itself, and that
    // must not come back here and start another round.
    connect(chkTekstklein, &QCheckBox::clicked, this, [this](bool aan) {
        // The choice is kept with the session's settings.
        m_st.TxtKl = aan ? 1 : 0;
        // The choice holds for this run; a file that cannot keep it is named by the writer.
        if (!m_st.RankingIniPad.isEmpty()) static_cast<void>(modAlgemeen::SchrijfRankingIni(m_st));
        // Starten returns to Regnr order, after which the marked place could hold another player.
        P1->gemarkeerdeRij = -1;
        Starten();
    });
    connect(chkResScherm, &QCheckBox::toggled, this, [this](bool aan) {
        P1->paneelAan = aan;
        P1->werkScrollbarsBij();
        P1->viewport()->update();
    });
}

void frmToonRk::PlaatsHints() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    // A hidden frame needs no place; the Hints button therefore shows it first and calls this
    // afterwards.
    if (!Frame5->isVisible()) return;
    Frame5->adjustSize();
    const QWidget* onder = findChild<QWidget*>(QStringLiteral("P9"));
    const int boven = onder ? onder->y() : vlak->height();
    // Ten pixels from the right side and four above the bottom panel: on a surface of 1300 wide, a
    // frame of 600 starts at 690. On a small window the place stops at 0, so the top left corner
    // stays in view.
    Frame5->move(std::max(0, vlak->width() - Frame5->width() - 10), std::max(0, boven - Frame5->height() - 4));
    Frame5->raise();
}

double frmToonRk::NaamKolomBreedte() const {
    const double k = P1->logicalDpiX() / 25.4;
    // The view as laid out, or (before the window is shown) as the window's width gives it.
    const double zicht = (P1->isVisible() ? P1->viewport()->width() : width() - 30) / k;
    // The widest name whole, in at most half the view and beside the other frozen columns
    // with three session columns: there the name gives way in the one order of names.
    const double ander = 8 + 14 + 7 + 18 + 11 + 3 * 12;
    // The other columns take 94 mm together. With 200 mm in view the limit is min(100, 106) = 100,
    // with 150 mm it is min(75, 56) = 56. A name that needs 70 mm thus gets 70 and 56. The inner
    // max keeps the upper bound at 40 or more, because std::clamp is undefined when its bounds
    // cross.
    return std::clamp(NaamKolomNodig(m_st), 40.0, std::max(40.0, std::min(zicht / 2, zicht - ander)));
}

void frmToonRk::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PlaatsHints();
}

void frmToonRk::ZichtGewijzigd() {
    // The name column's room follows the view, unless the user set its width.
    if (!m_breedtes.count(3) && P1->maten.links.size() > 3 && txtCorr && !txtCorr->isVisible() &&
        std::abs(P1->maten.links[3] - P1->maten.links[2] - NaamKolomBreedte()) > 0.01)
        ToonData();
}

// Brings the whole window up to date with the state: texts, stored table, names, buttons and grid.
// The check box is set first because ToonData reads the text size from it.
void frmToonRk::Starten() {
    chkTekstklein->setChecked(m_st.TxtKl == 1);
    const QString n = QString::number(m_st.AantRanks);
    Label2->setText(QStringLiteral("- De voorste ") + n +
                    QStringLiteral(" Zit-kolommen zijn de fictieve start-rankings. Dat is in TLM het Rank gemiddelde van de "
                                   "lijn van de speler bij eerste zitting-import als hij nog geen ranking heeft."));
    Label2->setMinimumHeight(Label2->heightForWidth(Label2->minimumWidth()));
    const QStringList hints = {
        QStringLiteral("- Kolommen sorteren: zie linksonder of klik op de kolom-titel."),
        QStringLiteral("- U kunt elke Zit-kolom vanaf ") + QString::number(m_st.AantRanks + 1) +
            QStringLiteral(" leegmaken en zonodig alle rechter kolommen inschuiven."),
        QStringLiteral("- Zit-kolommen mogen leeg zijn."),
        QStringLiteral("- Klik op de titel van een Zit-kolom om de kolom te markeren. "),
        QStringLiteral("- Rechtsklik op een cel om een waarde te wijzigen."),
        QStringLiteral("- De + of - waarde in kolom 6  is niet altijd juist, bijv als handmatig een cel is aangepast. "),
        QStringLiteral("- Kolom 1 t/m 6 en de  ") + n + QStringLiteral(" eerste Zit-kolommem kunnen niet worden verwijderd."),
        QStringLiteral("- U kunt, indien nodig, het aantal regels of kolommen aanpassen in het voorscherm bij 'Sessie-Instellingen'."),
    };
    for (int i = 0; i < 8; ++i) Frame5->findChild<QLabel*>(QStringLiteral("Hint%1").arg(i))->setText(hints[i]);
    PlaatsHints();
    // The viewer shows the table as stored, under the names the member file has now.
    // A table that no longer reads is said, and shown empty and read-only.
    static_cast<void>(modSessies::LeesTabelOpnieuw(m_st));
    // Must follow the reading, which would otherwise put the stored names back.
    modRKacties::VervangNamen(m_st);
    SorteerModus = modRKacties::Volgorde::Regnr;
    setWindowTitle(QStringLiteral("Ranking-overzicht voor ") + m_st.SessieNaam);
    // Clearing the fixed columns is offered when no session column holds data.
    cmdClearTabel->setEnabled(modRKacties::BepaalLegeKolommen(m_st).gebruikt.isEmpty());
    // Hidden directly and not through EindeWijziging, so that an open value is not written into
    // the table just read.
    txtCorr->setVisible(false);
    ToonData();
}

// The one way to refresh the grid. The order of steps counts: widths give the measures, the
// measures give the room for names, and the raster is built with that room.
void frmToonRk::ToonData() {
    const RankTabel& t = m_st.Tabel;
    const double k = P1->logicalDpiX() / 25.4;
    // The name column takes the room its widest name needs, as far as the view leaves three
    // session columns beside the frozen pane; a width the user dragged holds.
    std::map<int, double> breedtes = m_breedtes;
    // The automatic width goes into a copy. In m_breedtes it would pass for a width chosen by the
    // user and stop following the view.
    if (!breedtes.count(3)) breedtes[3] = NaamKolomBreedte();
    const RasterMaten m = MaakMaten(t.C(), chkTekstklein->isChecked(), k, breedtes);
    QStringList koppen = {QStringLiteral("nr")};
    koppen += modRKacties::KolomTitels(t.C()).split(u',');
    P1->koppen = koppen;
    // Indexed by table column, with place 0 for the row number. The text for table column 4
    // therefore shows at heading 5.
    QStringList tips(t.C() + 1);
    tips[3] = QStringLiteral("Aantal laatste zittingen waarover het gemiddelde is berekend.");
    tips[4] = QStringLiteral("Gemiddelde van de laatste zittingen.");
    for (int c = VasteKolommen + 1; c <= t.C(); ++c)
        if (c < m_st.lstToolTips.size()) tips[c] = m_st.lstToolTips[c];
    P1->tooltips = tips;
    const auto lege = modRKacties::BepaalLegeKolommen(m_st);
    P1->gevuld.assign(static_cast<size_t>(t.C()) + 1, false);
    for (const QString& c : lege.gebruikt.split(u',', Qt::SkipEmptyParts)) P1->gevuld[static_cast<size_t>(c.toInt())] = true;
    const int leeg = modRKacties::EersteLegeRegel(m_st);
    // EersteLegeRegel gives 0 when no row is empty, and then the whole table counts. A first empty
    // row 13 means 12 players.
    P1->spelers = leeg == 0 ? t.R() : leeg - 1;
    // Kept as a member because StartWijziging needs the same order to find the table row behind a
    // clicked place. Renew it together with the raster.
    m_volgorde = modRKacties::SorteerVolgorde(m_st, SorteerModus);
    P1->zet(&m_st, m, BouwRaster(m_st, m_volgorde, m_st.AantRanks, NaamRuimte(m.links[3] - m.links[2])));
}

// Opens the edit box over the cell in shown column d at 1-based place positie.
void frmToonRk::StartWijziging(int d, int positie) {
    // A change still open is ended first: a second right click never drops it.
    EindeWijziging();
    // Open to change are column 5, the average, and the session columns from 7 on. A click outside
    // the columns that gives 0 stops here as well.
    if (d != 5 && d < 7) return;
    if (positie < 1 || positie > static_cast<int>(m_volgorde.size())) return;  // a row without player
    CorrKolom = d;
    // From the place on screen to the table row: when sorted by rank, the first line may well be
    // row 17 of the table, and the value must go to row 17.
    CorrRij = m_volgorde[static_cast<size_t>(positie - 1)];
    const RasterMaten& m = P1->maten;
    const double k = m.pxPerMm;
    const int vast = P1->paneelAan ? static_cast<int>(m.vast() * k) : 0;
    double x = m.links[static_cast<size_t>(d - 1)] * k;
    // A cell in the frozen pane does not move with the scroll bar, so the scroll value is left out
    // for it.
    if (d >= 7 || !P1->paneelAan) x -= P1->horizontalScrollBar()->value();
    (void)vast;
    const double y = (m.kop + (positie - 1) * m.rij) * k - P1->verticalScrollBar()->value();
    const QString waarde = m_st.Tabel(CorrRij, CorrKolom - 1);
    txtCorr->setText(waarde);
    const int breed = static_cast<int>((m.links[static_cast<size_t>(d)] - m.links[static_cast<size_t>(d - 1)] + 2) * k);
    // The box covers the cell with 2 mm to spare and grows when the value itself is wider than
    // that.
    txtCorr->setGeometry(static_cast<int>(x), static_cast<int>(y),
                         std::max(breed, txtCorr->fontMetrics().horizontalAdvance(waarde) + static_cast<int>(2 * k)),
                         static_cast<int>(m.rij * k) + 4);
    txtCorr->setVisible(true);
    txtCorr->setFocus();
}

// Stores the value and redraws. Enter, loss of focus, scrolling and a new right click all lead
// here, so it must bear being called with no change open.
void frmToonRk::EindeWijziging() {
    if (!txtCorr->isVisible()) return;
    // Hidden before anything is stored: hiding takes the focus away and the redraw may move a
    // scroll bar, and both call this method again. Those nested calls then stop at the visibility
    // test, and the value is stored once.
    txtCorr->setVisible(false);
    // A value that cannot be stored is said there; the cell shows what the file holds.
    if (CorrRij > 0 && CorrKolom > 0) static_cast<void>(modOpschonen::ZetCel(m_st, CorrRij, CorrKolom - 1, txtCorr->text()));
    CorrRij = CorrKolom = 0;
    ToonData();
}

bool frmToonRk::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCorr && e->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        // Leaving the box ends the change, before the control clicked reacts (the box's own
        // menu, to paste, does not end it).
        EindeWijziging();
        // The box still gets the event, as it has its own work to do on losing the focus.
        return false;
    }
    if (o == txtCorr && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter is used up here, so the box does not handle it a second time.
            EindeWijziging();
            return true;
        }
        const QString t = k->text();
        // Takes single characters from code 15 up. Backspace (8), arrow keys, which carry no text,
        // and Ctrl combinations such as paste go on to the box.
        if (t.size() == 1 && t[0].unicode() >= 15 && !(k->modifiers() & Qt::ControlModifier)) {
            // The typed character replaces the selection at the cursor, as in any text box.
            QString rest = txtCorr->text();
            if (txtCorr->hasSelectedText()) rest.remove(txtCorr->selectionStart(), txtCorr->selectedText().size());
            // The new character is judged against the text without the selection, since that part
            // is replaced: in "12,5" with ",5" selected the check sees "12". A refused character
            // is still used up and leaves the box as it was.
            if (const auto teken = modOpschonen::CelTeken(rest, t[0])) txtCorr->insert(QString(*teken));
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(o, e);
}

void frmToonRk::cmdVerwKolom6_Click() {
    if (!m_st.meldingen.vraagVerwijderen(QStringLiteral("Weet u zeker dat alle gegevens van kolom 6 gewist mogen worden?"),
                                         m_st.titel, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // The column marker goes off when the wipe succeeded; the grid is redrawn either way.
    if (modOpschonen::WisPlusMin(m_st)) P1->kolomZichtbaar = false;
    ToonData();
}

void frmToonRk::cmdClearTabel_Click() {
    if (!m_st.meldingen.vraagVerwijderen(
            QStringLiteral("Let op. U gaat alle data in deze tabel verwijderen!\r\nOok het bijbehorende parenbestand wordt verwijderd!"),
            m_st.titel, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // A table that is read-only does not reach the emptying step; the write call is made for its
    // message.
    if (m_st.AlleenLezen) {
        static_cast<void>(modRKacties::SchrijfRankDim(m_st));  // tells why the table cannot be changed
        return;
    }
    static_cast<void>(modOpschonen::MaakTabelLeeg(m_st));  // a failure is said, the table stays as it was
    ToonData();
}

namespace {

// The name in its field of 25 characters: a longer one cut with the mark in the last place.
QString NaamVeld(const QString& naam) {
    // The result is 25 characters in either case, so the columns after the name stay in line. A
    // name of 26 keeps its first 24 and gets the ellipsis as the 25th.
    return naam.size() <= 25 ? naam.leftJustified(25, u' ') : naam.left(24) + QChar(0x2026);
}

}  // namespace

QString frmToonRk::PrintTekst() const {
    const RankTabel& t = m_st.Tabel;
    QString s = QStringLiteral("\r\n\r\n\r\n\r\n  Overzicht Ranking-punten in ") + m_st.SessieNaam + QStringLiteral("\r\n\r\n");
    // "Naam" plus 21 spaces makes the same 25 places that NaamVeld fills.
    s += QStringLiteral("  Nr   TLMkey\t  Naam") + QString(21, u' ') + QStringLiteral("\t  Aant\t  Ranking\r\n");
    // Goes through the table in stored order, whatever the sorting on screen. Rows without a key
    // are left out, but the numbers are those of the table: after row 7 (007) comes 009 if row 8
    // is empty.
    for (int r = 1; r <= t.R(); ++r) {
        if (t(r, 1).isEmpty()) continue;
        s += QStringLiteral("  ") + QString::number(r).rightJustified(3, u'0') + QStringLiteral("  ") + t(r, 1) +
             QStringLiteral("\t  ") + NaamVeld(t(r, 2)) + QStringLiteral("\t  ") + t(r, 3) +
             QStringLiteral("\t  ") + t(r, 4) + QStringLiteral("\t  ") + t(r, 5) + QStringLiteral("\r\n");
    }
    return s;
}

std::unique_ptr<tlm::Document> frmToonRk::Afdruk() const {
    Tekstopmaak o;
    // A fixed-width letter, because the columns are lined up with spaces and tabs.
    o.letter = {QStringLiteral("Courier New"), 9, true};
    o.links = o.boven = 12;
    o.regelafstand = 4.3;
    // Belongs with the line spacing: 62 lines of 4.3 take 266.6, and with the top margin of 12
    // that is 278.6. A larger spacing needs fewer lines on a page.
    o.perPagina = 62;
    return TekstDocument(PrintTekst().split(QStringLiteral("\r\n")), o);
}

void frmToonRk::cmdPrint_Click() {
    const auto doc = Afdruk();
    QPrinter printer;
    tlm::SchermPrinterkeuze scherm(this);
    // A printer choice set from outside goes before the dialog on screen.
    const auto r = tlm::Print(*doc, printer, printerkeuze ? *printerkeuze : scherm);
    // LeesFout becomes 1 just for a cancelled print; a failed one leaves 0 and is told in the
    // message below.
    m_st.LeesFout = r.uitkomst == tlm::Printuitkomst::Geannuleerd ? 1 : 0;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt)
        m_st.meldingen.waarschuwing(QStringLiteral("Het overzicht kon niet worden geprint.\r\n") + r.fout, m_st.titel);
}

// Serves both the headings and the sort buttons, which pass 1, 3 and 5. The other fixed columns,
// 2, 4 and 6, have no sort order; a click there just takes the column marker away.
void frmToonRk::cmd_Click(int d) {
    if (d <= 6) {
        P1->kolomZichtbaar = false;
        if (d == 1) SorteerModus = modRKacties::Volgorde::Regnr;
        else if (d == 3) SorteerModus = modRKacties::Volgorde::Naam;
        else if (d == 5) SorteerModus = modRKacties::Volgorde::Rank;
        else {
            P1->viewport()->update();
            return;
        }
        ToonData();
        return;
    }
    // A second click on the marked column switches its marker, a click on another column moves it
    // there and shows it: 8 turns on, 8 again turns off, 9 turns on at 9.
    P1->kolomZichtbaar = d == P1->gemarkeerdeKolom ? !P1->kolomZichtbaar : true;
    P1->gemarkeerdeKolom = d;
    P1->viewport()->update();
}

// A left click with Shift and Ctrl, and without Alt, shows or hides the check box that turns the
// frozen pane on and off. The setting itself does not change by this.
void frmToonRk::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton &&
        (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
            (Qt::ShiftModifier | Qt::ControlModifier))
        chkResScherm->setVisible(!chkResScherm->isVisible());
    QWidget::mousePressEvent(e);
}

}  // namespace ranking
