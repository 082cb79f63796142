// NBBgaps: the low federation numbers in use in the federation scoring program's members.
#include "ProgrammaStart.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "diaRekProgkeus.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::SchermMeldingen meldingen;
    const QString map = tlm::DataMapUitOmgeving();
    std::unique_ptr<QLockFile> slot;
    if (!tlm::EnkeleStart(slot, map, QStringLiteral(".nbbgaps.lock"))) {
        meldingen.bericht(QStringLiteral("Het programma is al gestart!..."));
        return 0;
    }
    platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
    nbbgaps::frmMain venster(register_, meldingen, [] { return tlm::KiesRekenprogramma(nullptr); });
    meldingen.zetOuder(&venster);
    venster.show();
    venster.Laden();
    return app.exec();
}
