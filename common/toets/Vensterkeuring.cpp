#include "Vensterkeuring.h"

#include "Schuifvlak.h"
#include "Startroutine.h"
#include "Vensterdelen.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QScreen>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

namespace tlm::toets {

namespace {

QString Naam(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool Uitgezonderd(const std::vector<Uitzondering>& u, const QString& venster, const QWidget* c) {
    for (const Uitzondering& x : u) {
        if (x.venster != venster) continue;
        if (x.control == u"*") return true;
        // the control, or a frame it stands in
        for (const QWidget* w = c; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (x.control == w->objectName()) return true;
    }
    return false;
}

// The caption as drawn: without the "&" of a shortcut.
QString Zichtbaar(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    return t;
}

// The controls a user reads or clicks; frames, pictures and containers are the ground they stand on.
bool IsControl(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w)) return false;
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty() && l->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

// The page of the scroll area a window shows its controls on, when `w` is that scroll area.
const QWidget* Pagina(const QWidget* w) {
    auto* vlak = qobject_cast<const QScrollArea*>(w);
    return vlak && vlak->widget() && tlm::Werkvlak(w->window()) == vlak->widget() ? vlak->widget() : nullptr;
}

// A caption that should stand on one line, and the width it needs there (0: nothing to check).
int NodigeBreedte(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull()) return 0;
        if (l->text().contains(u'\n') || l->text().contains(QLatin1String("<br"), Qt::CaseInsensitive)) return 0;
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return 0;
        return l->sizeHint().width();
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        auto* b = static_cast<const QAbstractButton*>(w);
        if (b->text().isEmpty() || b->text().contains(u'\n')) return 0;
        return b->sizeHint().width();
    }
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        // A caption the button shows in a label of its own (two lines) leaves its own text unseen.
        if (b->text().isEmpty() || b->text().contains(u'\n') || b->styleSheet().contains(QLatin1String("transparent")))
            return 0;
        // A push button's size hint has a minimum width of its style: the text must fit.
        return NodigeKnopbreedte(b, b->font());
    }
    return 0;
}

void KeurKinderen(const QWidget* ouder, const QString& venster, const std::vector<Uitzondering>& u, QStringList& fouten) {
    std::vector<const QWidget*> zichtbaar;
    for (QObject* o : ouder->children()) {
        if (!o->isWidgetType()) continue;
        auto* w = static_cast<const QWidget*>(o);
        if (w->isWindow() || !w->isVisibleTo(ouder) || w->width() <= 0 || w->height() <= 0) continue;
        zichtbaar.push_back(w);
        if (!Uitgezonderd(u, venster, w)) {
            // A caption wrapped over more lines than its height holds loses its last lines.
            if (auto* l = qobject_cast<const QLabel*>(w); l && l->wordWrap() && !l->text().isEmpty() && l->pixmap().isNull()) {
                const int hoog = l->heightForWidth(l->width());
                if (hoog > l->height() + 2)
                    fouten << QStringLiteral("%1/%2: \"%3\" heeft %4 px hoogte nodig, krijgt %5 px")
                                  .arg(venster, Naam(w), l->text().left(60))
                                  .arg(hoog)
                                  .arg(l->height());
                // A word (a path, a file name) longer than the caption is wide runs past its edge.
                const int breed = l->minimumSizeHint().width();
                if (breed > l->width() + 2)
                    fouten << QStringLiteral("%1/%2: \"%3\" heeft %4 px breedte nodig, krijgt %5 px")
                                  .arg(venster, Naam(w), l->text().left(60))
                                  .arg(breed)
                                  .arg(l->width());
            }
            const int nodig = NodigeBreedte(w);
            if (nodig > w->width())
                fouten << QStringLiteral("%1/%2: \"%3\" heeft %4 px nodig, krijgt %5 px")
                              .arg(venster, Naam(w), Zichtbaar(qobject_cast<const QLabel*>(w)
                                                                   ? static_cast<const QLabel*>(w)->text()
                                                                   : static_cast<const QAbstractButton*>(w)->text()))
                              .arg(nodig)
                              .arg(w->width());
        }
        // What a scroll area or a list shows inside is its own business; the page a window shows
        // its controls on is the window's.
        if (const QWidget* pagina = Pagina(w)) KeurKinderen(pagina, venster, u, fouten);
        else if (!qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QComboBox*>(w) &&
                 !qobject_cast<const QAbstractSpinBox*>(w))
            KeurKinderen(w, venster, u, fouten);
    }
    for (size_t i = 0; i < zichtbaar.size(); ++i) {
        const QWidget* a = zichtbaar[i];
        if (!IsControl(a)) continue;
        for (size_t j = i + 1; j < zichtbaar.size(); ++j) {
            const QWidget* b = zichtbaar[j];
            if (!IsControl(b) || Uitgezonderd(u, venster, a) || Uitgezonderd(u, venster, b)) continue;
            const QRect s = a->geometry().intersected(b->geometry());
            // Borders that touch are no overlap.
            if (s.width() > 2 && s.height() > 2)
                fouten << QStringLiteral("%1: %2 en %3 liggen over elkaar (%4 x %5 px)")
                              .arg(venster, Naam(a), Naam(b))
                              .arg(s.width())
                              .arg(s.height());
        }
    }
}

// A caption set just before the check is laid out when the window next handles its events:
// the check looks at what the user then sees.
void ActiveerIndelingen(QWidget* w) {
    if (QLayout* l = w->layout()) l->activate();
    for (QObject* o : w->children())
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) ActiveerIndelingen(static_cast<QWidget*>(o));
}

// The part of `w` a user sees: its rectangle cut by every widget it stands in, up to the window or
// to the page of a scroll area (what stands there is reached by scrolling). In the window's own
// coordinates, or in those of that page.
QRect ZichtbaarDeel(const QWidget* w, const QWidget* venster) {
    QRect r = w->geometry();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= p->rect();
        if (p == venster) break;
        if (const QWidget* vp = p->parentWidget()) {
            auto* vlak = qobject_cast<const QAbstractScrollArea*>(vp->parentWidget());
            if (vlak && vlak->viewport() == vp) break;
        }
        r.translate(p->pos());
    }
    return r;
}

// Every control the user reads or clicks stands whole within the window (or the page of its
// scroll area): a button, box or list cut by the window's edge or by the frame it stands in
// cannot be reached; a caption or a tick box needs its text's width.
void KeurBereik(const QWidget* ouder, const QWidget* venster, const QString& naam, const std::vector<Uitzondering>& u,
                QStringList& fouten) {
    for (QObject* o : ouder->children()) {
        if (!o->isWidgetType()) continue;
        auto* w = static_cast<const QWidget*>(o);
        if (w->isWindow() || !w->isVisibleTo(ouder) || w->width() <= 0 || w->height() <= 0) continue;
        if (IsControl(w) && !Uitgezonderd(u, naam, w)) {
            const QRect heel = w->rect();
            QRect deel = ZichtbaarDeel(w, venster);
            deel.translate(-deel.topLeft());  // only its size counts
            const int nodigBreed = qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) ||
                                           qobject_cast<const QRadioButton*>(w)
                                       ? std::min(heel.width(), std::max(NodigeBreedte(w), 1))
                                       : heel.width();
            const int mis = std::max(nodigBreed - deel.width(), heel.height() - deel.height());
            if (deel.isEmpty() || mis > 2)
                fouten << QStringLiteral("%1/%2: ligt voor %3 px buiten het venster of zijn vak (%4 x %5 van %6 x %7 te zien)")
                              .arg(naam, Naam(w))
                              .arg(deel.isEmpty() ? std::max(heel.width(), heel.height()) : mis)
                              .arg(deel.isEmpty() ? 0 : deel.width())
                              .arg(deel.isEmpty() ? 0 : deel.height())
                              .arg(heel.width())
                              .arg(heel.height());
        }
        if (const QWidget* pagina = Pagina(w)) KeurBereik(pagina, venster, naam, u, fouten);
        else if (!qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QComboBox*>(w) &&
                 !qobject_cast<const QAbstractSpinBox*>(w))
            KeurBereik(w, venster, naam, u, fouten);
    }
}

// The screen's size and how far the frame `k` stands over each of its edges: "W x H: links
// L, boven B, rechts R, onder O px".
QString Overstand(const QRect& k, const QRect& scherm) {
    return QStringLiteral("%1 x %2: links %3, boven %4, rechts %5, onder %6 px")
        .arg(scherm.width()).arg(scherm.height())
        .arg(std::max(0, scherm.left() - k.left())).arg(std::max(0, scherm.top() - k.top()))
        .arg(std::max(0, k.right() - scherm.right())).arg(std::max(0, k.bottom() - scherm.bottom()));
}

// Where a window that fits its screen, placed by its code or framed by a window manager, stands
// over the screen's edge, readable; empty when it does not.
QString Plaatsing(const QWidget* venster) {
    const QScreen* scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
    if (!scherm || venster->isMaximized() || venster->isFullScreen()) return {};
    if (!venster->testAttribute(Qt::WA_Moved) && venster->frameGeometry() == venster->geometry()) return {};
    // A window a window manager has let go (hidden) has no frame and no place of its own there.
    if (!venster->isVisible() && QGuiApplication::platformName() != QLatin1String("offscreen")) return {};
    QRect k = venster->frameGeometry();
    if (k == venster->geometry()) k = k.marginsAdded(tlm::VerwachtKader(venster));
    const QRect vrij = scherm->availableGeometry();
    if (vrij.contains(k) || k.width() > vrij.width() || k.height() > vrij.height()) return {};
    return QStringLiteral("%1: staat op %2,%3 (%4 x %5 met kader) buiten het scherm ")
               .arg(Naam(venster))
               .arg(k.x()).arg(k.y()).arg(k.width()).arg(k.height()) +
           Overstand(k, vrij);
}

}  // namespace

void WachtOpVensterbeheer() {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QApplication::processEvents();
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QSize Schermruimte(const QWidget* venster) {
    const QScreen* scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
    return scherm->availableGeometry().size().shrunkBy(tlm::VerwachtKader(venster));
}

void BrengInBeeld(QWidget* control) {
    QWidget* venster = control->window();
    QWidget* pagina = tlm::Werkvlak(venster);
    if (pagina == venster || !pagina->isAncestorOf(control)) return;
    if (auto* vlak = qobject_cast<QScrollArea*>(pagina->parentWidget() ? pagina->parentWidget()->parentWidget() : nullptr))
        vlak->ensureWidgetVisible(control, 0, 0);
}

bool ToontHeel(const QWidget* control) {
    const QWidget* venster = control->window();
    QRect r = control->rect();
    for (const QWidget* w = control; w != venster; w = w->parentWidget()) {
        r.translate(w->pos());
        r &= w->parentWidget()->rect();
    }
    return r.size() == control->size();
}

bool PastZonderSchuiven(const QWidget* venster) {
    const QSize nodig = tlm::MaatZonderSchuiven(venster, false), ruim = Schermruimte(venster);
    return nodig.width() <= ruim.width() && nodig.height() <= ruim.height();
}

bool OpKleinsteScherm() {
    const QScreen* scherm = QGuiApplication::primaryScreen();
    return scherm && scherm->availableGeometry().width() <= tlm::KleinsteScherm.width();
}

QString PastOpHetScherm(const QWidget* venster) {
    const QScreen* scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
    const QRect ruimte = scherm->availableGeometry();
    const QRect k = venster->frameGeometry();
    if (ruimte.contains(k)) return QString();
    return QStringLiteral("%1 (%2 x %3 op %4,%5 met kader) steekt buiten het scherm ")
               .arg(Naam(venster))
               .arg(k.width()).arg(k.height()).arg(k.x()).arg(k.y()) +
           Overstand(k, ruimte);
}

QStringList KeurVenster(QWidget* venster, const std::vector<Uitzondering>& uitzonderingen) {
    ActiveerIndelingen(venster);
    // A window that fits, placed by its code (or framed by a window manager), stands whole on its
    // screen, with the frame it has or, before a window manager gave one, the frame it will get;
    // unless a resize has the window rules fit it again once the events have run.
    const QString plaatsing = venster->property("tlmPasOpnieuw").toBool() ? QString() : Plaatsing(venster);
    // What the user sees once the window's events have run: a window its layout made larger than
    // the screen is fitted again.
    // A window destroyed while it shows has lost its layout (that goes first) and its own code:
    // what they showed is what is checked, for nothing would follow a new size.
    const bool weg = tlm::HeeftSchuifvlak(venster) && !venster->layout();
    if (!weg) tlm::PasGegroeidVensterInScherm(venster);
    ActiveerIndelingen(venster);
    QStringList fouten;
    const QString naam = Naam(venster);
    const QSize maat = venster->frameGeometry().size();
    const QScreen* scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
    const QSize ruimte = scherm ? scherm->availableGeometry().size().boundedTo(KleinScherm) : KleinScherm;
    const bool heel = !Uitgezonderd(uitzonderingen, naam, venster);
    if (heel && (maat.width() > ruimte.width() || maat.height() > ruimte.height()))
        fouten << QStringLiteral("%1: %2 x %3 px past niet op een scherm van %4 x %5")
                      .arg(naam)
                      .arg(maat.width())
                      .arg(maat.height())
                      .arg(ruimte.width())
                      .arg(ruimte.height());
    if (heel && !plaatsing.isEmpty()) fouten << plaatsing;
    // The smallest a window can be made, with its frame, on the smallest screen the programs are
    // made for: 1280 x 720 at 125 %.
    const QSize kader = maat - venster->size();
    const QSize minst = tlm::KleinsteMaat(venster) + kader;
    if (heel && (minst.width() > tlm::KleinsteScherm.width() || minst.height() > tlm::KleinsteScherm.height()))
        fouten << QStringLiteral("%1: kan niet kleiner dan %2 x %3 px en past zo niet op een scherm van %4 x %5")
                      .arg(naam)
                      .arg(minst.width())
                      .arg(minst.height())
                      .arg(tlm::KleinsteScherm.width())
                      .arg(tlm::KleinsteScherm.height());
    // Wrapped captions take more lines as the window narrows: on the smallest screen, with a
    // frame, the window holds them whole, or it scrolls.
    if (heel && !tlm::HeeftSchuifvlak(venster) && !qobject_cast<const QMessageBox*>(venster)) {
        const QSize ruim = tlm::KleinsteScherm.shrunkBy(tlm::KaderOpKleinsteScherm(venster));
        if (const int hoog = tlm::HoogteVoorRegels(venster, ruim.width()); hoog > ruim.height())
            fouten << QStringLiteral("%1: heeft op een scherm van %2 x %3 px %4 px hoogte nodig voor zijn tekstregels, "
                                     "krijgt %5 px, en schuift niet")
                          .arg(naam)
                          .arg(tlm::KleinsteScherm.width())
                          .arg(tlm::KleinsteScherm.height())
                          .arg(hoog)
                          .arg(ruim.height());
    }
    // A scroll area is for a screen too small for what the window holds: a window that scrolls
    // while it would show all it holds within the room its screen has, scrolls for nothing (unless
    // it was made smaller than the window rules gave it, as a user does).
    if (const Qt::Orientations schuift = tlm::Schuift(venster); heel && schuift) {
        const QSize ruim = Schermruimte(venster);
        const QSize nodig = tlm::MaatZonderSchuiven(venster, false);
        const QSize gegeven = tlm::GegevenMaat(venster);
        const int balk = venster->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, venster);
        // A direction the screen is too small for takes a scroll bar from the other.
        const bool teSmal = nodig.width() > ruim.width(), teLaag = nodig.height() > ruim.height();
        const bool kleinerGemaakt = gegeven.isValid() && (venster->width() < gegeven.width() || venster->height() < gegeven.height());
        const QScreen* s = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
        const auto melding = [&](const QString& richting) {
            return QStringLiteral("%1: schuift %2 op een scherm van %3 x %4 px bij %5 %, terwijl het daar zonder schuiven "
                                  "past: het heeft %6 x %7 px nodig, het scherm biedt %8 x %9 px, het venster is %10 x %11 px")
                .arg(naam, richting)
                .arg(s ? qRound(s->geometry().width() * s->devicePixelRatio()) : 0)
                .arg(s ? qRound(s->geometry().height() * s->devicePixelRatio()) : 0)
                .arg(s ? qRound(s->devicePixelRatio() * 100) : 100)
                .arg(nodig.width()).arg(nodig.height())
                .arg(ruim.width()).arg(ruim.height())
                .arg(venster->width()).arg(venster->height());
        };
        if (!kleinerGemaakt && (schuift & Qt::Horizontal) && !teSmal && nodig.width() + (teLaag ? balk : 0) <= ruim.width())
            fouten << melding(QStringLiteral("in de breedte"));
        if (!kleinerGemaakt && (schuift & Qt::Vertical) && !teLaag && nodig.height() + (teSmal ? balk : 0) <= ruim.height())
            fouten << melding(QStringLiteral("in de hoogte"));
    }
    KeurKinderen(venster, naam, uitzonderingen, fouten);
    KeurBereik(venster, venster, naam, uitzonderingen, fouten);
    return fouten;
}

namespace {
struct BijSluiten {
    bool aan = false;
    std::vector<Uitzondering> uitzonderingen;
};
BijSluiten& Sluitkeuring() {
    static BijSluiten b;
    return b;
}
}  // namespace

bool VoegUitzonderingenToe(std::vector<Uitzondering> uitzonderingen) {
    for (Uitzondering& u : uitzonderingen) Sluitkeuring().uitzonderingen.push_back(std::move(u));
    return true;
}

bool KeurVenstersBijSluiten(std::vector<Uitzondering> uitzonderingen) {
    Sluitkeuring().aan = true;
    return VoegUitzonderingenToe(std::move(uitzonderingen));
}

bool KeurBijSluitenAan() { return Sluitkeuring().aan || qEnvironmentVariable("TLM_KEUR_VENSTERS") == u"1"; }

namespace {
bool& VenstersNaToets() {
    static bool aan = false;
    return aan;
}
}  // namespace

bool SluitVenstersNaElkeToets() {
    VenstersNaToets() = true;
    return true;
}
bool SluitVenstersNaElkeToetsAan() { return VenstersNaToets(); }
const std::vector<Uitzondering>& UitzonderingenBijSluiten() { return Sluitkeuring().uitzonderingen; }

QStringList KeurZichtbareVensters(const std::vector<Uitzondering>& uitzonderingen) {
    QStringList fouten;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        fouten << KeurVenster(w, uitzonderingen);
    }
    return fouten;
}

}  // namespace tlm::toets
