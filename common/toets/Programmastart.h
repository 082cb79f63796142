#pragma once
// For the tests that start a program of the suite as a club starts it: its own binary on a
// club folder, offscreen on the tests' screen, with the start report (TLM_OPSTART_VERSLAG)
// and its message boxes closed as after a click on their default button. The test's
// executable defines TLM_BINMAP and TLM_TOETSSCHERM.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

namespace tlm::toets {

// Starts `programma` on `club`, writing its report to `verslag`; `zkArgumenten`: with the
// command line the main program gives the deal exporter; `werkmap`: the folder it runs in
// (where a relative path would land), else the test's; `omgeving`: the environment to start
// from, else the test's; `vooraf`: a command the program is run under (its own process numbers,
// as on another computer). False when it does not start.
inline bool StartProgramma(QProcess& p, const char* programma, const QString& club, const QString& verslag,
                           bool zkArgumenten, const QString& werkmap = QString(),
                           const QProcessEnvironment* omgeving = nullptr, const QStringList& vooraf = {}) {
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
    const QString pad = QStringLiteral(TLM_BINMAP "/") + QString::fromLatin1(programma);
    if (vooraf.isEmpty()) p.start(pad, args);
    else p.start(vooraf.first(), vooraf.mid(1) + QStringList{pad} + args);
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

// The message boxes a program showed, from its report: the text of each "modaal=" entry (a box
// is closed at the report that shows it, so each box is there once).
inline QStringList VerslagBoxen(const QString& verslag) {
    QFile f(verslag);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList regels = QString::fromUtf8(f.readAll()).split(u'\n');
    QStringList boxen;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (!regels[i].startsWith(QStringLiteral("modaal=QMessageBox|"))) continue;
        QString tekst = regels[i].mid(19);
        for (qsizetype j = i + 1; j < regels.size() && !regels[j].startsWith(u"--") && !regels[j].contains(u'='); ++j)
            tekst += u'\n' + regels[j];
        boxen << tekst;
    }
    return boxen;
}

// True when the report shows a window of the program other than a message box.
inline bool VerslagHeeftVenster(const QString& verslag) {
    QFile f(verslag);
    if (!f.open(QIODevice::ReadOnly)) return false;
    for (const QString& r : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (r.startsWith(u"venster=") && !r.startsWith(u"venster=QMessageBox")) return true;
    return false;
}

// True when the report says the program came to rest with a window up: it had handled every
// event, showed no box, and showed the same windows a moment later (a box that was to follow
// the window has come by then).
inline bool VerslagHeeftRust(const QString& verslag) {
    QFile f(verslag);
    if (!f.open(QIODevice::ReadOnly)) return false;
    for (const QString& r : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (r.startsWith(u"rust=")) return true;
    return false;
}

// Waits until the program started so has ended or shows its window (and `na` ms more, for a
// box that comes after it), at most `ms`; true when it shows its window.
inline bool WachtOpVenster(QProcess& p, const QString& verslag, int ms = 40000, int na = 1500) {
    QElapsedTimer t;
    t.start();
    qint64 venster = -1;
    while (t.elapsed() < ms && p.state() != QProcess::NotRunning) {
        p.waitForFinished(100);
        if (venster < 0 && VerslagHeeftVenster(verslag)) venster = t.elapsed();
        if (venster >= 0 && t.elapsed() - venster > na) return true;
    }
    return venster >= 0 && p.state() != QProcess::NotRunning;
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
