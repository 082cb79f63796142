// Rosterix, the member register of the club suite.
#include "Processen.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmLedenAdmin.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

QString DataMap() {
    const QString env = qEnvironmentVariable("TLM_MAP");
    if (!env.isEmpty()) return QDir(env).absolutePath();
    return QDir::home().filePath(QStringLiteral("TLM"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rosterix"));
    tlm::SchermMeldingen meldingen;
    const QString map = DataMap();

    // One running copy per data folder.
    QDir().mkpath(map);
    QLockFile slot(QDir(map).filePath(QStringLiteral(".rosterix.lock")));
    slot.setStaleLockTime(0);
    if (!slot.tryLock(0)) {
        meldingen.bericht(QStringLiteral("Het programma is al gestart!..."), QStringLiteral("Rosterix"));
        return 0;
    }

    platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
    platform::EchteProcessen processen;
    rosterix::Omgeving omgeving{meldingen, register_, processen};
    rosterix::Staat st(omgeving);
    rosterix::frmLedenAdmin venster(st);
    meldingen.zetOuder(&venster);
    if (!venster.Laden(map)) return 1;
    venster.show();
    return app.exec();
}
