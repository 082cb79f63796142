// NBBgaps: the low federation numbers in use in the federation scoring program's members.
#include "Startroutine.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "diaRekProgkeus.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>

// The check for a second copy comes before the register and the window are made. The messages and
// the register are declared before the window and so destroyed after it, as it refers to both.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    const QString map = start.dataMap();
    if (!start.EnigeKopie(QStringLiteral(".nbbgaps.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!...")); }))
        return 0;
    platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
    // A register that cannot be read well gives a warning; the program goes on.
    if (!register_.fout().isEmpty()) meldingen.waarschuwing(register_.fout());
    nbbgaps::frmMain venster(register_, meldingen, [] { return tlm::KiesRekenprogramma(nullptr); });
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    // Only now, with the window shown and set as parent of the messages, since Laden may ask or
    // warn.
    venster.Laden();
    return app.exec();
}
