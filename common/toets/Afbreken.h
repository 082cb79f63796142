#pragma once
// For the tests of saves that a power cut may cut off: a save run in a child process that the
// shared save routine (common/Samenopslag.h) stops at its n-th step, killed there (in the middle
// of the bytes, when the step writes) or finding the disk full; and the steps a save takes.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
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
