// Webkalo: makes, per playing moment, the data script of the club's absence web site.
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Startroutine.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmStart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    // On Linux the program folder is the club's data folder.
    const QString map = start.dataMap();
    if (!start.EnigeKopie(QStringLiteral(".webkalo.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!...")); }))
        return 0;
    const QString mappenIni = tlm::MappenIniPad(map, QStringLiteral("WEBKALO"));
    const auto mappen = tlm::LeesMappenIni(mappenIni);
    if (!mappen || mappen->TLMMAP.isEmpty()) {
        meldingen.waarschuwing(QStringLiteral("Het bestand Mappen.ini ontbreekt of noemt geen datamap.\r\nStart dit programma vanuit Talmoro."));
        return 1;
    }
    // Folders of another computer are said, and nothing is made beside the club; the club's
    // files with the read-only mark are said once.
    if (tlm::ControleerClubMappen(mappenIni, {{QStringLiteral("TLMmap="), mappen->TLMMAP}, {QStringLiteral("SpeMap="), mappen->SPEMAP, false}},
                                  meldingen) == tlm::Clubstart::MapOntbreekt)
        return 1;
    webkalo::Staat st(meldingen);
    st.ProgrammaMap = map;
    st.DataMap = mappen->TLMMAP;
    st.SpelerMap = mappen->SPEMAP;
    webkalo::frmStart venster(st);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.Form_Load();
    venster.show();
    return app.exec();
}
