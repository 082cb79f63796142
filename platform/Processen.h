#pragma once
// Starting other programs: always with an argument list, never through a shell.

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

struct StartResultaat {
    bool gestart = false;   // false: the program could not be started
    int exitCode = 0;       // when waited for and ended normally
    QString fout;           // why the start failed
};

class Processen {
public:
    virtual ~Processen() = default;
    // Starts `programma` with `argumenten`. With `wachten` the call returns when the process
    // has ended (no time-out); `verborgen` asks for no window where the platform has one.
    virtual StartResultaat start(const QString& programma, const QStringList& argumenten,
                                 bool verborgen, bool wachten,
                                 const QString& werkmap = QString()) = 0;
};

class EchteProcessen : public Processen {
public:
    StartResultaat start(const QString& programma, const QStringList& argumenten, bool verborgen,
                         bool wachten, const QString& werkmap = QString()) override;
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
    StartResultaat start(const QString& programma, const QStringList& argumenten, bool verborgen,
                         bool wachten, const QString& werkmap = QString()) override {
        starts.push_back({programma, argumenten, verborgen, wachten, werkmap});
        StartResultaat r;
        r.gestart = !ontbrekend.contains(programma);
        if (!r.gestart) r.fout = QStringLiteral("not found");
        r.exitCode = exitCode;
        return r;
    }
    std::vector<Start> starts;
    QStringList ontbrekend;
    int exitCode = 0;
};

// Window search by exact title. Linux has no such search: the real one finds nothing.
class VensterZoeker {
public:
    virtual ~VensterZoeker() = default;
    virtual bool vind(const QString& titel) const { (void)titel; return false; }
};

class TestVensterZoeker : public VensterZoeker {
public:
    bool vind(const QString& titel) const override { return titels.contains(titel); }
    QStringList titels;
};

}  // namespace platform
