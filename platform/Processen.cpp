/*
 * Starts programs through QProcess, detached, waited for or with a time limit, and finds windows
 * by the titles that running programs write in a common folder. VensterZoeker puts that folder in
 * the environment, which programs started afterwards inherit. One check on the process number
 * decides both whether a program runs and whether its title list counts.
 */
#include "Processen.h"

#include "Houder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>


namespace platform {

StartResultaat EchteProcessen::start(const QString& programma, const QStringList& argumenten,
                                     bool verborgen, bool wachten, const QString& werkmap) {
    (void)verborgen;  // a started program shows its own windows or none
    StartResultaat r;
    if (!wachten) {
        // Nobody waits for a detached program, so `exitCode` keeps its 0 and tells nothing.
        r.gestart = QProcess::startDetached(programma, argumenten, werkmap, &r.pid);
        if (!r.gestart) r.fout = QStringLiteral("cannot start ") + programma;
        return r;
    }
    QProcess p;
    if (!werkmap.isEmpty()) p.setWorkingDirectory(werkmap);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(programma, argumenten);
    if (!p.waitForStarted(-1)) {
        r.fout = p.errorString();
        return r;
    }
    r.gestart = true;
    const QCoreApplication* app = QCoreApplication::instance();
    // The local loop is only for the application's own thread; any other thread blocks in
    // waitForFinished.
    if (m_wachtscherm && app && QThread::currentThread() == app->thread()) {
        // The window thread waits in an event loop of its own: it repaints, and the wait
        // screen says what it waits for and keeps the windows from input meanwhile.
        QEventLoop lus;
        QObject::connect(&p, &QProcess::finished, &lus, &QEventLoop::quit);
        m_wachtscherm->begin(programma);
        // The program may already have ended while the wait screen came up. Its signal has then
        // passed, and the loop would never end.
        if (p.state() != QProcess::NotRunning) lus.exec();
        m_wachtscherm->einde();
    } else {
        p.waitForFinished(-1);
    }
    // After a crash QProcess has no valid exit code, so -1 stands for it.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

StartResultaat EchteProcessen::startMetTijdslimiet(const QString& programma, const QStringList& argumenten,
                                                   const QString& werkmap, int ms) {
    StartResultaat r;
    QProcess p;
    if (!werkmap.isEmpty()) p.setWorkingDirectory(werkmap);
    // A program that reads input gets end of file at once instead of waiting until the time is up.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(programma, argumenten);
    if (!p.waitForStarted(-1)) {
        r.fout = p.errorString();
        return r;
    }
    r.gestart = true;
    // A negative `ms` means no limit to QProcess.
    if (!p.waitForFinished(ms)) {
        r.tijdOm = true;
        p.kill();
        // kill does not wait, so this second wait makes sure that the program is gone on return.
        p.waitForFinished(-1);
        r.exitCode = -1;
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

namespace {

constexpr char kVensterMapVar[] = "TLM_VENSTERMAP";

// A program started here, or a window list in this computer's own runtime folder.
bool VzLeeft(qint64 pid) {
    Houder h;
    h.computer = ComputerNaam();
    h.proces = pid;
    return HouderKanLopen(h);
}

}  // namespace

bool EchteProcessen::loopt(qint64 pid) const { return VzLeeft(pid); }

QString AangekondigdeVenstersMap() {
    // The variable goes first, so that a started program and its starter use the same folder.
    const QString gezet = qEnvironmentVariable(kVensterMapVar);
    if (!gezet.isEmpty()) return gezet;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(QStringLiteral("tlm-vensters"));
}

QStringList AangekondigdeVensters() {
    QStringList titels;
    const QDir map(AangekondigdeVenstersMap());
    // The order is that of text, so "1000.vensters" comes before "999.vensters"; it decides which
    // title vindMetDeel finds first.
    for (const QString& naam : map.entryList({QStringLiteral("*.vensters")}, QDir::Files, QDir::Name)) {
        bool getal = false;
        const qint64 pid = naam.section(u'.', 0, 0).toLongLong(&getal);
        if (!getal || !VzLeeft(pid)) continue;
        QFile f(map.filePath(naam));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // A list that does not read whole names none of its windows (not the first few).
        const QByteArray inhoud = f.readAll();
        if (f.error() != QFileDevice::NoError) continue;
        // Lines without text are dropped and a carriage return is removed, but other blanks stay,
        // since vind compares whole titles.
        for (const QString& t : QString::fromUtf8(inhoud).split(u'\n'))
            if (!t.trimmed().isEmpty()) titels << QString(t).remove(u'\r');
    }
    return titels;
}

VensterZoeker::VensterZoeker() {
    // A value already set is kept. Make a finder before starting the programs whose windows it
    // must find, as they get the environment of that moment.
    if (qEnvironmentVariableIsEmpty(kVensterMapVar)) qputenv(kVensterMapVar, AangekondigdeVenstersMap().toUtf8());
}

bool VensterZoeker::vind(const QString& titel) const { return AangekondigdeVensters().contains(titel); }

QString VensterZoeker::vindMetDeel(const QString& deel) const {
    // The lists are read afresh at each call. An empty `deel` matches the first title there is.
    for (const QString& t : AangekondigdeVensters())
        if (t.contains(deel)) return t;
    return QString();
}

}  // namespace platform
