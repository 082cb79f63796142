#pragma once
// For the club-start table: a program started as a club starts it (its own binary) on a club
// prepared for the row, several at once, and what each showed; and a watch on the folders
// that are not the club it was started for, which sees any opening, reading or change there.
#include "Programmastart.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace tlm::toets {

// What a folder holds: every entry below it (a folder as "<map>") with a hash of its bytes and
// whether it carries the read-only mark; the locks of the running programs aside (the
// system's, not the club's).
inline QStringList ClubStand(const QString& map) {
    QStringList s;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (p.endsWith(QStringLiteral(".lock"))) continue;
        QString regel = p.mid(map.size());
        if (it.fileInfo().isDir()) {
            regel += QStringLiteral("=<map>");
        } else {
            QFile f(p);
            regel += u'=' + QString::fromLatin1(QCryptographicHash::hash(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(),
                                                                          QCryptographicHash::Md5).toHex());
        }
        if ((it.fileInfo().permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) == 0)
            regel += QStringLiteral(" (alleen-lezen)");
        s << regel;
    }
    s.sort();
    return s;
}

// What differs between two states of a folder, for the message of a failure.
inline std::string StandVerschil(const QStringList& voor, const QStringList& na) {
    QStringList v;
    for (const QString& r : na)
        if (!voor.contains(r)) v << QStringLiteral("+ ") + r;
    for (const QString& r : voor)
        if (!na.contains(r)) v << QStringLiteral("- ") + r;
    return v.join(u'\n').toStdString();
}

// A watch on folders and everything below them: every opening of a file or folder there,
// every read, write, new or removed entry is seen (the kernel's inotify), whoever does it.
class Mapwacht {
public:
    explicit Mapwacht(const QStringList& mappen) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Every folder is listed before the first is watched: the listing is no one else's.
        QStringList alle;
        for (const QString& m : mappen) {
            if (!QFileInfo(m).isDir()) continue;
            alle << m;
            QDirIterator it(m, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) alle << it.next();
        }
        for (const QString& m : alle) Voeg(m);
    }
    ~Mapwacht() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Mapwacht(const Mapwacht&) = delete;
    Mapwacht& operator=(const Mapwacht&) = delete;

    bool werkt() const { return m_fd >= 0 && !m_paden.isEmpty(); }

    // What was seen since the watch began (or since the last call): "<path>: <what>".
    QStringList Gezien() {
        QStringList gezien;
        alignas(inotify_event) char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0) break;
            for (char* p = buf; p < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                QString pad = m_paden.value(e->wd);
                if (e->len > 0) pad += u'/' + QString::fromLocal8Bit(e->name);
                QStringList wat;
                if (e->mask & IN_OPEN) wat << QStringLiteral("geopend");
                if (e->mask & IN_ACCESS) wat << QStringLiteral("gelezen");
                if (e->mask & (IN_MODIFY | IN_ATTRIB)) wat << QStringLiteral("gewijzigd");
                if (e->mask & (IN_CREATE | IN_MOVED_TO)) wat << QStringLiteral("gemaakt");
                if (e->mask & (IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF)) wat << QStringLiteral("weg");
                if (!wat.isEmpty()) gezien << pad + QStringLiteral(": ") + wat.join(u',');
                p += sizeof(inotify_event) + e->len;
            }
        }
        return gezien;
    }

private:
    void Voeg(const QString& map) {
        const int wd = inotify_add_watch(m_fd, QFile::encodeName(map).constData(),
                                         IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE |
                                             IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF);
        if (wd >= 0) m_paden.insert(wd, map);
    }

    int m_fd;
    QHash<int, QString> m_paden;
};

// One start of a program on a club, and what it showed.
struct Clubrun {
    QString programma;
    QString club;
    QString verslag;
    QString werkmap;
    bool zkArgumenten = false;
    QProcessEnvironment extra;  // further environment (a home folder for a club made from nothing)
    QStringList zonder;         // names taken out of the environment
    QStringList vooraf;         // a command it runs under (EigenProcesnummers)
    // What came of it:
    bool gestart = false;
    bool geeindigd = false;
    bool venster = false;
    QStringList boxen;
};

// The command under which a program runs with process numbers of its own, as on another
// computer: the first gets number 1, as every start there does.
inline QStringList EigenProcesnummers() {
    return {QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-current-user"), QStringLiteral("--pid"),
            QStringLiteral("--fork"), QStringLiteral("--mount-proc"), QStringLiteral("--kill-child")};
}

// Starts every run at once and waits until each has ended or shows its window, then a little
// longer (a box may come after the window is up); each is then stopped. The boxes and the
// outcome are put in the runs.
inline void StartAllemaal(std::vector<Clubrun*> runs) {
    std::vector<std::unique_ptr<QProcess>> p;
    for (Clubrun* r : runs) {
        p.push_back(std::make_unique<QProcess>());
        QDir().mkpath(r->werkmap);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& k : r->extra.keys()) env.insert(k, r->extra.value(k));
        for (const QString& k : r->zonder) env.remove(k);
        p.back()->setProcessEnvironment(env);
        r->gestart = StartProgramma(*p.back(), r->programma.toUtf8().constData(), r->club, r->verslag, r->zkArgumenten,
                                    r->werkmap, &env, r->vooraf);
    }
    std::vector<qint64> venster(runs.size(), -1);
    QElapsedTimer t;
    t.start();
    for (;;) {
        bool klaar = true;
        for (size_t i = 0; i < runs.size(); ++i) {
            // (Without an event loop here, the end of a program is seen only by a wait.)
            if (p[i]->state() == QProcess::NotRunning || p[i]->waitForFinished(1)) continue;
            if (venster[i] < 0 && VerslagHeeftVenster(runs[i]->verslag)) venster[i] = t.elapsed();
            if (venster[i] >= 0 && t.elapsed() - venster[i] > 2500) continue;
            klaar = false;
        }
        if (klaar || t.elapsed() > 40000) break;
        QThread::msleep(100);
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        runs[i]->geeindigd = p[i]->state() == QProcess::NotRunning || p[i]->waitForFinished(1);
        runs[i]->venster = VerslagHeeftVenster(runs[i]->verslag);
        StopProgramma(*p[i]);
        runs[i]->boxen = VerslagBoxen(runs[i]->verslag);
    }
}

}  // namespace tlm::toets
