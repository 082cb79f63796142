// The seating window's frame: its fixed width and least height, and the board frame with its
// headings and print button placed in twips beside the column of panels.
#include "BordVlak.h"
#include "frmMain.h"

#include "Staat.h"
#include "modGeometrie.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>

namespace seatora {

namespace {

int BiPx(double twips) { return VensterPx(twips); }
double BiTwips(int px) { return px / BordVlak::kPxPerMm * modGeometrie::kTwipsPerMm; }
QRect BiRect(const modGeometrie::Vak& v) { return QRect(BiPx(v.links), BiPx(v.boven), BiPx(v.breedte), BiPx(v.hoogte)); }

}  // namespace

// Twips on the screen at the board's own scale, so that a millimetre of the board and of the
// frame around it are the same.
int VensterPx(double twips) { return static_cast<int>(twips / modGeometrie::kTwipsPerMm * BordVlak::kPxPerMm + 0.5); }

void frmMain::VensterInstellen() {
    if (m_st.AfmeldadresModus != 1)
        setWindowTitle(QStringLiteral("TLM-zittingindeling     Spelers/Paren indelen per lijn"));
    const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect s = scherm ? scherm->availableGeometry() : QRect(0, 0, 1280, 1024);
    resize(width(), std::max(BiPx(modGeometrie::kMinVensterHoogte), s.height() - BiPx(600)));
    move(s.x() + (s.width() - width()) / 2, s.y() + BiPx(10));
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PlaatsBord();
}

void frmMain::PlaatsBord() {
    if (m_st.KolomPosities[8] <= 0) return;  // before the start-up set the columns
    const modGeometrie::Vensterindeling v = modGeometrie::Indeling(m_st, BiTwips(height()));
    const QRect frame = BiRect(v.frame4);
    const int bordB = BiPx(v.lijstLinksMm * modGeometrie::kTwipsPerMm);
    if (auto* s = findChild<QScrollArea*>(QStringLiteral("bordScroll"))) s->setGeometry(frame.x(), frame.y(), bordB, frame.height());
    if (auto* s = findChild<QScrollArea*>(QStringLiteral("p2Scroll")))
        s->setGeometry(frame.x() + bordB, frame.y(), frame.width() - bordB, frame.height());
    m_koppen->move(BiPx(v.koppen.links), BiPx(v.koppen.boven));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label1"))) l->setGeometry(BiRect(v.label1));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label10"))) l->setGeometry(BiRect(v.label10));
    // Above the board on the left: where the pairs came from and the kind of schema.
    m_label5->setGeometry(BiPx(125), BiPx(40), BiPx(v.frame4.breedte), BiPx(240));
    m_schema->setGeometry(BiPx(125), BiPx(300), BiPx(v.label10.links - 250), BiPx(240));
    // Above the panels: the session's heading, a competition's date.
    const int rechts = BiPx(v.rechtsLinks), rechtsB = BiPx(v.rechtsBreedte);
    const int kopLinks = BiPx(v.label1.links);
    m_kop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_kop->setGeometry(kopLinks, BiPx(40), std::max(rechtsB, width() - kopLinks - BiPx(120)), m_kop->sizeHint().height());
    if (auto* kop = findChild<QLabel*>(QStringLiteral("lblZitdatum"))) {
        kop->adjustSize();
        kop->move(rechts, BiPx(450));
        m_datum->move(rechts + kop->width() + BiPx(30), BiPx(420));
    }
    if (auto* print = findChild<QPushButton*>(QStringLiteral("cmdPrintPR"))) {
        const QSize k = print->sizeHint();
        const auto knop = modGeometrie::PrintKnop(v, BiTwips(k.width()), BiTwips(k.height()));
        print->setGeometry(BiRect(knop));
        print->raise();
        const QSize c = m_naarScherm->sizeHint();
        m_naarScherm->setGeometry(BiRect(modGeometrie::PrintNaarSchermVak(knop, BiTwips(c.width()), BiTwips(c.height()))));
        m_naarScherm->raise();
    }
    // The column of panels: from the top of the member-group frame, 4400 twips wide.
    const QMargins marges(rechts, BiPx(v.frame4.boven - 100), std::max(0, width() - rechts - rechtsB), BiPx(100));
    if (layout()->contentsMargins() != marges) {
        layout()->setContentsMargins(marges);
        layout()->activate();
    }
}

}  // namespace seatora
