// ZKexporter: deal series generated, converted, printed and written into the lines of the
// main program's active session. Started by the main program with "/TLM2 /" and its folder.
#include "Startroutine.h"
#include "Printen.h"
#include "Processen.h"
#include "Routines.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    const QString data = start.dataMap();
    if (!start.EnigeKopie(QStringLiteral(".zkexporter.lock"),
                          [&meldingen] { meldingen.informatie(QStringLiteral("Het programma is al gestart!     ")); }))
        return 0;
    // The command line: the arguments joined by blanks; without one, the data folder.
    auto regel = zkexporter::Routines::LeesOpdrachtregel(QCoreApplication::arguments().mid(1).join(u' '));
    if (regel.map.isEmpty()) regel.map = data;
    zkexporter::Staat st(meldingen);
    st.geefBeurt = [] { QCoreApplication::processEvents(); };
    zkexporter::Routines::ZetMappen(st, regel.modus, regel.map);
    if (st.MappenOntbreken) return 1;
    tlm::SchermPrinterkeuze keuze;
    platform::EchteProcessen processen;
    zkexporter::frmMain venster(st, keuze, processen);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    if (!venster.Laden()) return 0;  // the PDF-auto run is done
    venster.show();
    return app.exec();
}
