/*
 * Shows a board, a list of available labels or a strip of headings, depending on the Soort given,
 * and turns mouse and drag events on it into signals. The state works in millimetres and Qt
 * delivers pixels, so event positions are divided by kPxPerMm before the state is searched. A drag
 * starts with the press, which remembers a label; the move packs its number into a QDrag, and the
 * surface that receives the drop emits labelLosgelaten. No label changes place here: that is left
 * to the receiver of the signal.
 */
#include "BordVlak.h"

#include "BordTekening.h"
#include "Schildervlak.h"
#include "modBord.h"
#include "modSlepen.h"

#include <QScrollArea>

#include <algorithm>
#include <QScrollBar>
#include <QTimer>

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace afmelding {

namespace {
// Both surfaces test for this format, so a label can go from one to the other while drags of files
// or text are refused. The payload is the label number as decimal text.
const char* kBordVlakMime = "application/x-afmelding-naamlabel";
}

BordVlak::BordVlak(BordStaat& st, Soort soort, QWidget* ouder) : QWidget(ouder), m_st(st), m_soort(soort) {
    setAcceptDrops(soort != Soort::Koppen);
    // Single shot: after one step the scrolling rests until another dragMoveEvent starts the timer
    // again.
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setSingleShot(true);
    m_scrollTimer->setInterval(100);
    connect(m_scrollTimer, &QTimer::timeout, this, &BordVlak::scrollStap);
    setObjectName(soort == Soort::Bord ? QStringLiteral("P1") : soort == Soort::Beschikbaar ? QStringLiteral("P2")
                                                                                            : QStringLiteral("Koppen"));
    pasGrootteAan();
}

QSize BordVlak::sizeHint() const {
    double b = 0, h = 0;
    switch (m_soort) {
    case Soort::Bord: b = BordTekening::BordBreedte(m_st); h = BordTekening::BordHoogte(m_st) + m_st.BordLinks + 10; break;
    case Soort::Beschikbaar: b = BordTekening::BeschikbaarBreedte(m_st); h = BordTekening::BeschikbaarHoogte(m_st); break;
    case Soort::Koppen: b = BordTekening::BordBreedte(m_st); h = 250 / 56.7; break;  // 250 twips
    }
    // The cast cuts off the fraction, so a pixel is added to keep the last line in view: the
    // headings are 250 / 56.7 = 4.41 mm or 17.6 pixels high, which gives 17 + 1 = 18.
    return QSize(static_cast<int>(b * kPxPerMm) + 1, static_cast<int>(h * kPxPerMm) + 1);
}

void BordVlak::pasGrootteAan() {
    QSize maat = sizeHint();
    // The board in its scroll area is never lower than the view: the free part below the rows
    // stays the board's, as the window's resize leaves it.
    if (m_soort == Soort::Bord)
        if (QWidget* zicht = parentWidget(); zicht && qobject_cast<QAbstractScrollArea*>(zicht->parentWidget()))
            maat.setHeight(std::max(maat.height(), zicht->height()));
    setFixedSize(maat);
    // Asked for separately, because setting an unchanged size brings no repaint while the contents
    // may have changed.
    update();
}

void BordVlak::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setClipRect(e->rect());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), Qt::white);
    tlm::Schildervlak v(p, kPxPerMm, kPxPerMm);
    v.zetMinimaalEenPixel(true);
    switch (m_soort) {
    case Soort::Bord: {
        // Only the rows the window shows.
        const int van = modBord::RegelOp(m_st, e->rect().top() / kPxPerMm);
        // QRect::bottom() is the last pixel inside the rectangle, so one is added to reach its
        // lower edge: pixels 0 to 39 end at 40 / 4 = 10 mm.
        const int tot = modBord::RegelOp(m_st, (e->rect().bottom() + 1) / kPxPerMm);
        BordTekening::TekenBord(v, m_st, van, tot);
        if (m_wijzer.aan()) {
            // The pointer frame: a blue rounded rectangle over the marked place.
            const QRectF r = modSlepen::WijzerVak(m_st, m_wijzer);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(QColor(0, 0, 255), 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(r.left() * kPxPerMm, r.top() * kPxPerMm, r.width() * kPxPerMm, r.height() * kPxPerMm), 4, 4);
        }
        break;
    }
    case Soort::Beschikbaar: BordTekening::TekenBeschikbaar(v, m_st); break;
    case Soort::Koppen: BordTekening::TekenKolomkoppen(v, m_st); break;
    }
}

// Walks the labels in number order and returns the first visible one of this surface that holds
// the point, so the lowest number wins where two overlap. The left and top edges belong to a
// label, the right and bottom edges do not. Entry 0 is skipped, which leaves 0 free to mean no
// label.
int BordVlak::LabelOp(double x, double y) const {
    const bool bord = m_soort == Soort::Bord;
    const double b = m_st.NaamKolomBreedte - 2 * m_st.BeschikbaarLinks, h = m_st.RegelHoogte - 2 * m_st.BordBoven;
    for (size_t n = 1; n < m_st.lblN.size(); ++n) {
        const Naamlabel& l = m_st.lblN[n];
        if (l.opBord != bord || !l.zichtbaar) continue;
        if (x >= l.links && x < l.links + b && y >= l.boven && y < l.boven + h) return static_cast<int>(n);
    }
    return 0;
}

void BordVlak::mousePressEvent(QMouseEvent* e) {
    const double x = e->position().x() / kPxPerMm, y = e->position().y() / kPxPerMm;
    const int label = m_soort == Soort::Koppen ? 0 : LabelOp(x, y);
    // A right click on a name label: the player's information.
    if (label && e->button() == Qt::RightButton && e->modifiers() == Qt::NoModifier) {
        const Naamlabel& l = m_st.lblN[static_cast<size_t>(label)];
        toonInfo(modSlepen::SpelerInfo(m_st, label), l.boven + 3.6, l.links + (m_soort == Soort::Bord ? 8 : 0));
        return;
    }
    // Sent for every mouse button and before the selection below, so a directly connected receiver
    // still sees the old GekozenRegel and GekozenKolom.
    if (!label) emit vrijGeklikt();
    if (m_soort == Soort::Bord && m_st.BordTabel.N() > 0) {
        m_st.GekozenRegel = modBord::RegelOp(m_st, y);
        m_st.GekozenKolom = modSlepen::GeselecteerdeKolom(m_st, x);
        // The old frame goes first; it comes back below if the newly chosen place qualifies.
        modSlepen::VerbergWijzer(m_wijzer);
        update();
        if (e->button() == Qt::RightButton) {
            emit popMenu(m_st.GekozenRegel, e->globalPosition().toPoint());
            return;
        }
        // A left press on a free player place marks it for seating by double click.
        const int k = m_st.GekozenKolom;
        // Columns 3 to 5 qualify, or just column 3 when IsIndividueel is 1. With AfmeldadresModus
        // at 1 no place does.
        if (e->button() == Qt::LeftButton && !label && m_st.AfmeldadresModus != 1 &&
            ((m_st.IsIndividueel != 1 && k >= 3 && k <= 5) || (m_st.IsIndividueel == 1 && k == 3)))
            modSlepen::ToonWijzer(m_st, m_wijzer, m_st.GekozenRegel, k);
    }
    // The press merely remembers the label; mouseMoveEvent starts the drag. Storing 0 on a free
    // place drops a label left from an earlier press.
    m_gepakt = (e->button() == Qt::LeftButton && m_soort != Soort::Koppen) ? label : 0;
    m_start = e->position().toPoint();
}

void BordVlak::mouseDoubleClickEvent(QMouseEvent* e) {
    // The base class handles a double click as another press, so on the board it runs
    // mousePressEvent once more.
    if (m_soort != Soort::Beschikbaar || e->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(e);
    const int label = LabelOp(e->position().x() / kPxPerMm, e->position().y() / kPxPerMm);
    if (label) emit labelDubbelgeklikt(label);
}

// Builds the box at the first call and reuses it afterwards. As a child of this surface it scrolls
// along with the rows, and Qt deletes it with its parent.
void BordVlak::toonInfo(const QString& tekst, double bovenMm, double linksMm) {
    if (!m_info) {
        m_info = new QLabel(this);
        m_info->setObjectName(m_soort == Soort::Bord ? QStringLiteral("txtSpelerInfoP1") : QStringLiteral("txtSpelerInfoP2"));
        m_info->setStyleSheet(QStringLiteral("background: #FFFFC0; padding: 2px"));
        m_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_info->setFixedSize(static_cast<int>(45 * kPxPerMm), static_cast<int>(17 * kPxPerMm));
    }
    // Line ends become single line feeds and those at the end go: "A\r\nB\r\n" is shown as "A\nB".
    QString t = QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (t.endsWith(u'\n')) t.chop(1);
    m_info->setText(t);
    m_info->move(static_cast<int>(linksMm * kPxPerMm), static_cast<int>(bovenMm * kPxPerMm));
    m_info->show();
    m_info->raise();
}

void BordVlak::verbergInfo() {
    // There is no box until toonInfo has run once.
    if (m_info) m_info->hide();
}

void BordVlak::mouseMoveEvent(QMouseEvent* e) {
    if (m_gepakt == 0 || !(e->buttons() & Qt::LeftButton)) return;
    // A small tremble of the hand during a click stays below Qt's drag distance and starts
    // nothing.
    if ((e->position().toPoint() - m_start).manhattanLength() < QApplication::startDragDistance()) return;
    auto* mime = new QMimeData;
    mime->setData(kBordVlakMime, QByteArray::number(m_gepakt));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Cleared before exec, which runs its own event loop until the label is let go, so that a
    // later move cannot start the same drag again.
    m_gepakt = 0;
    drag->exec(Qt::MoveAction);
}

void BordVlak::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(kBordVlakMime)) e->acceptProposedAction();
}

void BordVlak::dragMoveEvent(QDragMoveEvent* e) {
    if (!e->mimeData()->hasFormat(kBordVlakMime)) return;
    e->acceptProposedAction();
    // A scroll area puts its viewport between itself and its widget, hence the parent of the
    // parent.
    auto* scroll = m_soort == Soort::Bord && parentWidget() ? qobject_cast<QScrollArea*>(parentWidget()->parentWidget()) : nullptr;
    // While a step is pending its direction is kept and the waiting time is not restarted.
    if (!scroll || m_scrollTimer->isActive()) return;
    const QScrollBar* balk = scroll->verticalScrollBar();
    m_scrollRichting = modSlepen::ScrollRichting(e->position().y() / kPxPerMm, balk->value() / kPxPerMm,
                                                 scroll->viewport()->height() / kPxPerMm, height() / kPxPerMm,
                                                 balk->maximum() / kPxPerMm);
    if (m_scrollRichting != 0) m_scrollTimer->start();
}

// Takes one step in the direction that the last dragMoveEvent stored.
void BordVlak::scrollStap() {
    auto* scroll = parentWidget() ? qobject_cast<QScrollArea*>(parentWidget()->parentWidget()) : nullptr;
    if (!scroll) return;
    QScrollBar* balk = scroll->verticalScrollBar();
    const double nieuw = modSlepen::ScrollStap(balk->value() / kPxPerMm, balk->maximum() / kPxPerMm, m_scrollRichting);
    // Rounded, because the way through millimetres can turn pixel 80 into 79.9999, and a cast
    // would then lose a pixel.
    balk->setValue(static_cast<int>(std::lround(nieuw * kPxPerMm)));
}

void BordVlak::dropEvent(QDropEvent* e) {
    const int n = e->mimeData()->data(kBordVlakMime).toInt();
    e->acceptProposedAction();
    // The position is that of the receiving surface. A label let go on the surface it came from is
    // reported in the same way.
    emit labelLosgelaten(n, e->position().x() / kPxPerMm, e->position().y() / kPxPerMm);
}

}  // namespace afmelding
