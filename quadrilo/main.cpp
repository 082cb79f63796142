// QuadriloNBB4: the team-of-four lists program. May run more than once.
#include "Bestanden.h"
#include "Printen.h"
#include "Startroutine.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>

// The window is declared last and so destroyed first, while the state, messages and printer choice
// it was given still exist. Laden runs after show and zetOuder, with the window already up as
// parent for messages.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    quadrilo::Staat st(meldingen);
    st.ProgrammaMap = start.dataMap();
    st.LokaleAppdataMap = tlm::LokaleAppdataMap();
    tlm::SchermPrinterkeuze keuze;
    quadrilo::frmMain venster(st, keuze);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    venster.Laden();
    return app.exec();
}
