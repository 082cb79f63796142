// TLM-setupaid: what a new computer needs for the suite.
#include "Startroutine.h"
#include "SchermMeldingen.h"
#include "frmMain.h"

#include <QApplication>

// Opens the setup window unless a copy already runs: then a second start shows a message and ends
// with code 0, before any window is made. The lock therefore comes first.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    if (!start.EnigeKopie(QStringLiteral(".tlmsetupaid.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!...")); }))
        return 0;
    setupaid::frmMain venster(setupaid::DezeComputer());
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    return app.exec();
}
