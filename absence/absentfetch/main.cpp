// Absentfetch: fetches the members' absence notices of a playing moment from the club's site
// and shows, blocks and prints them.
#include "HttpHaler.h"
#include "Startroutine.h"
#include "SchermMeldingen.h"
#include "frmAfmHalen.h"
#include "modAbsentfetch.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    app.setQuitOnLastWindowClosed(false);
    tlm::SchermMeldingen meldingen;
    // On Linux the program folder is the club's data folder.
    // Folders of another computer are said, and nothing is made beside the club.
    if (!absentfetch::modAbsentfetch::ControleerMappen(start.dataMap(), meldingen)) return 1;
    const QString dataMap = absentfetch::modAbsentfetch::DataMap(start.dataMap());
    if (dataMap.isEmpty()) meldingen.bericht(QStringLiteral("Gestart vanuit een verkeerde map!"));
    platform::QtHttpHaler http;
    absentfetch::frmAfmHalen venster(dataMap, http, meldingen);
    venster.pdfMap = absentfetch::modAbsentfetch::PdfMap(start.dataMap());
    QObject::connect(&venster, &absentfetch::frmAfmHalen::Beeindigd, &app, &QApplication::quit, Qt::QueuedConnection);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.Form_Load();
    if (!venster.overzicht()) venster.show();
    return app.exec();
}
