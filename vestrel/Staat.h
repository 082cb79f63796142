#pragma once
// The program-wide state of Vestrel-ZOD28: the chosen backup, session, line and boards, the
// three database connections and the tables the readers fill for the sheet windows. Owned
// by main (or a test) and passed by reference.

#include "AccessBestand.h"
#include "Melding.h"
#include "Processen.h"
#include "Tabel2.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace vestrel {

struct Staat {
    Staat() = default;
    Staat(const Staat&) = delete;
    Staat& operator=(const Staat&) = delete;
    ~Staat();   // closes the connections and removes the run's unpack folder

    // --- Surroundings
    tlm::Meldingen* meldingen = nullptr;
    platform::Processen* processen = nullptr;
    QString Titel = QStringLiteral("Vestrel-ZOD28");   // title of every message box
    QString DocumentenMap;                              // the user's Documents folder
    QString ArchiverPad = QStringLiteral("7za");        // the archiver: a path or a name on PATH
    int ArchiverTijdslimietMs = 120000;                 // an archiver still running then is ended

    // --- Status word: 0 ok, 1 failed or cancelled
    int BackupStatus = 0;

    // --- Folders and files of the backup
    QString DataMap;
    // The unpack folder of the backup: a folder of this run's own in this computer's folder of
    // temporary files (another Vestrel, here or on the club's other computer, has its own),
    // made anew at each backup fetch and removed with the state.
    QString TempMap;
    QString EigenTempMap;          // the folder this run made (empty: none)
    QString BackupZip, BackupZipNaam, BackupMap;
    QString IndexBestand, LedenBestand;

    // --- The chosen session
    QStringList ZittingLijst;      // the session list's entries, newest first
    QString ZittingTekst;          // the chosen entry
    QString ZittingBestand, ZittingDatum, ZittingTitel, RondeNr, ZittingNr, ZittingFilenaam;
    QString ZittingBestandLabel;   // the session file as the window shows it
    int ButlerZitting = 0;
    int TopIntegraalZitting = 0;
    std::array<QString, 6> KleurTekens{};   // 1..5: K R H S SA

    // --- The chosen line
    QStringList LijnLijst;         // entries: letter, 19 blanks, id, 9 blanks, boards
    QString LijnenLabel;           // "A-B-C "
    QString LijnLetter;
    int HuidigeLijn = 0;           // 1-based position of the chosen entry in LijnLijst
    int LijnId = 0;                // lijnen.id of that entry: what every read uses
    int TopIntegraalModus = 0;
    int CombiTafelAanwezig = 0;
    int TotaalSpellen = 0, AantalRonden = 0, SpellenPerRonde = 0;
    int CombiNZLijn = 0, CombiOWLijn = 0;
    QString LijnOmschrijving;
    float TopMP = 0, TopMPTI = 0, LijnTopMP = 0;
    int SpelLabel = 0;

    // --- The chosen boards and options
    QString GekozenSpellen;        // "-03--02--05-"
    int PerHandModus = 0;
    int NaamKeuze = 1;             // 0 full names, 1 surnames

    // --- Connections (null when not open)
    std::unique_ptr<platform::AccessBron> ZittingVerbinding, IndexVerbinding, LedenVerbinding;
    // Tables of the session database read since it was last opened (by lower-case name): a
    // drawing run reads each table once, not once per row.
    std::map<QString, platform::TabelLezing> ZittingTabellen;

    // --- Deals: rows 0..36 by board, columns 0..22 in the deal-row layout
    tlm::TekstTabel SpelverdelingTabel;
    int AantalSpelverdelingen = 0;
    QString SpelverdelingenKop = QStringLiteral("Spelverdelingen: ");
    bool PBNknopAan = false;

    // --- Members by id (ids up to HoogsteLidId; a gap has no entry)
    QHash<long long, QString> LedenNamen, LedenAchternamen;
    long long HoogsteLidId = -1;

    // --- Board results of one board (rows 0..RijenPerSpel, columns 0..11)
    int HuidigSpel = 0;
    int RijenPerSpel = 0;
    tlm::TekstTabel UitslagTabel;
    float DatumScore = 0, DatumScoreTI = 0;

    tlm::Meldingen& melding() { return *meldingen; }
    void waarschuwing(const QString& tekst) { meldingen->waarschuwing(tekst, Titel); }
    void informatie(const QString& tekst) { meldingen->informatie(tekst, Titel); }
};

}  // namespace vestrel
