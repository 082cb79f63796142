// Primavo: the club and line champions of the active pairs competition.
#include "Melding.h"
#include "Printen.h"
#include "Startroutine.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    const QString map = start.dataMap();
    // A false result ends the program with exit code 0, before a Staat or main window exists.
    if (!start.EnigeKopieInClub(QStringLiteral(".primavo.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!...")); }))
        return 0;

    // Locals are destroyed in reverse order, so the main window declared below goes before the
    // Staat, and the Staat before the message handler it was given.
    primavo::Staat st(meldingen);
    st.ProgrammaMap = map;
    tlm::SchermPrinterkeuze keuze;
    primavo::frmMain venster(st, keuze);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    venster.Laden();
    return app.exec();
}
