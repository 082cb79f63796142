// Rosterix, the member register of the club suite.
#include "Processen.h"
#include "Startroutine.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmLedenAdmin.h"

#include <QApplication>
#include <QDir>

// The order of the locals matters: the environment holds references to the three services, and the
// state and window are built on it, so each must be made after what it uses and is destroyed
// before it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    QApplication::setApplicationName(QStringLiteral("Rosterix"));
    tlm::SchermMeldingen meldingen;
    const QString map = start.dataMap();

    // One running copy per data folder.
    if (!start.EnigeKopieInClub(QStringLiteral(".rosterix.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!..."), QStringLiteral("Rosterix")); }))
        return 0;

    platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
    // An error from the register is shown as a warning and the start goes on.
    if (!register_.fout().isEmpty()) meldingen.waarschuwing(register_.fout());
    platform::EchteProcessen processen;
    rosterix::Omgeving omgeving{meldingen, register_, processen};
    rosterix::Staat st(omgeving);
    rosterix::frmLedenAdmin venster(st);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    // A failed load ends with code 1; a second copy ends with 0.
    if (!venster.Laden(map)) return 1;
    venster.show();
    return app.exec();
}
