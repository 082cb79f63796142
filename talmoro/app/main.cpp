// Talmoro, the main program of the club suite.
#include "Bestandsacties.h"
#include "Melding.h"
#include "Opstart.h"
#include "Processen.h"
#include "Register.h"
#include "modRekprog.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "Startroutine.h"
#include "frmMain.h"
#include "modAlgemeen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;

    const QString map = start.dataMap();

    // One running copy per data folder.
    if (!start.EnigeKopie(QStringLiteral(".talmoro.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!")); }))
        return 0;

    // The register stand-in; the Documents folder defaults to the user's own, made when the
    // account has none yet (what failed is said by the window, with the folder looked for),
    // and a new data folder gets the movement schemas that ship with the program.
    platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
    if (!register_.fout().isEmpty()) meldingen.waarschuwing(register_.fout());
    const QString documentenFout =
        talmoro::BereidDataMapVoor(register_, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), map,
                                   QCoreApplication::applicationDirPath(), meldingen);
    modRekprog::ZetPDFDriverAanwezig(register_);
    platform::EchteProcessen processen;
    platform::VensterZoeker vensters;
    talmoro::Omgeving omgeving{meldingen, register_, processen, vensters};
    talmoro::Staat st(omgeving);
    talmoro::ZetProgrammaMappen(st, map);
    st.DocumentenMapFout = documentenFout;
    st.BinMap = QCoreApplication::applicationDirPath();  // the other programs of the suite

    talmoro::frmMain venster(st);
    // A program started and waited for leaves the window repainting, saying what it waits for.
    processen.zetWachtscherm(&venster.wachtscherm());
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    venster.AlGestart = [&start] { return !start.slotVast(); };
    if (!venster.Laden()) return 0;
    return app.exec();
}
