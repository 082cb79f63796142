// TLM-setupaid: puts the control files and fonts the suite needs on a new computer.
#include "Startroutine.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "frmMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    const QString map = start.dataMap();
    if (!start.EnigeKopie(QStringLiteral(".tlmsetupaid.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!...")); }))
        return 0;
    platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
    // The Windows folder of this machine is a folder "Windows" in the data folder.
    setupaid::Omgeving o{QCoreApplication::applicationDirPath(), QDir(map).filePath(QStringLiteral("Windows")), register_,
                         meldingen};
    setupaid::frmMain venster(o);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    return app.exec();
}
