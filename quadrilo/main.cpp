// QuadriloNBB4: the team-of-four lists program. May run more than once.
#include "Printen.h"
#include "ProgrammaStart.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::SchermMeldingen meldingen;
    quadrilo::Staat st(meldingen);
    st.ProgrammaMap = tlm::DataMapUitOmgeving();
    const QString profiel = qEnvironmentVariable("userprofile", qEnvironmentVariable("USERPROFILE"));
    st.ProfielMap = profiel.isEmpty() ? QDir::homePath() : profiel;
    tlm::SchermPrinterkeuze keuze;
    quadrilo::frmMain venster(st, keuze);
    meldingen.zetOuder(&venster);
    venster.show();
    venster.Laden();
    return app.exec();
}
