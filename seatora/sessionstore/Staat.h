#pragma once
// The program-wide state of the seating program: the hand-over values, its own settings,
// the session's line table, the board and the name labels. `main` owns one; tests build
// their own.

#include "Tabel2.h"
#include "AccessBestand.h"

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

// A table of texts indexed [1..rijen][1..kolommen]; row and column 0 exist but stay unused.
// The suite's table (common/Tabel2.h), never smaller than its row and column 0.
class TekstTabel : public tlm::TekstTabel {
public:
    TekstTabel() { maak(0, 0); }
    TekstTabel(tlm::TekstTabel t) : tlm::TekstTabel(std::move(t)) {
        if (bovenRij() < 0 || bovenKolom() < 0) maak(0, 0);
    }
    void maak(int rijen, int kolommen) { tlm::TekstTabel::maak(std::max(rijen, 0), std::max(kolommen, 0)); }
    int rijen() const { return bovenRij(); }
    int kolommen() const { return bovenKolom(); }
};

// The board: rows 1..N (row 0 unused), columns 1..7 (column 0 unused).
using BordRij = std::array<QString, 8>;
struct BordTabelT {
    std::vector<BordRij> rijen{BordRij{}};
    int N() const { return static_cast<int>(rijen.size()) - 1; }
    void maak(int n) { rijen.assign(static_cast<size_t>(n < 0 ? 1 : n + 1), BordRij{}); }
    QString& operator()(int r, int k) { return rijen[static_cast<size_t>(r)][static_cast<size_t>(k)]; }
    const QString& operator()(int r, int k) const { return rijen[static_cast<size_t>(r)][static_cast<size_t>(k)]; }
    QString waarde(int r, int k) const {
        return (r >= 0 && r <= N() && k >= 0 && k <= 7) ? (*this)(r, k) : QString();
    }
};

// One name label: its caption and where it stands (millimetres within its container).
struct Naamlabel {
    QString tekst;          // caption: name, " #1#" group, " #2#" key, " #3#" number
    int groep = 0;          // list position of the member group (colour)
    bool opBord = false;    // on the board (P1) or in the list of available players (P2)
    bool zichtbaar = true;  // a name search hides the labels of the list it did not find
    bool zoekStip = false;  // the blue mark of a found label
    double links = 0.0;
    double boven = 0.0;
};

// A mark of the board check: a red box in a player place, an orange question mark or a
// yellow background in an auxiliary place.
enum class MarkSoort { Rood, Vraag, Geel };
struct Markering {
    MarkSoort soort;
    int regel;
    int kolom;
};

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

struct Staat {
    explicit Staat(Omgeving& o) : omgeving(o) {}
    Omgeving& omgeving;
    tlm::Meldingen& meldingen() const;

    // --- Folders of the program. The program folder is where Seatini.ini lives.
    QString ProgrammaMap;
    QString BinMap;  // where the suite's programs lie

    // --- Start values (StartInstellingen).
    QString AfmeldlijstExtensie;
    int PrintNaarPrinter = 0;
    double KolomMarge = 0.2;
    double BordLinks = 0;
    double BordRechtsMarge = 0.5;
    double RegelHoogte = 4.23;
    double NaamKolomBreedte = 32;
    std::array<double, 9> KolomPosities{};  // 1..8
    double BeschikbaarLinks = 0.3;
    double BordBoven = 0.45;
    double BeschikbaarAfstand = 0;
    double BeschikbaarExtraBreedte = 4;
    int NaamUitvullen = 1;
    int NaamBreedte = 50;
    int AantalRasterRegels = 100;
    std::array<QColor, 10> LedenGroepKleuren{};  // 1..9
    std::array<QColor, 7> LijnKleuren{};         // 1..6
    QString KleurVolgordeLijnen = QStringLiteral("123456");
    QString KleurVolgordeGroepen = QStringLiteral("123456789");
    std::vector<int> LijnKleurTabel;        // 1-based: entry 0 unused
    std::vector<int> LedenGroepKleurTabel;  // 1-based: entry 0 unused
    double LijnInfoBreedte = 1.2, LijnInfoHoogte = 2.2;
    QStringList LettertypeTabel;
    std::array<int, 3> LettergrootteTabel{7, 8, 9};
    int SpelerLettertype = 0;
    int SpelerLettergrootte = 1;
    QColor WaarschuwingsKleur{255, 0, 0};
    int MeldingNaOphalen = 1;
    QString NaamOntbreekt = QStringLiteral("(naam ontbreekt)");
    int OntbrekendId = 230;
    QString AfmeldlijstNaam;

    // --- From Mappen.ini.
    QString MappenBestand;  // the file that was read
    QString DataMap, ZittingenMap, SpelersMap, ActueleZitting;
    int EenLijn = 0, IsIndividueel = 0, AantalRondes = 0, SpellenPerRonde = 0;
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
    // The federation scoring program's data root (from the register), and what its
    // participants window handed over.
    QString NBBDataRoot;
    QStringList CompParenRegels;
    QString GekozenNBBCompetitie, GekozenNBBRonde;
    // The competition database and round that the top-integral division consults; nothing
    // in the program names them yet.
    QString NBBCompBestand, NBBCompRonde;

    // --- Set after reading.
    QString ConceptenMap, AfmeldlijstenMap;
    double RoodVakLinks = 8, RoodVakBreedte = 23;
    QString OntbrekendeNaamTekst;
    int FoutGezien = 0;
    int StandaardOphaalBron = 0;
    QString InstellingenBestandNaam = QStringLiteral("Seatini.ini");

    // --- Seatini.ini.
    QString GroepenKeuze;
    int ToonLijnInfo = 0;
    QString AfmeldDocPad;
    int ToonVastTafelPaar = 0;
    int AfmeldadresModus = 0;
    int MenuVerwijderLijnSpelers = 0;
    int MenuVulLijnSpelers = 0;
    int MeldSpelersNiet = 1;
    int HulpkolomTonen = 1;

    // --- The failure flag of the last step (0 ok, 1 failed, 2 file missing).
    int FoutVlag = 0;

    // --- Session (line table and heading).
    TekstTabel LijnTabel;
    QString ZittingNaam, ZittingDatum;
    QString txtLijnInfo;
    int CtrBestandBestaat = 0;

    // --- Members.
    TekstTabel LedenTabel;
    QStringList LedenGroepLijst;
    std::vector<QString> NaamPerSpeler, VolleNaamPerSpeler, GroepPerSpeler;  // 0..199999
    QStringList lstHulp;         // sorted name entries
    QStringList lstB;            // member-group list entries
    std::vector<bool> lstBGekozen;
    // The member-group table behind lstB, rows 0.. per entry: column 1 the entry when ticked
    // (else empty), column 2 its number of players found, column 3 unused. An absence list
    // brings its own, which is written back as read.
    TekstTabel LedenGroepenTabel{tlm::TekstTabel(0, 3)};
    QString LedenSleutels;
    QStringList RondeSpelersPerLijn;

    // --- Board.
    BordTabelT BordTabel;
    BordTabelT BordTabelVoorHusselen;
    std::vector<Naamlabel> lblN{Naamlabel{}};  // label 0 is the template
    QStringList lstLijn;
    std::vector<Markering> Markeringen;  // drawn by the last check, erased by every redraw
    int GekozenRegel = 0, GekozenKolom = 0;
    // Fixed pairs: the pair file last read or written, its line, and the rows marked "P".
    QString VastePaarBestand, VastePaarSleutels;
    std::vector<int> VastePaarRegels;
    int TopIntegraalLijst = 0;
    QString SpelersTekst;
    std::vector<QString> LabelTekstTabel{QString()};
    QString ConceptBestandNaam;
    QString GekozenRondeZitting;
    // Set once internet absence notices were processed into the board.
    int InternetAfmVerwerkt = 0;
    int DialoogGeannuleerd = 0;
    int GeenVraag = 0;
    int MultiUit = 0;
    QStringList SchemaLijst;  // header line per schema number (index = number)
    int EvenParenMetStilzit = 0;
    int OphaalOptie = 0;      // the selected pair source
    int OphalenZonderMelding = 0;
    QString Label5;
    // Name search: on while a search shows its result; the frame's height in the list.
    bool ZoekenAan = false;
    double SelectieHoogte = 0;

    // --- Movements: the lines of one schema, the fixed-table pairs ("#A1##C12#"), the
    // session chooser's text, the session's Zitini.txt and the line of the boards dialog.
    QStringList SchemaTekstRegels{QString()};  // 1-based
    QString SchemasTxtInhoud;                  // Schemas.txt as read at start
    QString LijnSchemaLijst;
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
