// Primavo: the club and line champions of the active pairs competition.
#include "Melding.h"
#include "Printen.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::SchermMeldingen meldingen;
    const QString env = qEnvironmentVariable("TLM_MAP");
    const QString map = env.isEmpty() ? QDir::home().filePath(QStringLiteral("TLM")) : QDir(env).absolutePath();
    QDir().mkpath(map);

    QLockFile slot(QDir(map).filePath(QStringLiteral(".primavo.lock")));
    slot.setStaleLockTime(0);
    if (!slot.tryLock(0)) {
        meldingen.bericht(QStringLiteral("Het programma is al gestart!..."));
        return 0;
    }

    primavo::Staat st(meldingen);
    st.ProgrammaMap = map;
    tlm::SchermPrinterkeuze keuze;
    primavo::frmMain venster(st, keuze);
    meldingen.zetOuder(&venster);
    venster.show();
    venster.Laden();
    return app.exec();
}
