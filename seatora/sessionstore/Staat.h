#pragma once
// The program-wide state of the seating program: the hand-over values, its own settings,
// the session's line table, the board and the name labels. `main` owns one; tests build
// their own.

#include "BordStaat.h"
#include "Tabel2.h"
#include "AccessBestand.h"
#include "Alleenlezen.h"
#include "ZittingSlot.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace tlm {
class Meldingen;
}
namespace platform {
class Processen;
}

namespace seatora {

using afmelding::TekstTabel;

// The board, its name labels and the marks of the check are the shared board's.
using afmelding::BordRij;
using afmelding::BordTabelT;
using afmelding::MarkSoort;
using afmelding::Markering;
using afmelding::Naamlabel;

// Where the messages, processes and the random source come from.
struct Omgeving {
    tlm::Meldingen& meldingen;
    platform::Processen& processen;
    // The round or session chooser: the chosen display text, empty when cancelled.
    std::function<QString(const QStringList& keuzesRonden, const QStringList& keuzesZittingen, bool zittingenMogelijk)>
        kiesRondeZitting;
    // An open-file dialog: the chosen path, empty when cancelled.
    std::function<QString(const QString& startMap, const QString& filter)> kiesBestand;
    // Opens an outside Access database for reading (the federation program's files).
    std::function<std::unique_ptr<platform::AccessBron>(const QString& pad)> openAccess = [](const QString& pad) {
        return std::unique_ptr<platform::AccessBron>(std::make_unique<platform::AccessBestand>(pad));
    };
    // The federation participants window: true when it handed pairs over.
    std::function<bool()> kiesNBBDeelnemers;
};

// The seating program's state around the shared board.
struct Staat : afmelding::BordStaat {
    explicit Staat(Omgeving& o) : omgeving(o) {}
    Omgeving& omgeving;
    tlm::Meldingen& meldingen() const override;
    // The board's routines reach the movements, the fixed pairs and the line table.
    void BepaalLijnSchemas() override;
    void VasteParenTonen() override;
    void LijnTabelUitbreiden() override;
    void LijnTabelInkorten() override;
    void LeesVastePaarSleutels(long long sleutel) override;
    QString KiesBestand(const QString& startMap, const QString& filter) override;
    void NaMeldingenVerwerkt() override;

    // --- Folders of the program. The program folder is where Seatini.ini lives.
    QString ProgrammaMap;
    QString BinMap;  // where the suite's programs lie

    // --- Start values (StartInstellingen).
    int NaamUitvullen = 1;
    int NaamBreedte = 50;
    int MeldingNaOphalen = 1;
    int OntbrekendId = 230;

    // --- From Mappen.ini.
    QString MappenBestand;  // the file that was read
    QString DataMap, ZittingenMap, SpelersMap, ActueleZitting;
    int EenLijn = 0, AantalRondes = 0, SpellenPerRonde = 0;
    QString SchemaSoort;
    int WijzigenToegestaan = 0;
    QString CompetitiesMap;
    int IsCompetitie = 0;
    QString RondeIndeling;
    QString RondedataNaam, RondeSpelersNaam, ActueleCompetitie;
    int ActueleRonde = 0;         // ActueleRondeZitting round part
    int ActueleRondeZitting = 0;  // ActueleRondeZitting session part
    QString ZitdataNaam, SpelersNaam;
    int IndivVariant = 0;
    QString ClubNaam, RankingMap;
    int RankingAan = 0;  // RankingInstellingen second part
    int NieuwePaarGroepen = 0;
    QString PlintoMap;
    int ZOD28Uit = 0;
    QString DocumentenMap, OnderdrukSleutels;
    // A folder of Mappen.ini that is not there (said once at the start): the program makes
    // nothing and ends.
    bool MappenOntbreken = false;
    // The folders whose read-only mark has been said in this run (the club's, the session's).
    tlm::AlleenLezenGemeld AlleenLezenGemeld;
    // Files of the session (or its folder) carry the read-only mark, said at the start: the
    // session is shown as its files hold it, and nothing is made there unasked.
    bool ZittingAlleenLezen = false;
    // The federation scoring program's data root (from the register), and what its
    // participants window handed over.
    QString NBBDataRoot;
    QStringList CompParenRegels;
    QString GekozenNBBCompetitie, GekozenNBBRonde;
    // The competition database and round that the top-integral division consults; nothing
    // in the program names them yet.
    QString NBBCompBestand, NBBCompRonde;

    // --- Set after reading.
    QString ConceptenMap;
    double RoodVakLinks = 8, RoodVakBreedte = 23;
    int StandaardOphaalBron = 0;
    QString InstellingenBestandNaam = QStringLiteral("Seatini.ini");
    // The settings' own lines as they stood when Seatini.ini was last read or written: a save
    // puts only what changed since onto the file (Absentor writes it too, and a Seatora on
    // another computer of the club).
    QStringList SeatiniGelezen;

    // --- Seatini.ini.
    QString GroepenKeuze;
    QString AfmeldDocPad;
    int MenuVerwijderLijnSpelers = 0;
    int MenuVulLijnSpelers = 0;
    int MeldSpelersNiet = 1;

    // --- Session (line table and heading).
    TekstTabel LijnTabel;
    QString ZittingNaam, ZittingDatum;
    QString txtLijnInfo;
    int CtrBestandBestaat = 0;
    // Why the session's files did not read whole (its line table, Zitdata.txt or Rondedata.txt,
    // or its pairs file against that table), naming the file and the line; empty when they did.
    // While it is set the session opens nothing and nothing of it is written.
    QString ZittingFout;
    // The places the session's pairs file lacks (a line table saved without its pairs by an
    // earlier version), opened empty to be seated again when the user chose so at opening.
    QStringList LegePlaatsen;
    // The lock of the session while it is seated here, and whether contracts that reached
    // the session after it was opened have been reported (they stop every write of it).
    tlm::ZittingSlot ZittingSlot;
    int ContractenNaOpenenGemeld = 0;

    // --- Members.
    TekstTabel LedenTabel;
    QStringList LedenGroepLijst;
    std::vector<QString> NaamPerSpeler, VolleNaamPerSpeler, GroepPerSpeler;  // 0..199999
    std::vector<bool> lstBGekozen;
    // (The member-group table behind lstB is the shared board's LedenGroepenTabel: rows 0..
    // per entry, column 1 the entry when ticked (else empty), column 2 its number of players
    // found, column 3 unused.)
    QString LedenSleutels;

    // --- Board.
    // The board as it stood when it was last filled, emptied, saved as a concept or handed to
    // the session (modHoofdvenster::BordStand): a board that differs holds work done by hand.
    QStringList BewaardeBordStand;
    // The board as the last optimiser run left it, and the files of the optimiser's folder
    // that run wrote (relative to that folder): the optimiser has kept that seating there
    // already, whether or not it reaches the session. Empty when no run seated the board
    // since it was last kept.
    QStringList PlintoBordStand;
    QStringList PlintoVastgelegd;
    // The files of the optimiser's folder that a run wrote whose seating "Reset Plinto" took
    // off the board since: they still count the evening with it, until the optimiser writes
    // its round's files again (a run, a synchronisation, its data of a session removed).
    QStringList PlintoNaReset;
    BordTabelT BordTabelVoorHusselen;
    // The name labels' texts when that board was kept: it names players by their labels.
    QStringList LabelsVoorHusselen;
    // Fixed pairs: the pair file last read or written and its line (the rows marked "P" are
    // the board's).
    QString VastePaarBestand;
    QString SpelersTekst;
    // The seating handed to the schema step and not yet written: the session's files are
    // written when that step ends with "Klaar"; until then the line table and the pairs live
    // here only, and "Terug" puts back what they were before it (held here).
    struct OpenIndeling {
        bool open = false;
        TekstTabel lijnTabel;
        QString spelersTekst;
    } IndelingOpen;
    std::vector<QString> LabelTekstTabel{QString()};
    QString ConceptBestandNaam;
    QString GekozenRondeZitting;
    int DialoogGeannuleerd = 0;
    int GeenVraag = 0;
    int MultiUit = 0;
    QStringList SchemaLijst;  // header line per schema number (index = number)
    int OphalenZonderMelding = 0;

    // --- Movements: the lines of one schema, the fixed-table pairs ("#A1##C12#"), the
    // session chooser's text, the session's Zitini.txt and the line of the boards dialog.
    QStringList SchemaTekstRegels{QString()};  // 1-based
    QString SchemasTxtInhoud;                  // Schemas.txt as read at start
    QString ZittingKeuzeTekst;
    QString ZitiniBestand;
    int TeWijzigenLijn = 0;
    int NieuweLijnParen = 0;

    // --- Optimiser settings (TLMpli.ini in PlintoMap).
    QString OptInstellingenPad;
    int AantalSamples = 0, ToonOptimaliseerActies = 0, LogboekAan = 0, LogboekNiveau = 0, OptimaliseerWijze = 0;
    QString StandaardRankComp;
    int RusttafelsVorigeRonden = 0;

    // --- Optimiser pairs file: its path, folders, the slot lines (lstPID), the slots used
    // and available, the ranking competition's member group, and the text of the optimiser
    // window's message frame.
    QString ParenBestand, RondeMap, LijnMapNaam, RankGroep;
    QStringList lstPID;
    int AantalVasteParen = 0, MaxVasteParen = 0;
    QString PlintoMelding;
    int SyncModus = 0;  // 1 while a synchronising run is asked for
    // The optimiser maker's name and web page for its explanation window; empty: not shown.
    QString PlintoMaker, PlintoSite;

    std::mt19937 toeval{std::random_device{}()};
};

}  // namespace seatora
