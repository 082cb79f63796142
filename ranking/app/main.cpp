// Ranking, the ranking competitions of the club suite.
#include "Bestanden.h"
#include "Alleenlezen.h"
#include "Clubmappen.h"
#include "Instellingbestand.h"
#include "Tekst.h"
#include "Melding.h"
#include "Opstart.h"
#include "Processen.h"
#include "Startroutine.h"
#include "RankStaat.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"
#include "modAlgemeen.h"
#include "sessionstore/modAlgemeen.h"  // the main program's start-up

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The main program writes Mappen.ini at its start; where it has not run yet, its own start-up
// writes the file here, as it would have.
// A Mappen.ini without NEWPAGR (which the main program always writes) did not come from it.
void ZorgVoorMappenIni(const QString& map, tlm::Meldingen& meldingen) {
    const auto regels = tlm::LeesRegels(tlm::PadIn(ranking::modAlgemeen::MappenIniMap(map), QStringLiteral("Mappen.ini")));
    if (regels && tlm::ZoekInstelling(*regels, QStringLiteral("NEWPAGR="))) return;
    platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
    if (!register_.fout().isEmpty()) meldingen.waarschuwing(register_.fout());
    ::modAlgemeen::ZetStandaardDocumentenMap(register_);
    tlm::TestMeldingen stil;
    platform::EchteProcessen processen;
    platform::VensterZoeker vensters;
    talmoro::Omgeving omgeving{stil, register_, processen, vensters};
    talmoro::Staat st(omgeving);
    talmoro::ZetProgrammaMappen(st, map);
    talmoro::Opstarten(st);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    const QString map = start.dataMap();
    if (!start.EnigeKopie(QStringLiteral(".ranking.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!...")); }))
        return 0;

    ZorgVoorMappenIni(map, meldingen);
    ranking::RankStaat st(meldingen);
    if (!ranking::modAlgemeen::LeesMappenIni(st, map) || st.ProgrammaMap.isEmpty()) {
        meldingen.waarschuwing(QStringLiteral("Het bestand 'Mappen.ini' in '%1' kan niet worden gelezen.\r\n"
                                              "Start het Ranking-programma vanuit het hoofdprogramma.")
                                   .arg(QDir::toNativeSeparators(ranking::modAlgemeen::MappenIniMap(map))),
                               st.titel);
        return 1;
    }
    // Folders of another computer are said, and nothing is made beside the club; files with
    // the read-only mark (the club's, else those of its rankings) are said once.
    const QString mappenIni = tlm::PadIn(ranking::modAlgemeen::MappenIniMap(map), QStringLiteral("Mappen.ini"));
    const auto clubstart = tlm::ControleerClubMappen(mappenIni,
                                                     {{QStringLiteral("TLMmap="), st.ProgrammaMap},
                                                      {QStringLiteral("SpeMap="), st.SpelersMap, false},
                                                      {QStringLiteral("WINMAP="), st.DocumentenMap, false}},
                                                     meldingen, st.titel);
    if (clubstart == tlm::Clubstart::MapOntbreekt) return 1;
    const QString rankings = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Rankings"));
    QStringList mappen{rankings};
    for (const QString& s : QDir(rankings).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) mappen << tlm::PadIn(rankings, s);
    // What a save killed while writing left in the sessions' folders goes.
    tlm::RuimTijdelijkeBestandenOp(mappen);
    if (clubstart == tlm::Clubstart::Goed)
        static_cast<void>(tlm::MeldAlleenLezen(mappen, QStringLiteral("de rankings"), meldingen, st.titel));
    ranking::frmMain venster(st);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    venster.Form_Load();
    return app.exec();
}
