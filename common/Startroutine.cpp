#include "Startroutine.h"
#include "Houder.h"

#include "Alleenlezen.h"
#include "ProgrammaStart.h"
#include "SchermMeldingen.h"
#include "Schuifvlak.h"
#include "Slotbestand.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QFileInfo>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QWindow>

namespace tlm {

bool InstalleerNederlands(QApplication& app) {
    auto* qt = new QTranslator(&app);
    if (!qt->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

bool IsGewoonVenster(const QWidget* w) {
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool: return true;
        default: return false;
    }
}

namespace {

// The detail columns of Qt's own file dialog (size, type, date) as wide as the texts the
// dialog shows in them, their captions included; the name takes the rest, and the dialog
// grows (within the screen) when the rest would be too narrow for a name.
void PasBestandskolommenAan(QFileDialog* d, QTreeView* lijst) {
    QHeaderView* kop = lijst->header();
    int kolommen = 0;
    for (int k = 1; k < kop->count(); ++k) {
        if (kop->isSectionHidden(k)) continue;
        const int breedte = std::max(kop->sectionSizeHint(k), static_cast<QAbstractItemView*>(lijst)->sizeHintForColumn(k));
        kop->resizeSection(k, breedte);
        kolommen += breedte;
    }
    const int naam = 28 * lijst->fontMetrics().horizontalAdvance(u'0');
    const int tekort = kolommen + naam - lijst->viewport()->width();
    if (tekort <= 0 || !d->isVisible()) return;
    QScreen* scherm = d->screen() ? d->screen() : QGuiApplication::primaryScreen();
    const int ruimte = scherm ? scherm->availableGeometry().width() - (d->frameGeometry().width() - d->width()) : d->width();
    const int breed = std::min(d->width() + tekort, ruimte);
    if (breed <= d->width()) return;
    d->resize(breed, d->height());
    PasInScherm(d);
}

// Qt's own file dialog opens so small that names, sizes, types and dates are cut: it gets
// room, and its detail columns the width of their texts, the name the rest. The folder's
// entries, and then their types, come in after the dialog opens (they are read in the
// background) and each time another folder is shown: the columns follow.
void GeefBestandskeuzeRuimte(QFileDialog* d) {
    d->resize(d->size().expandedTo(QSize(860, 520)));
    auto* lijst = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!lijst) return;
    lijst->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    PasBestandskolommenAan(d, lijst);
    if (d->property("tlmKolommenVolgen").toBool() || !lijst->model()) return;
    d->setProperty("tlmKolommenVolgen", true);
    auto* later = new QTimer(lijst);
    later->setSingleShot(true);
    later->setInterval(30);
    QObject::connect(later, &QTimer::timeout, lijst, [d, lijst] { PasBestandskolommenAan(d, lijst); });
    QAbstractItemModel* model = lijst->model();
    const auto volg = [later] { later->start(); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, later, volg);
    QObject::connect(model, &QAbstractItemModel::dataChanged, later, volg);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, later, volg);
    QObject::connect(model, &QAbstractItemModel::modelReset, later, volg);
    if (auto* bestanden = qobject_cast<QFileSystemModel*>(model))
        QObject::connect(bestanden, &QFileSystemModel::directoryLoaded, later, volg);
}

bool KaderBekend(const QWidget* w) { return w->frameGeometry() != w->geometry(); }

QMargins KaderVan(const QWidget* w) {
    const QRect k = w->frameGeometry(), g = w->geometry();
    return QMargins(g.left() - k.left(), g.top() - k.top(), k.right() - g.right(), k.bottom() - g.bottom());
}

constexpr char kPasOpnieuwNaam[] = "tlmPasOpnieuw";

// Larger, with its frame, than the screen it stands on, or standing over its edge.
bool TeGroot(const QWidget* w) {
    const QScreen* scherm = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!scherm) return false;
    const QRect ruimte = scherm->availableGeometry();
    const QMargins kader = VerwachtKader(w);
    const QSize ruim = ruimte.size().shrunkBy(kader);
    if (w->width() > ruim.width() || w->height() > ruim.height()) return true;
    // A window no one placed is placed by the window manager, within the screen.
    if (!w->testAttribute(Qt::WA_Moved) && !KaderBekend(w)) return false;
    return !ruimte.contains(w->frameGeometry().marginsAdded(KaderBekend(w) ? QMargins() : kader));
}

class Vensterregels : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show) {
            if (!IsGewoonVenster(w)) return false;
            if (auto* d = qobject_cast<QFileDialog*>(w)) GeefBestandskeuzeRuimte(d);
            // A window that cannot be made as small as the smallest screen gets a scroll area,
            // on every screen: its controls stay within reach wherever it is made smaller.
            if (HeeftSchuifvlakNodig(w)) GeefSchuifvlak(w);
            // It opens at a size that shows all it holds, where the screen has room for that:
            // the scroll area scrolls only on a screen too small.
            if (HeeftSchuifvlak(w)) GroeiNaarInhoud(w);
            const bool kaderBekend = KaderBekend(w);
            // A window no one placed yet is placed by the window manager, which keeps it on
            // the screen; it is only made to fit, with the frame the window manager gives
            // the program's other windows.
            PasInScherm(w, w->testAttribute(Qt::WA_Moved) || kaderBekend);
            // The window manager puts its frame around the window once it is on the screen:
            // as soon as it has, and a while later, the window is fitted again with the frame
            // it really has.
            if (!kaderBekend && QGuiApplication::platformName() != QLatin1String("offscreen")) {
                w->setProperty(kWachtOpKader, true);
                for (int ms : {300, 1500}) QTimer::singleShot(ms, w, [w] { PasInScherm(w); });
                QTimer::singleShot(3000, w, [w] { w->setProperty(kWachtOpKader, QVariant()); });
            }
        } else if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && w->isWindow() &&
                   w->property(kWachtOpKader).toBool() && KaderBekend(w)) {
            w->setProperty(kWachtOpKader, QVariant());
            QTimer::singleShot(0, w, [w] { PasInScherm(w); });
        }
        // A window its own code made larger than the screen once it was shown (a height taken
        // from the screen, a part that opened), or pushed over its edge, or made larger than
        // the smallest screen can hold:
        // fitted again as soon as its events have run, with a scroll area when it now needs one.
        if (e->type() == QEvent::Resize && w->isWindow() && w->isVisible() && IsGewoonVenster(w) &&
            !w->property(kPasOpnieuwNaam).toBool() && !w->isMaximized() && !w->isFullScreen() &&
            (TeGroot(w) || HeeftSchuifvlakNodig(w))) {
            w->setProperty(kPasOpnieuwNaam, true);
            QTimer::singleShot(0, w, [w] {
                if (w->isVisible()) PasGegroeidVensterInScherm(w);
            });
        }
        return false;
    }

private:
    static constexpr char kWachtOpKader[] = "tlmWachtOpKader";
};

}  // namespace

void PasGegroeidVensterInScherm(QWidget* w) {
    w->setProperty(kPasOpnieuwNaam, QVariant());
    if (!IsGewoonVenster(w)) return;
    // A window that now scrolls shows all it holds where the screen has room; one that scrolled
    // already grows with a page that came to need more.
    if (HeeftSchuifvlakNodig(w) && GeefSchuifvlak(w)) GroeiNaarInhoud(w);
    else GroeiMetInhoud(w);
    if (w->isMaximized() || w->isFullScreen() || !TeGroot(w)) return;
    PasInScherm(w);
    // A hidden window hears of its new size only when it is shown again: its layout follows now.
    if (QLayout* l = w->layout(); l && !w->isVisible()) {
        l->invalidate();
        l->activate();
    }
}

void InstalleerVensterregels(QApplication& app) {
    app.installEventFilter(new Vensterregels(&app));
    VolgActieveVensters();
}

QMargins VerwachtKader(const QWidget* w) {
    if (KaderBekend(w)) return KaderVan(w);
    QMargins rand;
    for (const QWidget* t : QApplication::topLevelWidgets()) {
        if (t == w || !t->isVisible() || !IsGewoonVenster(t) || !KaderBekend(t)) continue;
        const QMargins m = KaderVan(t);
        rand = QMargins(std::max(rand.left(), m.left()), std::max(rand.top(), m.top()), std::max(rand.right(), m.right()),
                        std::max(rand.bottom(), m.bottom()));
    }
    if (rand.isNull() && QGuiApplication::platformName() != QLatin1String("offscreen")) rand = QMargins(4, 30, 4, 4);
    return rand;
}

void PasInScherm(QWidget* w, bool verplaatsen) {
    if (w->isMaximized() || w->isFullScreen()) return;
    QScreen* scherm = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!scherm) return;
    const QRect ruimte = scherm->availableGeometry();
    // The frame of a window not yet shown is not known: the one the window manager gave the
    // program's windows on the screen is reckoned with (the widest of each side), else a
    // common title bar and borders.
    const QMargins rand = VerwachtKader(w);
    const QSize ruim = ruimte.size().shrunkBy(rand);
    QSize maat = w->size();
    if (maat.width() > ruim.width() || maat.height() > ruim.height()) {
        maat = MetSchuifbalken(w, maat.boundedTo(ruim), ruim).expandedTo(w->minimumSize());
        if (maat != w->size()) w->resize(maat);
    }
    if (!verplaatsen) return;
    QRect k = w->frameGeometry().marginsAdded(w->frameGeometry() == w->geometry() ? rand : QMargins());
    QPoint p = k.topLeft();
    if (k.right() > ruimte.right()) p.rx() -= k.right() - ruimte.right();
    if (k.bottom() > ruimte.bottom()) p.ry() -= k.bottom() - ruimte.bottom();
    p.setX(std::max(p.x(), ruimte.left()));
    p.setY(std::max(p.y(), ruimte.top()));
    if (p != k.topLeft()) w->move(p);
}

void BrengNaarVoren(QWidget* w) {
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

namespace {

// How long a second start waits for the running copy's answer: one in the middle of a save
// answers when it is done.
constexpr qint64 kAntwoordTijd = 10000;  // milliseconds

// For the tests of the programs as they start: with TLM_OPSTART_VERSLAG naming a file, the
// program writes there what it shows (its Dutch button texts, its windows, a message box
// that waits) twice a second; with TLM_OPSTART_SLUIT=1 it also closes such a box, so the
// start goes on as after a click on its default button.
// Beside the ticks it looks each time the program has handled every event it was given (its
// event loop, or a box's, is about to wait): a box is then written and closed at once, and an
// ordinary window with no box, the same a moment (kRustMs) later, is written with "rust=": the
// start has come to rest, so that a test need not wait for a box that would follow.
class Opstartverslag : public QObject {
public:
    static constexpr int kRustMs = 200;

    Opstartverslag(const QString& pad, QObject* ouder) : QObject(ouder), m_pad(pad) {
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [this] { Schrijf(); });
        t->start(500);
        m_stil = new QTimer(this);
        m_stil->setSingleShot(true);
        m_stil->setInterval(kRustMs);
        connect(m_stil, &QTimer::timeout, this, &Opstartverslag::Rust);
        if (auto* d = QAbstractEventDispatcher::instance(thread()))
            connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &Opstartverslag::Wacht);
    }
    static void Regel(const QString& regel) {
        const QString pad = qEnvironmentVariable("TLM_OPSTART_VERSLAG");
        if (pad.isEmpty()) return;
        QFile f(pad);
        if (f.open(QIODevice::Append)) f.write((regel + u'\n').toUtf8());
    }

private:
    // The ordinary windows shown, as the report names them.
    static QString Vensters() {
        QStringList v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && IsGewoonVenster(w))
                v << QString::fromLatin1(w->metaObject()->className()) + u'|' + w->objectName() + u'|' + w->windowTitle();
        return v.join(u'\n');
    }

    // Every event handled: a box is said and closed now (not at the next tick); a window with
    // no box is looked at again a moment later.
    void Wacht() {
        if (QApplication::activeModalWidget()) {
            m_stil->stop();
            m_rustig.clear();   // after the box the start comes to rest anew
            if (!m_boxGepland) {
                m_boxGepland = true;
                QMetaObject::invokeMethod(this, [this] {
                    m_boxGepland = false;
                    if (QApplication::activeModalWidget()) Schrijf();
                }, Qt::QueuedConnection);
            }
            return;
        }
        const QString v = Vensters();
        if (v.isEmpty() || v == m_rustig || (m_stil->isActive() && v == m_wachtend)) return;
        m_wachtend = v;
        m_stil->start();
    }

    // Still the same windows and no box: at rest.
    void Rust() {
        if (QApplication::activeModalWidget() || Vensters() != m_wachtend) return;   // the next wait looks again
        m_rustig = m_wachtend;
        Schrijf(true);
    }

    void Schrijf(bool rust = false) {
        QDialogButtonBox knoppen(QDialogButtonBox::Cancel);
        QStringList r{QStringLiteral("vertaling=") + knoppen.button(QDialogButtonBox::Cancel)->text()};
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !IsGewoonVenster(w)) continue;
            const QRect g = w->frameGeometry();
            r << QStringLiteral("venster=%1|%2|%3|%4,%5,%6,%7")
                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->windowTitle())
                     .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        }
        if (QWidget* m = QApplication::activeModalWidget()) {
            const auto* box = qobject_cast<QMessageBox*>(m);
            r << QStringLiteral("modaal=%1|%2").arg(QString::fromLatin1(m->metaObject()->className()),
                                                    box ? box->text() : m->windowTitle());
            if (qEnvironmentVariable("TLM_OPSTART_SLUIT") == u"1") m->close();
        } else if (rust) {
            r << QStringLiteral("rust=ja");
        }
        r << QStringLiteral("--");
        QFile f(m_pad);
        if (f.open(QIODevice::Append)) f.write((r.join(u'\n') + u'\n').toUtf8());
    }
    QString m_pad;
    QTimer* m_stil = nullptr;
    QString m_wachtend, m_rustig;   // the windows looked at again, and those last at rest
    bool m_boxGepland = false;
};

}  // namespace

Startroutine::Startroutine(QApplication& app)
    : QObject(&app), m_andereHouder(std::make_unique<std::optional<SlotInhoud>>()) {
    InstalleerNederlands(app);
    InstalleerVensterregels(app);
    m_dataMap = DataMapUitOmgeving(&m_dataMapFout);
    // A mark of another computer in the club is left to it while a program there holds the club.
    platform::ZetClubSlotVraag([club = m_dataMap](const QString& computer, const QString& map) {
        return ComputerHoudtClub(club, computer, map);
    });
    const QString verslag = qEnvironmentVariable("TLM_OPSTART_VERSLAG");
    if (!verslag.isEmpty()) new Opstartverslag(verslag, this);
}

Startroutine::~Startroutine() = default;

const std::optional<SlotInhoud>& Startroutine::andereHouder() const { return *m_andereHouder; }

bool Startroutine::EnigeKopieInClub(const QString& slotNaam, const std::function<void()>& melding) {
    return EnigeKopieInClub(slotNaam, [&melding](const QString&) {
        if (melding) melding();
    });
}

bool Startroutine::EnigeKopieInClub(const QString& slotNaam, const std::function<void(const QString&)>& melding) {
    if (!EnigeKopie(slotNaam, melding)) return false;
    std::optional<SlotInhoud> houder;
    QString fout;
    const ClubSlotUitkomst u = NeemClubSlot(m_clubSlot, m_dataMap, slotNaam, &houder, &fout);
    if (u == ClubSlotUitkomst::Bezet) {
        *m_andereHouder = houder;
        const QString programma = houder && !houder->programma.isEmpty() ? houder->programma : EigenProgrammaNaam();
        SchermMeldingen().waarschuwing(ClubSlotTekst(programma, houder ? *houder : SlotInhoud{}));
        return false;
    }
    // A club that takes no lock (read-only: nothing is saved there either) runs without.
    if (u != ClubSlotUitkomst::Vast) return true;
    auto* verversen = new QTimer(this);
    verversen->setObjectName(QStringLiteral("clubslotVerversen"));
    verversen->setInterval(kClubSlotVerversen * 1000);
    connect(verversen, &QTimer::timeout, this, [this, verversen] {
        // Removed by hand meanwhile: made again. One another copy took over is left to it, and
        // from then on nothing is saved here into the club (what this copy holds may be older
        // than what that one saved); it is said once, and the lock is not looked at again.
        if (m_clubOvergenomen) return;
        std::optional<SlotInhoud> ander;
        if (VerversClubSlot(m_clubSlot, m_dataMap, &ander) != ClubSlotVerversing::Overgenomen || !ander) return;
        m_clubOvergenomen = true;
        verversen->stop();
        const QString programma = EigenProgrammaNaam();
        ZetClubAlleenBekijken(m_dataMap, ClubSlotOvergenomenReden(programma, *ander));
        SchermMeldingen().waarschuwing(ClubSlotOvergenomenTekst(programma, *ander));
    });
    verversen->start();
    return true;
}

QString Startroutine::SocketNaam(const QString& slotPad) {
    const QByteArray h = QCryptographicHash::hash(QFileInfo(slotPad).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("tlm-") + QString::fromLatin1(h.toHex().left(16));
}

bool Startroutine::EnigeKopie(const QString& slotNaam, const std::function<void()>& melding) {
    return EnigeKopie(slotNaam, [&melding](const QString&) {
        if (melding) melding();
    });
}

bool Startroutine::EnigeKopie(const QString& slotNaam, const std::function<void(const QString&)>& melding) {
    if (!m_dataMapFout.isEmpty()) {
        // Without its data folder no program can start: that is what the user hears, not
        // that another copy would run.
        SchermMeldingen().waarschuwing(m_dataMapFout);
        return false;
    }
    const QString pad = ProgrammaSlotPad(m_dataMap, slotNaam);
    const QString socket = SocketNaam(pad);
    QString fout;
    if (!EnkeleStart(m_slot, m_dataMap, slotNaam, &fout)) {
        *m_andereHouder = LeesSlotbestand(pad);
        // The running copy comes forward and says what it works on. A copy in the middle of a
        // save answers once it is done: it is given a while.
        QString toestand;
        QLocalSocket andere;
        andere.connectToServer(socket);
        if (andere.waitForConnected(2000)) {
            andere.write("voren\n");
            andere.waitForBytesWritten(2000);
            QByteArray antwoord;
            QElapsedTimer wacht;
            wacht.start();
            while (andere.state() == QLocalSocket::ConnectedState && wacht.elapsed() < kAntwoordTijd)
                if (andere.waitForReadyRead(250)) antwoord += andere.readAll();
            antwoord += andere.readAll();
            toestand = QString::fromUtf8(antwoord).trimmed();
            andere.disconnectFromServer();
        }
        if (melding) melding(toestand);
        return false;
    }
    // Without a lock (none could be made on this computer) the program runs all the same.
    m_zonderSlot = !m_slot;
    // A copy that crashed may have left its socket behind: the lock says it is gone.
    QLocalServer::removeServer(socket);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().startsWith("voren")) {
                    NaarVorenGevraagd();
                    if (m_toestand) s->write(m_toestand().toUtf8());
                    s->flush();
                }
                s->disconnectFromServer();
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    m_server->listen(socket);
    return true;
}

bool Startroutine::slotVast() const { return m_zonderSlot || (m_slot && m_slot->vast()); }

void Startroutine::NaarVorenGevraagd() {
    QWidget* w = m_hoofdvenster;
    if (!w || !w->isVisible()) {
        w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && IsGewoonVenster(t)) {
                w = t;
                break;
            }
    }
    if (w) BrengNaarVoren(w);
    // A dialog that waits for an answer stays above its window.
    if (QWidget* m = QApplication::activeModalWidget(); m && m != w) BrengNaarVoren(m);
    if (w) Opstartverslag::Regel(QStringLiteral("naarvoren=%1|%2").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle()));
}

}  // namespace tlm
