#include "Processen.h"

#include <QProcess>

namespace platform {

StartResultaat EchteProcessen::start(const QString& programma, const QStringList& argumenten,
                                     bool verborgen, bool wachten, const QString& werkmap) {
    (void)verborgen;  // a started program shows its own windows or none
    StartResultaat r;
    if (!wachten) {
        qint64 pid = 0;
        r.gestart = QProcess::startDetached(programma, argumenten, werkmap, &pid);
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
    p.waitForFinished(-1);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

StartResultaat EchteProcessen::startMetTijdslimiet(const QString& programma, const QStringList& argumenten,
                                                   const QString& werkmap, int ms) {
    StartResultaat r;
    QProcess p;
    if (!werkmap.isEmpty()) p.setWorkingDirectory(werkmap);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(programma, argumenten);
    if (!p.waitForStarted(-1)) {
        r.fout = p.errorString();
        return r;
    }
    r.gestart = true;
    if (!p.waitForFinished(ms)) {
        r.tijdOm = true;
        p.kill();
        p.waitForFinished(-1);
        r.exitCode = -1;
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

}  // namespace platform
