#pragma once
// Starting other programs: always with an argument list, never through a shell.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace platform {

struct StartResultaat {
    bool gestart = false;   // false: the program could not be started
    int exitCode = 0;       // when waited for and ended normally
    QString fout;           // why the start failed
    bool tijdOm = false;    // startMetTijdslimiet: the program was ended when the time was up
    qint64 pid = 0;         // started without waiting: its process number (0 where unknown)
};

class Processen {
public:
    virtual ~Processen() = default;
    // Starts `programma` with `argumenten`. With `wachten` the call returns when the process
    // has ended (no time-out); `verborgen` asks for no window where the platform has one.
    // (The program's windows are not frozen meanwhile: see EchteProcessen.)
    [[nodiscard]] virtual StartResultaat start(const QString& programma, const QStringList& argumenten,
                                 bool verborgen, bool wachten,
                                 const QString& werkmap = QString()) = 0;
    // Starts hidden, without standard input, and waits at most `ms` milliseconds; a program
    // still running then is ended and `tijdOm` set. (Stand-ins without a clock just wait.)
    [[nodiscard]] virtual StartResultaat startMetTijdslimiet(const QString& programma, const QStringList& argumenten,
                                               const QString& werkmap, int ms) {
        (void)ms;
        return start(programma, argumenten, true, true, werkmap);
    }
    // True while the program started without waiting under process number `pid` runs.
    virtual bool loopt(qint64 pid) const = 0;
};

// What a window program shows while it waits for a program it started: its windows closed to
// input (they still repaint) and what it waits for said, from `begin` until `einde`.
class Wachtscherm {
public:
    virtual ~Wachtscherm() = default;
    virtual void begin(const QString& programma) = 0;
    virtual void einde() = 0;
};

class EchteProcessen : public Processen {
public:
    // With a wait screen, a program started with `wachten` is waited for in a local event loop
    // of the program's own thread: its windows repaint meanwhile, the wait screen keeps them
    // from input. Without one (a console, or a program that gives none) the call blocks.
    void zetWachtscherm(Wachtscherm* w) { m_wachtscherm = w; }
    [[nodiscard]] StartResultaat start(const QString& programma, const QStringList& argumenten, bool verborgen,
                         bool wachten, const QString& werkmap = QString()) override;
    [[nodiscard]] StartResultaat startMetTijdslimiet(const QString& programma, const QStringList& argumenten,
                                       const QString& werkmap, int ms) override;
    bool loopt(qint64 pid) const override;

private:
    Wachtscherm* m_wachtscherm = nullptr;
};

// For tests: keeps every start; programs named in `ontbrekend` fail to start.
class TestProcessen : public Processen {
public:
    struct Start {
        QString programma;
        QStringList argumenten;
        bool verborgen;
        bool wachten;
        QString werkmap;
    };
    [[nodiscard]] StartResultaat start(const QString& programma, const QStringList& argumenten, bool verborgen,
                         bool wachten, const QString& werkmap = QString()) override {
        starts.push_back({programma, argumenten, verborgen, wachten, werkmap});
        StartResultaat r;
        r.gestart = !ontbrekend.contains(programma);
        if (!r.gestart) r.fout = QStringLiteral("not found");
        r.exitCode = exitCode;
        // A program started without waiting runs until the test ends it (Beeindig).
        if (r.gestart && !wachten) {
            r.pid = ++m_laatstePid;
            lopend.push_back(r.pid);
        }
        return r;
    }
    bool loopt(qint64 pid) const override {
        return std::find(lopend.begin(), lopend.end(), pid) != lopend.end();
    }
    // Ends the program of process number `pid`, as when its user closes it.
    void Beeindig(qint64 pid) { lopend.erase(std::remove(lopend.begin(), lopend.end(), pid), lopend.end()); }
    std::vector<Start> starts;
    QStringList ontbrekend;
    int exitCode = 0;
    std::vector<qint64> lopend;  // the programs started without waiting that still run

private:
    qint64 m_laatstePid = 1000;
};

// Window search by title. The window system here has no search of other programs' windows;
// the stand-ins of the outside programs the suite starts (the terminals' control software)
// announce theirs instead: a file "<process number>.vensters" in AangekondigdeVenstersMap,
// one title a line (UTF-8), for as long as the window is open. The titles of a process that
// is gone count for nothing. A program started from here learns the folder from the
// environment variable TLM_VENSTERMAP, which the first finder sets.
class VensterZoeker {
public:
    VensterZoeker();
    virtual ~VensterZoeker() = default;
    // True when a top-level window has exactly this title.
    virtual bool vind(const QString& titel) const;
    // The title of the first top-level window whose title contains `deel`; empty when none.
    virtual QString vindMetDeel(const QString& deel) const;
};
QString AangekondigdeVenstersMap();
// The titles announced by running processes, in the order of their files and lines.
QStringList AangekondigdeVensters();

class TestVensterZoeker : public VensterZoeker {
public:
    bool vind(const QString& titel) const override { return titels.contains(titel); }
    QString vindMetDeel(const QString& deel) const override {
        for (const QString& t : titels)
            if (t.contains(deel)) return t;
        return QString();
    }
    QStringList titels;
};

// What is started: a program, its arguments one by one, and optionally the folder it
// starts in (the starter keeps its own).
struct Opdracht {
    QString programma;
    QStringList argumenten;
    QString werkmap;
    // The command line as a message shows it: the parts joined by blanks, without quotes.
    QString regel() const { return (QStringList{programma} + argumenten).join(u' '); }
};

// A program of the suite: its executable in the suite's binary folder, without ".exe".
inline Opdracht SuiteProgramma(const QString& binMap, const QString& naam, const QStringList& argumenten = {}) {
    return {binMap + u'/' + naam, argumenten, QString()};
}

// The hand-over "/TLM2 /<folder>" of the programs that work on the data folder: two
// arguments, the second "/" followed by the whole folder (blanks and "/" included).
inline QStringList TLM2Argumenten(const QString& dataMap) {
    return {QStringLiteral("/TLM2"), QStringLiteral("/") + dataMap};
}

}  // namespace platform
