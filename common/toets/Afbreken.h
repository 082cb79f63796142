#pragma once
// For the tests of saves that a power cut may cut off: a save run in a child process that the
// shared save routine (common/Samenopslag.h) stops at its n-th step, killed there (in the middle
// of the bytes, when the step writes) or finding the disk full; and the steps a save takes.
#include "Bestandskenmerk.h"
#include "Merken.h"
#include "Samenschrijven.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tlm::toets {

// How a save run in a child process ended.
struct Afloop {
    bool gedood = false;   // killed at the step asked for
    int code = -1;         // else its exit code: 0 when the save said it succeeded, 1 when it said it failed
    QString uitvoer;       // what the child wrote to `uit` (the messages it showed, say)
};

// Runs `opslaan` in a child process with the save hook set: at step `stap` (1 the first) the
// child is killed ("dood") or its write finds the disk full ("vol"); `stap` 0 lets it run,
// with the steps noted in `verslag` when that is given. `uit`: a file the child may write to,
// read back into Afloop::uitvoer.
inline Afloop DraaiInKind(int stap, const char* wijze, const std::function<bool()>& opslaan, const QString& verslag = QString(),
                          const QString& uit = QString()) {
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (stap > 0) {
            ::setenv("TLM_OPSLAG_STAP", QByteArray::number(stap).constData(), 1);
            ::setenv("TLM_OPSLAG_WIJZE", wijze, 1);
        }
        if (!verslag.isEmpty()) ::setenv("TLM_OPSLAG_VERSLAG", QFile::encodeName(verslag).constData(), 1);
        const bool goed = opslaan();
        std::fflush(nullptr);
        ::_exit(goed ? 0 : 1);
    }
    Afloop a;
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind) return a;
    a.gedood = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    a.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!uit.isEmpty()) {
        QFile f(uit);
        if (f.open(QIODevice::ReadOnly)) a.uitvoer = QString::fromUtf8(f.readAll());
    }
    return a;
}

// Runs `opslaan` in a child process that the save hook holds at step `stap` ("houd": before the
// step's write, after any other step); while it waits there `terwijl` runs in this process, and
// then the save goes on. `bereikt` says whether the save came to that step (it may fail before).
inline Afloop HoudBijStap(int stap, const std::function<bool()>& opslaan, const std::function<void()>& terwijl,
                          const QString& uit = QString(), bool* bereikt = nullptr) {
    QTemporaryDir d;
    const QString houd = d.filePath(QStringLiteral("houd"));
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::setenv("TLM_OPSLAG_STAP", QByteArray::number(stap).constData(), 1);
        ::setenv("TLM_OPSLAG_WIJZE", "houd", 1);
        ::setenv("TLM_OPSLAG_HOUD", QFile::encodeName(houd).constData(), 1);
        const bool goed = opslaan();
        std::fflush(nullptr);
        ::_exit(goed ? 0 : 1);
    }
    Afloop a;
    if (kind < 0) return a;
    int status = 0;
    bool klaar = false, daar = false;
    // The save comes to its step, or ends before it.
    while (!(daar = QFile::exists(houd + QStringLiteral(".bereikt")))) {
        if (::waitpid(kind, &status, WNOHANG) == kind) {
            klaar = true;
            break;
        }
        ::usleep(2000);
    }
    if (bereikt) *bereikt = daar;
    if (daar) {
        terwijl();
        QFile verder(houd + QStringLiteral(".verder"));
        static_cast<void>(verder.open(QIODevice::WriteOnly));
    }
    if (!klaar && ::waitpid(kind, &status, 0) != kind) return a;
    a.gedood = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    a.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!uit.isEmpty()) {
        QFile f(uit);
        if (f.open(QIODevice::ReadOnly)) a.uitvoer = QString::fromUtf8(f.readAll());
    }
    return a;
}

// Runs `doe` in a child process and gives back what it returns (what it keeps in memory, as a
// word said once, stays in the child).
inline QString InKind(const std::function<QString()>& doe) {
    QTemporaryDir d;
    const QString uit = d.filePath(QStringLiteral("uit.txt"));
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        const QString r = doe();
        QFile f(uit);
        if (f.open(QIODevice::WriteOnly)) f.write(r.toUtf8());
        f.close();
        std::fflush(nullptr);
        ::_exit(0);
    }
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind) return QStringLiteral("(niet gestart)");
    QFile f(uit);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("(afgebroken)");
    return QString::fromUtf8(f.readAll());
}

// Runs `start` in a child process as a program on another computer of the club: the computer
// name `computer` (TLM_COMPUTERNAAM) and a folder for temporary files of its own (TMPDIR). What
// `start` returns comes back.
inline QString OpAndereComputer(const QString& computer, const std::function<QString()>& start) {
    QTemporaryDir d;
    const QString tmp = d.filePath(QStringLiteral("tmp"));
    return InKind([&] {
        ::mkdir(QFile::encodeName(tmp).constData(), 0700);
        ::setenv("TLM_COMPUTERNAAM", computer.toUtf8().constData(), 1);
        ::setenv("TMPDIR", QFile::encodeName(tmp).constData(), 1);
        return start();
    });
}

// Sets the time of every mark the suite leaves while a save or a restore runs (tlm::IsMerk:
// notes, files written beside their place, temporary files and folders, a restore's work folder
// and its note) below `mappen` `seconden` back: marks another computer left that long ago.
inline void MaakMerkenOud(const QStringList& mappen, qint64 seconden) {
    for (const QString& p : tlm::MerkenIn(mappen)) {
        struct timespec tijden[2];
        ::clock_gettime(CLOCK_REALTIME, &tijden[0]);
        tijden[0].tv_sec -= seconden;
        tijden[1] = tijden[0];
        ::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), tijden, AT_SYMLINK_NOFOLLOW);
    }
}

// One step of a save as the hook notes it: its number, the save's name, its kind ("map",
// "schrijf", "nota", "vervang", "weg", "notaweg") and the file's name.
struct Opslagstap {
    int nummer = 0;
    QString opslag, soort, bestand;
    bool schrijft() const { return soort == u"schrijf" || soort == u"nota"; }
};

// The steps `opslaan` takes, run once in a child process; `gelukt` says whether it succeeded.
inline QList<Opslagstap> StappenVan(const std::function<bool()>& opslaan, bool* gelukt = nullptr) {
    QTemporaryDir d;
    const QString verslag = d.filePath(QStringLiteral("stappen.txt"));
    const Afloop a = DraaiInKind(0, "", opslaan, verslag);
    if (gelukt) *gelukt = !a.gedood && a.code == 0;
    QList<Opslagstap> r;
    QFile f(verslag);
    if (!f.open(QIODevice::ReadOnly)) return r;
    for (const QByteArray& regel : f.readAll().split('\n')) {
        const QList<QByteArray> v = regel.split('\t');
        if (v.size() != 4) continue;
        r.push_back({v[0].toInt(), QString::fromUtf8(v[1]), QString::fromUtf8(v[2]), QString::fromUtf8(v[3])});
    }
    return r;
}

}  // namespace tlm::toets
