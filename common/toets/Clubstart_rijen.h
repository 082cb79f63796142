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

// Starts the runs, at most `tegelijk` at a time (0: all at once), the next as soon as one is
// done, and waits for each until it has ended or has come to rest with its window up (its
// report says so once every event is handled and no box came: a box after the window is in
// by then); without that word 2.5 s after its window, and 40 s at most. Each is then stopped.
// The boxes and the outcome are put in the runs.
inline void StartAllemaal(std::vector<Clubrun*> runs, size_t tegelijk = 0) {
    const size_t n = runs.size();
    if (tegelijk == 0) tegelijk = n;
    std::vector<std::unique_ptr<QProcess>> p(n);
    std::vector<qint64> begin(n, -1), venster(n, -1);
    std::vector<bool> klaar(n, false);
    QElapsedTimer t;
    t.start();
    size_t volgende = 0, lopend = 0, gedaan = 0;
    while (gedaan < n) {
        for (; lopend < tegelijk && volgende < n; ++volgende, ++lopend) {
            Clubrun* r = runs[volgende];
            p[volgende] = std::make_unique<QProcess>();
            QDir().mkpath(r->werkmap);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const QString& k : r->extra.keys()) env.insert(k, r->extra.value(k));
            for (const QString& k : r->zonder) env.remove(k);
            p[volgende]->setProcessEnvironment(env);
            r->gestart = StartProgramma(*p[volgende], r->programma.toUtf8().constData(), r->club, r->verslag, r->zkArgumenten,
                                        r->werkmap, &env, r->vooraf);
            begin[volgende] = t.elapsed();
        }
        for (size_t i = 0; i < volgende; ++i) {
            if (klaar[i]) continue;
            Clubrun* r = runs[i];
            // (Without an event loop here, the end of a program is seen only by a wait.)
            bool af = p[i]->state() == QProcess::NotRunning || p[i]->waitForFinished(1);
            if (!af) {
                if (venster[i] < 0 && VerslagHeeftVenster(r->verslag)) venster[i] = t.elapsed();
                af = (venster[i] >= 0 && (VerslagHeeftRust(r->verslag) || t.elapsed() - venster[i] > 2500)) ||
                     t.elapsed() - begin[i] > 40000;
            }
            if (!af) continue;
            r->geeindigd = p[i]->state() == QProcess::NotRunning || p[i]->waitForFinished(1);
            r->venster = VerslagHeeftVenster(r->verslag);
            // Under a command of its own (its own process numbers) the end is for that
            // command to pass on: it takes the program with it when it is killed, and would
            // only wait on a request to stop.
            if (r->vooraf.isEmpty()) {
                StopProgramma(*p[i]);
            } else if (p[i]->state() != QProcess::NotRunning) {
                p[i]->kill();
                p[i]->waitForFinished(5000);
            }
            r->boxen = VerslagBoxen(r->verslag);
            klaar[i] = true;
            --lopend;
            ++gedaan;
        }
        if (gedaan < n) QThread::msleep(20);
    }
}

}  // namespace tlm::toets
