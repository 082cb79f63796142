// Webkalo: makes, per playing moment, the data script of the club's absence web site.
#include "Clubmappen.h"
#include "Bestanden.h"
#include "MappenIni.h"
#include "Startroutine.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmStart.h"

#include <QApplication>
#include <QDir>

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
    const auto club = tlm::LeesClub(mappenIni);
    if (!club || club->mappen.TLMMAP.isEmpty()) {
        meldingen.waarschuwing(QStringLiteral("Het bestand Mappen.ini ontbreekt of noemt geen datamap.\r\nStart dit programma vanuit Talmoro."));
        return 1;
    }
    const tlm::MappenIni* mappen = &club->mappen;
    // A copied or moved club is said, and folders of another computer; nothing is made beside
    // the club. The read-only mark is said once, on what the program writes: the settings in
    // the folder of the site scripts and, per playing moment, its settings and script.
    const QString scripts = tlm::PadIn(mappen->TLMMAP, QStringLiteral("AfmeldSiteScript"));
    std::vector<tlm::Schrijfmap> schrijft{{scripts, {QStringLiteral("AfmScript.ini")}}};
    for (const QString& moment : QDir(tlm::ZoekPad(scripts)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        schrijft.push_back({tlm::PadIn(scripts, moment), {QStringLiteral("*.ini"), QStringLiteral("webkalo.js")}});
    if (tlm::ControleerClub(*club, {{QStringLiteral("TLMmap="), mappen->TLMMAP}, {QStringLiteral("SpeMap="), mappen->SPEMAP}},
                            schrijft, meldingen) == tlm::Clubstart::MapOntbreekt)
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
