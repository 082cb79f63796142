// Every window a program opens from its main window, opened and left as a user leaves it
// (its "Annuleren", "Terug" or "Sluiten", Escape, its close button), on a copy of the demo
// club: after the main window is closed the club holds the same files with the same bytes as
// before, the files its start writes by its nature aside (the table's own list, each with its
// reason). Once more with every file and folder of the club read-only (a club copied from a
// CD): the window neither stops the program nor says more than it said on the writable club.
#include "Openentabel.h"
#include "Toetsbestanden.h"

#include "Bestandskenmerk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace openen {

// By default a row names a control of the main window: its button or its menu item.
// ("eerste>tweede": the second is reached after a click on the first.)
bool Lopend::open(const QString& naam) {
    if (naam.contains(u'>')) {
        const QStringList stappen = naam.split(u'>');
        for (const QString& s : stappen)
            if (!Lopend::open(s)) return false;
        return true;
    }
    QWidget* h = hoofdvenster();
    if (auto* a = h->findChild<QAction*>(naam)) {
        if (!a->isEnabled()) return false;
        a->trigger();
        return true;
    }
    if (auto* k = h->findChild<QAbstractButton*>(naam)) {
        if (!k->isEnabled() || !k->isVisible()) return false;
        k->click();
        return true;
    }
    return false;
}

namespace {

const std::vector<Programma>& Programmas() {
    static const std::vector<Programma> p = {Talmoro(), Seatora(), SeatoraZonderContracten(), Ranking(), Rosterix(), Primavo(), Grandelo(),
                                             Tlmpublish(), Zkexporter(), Quadrilo(), Absentor(), Vestrel(), Webkalo()};
    return p;
}

struct Rij {
    size_t programma;
    QString venster;  // empty: the main window alone
};

std::vector<Rij> Rijen() {
    std::vector<Rij> r;
    for (size_t i = 0; i < Programmas().size(); ++i) {
        r.push_back({i, QString()});
        for (const QString& v : Programmas()[i].vensters) r.push_back({i, v});
    }
    return r;
}

// Every file below the club with its bytes, and every folder; the locks of the running
// program aside (the system's: gone when it ends).
QMap<QString, QByteArray> Stand(const QString& club) {
    QMap<QString, QByteArray> s;
    QDirIterator it(club, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString rel = p.mid(club.size() + 1);
        if (it.fileInfo().isDir()) s.insert(rel + u'/', QByteArray("<map>"));
        else s.insert(rel, tlm::toets::Bytes(p));
    }
    return s;
}

bool Toegestaan(const Programma& p, const QString& venster, const QString& rel, QString* waarom = nullptr) {
    for (const Programma::Afgeleid& a : p.afgeleid)
        if (a.venster == venster && QRegularExpression(QRegularExpression::wildcardToRegularExpression(a.patroon)).match(rel).hasMatch()) {
            if (waarom) *waarom = a.waarom;
            return true;
        }
    for (const Startbestand& b : p.startbestanden)
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(b.patroon)).match(rel).hasMatch()) {
            if (waarom) *waarom = b.waarom;
            return true;
        }
    return false;
}

// The lines that differ between two versions of a small text file, for the message.
QString Regels(const QByteArray& oud, const QByteArray& nieuw) {
    if (oud.size() > 8192 || nieuw.size() > 8192) return QString();
    const QStringList a = QString::fromLatin1(oud).split(u'\n'), b = QString::fromLatin1(nieuw).split(u'\n');
    QStringList v;
    for (const QString& r : a)
        if (!b.contains(r)) v << QStringLiteral("    - ") + r.trimmed();
    for (const QString& r : b)
        if (!a.contains(r)) v << QStringLiteral("    + ") + r.trimmed();
    return v.isEmpty() ? QString() : u'\n' + v.join(u'\n');
}

// What changed in the club, the files the start writes by its nature aside.
QStringList Verschil(const Programma& p, const QString& venster, const QMap<QString, QByteArray>& voor,
                     const QMap<QString, QByteArray>& na) {
    QStringList v;
    for (auto it = na.begin(); it != na.end(); ++it) {
        if (Toegestaan(p, venster, it.key())) continue;
        if (!voor.contains(it.key())) v << QStringLiteral("nieuw: ") + it.key();
        else if (voor.value(it.key()) != it.value()) v << QStringLiteral("gewijzigd: ") + it.key() + Regels(voor.value(it.key()), it.value());
    }
    for (auto it = voor.begin(); it != voor.end(); ++it)
        if (!na.contains(it.key()) && !Toegestaan(p, venster, it.key())) v << QStringLiteral("weg: ") + it.key();
    return v;
}

bool IsVenster(QWidget* w) {
    return w->isWindow() && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
           w->windowType() != Qt::Desktop;
}

QString Naam(QWidget* w) {
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) +
           QStringLiteral(" '") + w->windowTitle() + u'\'';
}

// Leaves a window as a user does who only looked: its "Annuleren", "Terug" or "Sluiten",
// else Escape, else its close button.
void VerlaatAlsGebruiker(QWidget* w) {
    static const QStringList kKnoppen = {QStringLiteral("annuleren"), QStringLiteral("terug"), QStringLiteral("sluiten"),
                                         QStringLiteral("sluit"), QStringLiteral("cancel")};
    for (const QString& tekst : kKnoppen)
        for (QAbstractButton* k : w->findChildren<QAbstractButton*>()) {
            if (!k->isVisibleTo(w) || !k->isEnabled() || k->window() != w) continue;
            if (k->text().remove(u'&').trimmed().toLower() != tekst) continue;
            k->click();
            return;
        }
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    if (w->isVisible()) w->close();
}

// What one run of a row saw.
struct Uitkomst {
    QStringList geopend;       // the windows the row's control opened
    QStringList blevenOpen;    // windows that would not go the user's way
    QStringList boxen;         // the boxes after the main window was up
    QStringList verschil;      // what changed in the club
    bool gestart = false;
    bool geopendGelukt = false;
    bool hoofdBleef = true;    // the main window still stood after the window was left
};

// Makes the club the program starts on: the demo club with the computer's register naming a
// Documents folder inside it.
void MaakClub(const QString& club) {
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club);
    ASSERT_TRUE(QDir().mkpath(club + QStringLiteral("/Documenten")));
    QFile reg(club + QStringLiteral("/registry.ini"));
    ASSERT_TRUE(reg.open(QIODevice::Append));
    reg.write("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal=");
    reg.write((club + QStringLiteral("/Documenten\n")).toUtf8());
}

void ZetAllesAlleenLezen(const QString& club, bool aan) {
    QStringList paden;
    QDirIterator it(club, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) paden << it.next();
    paden << club;
    if (!aan) std::reverse(paden.begin(), paden.end());
    else std::sort(paden.begin(), paden.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& p : paden) static_cast<void>(platform::ZetAlleenLezen(p, aan));
}

// The club of each program: made once, put back whole before each run.
class Clubs {
public:
    static Clubs& Van() {
        static Clubs c;
        return c;
    }
    // The club of `programma`, as the demo has it.
    QString Schoon(const QString& programma) {
        const QString club = m_map.path() + u'/' + programma;
        const QString bron = m_map.path() + QStringLiteral("/.bron");
        if (!QFileInfo::exists(bron)) MaakClub(bron);
        if (QFileInfo::exists(club)) {
            ZetAllesAlleenLezen(club, false);
            EXPECT_TRUE(QDir(club).removeRecursively()) << club.toStdString();
        }
        tlm::toets::KopieerMap(bron, club);
        QDir().mkpath(club + QStringLiteral("/Documenten"));
        return club;
    }

private:
    QTemporaryDir m_map;
};

Uitkomst Draai(const Programma& p, const QString& venster, bool alleenLezen) {
    Uitkomst u;
    const QString club = Clubs::Van().Schoon(p.naam);
    if (p.voorbereiden) p.voorbereiden(club);
    if (alleenLezen) ZetAllesAlleenLezen(club, true);
    const QMap<QString, QByteArray> voor = Stand(club);
    Kijker kijker;
    {
        std::unique_ptr<Lopend> l = p.start(club, kijker);
        u.gestart = l != nullptr && l->hoofdvenster() && l->hoofdvenster()->isVisible();
        if (u.gestart) {
            QApplication::processEvents();
            kijker.boxen.clear();
            QPointer<QWidget> hoofd = l->hoofdvenster();
            QSet<QWidget*> al;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (IsVenster(w)) al.insert(w);
            // Every window that comes is left, as the user leaves it: a modal one from inside
            // the call that opened it.
            QMap<QWidget*, int> pogingen;
            const auto ruim = [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (!IsVenster(w) || al.contains(w)) continue;
                    QWidget* modaal = QApplication::activeModalWidget();
                    if (modaal && modaal != w && modaal->isVisible()) continue;  // the one on top goes first
                    if (pogingen[w]++ == 0) u.geopend << Naam(w);
                    if (pogingen[w] > 3) {
                        u.blevenOpen << Naam(w);
                        w->hide();
                        continue;
                    }
                    VerlaatAlsGebruiker(w);
                }
            };
            QTimer t;
            QObject::connect(&t, &QTimer::timeout, ruim);
            t.start(0);
            if (venster.isEmpty()) u.geopendGelukt = true;
            else u.geopendGelukt = l->open(venster);
            for (int i = 0; i < 20; ++i) {
                QApplication::processEvents();
                ruim();
            }
            t.stop();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            u.hoofdBleef = hoofd && hoofd->isVisible();
            u.boxen = kijker.teksten();
            kijker.sluiten = true;
            if (hoofd) hoofd->close();
            QApplication::processEvents();
        }
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (IsVenster(w)) {
            u.blevenOpen << Naam(w);
            w->hide();
            w->deleteLater();
        }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (alleenLezen) ZetAllesAlleenLezen(club, false);
    u.verschil = Verschil(p, venster, voor, Stand(club));
    return u;
}

class Openen : public testing::TestWithParam<size_t> {};

TEST_P(Openen, LaatDeClubZoalsZeWas) {
    const Rij rij = Rijen().at(GetParam());
    const Programma& p = Programmas().at(rij.programma);
    const Uitkomst u = Draai(p, rij.venster, false);
    ASSERT_TRUE(u.gestart) << p.naam.toStdString();
    RecordProperty("geopend", u.geopend.join(u'|').toStdString());
    RecordProperty("boxen", u.boxen.join(u'|').left(200).toStdString());
    EXPECT_TRUE(u.geopendGelukt) << "Het hoofdvenster heeft geen weg naar " << rij.venster.toStdString();
    // (A control that says why it opens nothing here, or shows its help in a box, counts.)
    if (!rij.venster.isEmpty()) EXPECT_FALSE(u.geopend.isEmpty() && u.boxen.isEmpty()) << "Er kwam geen venster";
    EXPECT_TRUE(u.blevenOpen.isEmpty()) << u.blevenOpen.join(u'|').toStdString();
    EXPECT_TRUE(u.hoofdBleef);
    EXPECT_TRUE(u.verschil.isEmpty()) << u.verschil.join(u'\n').toStdString() << "\n(geopend: "
                                      << u.geopend.join(u'|').toStdString() << ")";
}

TEST_P(Openen, OpEenAlleenLezenClubZegtHetNiets) {
    const Rij rij = Rijen().at(GetParam());
    const Programma& p = Programmas().at(rij.programma);
    const Uitkomst schrijfbaar = Draai(p, rij.venster, false);
    const Uitkomst u = Draai(p, rij.venster, true);
    ASSERT_TRUE(u.gestart) << p.naam.toStdString();
    EXPECT_TRUE(u.hoofdBleef);
    // A control that changes the club is off on a club that cannot be changed: nothing opens,
    // and nothing is said.
    if (u.geopendGelukt) EXPECT_EQ(schrijfbaar.geopend, u.geopend);
    else EXPECT_TRUE(u.geopend.isEmpty()) << u.geopend.join(u'|').toStdString();
    // (What the window writes by its nature may be said not to be written, naming the file.)
    QStringList boxen = u.boxen;
    boxen.removeIf([&](const QString& b) {
        for (const Programma::Afgeleid& a : p.afgeleid)
            if (a.venster == rij.venster && b.contains(QFileInfo(a.patroon).fileName())) return true;
        return false;
    });
    EXPECT_EQ(schrijfbaar.boxen.join(u'\n').toStdString(), boxen.join(u'\n').toStdString());
    EXPECT_TRUE(u.verschil.isEmpty()) << u.verschil.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vensters, Openen, testing::Range<size_t>(0, Rijen().size()), [](const testing::TestParamInfo<size_t>& i) {
    const Rij r = Rijen().at(i.param);
    QString n = Programmas().at(r.programma).naam + u'_' + (r.venster.isEmpty() ? QStringLiteral("Hoofdvenster") : r.venster);
    n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return n.toStdString();
});

// Every control of a main window is a row of the table or is passed with its reason, so
// that a button added later is opened here too.
class Inventaris : public testing::TestWithParam<size_t> {};

TEST_P(Inventaris, ElkeKnopIsEenRijOfOvergeslagen) {
    const Programma& p = Programmas().at(GetParam());
    if (p.overgeslagen.isEmpty() && !p.vensters.isEmpty() && !p.vensters.front().startsWith(QStringLiteral("cmd")) &&
        !p.vensters.front().startsWith(QStringLiteral("mnu")))
        GTEST_SKIP() << "De rijen noemen de vensters bij hun naam.";
    const QString club = Clubs::Van().Schoon(p.naam);
    Kijker kijker;
    std::unique_ptr<Lopend> l = p.start(club, kijker);
    ASSERT_TRUE(l && l->hoofdvenster());
    QSet<QString> bekend;
    for (const QString& v : p.vensters)
        for (const QString& stap : v.split(u'>')) bekend.insert(stap);
    QStringList patronen;
    for (const QString& o : p.overgeslagen) patronen << o.section(u':', 0, 0).trimmed();
    const auto isBekend = [&](const QString& naam) {
        if (bekend.contains(naam)) return true;
        for (const QString& pat : patronen)
            if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pat)).match(naam).hasMatch()) return true;
        return false;
    };
    QStringList onbekend;
    for (QAbstractButton* k : l->hoofdvenster()->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(k) && !k->objectName().isEmpty() && !isBekend(k->objectName()))
            onbekend << k->objectName() + QStringLiteral(" '") + k->text() + u'\'';
    for (QAction* a : l->hoofdvenster()->findChildren<QAction*>())
        if (!a->objectName().isEmpty() && !a->menu() && !isBekend(a->objectName()))
            onbekend << a->objectName() + QStringLiteral(" '") + a->text() + u'\'';
    EXPECT_TRUE(onbekend.isEmpty()) << onbekend.join(u'\n').toStdString();
    kijker.sluiten = true;
    l->hoofdvenster()->close();
}

INSTANTIATE_TEST_SUITE_P(Programmas, Inventaris, testing::Range<size_t>(0, Programmas().size()),
                         [](const testing::TestParamInfo<size_t>& i) { return Programmas().at(i.param).naam.toStdString(); });

}  // namespace
}  // namespace openen
