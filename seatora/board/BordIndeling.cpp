// The seating window's frame: its fixed width and least height, and the board frame with its
// headings and print button placed in twips beside the column of panels.
#include "BordVlak.h"
#include "frmMain.h"

#include "Staat.h"
#include "modGeometrie.h"
#include "Schuifvlak.h"
#include "Startroutine.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <cmath>
#include <vector>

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
    // Its height less 600 twips; never lower than the board needs, unless the window scrolls (on
    // a screen that low): then its surface keeps that height.
    const int hoogte = s.height() - BiPx(600);
    resize(width(), tlm::HeeftSchuifvlak(this) ? hoogte : std::max(BiPx(modGeometrie::kMinVensterHoogte), hoogte));
    move(s.x() + (s.width() - width()) / 2, s.y() + BiPx(10));
    if (isVisible()) tlm::PasInScherm(this);
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PlaatsBord();
}

void frmMain::PlaatsBord() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    if (m_st.KolomPosities[8] <= 0) return;  // before the start-up set the columns
    const modGeometrie::Vensterindeling v = modGeometrie::Indeling(m_st, BiTwips(vlak->height()));
    const QRect frame = BiRect(v.frame4);
    const int bordB = BiPx(v.lijstLinksMm * modGeometrie::kTwipsPerMm);
    if (auto* s = findChild<QScrollArea*>(QStringLiteral("bordScroll"))) {
        s->setGeometry(frame.x(), frame.y(), bordB, frame.height());
        // A resize keeps the board as high as its rows plus 3 mm, never lower than the view.
        const double zicht = s->viewport()->height() / BordVlak::kPxPerMm;
        const double hoogte = modGeometrie::BordHoogteNaResize(m_st, m_bord->height() / BordVlak::kPxPerMm, zicht);
        m_bord->setFixedHeight(static_cast<int>(std::lround(hoogte * BordVlak::kPxPerMm)));
    }
    if (auto* s = findChild<QScrollArea*>(QStringLiteral("p2Scroll")))
        s->setGeometry(frame.x() + bordB, frame.y(), frame.width() - bordB, frame.height());
    m_koppen->move(BiPx(v.koppen.links), BiPx(v.koppen.boven));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label1"))) l->setGeometry(BiRect(v.label1));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label10"))) l->setGeometry(BiRect(v.label10));
    // At the top right: the session's heading, 500 twips from the right edge, the kind of
    // schema under it, 100 twips from that edge.
    const int binnenB = vlak->width();
    m_kop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QSize kop = m_kop->sizeHint(), schema = m_schema->sizeHint();
    m_kop->setGeometry(binnenB - BiPx(500) - kop.width(), BiPx(40), kop.width(), kop.height());
    // Above the board on the left: where the pairs came from, up to the heading when that shows.
    const int label5Rechts = m_kop->isHidden() ? BiPx(125) + BiPx(v.frame4.breedte) : m_kop->x() - BiPx(100);
    m_label5->setGeometry(BiPx(125), BiPx(40), std::max(0, label5Rechts - BiPx(125)), BiPx(240));
    m_schema->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_schema->setGeometry(binnenB - BiPx(100) - schema.width(), BiPx(460), schema.width(), schema.height());
    // The session chooser in the same corner, its caption left of it.
    if (auto* kop7 = findChild<QLabel*>(QStringLiteral("Label7"))) {
        const QSize k = m_zittingen->sizeHint();
        const auto keuze = modGeometrie::ZittingKeuze(BiTwips(binnenB), 40, BiTwips(k.width()), BiTwips(k.height()));
        m_zittingen->setGeometry(BiRect(keuze));
        const QSize c = kop7->sizeHint();
        kop7->setGeometry(BiRect(modGeometrie::ZittingKeuzeKop(keuze, BiTwips(c.width()), BiTwips(c.height()))));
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
    PlaatsPanelen();
}

void frmMain::PlaatsPanelen() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    const modGeometrie::Vensterindeling v = modGeometrie::Indeling(m_st, BiTwips(vlak->height()));
    auto* frame2 = findChild<QWidget*>(QStringLiteral("fraSpelerGroepen"));
    auto* frame3 = findChild<QWidget*>(QStringLiteral("fraParenOphalen"));
    auto* frame6 = findChild<QWidget*>(QStringLiteral("fraVerwerken"));
    auto* frame1 = findChild<QWidget*>(QStringLiteral("Frame1"));
    auto* frame9 = findChild<QWidget*>(QStringLiteral("Frame9"));
    auto* label9 = findChild<QLabel*>(QStringLiteral("Label9"));
    auto* toel = findChild<QPushButton*>(QStringLiteral("cmdToelichting"));
    auto* hints = findChild<QPushButton*>(QStringLiteral("cmdHelp1"));
    auto* instellingen = findChild<QPushButton*>(QStringLiteral("cmdInstellingen"));
    if (!frame2 || !frame3 || !frame6 || !frame1 || !frame9 || !label9 || !toel || !hints || !instellingen) return;
    // Inside the frames: "Wijzigen" and "Akkoord" 100 twips above the bottom of the member
    // groups, the right-aligned buttons 120 twips from their frame's right edge (the frame's
    // own border counted in).
    const auto zetMarge = [](QWidget* frame, int rechts, int onder) {
        QLayout* l = frame->layout();
        const QMargins f = frame->contentsMargins(), m = l->contentsMargins();
        const QMargins nieuw(m.left(), m.top(), rechts < 0 ? m.right() : std::max(0, rechts - f.right()),
                             onder < 0 ? m.bottom() : std::max(0, onder - f.bottom()));
        if (nieuw != m) l->setContentsMargins(nieuw);
    };
    zetMarge(frame2, -1, BiPx(100));
    zetMarge(frame3, BiPx(120), -1);
    zetMarge(frame6, BiPx(120), -1);
    // A nested layout keeps the size it had before its widgets were shown or hidden.
    for (QWidget* w : {frame2, frame3, frame6, frame1, frame9})
        for (QLayout* l : w->findChildren<QLayout*>()) l->invalidate();
    const auto hoogte = [](QWidget* w) { return BiTwips(w->sizeHint().height()); };
    modGeometrie::Paneelmaten m;
    m.frame2Hoogte = hoogte(frame2);
    m.label9Hoogte = hoogte(label9);
    m.volgordeHoogte = hoogte(m_wijzigen);
    m.frame3Hoogte = hoogte(frame3);
    m.frame6Hoogte = hoogte(frame6);
    m.frame1Hoogte = hoogte(frame1);
    m.toelichtingBreedte = BiTwips(toel->sizeHint().width());
    m.help1Breedte = BiTwips(hints->sizeHint().width());
    m.instellingenBreedte = BiTwips(instellingen->sizeHint().width());
    m.knopHoogte = hoogte(toel);
    m.frame9Hoogte = hoogte(frame9);
    if (m_rusttafels && !m_rusttafels->isHidden()) m.rusttafelsBreedte = BiTwips(m_rusttafels->sizeHint().width());

    // The bottom right corner: "Einde", shown, in the absence-list editor; else "Volgende
    // stap", with "Indeling Akkoord" and "Einde" hidden.
    const bool afmeldadres = m_st.AfmeldadresModus == 1;
    auto* hoek = afmeldadres ? m_einde : findChild<QPushButton*>(QStringLiteral("cmdSchemaWijz"));
    if (hoek) {
        const QSize k = hoek->sizeHint();
        hoek->setGeometry(BiRect(
            modGeometrie::RechtsOnder(BiTwips(vlak->width()), BiTwips(vlak->height()), BiTwips(k.width()), BiTwips(k.height()))));
    }

    // The optimiser's and the shuffle's buttons under the panels, 50 twips apart.
    std::vector<QWidget*> rijen;
    for (QWidget* w : {m_plintoRij, m_husselRij})
        if (w && !w->isHidden()) rijen.push_back(w);
    const auto rijenOnder = [&](const modGeometrie::Paneelindeling& p) {
        double onder = p.onder + 50;
        for (QWidget* w : rijen) onder += BiTwips(w->sizeHint().height()) + 50;
        return onder;
    };
    // The column down to 50 twips above the corner button (100 above the window's bottom
    // without one); it scrolls when the panels need more. The absence-list editor has its
    // own column instead.
    modGeometrie::Paneelindeling p = modGeometrie::Panelen(v, m);
    const double kolomOnder = hoek && !hoek->isHidden() ? BiTwips(hoek->y()) - 50 : BiTwips(vlak->height()) - 100;
    const int balk = m_panelen->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_panelen);
    const modGeometrie::Paneelkolom plaats =
        modGeometrie::Kolom(v, BiTwips(vlak->width()), kolomOnder, afmeldadres ? 0 : rijenOnder(p), BiTwips(balk));
    if (plaats.scrollt) {
        m.afstand = plaats.afstand;
        m.breedte = plaats.breedte;
        p = modGeometrie::Panelen(v, m);
    }
    const QRect kolomVak = BiRect(plaats.vak);
    m_panelen->setGeometry(kolomVak);
    m_panelen->setVerticalScrollBarPolicy(plaats.scrollt ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // In the column's own coordinates.
    const auto inKolom = [&kolomVak](const modGeometrie::Vak& vak) { return BiRect(vak).translated(-kolomVak.topLeft()); };
    frame2->setGeometry(inKolom(p.frame2));
    label9->setGeometry(inKolom(p.label9));
    m_lijnInfo->setGeometry(inKolom(p.lijnInfo));
    frame3->setGeometry(inKolom(p.frame3));
    frame6->setGeometry(inKolom(p.frame6));
    if (m_bewaren1) {
        // The second "Bewaar concept" in the lower right corner of the processing panel's place.
        const QRect r = frame6->geometry();
        const QSize k = m_bewaren1->sizeHint();
        m_bewaren1->setGeometry(r.right() + 1 - BiPx(120) - k.width(), r.bottom() + 1 - k.height(), k.width(), k.height());
    }
    frame1->setGeometry(inKolom(p.frame1));
    toel->setGeometry(inKolom(p.toelichting));
    hints->setGeometry(inKolom(p.help1));
    instellingen->setGeometry(inKolom(p.instellingen));
    frame9->setGeometry(inKolom(p.frame9));
    if (m_rusttafels && !m_rusttafels->isHidden()) m_rusttafels->setGeometry(inKolom(p.rusttafels));
    // A competition's date: its caption at 450 twips above the member groups' left edge, the
    // box 30 twips right of it at 420; a box taller than the room above the member groups
    // goes up as far as it reaches further, its caption with it.
    if (auto* kop = findChild<QLabel*>(QStringLiteral("lblZitdatum"))) {
        kop->adjustSize();
        const int hoogte = m_datum->sizeHint().height();
        const int boven = std::min(BiPx(420), kolomVak.y() - hoogte);
        kop->move(BiPx(p.frame2.links), boven + BiPx(30));
        m_datum->setGeometry(kop->x() + kop->width() + BiPx(30), boven, m_datum->width(), hoogte);
    }
    const QRect frame3Vak = inKolom(p.frame3);
    int onder = inKolom({0, p.onder + 50, 0, 0}).y();
    for (QWidget* w : rijen) {
        w->setGeometry(frame3Vak.x(), onder, frame3Vak.width(), w->sizeHint().height());
        onder += w->sizeHint().height() + BiPx(50);
    }
    const int zicht = kolomVak.width() - (plaats.scrollt ? balk : 0);
    m_panelen->widget()->resize(std::max(0, zicht), std::max(onder, kolomVak.height()));

    if (!afmeldadres) {
        m_akkoord->hide();
        m_einde->hide();
        return;
    }
    m_einde->show();
    // The absence-list editor: its column of frames from 120 twips above the member groups'
    // place, as wide as the panels, 100 twips apart; "Instellingen" 100 twips under "Akties".
    frame1->hide();
    m_zittingen->hide();
    if (auto* kop7 = findChild<QLabel*>(QStringLiteral("Label7"))) kop7->hide();
    const int kolomLinks = BiPx(p.frame2.links), kolomB = BiPx(modGeometrie::kPaneelBreedte);
    m_panelen->hide();
    const QMargins marges(kolomLinks, BiPx(p.frame2.boven - 120), std::max(0, vlak->width() - kolomLinks - kolomB), BiPx(100));
    auto* kolom = qobject_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    // The version label goes under "Instellingen" rather than into its place.
    auto* versie = findChild<QLabel*>(QStringLiteral("Label12"));
    if (kolom) {
        kolom->setSpacing(BiPx(100));
        if (versie) kolom->removeWidget(versie);
    }
    if (layout()->contentsMargins() != marges) layout()->setContentsMargins(marges);
    layout()->activate();
    if (auto* akties = findChild<QWidget*>(QStringLiteral("Frame7"))) {
        if (instellingen->parentWidget() != this) instellingen->setParent(this);
        instellingen->move(akties->x(), akties->geometry().bottom() + 1 + BiPx(100));
        instellingen->show();
        if (versie) {
            versie->adjustSize();
            versie->move(instellingen->x(), instellingen->geometry().bottom() + 1 + BiPx(80));
        }
    }
}

}  // namespace seatora
