#pragma once
// For the tests that start a program of the suite as a club starts it: its own binary on a
// club folder, offscreen on the tests' screen, with the start report (TLM_OPSTART_VERSLAG)
// and its message boxes closed as after a click on their default button. The test's
// executable defines TLM_BINMAP and TLM_TOETSSCHERM.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

namespace tlm::toets {

// Starts `programma` on `club`, writing its report to `verslag`; `zkArgumenten`: with the
// command line the main program gives the deal exporter; `werkmap`: the folder it runs in
// (where a relative path would land), else the test's; `omgeving`: the environment to start
// from, else the test's. False when it does not start.
inline bool StartProgramma(QProcess& p, const char* programma, const QString& club, const QString& verslag,
                           bool zkArgumenten, const QString& werkmap = QString(),
                           const QProcessEnvironment* omgeving = nullptr) {
    if (!werkmap.isEmpty()) p.setWorkingDirectory(werkmap);
    QProcessEnvironment env = omgeving ? *omgeving : QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TLM_MAP"), club);
    env.insert(QStringLiteral("userprofile"), club + QStringLiteral("/Profiel"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=" TLM_TOETSSCHERM));
    env.insert(QStringLiteral("TLM_OPSTART_VERSLAG"), verslag);
    env.insert(QStringLiteral("TLM_OPSTART_SLUIT"), QStringLiteral("1"));
    env.remove(QStringLiteral("http_proxy"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args;
    if (zkArgumenten) args << QStringLiteral("/TLM2") << QStringLiteral("/") + club;
    p.start(QStringLiteral(TLM_BINMAP "/") + QString::fromLatin1(programma), args);
    return p.waitForStarted(10000);
}

// Ends a program started so, when it still runs.
inline void StopProgramma(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

// The name of a test of one program: its name with every sign that is no letter or digit as
// "_" ("Vestrel-ZOD28": "Vestrel_ZOD28").
inline std::string ProgrammaTestnaam(const char* programma) {
    std::string n = programma;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

}  // namespace tlm::toets
