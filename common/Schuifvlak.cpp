#include "Schuifvlak.h"

#include "Startroutine.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tlm {

namespace {

constexpr char kVlak[] = "Schuifvlak";
constexpr char kPagina[] = "Schuifpagina";
constexpr char kGegeven[] = "tlmSchuifGegeven";      // the size the rules last gave the window
constexpr char kNatuurlijk[] = "tlmSchuifNatuurlijk";  // its natural size then

// The frame the window has or will get; before the window manager gave one, a common title
// bar and borders.
QMargins Kader(const QWidget* w) {
    const QMargins k = VerwachtKader(w);
    return QMargins(std::max(k.left(), 4), std::max(k.top(), 30), std::max(k.right(), 4), std::max(k.bottom(), 4));
}

}  // namespace

// Without a layout, the room the controls take has the margin they stand from the top left
// corner at its right and bottom too.
QSize KleinsteMaat(const QWidget* w) {
    const QSize eigen = w->minimumSize();
    if (const QLayout* l = w->layout()) return eigen.expandedTo(l->totalMinimumSize());
    QRect r;
    for (QObject* o : w->children()) {
        if (!o->isWidgetType()) continue;
        auto* c = static_cast<QWidget*>(o);
        if (c->isWindow() || c->isHidden() || qobject_cast<QMenuBar*>(c)) continue;
        r |= c->geometry();
    }
    QSize bezet;
    if (r.isValid()) {
        const int rand = std::clamp(std::min(r.left(), r.top()), 0, 12);
        bezet = QSize(r.right() + 1 + rand, r.bottom() + 1 + rand);
        if (auto* balk = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly); balk && !balk->isHidden())
            bezet.rheight() = std::max(bezet.height(), balk->height());
    }
    return QSize(eigen.width() > 0 ? eigen.width() : bezet.width(), eigen.height() > 0 ? eigen.height() : bezet.height());
}

namespace {

QScrollArea* Vlak(const QWidget* w) {
    if (auto* mw = qobject_cast<const QMainWindow*>(w)) {
        auto* c = qobject_cast<QScrollArea*>(mw->centralWidget());
        return c && c->objectName() == QLatin1String(kVlak) ? c : nullptr;
    }
    return w->findChild<QScrollArea*>(QLatin1String(kVlak), Qt::FindDirectChildrenOnly);
}

// The page the window's controls stand on. Its least size is that of its layout as the layout
// now is, and never less than the window's own least size (a window without a layout: the room
// its controls took). For a window without a layout of its own, a resize of the page is a
// resize of the surface the window lays out its controls on, and the window hears of it as of
// its own resize.
class Schuifpagina : public QWidget {
public:
    Schuifpagina(QWidget* venster, const QSize& minst) : m_venster(venster), m_minst(minst) {}
    QSize minimumSizeHint() const override {
        return layout() ? layout()->totalMinimumSize().expandedTo(m_minst) : m_minst;
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (!m_venster || m_bezig) return;
        m_bezig = true;
        QResizeEvent opnieuw(m_venster->size(), m_venster->size());
        QCoreApplication::sendEvent(m_venster, &opnieuw);
        m_bezig = false;
    }

private:
    QWidget* m_venster;
    QSize m_minst;
    bool m_bezig = false;
};

// A control the window's code puts on the window once it scrolls (a part shown later, at its
// place in the window) goes onto the page, at that place, as soon as the events have run.
class NaarDePagina : public QObject {
public:
    NaarDePagina(QWidget* venster, QScrollArea* vlak) : QObject(vlak), m_venster(venster), m_vlak(vlak) {
        venster->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != m_venster || e->type() != QEvent::ChildAdded) return false;
        QObject* kind = static_cast<QChildEvent*>(e)->child();
        if (!kind->isWidgetType() || kind == m_vlak) return false;
        QPointer<QWidget> c(static_cast<QWidget*>(kind));
        QTimer::singleShot(0, this, [this, c] {
            if (!c || c->parentWidget() != m_venster || c->isWindow() || !m_vlak->widget() ||
                qobject_cast<QMenuBar*>(c) || qobject_cast<QSizeGrip*>(c))
                return;
            const bool verborgen = c->isHidden();
            const QRect g = c->geometry();
            c->setParent(m_vlak->widget());
            c->setGeometry(g);
            if (!verborgen) c->show();
        });
        return false;
    }

private:
    QWidget* m_venster;
    QScrollArea* m_vlak;
};

// A page that comes to need more room (a choice that shows more controls, a list that widens to
// its longest entry) has the window grow with it as soon as its layout has taken in the change,
// as far as the screen has room: it scrolls only where the screen is too small.
class VolgInhoud : public QObject {
public:
    VolgInhoud(QWidget* venster, QWidget* pagina) : QObject(pagina), m_venster(venster) { pagina->installEventFilter(this); }
    // The page's layout has taken in the change before the page's own filters hear of it.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest && m_venster && m_venster->isVisible()) GroeiMetInhoud(m_venster);
        return false;
    }

private:
    QPointer<QWidget> m_venster;
};

}  // namespace

bool HeeftSchuifvlak(const QWidget* venster) { return venster && Vlak(venster) != nullptr; }

QScrollArea* SchuifvlakVan(const QWidget* venster) { return venster ? Vlak(venster) : nullptr; }

QSize MaatZonderSchuiven(const QWidget* w, bool natuurlijk) {
    const QScrollArea* vlak = Vlak(w);
    if (!vlak || !vlak->widget()) return w->size();
    const QWidget* pagina = vlak->widget();
    // What stands around the page as the window's layout now places it.
    if (QLayout* l = w->layout()) l->activate();
    if (QLayout* l = pagina->layout()) l->activate();
    QSize maat = pagina->minimumSizeHint().expandedTo(pagina->minimumSize());
    if (const QSize hint = pagina->sizeHint(); natuurlijk && hint.isValid()) maat = maat.expandedTo(hint);
    maat = maat.boundedTo(pagina->maximumSize());
    if (const QLayout* l = pagina->layout(); l && l->hasHeightForWidth())
        maat.setHeight(std::max(maat.height(), l->totalHeightForWidth(maat.width())));
    return maat + (w->size() - vlak->size());
}

Qt::Orientations Schuift(const QWidget* w) {
    const QScrollArea* vlak = Vlak(w);
    if (!vlak || !vlak->widget()) return {};
    if (QLayout* l = w->layout()) l->activate();
    const QWidget* pagina = vlak->widget();
    const QSize binnen = vlak->size();
    const QSize minst = pagina->minimumSizeHint().expandedTo(pagina->minimumSize()).boundedTo(pagina->maximumSize());
    const int balk = vlak->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vlak);
    const QLayout* l = pagina->layout();
    const auto hoogte = [&](int breed) {
        return l && l->hasHeightForWidth() ? std::max(minst.height(), l->totalHeightForWidth(std::max(breed, minst.width())))
                                           : minst.height();
    };
    bool breed = minst.width() > binnen.width();
    bool hoog = hoogte(binnen.width()) > binnen.height() - (breed ? balk : 0);
    // A scroll bar at the side takes its width from the page.
    if (hoog && !breed) breed = minst.width() > binnen.width() - balk;
    Qt::Orientations r;
    if (breed) r |= Qt::Horizontal;
    if (hoog) r |= Qt::Vertical;
    return r;
}

QSize GegevenMaat(const QWidget* venster) { return venster ? venster->property(kGegeven).toSize() : QSize(); }

void GroeiNaarInhoud(QWidget* w, Qt::Orientations richtingen) {
    if (!HeeftSchuifvlak(w) || w->isMaximized() || w->isFullScreen()) return;
    const QScreen* scherm = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!scherm) return;
    const QSize ruim = scherm->availableGeometry().size().shrunkBy(VerwachtKader(w));
    const QSize natuurlijk = MaatZonderSchuiven(w);
    const QSize doel = natuurlijk.boundedTo(ruim).boundedTo(w->maximumSize());
    QSize maat = w->size();
    if (richtingen & Qt::Horizontal) maat.setWidth(std::max(maat.width(), doel.width()));
    if (richtingen & Qt::Vertical) maat.setHeight(std::max(maat.height(), doel.height()));
    maat = MetSchuifbalken(w, maat, ruim).expandedTo(w->size());
    if (maat != w->size()) {
        w->resize(maat);
        // Grown over the screen's edge, it comes back within.
        if (w->isVisible()) PasInScherm(w);
    }
    w->setProperty(kGegeven, w->size());
    w->setProperty(kNatuurlijk, natuurlijk);
}

void GroeiMetInhoud(QWidget* w) {
    if (!HeeftSchuifvlak(w)) return;
    const QSize vorig = w->property(kNatuurlijk).toSize();
    const QSize nu = MaatZonderSchuiven(w);
    Qt::Orientations richtingen;
    if (!vorig.isValid() || nu.width() > vorig.width()) richtingen |= Qt::Horizontal;
    if (!vorig.isValid() || nu.height() > vorig.height()) richtingen |= Qt::Vertical;
    if (richtingen) GroeiNaarInhoud(w, richtingen);
    else w->setProperty(kNatuurlijk, nu);
}

QWidget* Werkvlak(QWidget* venster) {
    QScrollArea* v = Vlak(venster);
    return v && v->widget() ? v->widget() : venster;
}

const QWidget* Werkvlak(const QWidget* venster) { return Werkvlak(const_cast<QWidget*>(venster)); }

QMargins KaderOpKleinsteScherm(const QWidget* w) { return Kader(w); }

bool HeeftSchuifvlakNodig(const QWidget* w) {
    if (!w || !w->isWindow() || HeeftSchuifvlak(w) || qobject_cast<const QMessageBox*>(w)) return false;
    QSize scherm = KleinsteScherm;
    if (const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        scherm = scherm.boundedTo(s->availableGeometry().size());
    const QSize ruim = scherm.shrunkBy(Kader(w));
    const QSize minst = KleinsteMaat(w);
    if (minst.width() > ruim.width() || minst.height() > ruim.height()) return true;
    return HoogteVoorRegels(w, ruim.width()) > ruim.height();
}

int HoogteVoorRegels(const QWidget* w, int ruimBreed) {
    const QLayout* l = w->layout();
    if (!l || !l->hasHeightForWidth()) return 0;
    const int breed = std::clamp(w->width(), std::min(KleinsteMaat(w).width(), ruimBreed), ruimBreed);
    return l->totalHeightForWidth(breed);
}

bool GeefSchuifvlak(QWidget* w) {
    if (!w || !w->isWindow() || HeeftSchuifvlak(w) || qobject_cast<QMessageBox*>(w)) return false;
    const QSize maat = w->size();
    const QSize grootst = w->maximumSize();
    const int balkbreedte = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
    const auto zetGrenzen = [&](const QSize& minst) {
        w->setMinimumSize(QSize(std::min(minst.width(), 240), std::min(minst.height(), 160)));
        w->setMaximumSize(std::min(QWIDGETSIZE_MAX, grootst.width() + balkbreedte),
                          std::min(QWIDGETSIZE_MAX, grootst.height() + balkbreedte));
    };

    auto* vlak = new QScrollArea;
    vlak->setObjectName(QLatin1String(kVlak));
    vlak->setFrameShape(QFrame::NoFrame);
    vlak->setWidgetResizable(true);
    vlak->viewport()->setAutoFillBackground(false);

    if (auto* mw = qobject_cast<QMainWindow*>(w)) {
        QWidget* midden = mw->takeCentralWidget();
        if (!midden) {
            delete vlak;
            return false;
        }
        const QSize minst = midden->layout() ? midden->minimumSize().expandedTo(midden->layout()->totalMinimumSize())
                                             : midden->minimumSize();
        vlak->setWidget(midden);
        midden->setAutoFillBackground(false);
        mw->setCentralWidget(vlak);
        new VolgInhoud(w, midden);
        zetGrenzen(minst);
        mw->resize(maat);
        return true;
    }

    const QSize minst = KleinsteMaat(w);
    const QObjectList kinderen = w->children();
    QLayout* indeling = w->layout();
    // A menu bar stays at the top of the window; the controls below it stand as high on the page.
    QMenuBar* balk = nullptr;
    for (QObject* o : kinderen)
        if (auto* b = qobject_cast<QMenuBar*>(o); b && !b->isHidden() && b->y() <= 0) balk = b;
    const int boven = balk && !indeling ? balk->height() : 0;
    const bool vast = indeling && indeling->sizeConstraint() == QLayout::SetFixedSize;
    auto* pagina = new Schuifpagina(indeling ? nullptr : w, vast ? QSize() : (indeling ? w->minimumSize() : minst - QSize(0, boven)));
    pagina->setObjectName(QLatin1String(kPagina));
    // The page is not shown yet: what moves onto it keeps whether it was hidden, and shows with it.
    vlak->setParent(w);
    vlak->hide();
    vlak->setWidget(pagina);
    pagina->setAutoFillBackground(false);
    if (indeling) pagina->setLayout(indeling);  // takes the layout's controls along
    if (!vast) pagina->setMaximumSize(grootst);
    for (QObject* o : kinderen) {
        if (!o->isWidgetType()) continue;
        auto* c = static_cast<QWidget*>(o);
        if (c->isWindow() || c == balk || c == vlak || c->parentWidget() != w) continue;
        const QRect g = c->geometry();
        c->setParent(pagina);
        c->setGeometry(g.translated(0, -boven));
    }
    auto* lay = new QVBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    if (balk) lay->setMenuBar(balk);
    lay->addWidget(vlak);
    new NaarDePagina(w, vlak);
    new VolgInhoud(w, pagina);
    zetGrenzen(minst);
    vlak->show();
    w->resize(maat);
    lay->activate();
    // The scroll bars as the page now needs them (else only once the events have run).
    QEvent opnieuw(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(vlak, &opnieuw);
    return true;
}

QWidget* ControlOp(QWidget* venster, const QPoint& p) {
    QWidget* c = venster->childAt(p);
    const QScrollArea* vlak = Vlak(venster);
    if (c && vlak && (c == vlak || c == vlak->viewport() || c == vlak->widget())) return nullptr;
    return c;
}

QSize MetSchuifbalken(const QWidget* w, QSize maat, const QSize& ruim) {
    const QScrollArea* vlak = Vlak(w);
    if (!vlak || !vlak->widget()) return maat;
    const QWidget* pagina = vlak->widget();
    const QSize rand = w->size() - vlak->size();  // a menu bar
    const QSize nodig = pagina->minimumSizeHint().expandedTo(pagina->minimumSize()) + rand;
    const int balk = vlak->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vlak);
    // Cut in height only, the page takes a scroll bar at its side: the window widens by it where
    // the screen has room, so that the page is not cut in width as well; and the other way round.
    if (maat.height() < nodig.height() && maat.width() >= nodig.width() && maat.width() < nodig.width() + balk)
        maat.setWidth(std::min({nodig.width() + balk, ruim.width(), w->maximumWidth()}));
    else if (maat.width() < nodig.width() && maat.height() >= nodig.height() && maat.height() < nodig.height() + balk)
        maat.setHeight(std::min({nodig.height() + balk, ruim.height(), w->maximumHeight()}));
    return maat;
}

}  // namespace tlm
