// Ranking, the ranking competitions of the club suite.
#include "Bestanden.h"
#include "Clubmappen.h"
#include "Melding.h"
#include "Startroutine.h"
#include "RankStaat.h"
#include "SchermMeldingen.h"
#include "frmMain.h"
#include "modAlgemeen.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    const QString map = start.dataMap();
    if (!start.EnigeKopieInClub(QStringLiteral(".ranking.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!...")); }))
        return 0;

    ranking::RankStaat st(meldingen);
    std::optional<tlm::Club> club;
    if (!ranking::modAlgemeen::LeesMappenIni(st, map, &club) || st.ProgrammaMap.isEmpty()) {
        meldingen.waarschuwing(QStringLiteral("Het bestand 'Mappen.ini' in '%1' kan niet worden gelezen.\r\n"
                                              "Start het Ranking-programma vanuit het hoofdprogramma.")
                                   .arg(QDir::toNativeSeparators(ranking::modAlgemeen::MappenIniMap(map))),
                               st.titel);
        return 1;
    }
    // A copied or moved club is said, and folders of another computer; nothing is made beside
    // the club. The read-only mark is said once, on what the program writes: its settings
    // beside the club, else the folder of the rankings and each ranking's own files.
    const auto clubstart = tlm::ControleerClub(*club,
                                               {{QStringLiteral("TLMmap="), st.ProgrammaMap},
                                                {QStringLiteral("SpeMap="), st.SpelersMap},
                                                {QStringLiteral("WINMAP="), st.DocumentenMap}},
                                               {{st.ProgrammaMap, {QStringLiteral("Ranks.ini")}}}, meldingen, st.titel);
    if (clubstart == tlm::Clubstart::MapOntbreekt) return 1;
    // What a save killed while writing left in the sessions' folders goes; the mark there is
    // said unless the club's was.
    ranking::modAlgemeen::OpenRankingmappen(st, clubstart == tlm::Clubstart::Goed);
    ranking::frmMain venster(st);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    venster.Form_Load();
    return app.exec();
}
