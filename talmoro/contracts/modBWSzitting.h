#pragma once
// A whole session built from a terminal database: its line table, schemas, combination
// tables, pairs and deals. Everything is read and written into a folder of its own inside
// the session folder first; only when every file is there do the old contracts, results and
// combination-table files go and the new files take the place of the old ones. A refusal or
// a failed write leaves the old session as it was.
//
//     modBWSzitting::ImportKeuze k;     // every step, a session of its own
//     k.customParen = customParen;      // from the folder the database was chosen in
//     const auto u = modBWSzitting::HaalBWSzittingOp(st, st.BWSbestand, k);
//     if (u.klaar) ... u.naam, u.map

#include "Tabellen.h"

#include <QString>

#include <optional>

namespace talmoro {
struct Staat;
}
namespace platform {
struct AccessTabel;
}
namespace modBWSschemas {
struct BWSschemas;
}

namespace modBWSzitting {

inline const QString kGeenLijnen = QStringLiteral("Geen lijnen in de zitting.");
inline const QString kVerbindFout = QStringLiteral("Fout met verbinden BWS-bestand.");
inline const QString kBestaatAl =
    QStringLiteral("Deze zitting bestaat al, als u verder gaat worden alle bestaande gegevens overschreven en reeds "
                   "bestaande contracten worden verwijderd!");
inline const QString kKlaar = QStringLiteral("Klaar met ophalen.");

// The name and date of the database's session (the last row of its table Session): the name
// as one plain folder name (modBWSkeuze::BWSzitNaam), the date as the database holds it.
// Empty when Session has no rows.
struct ZitNaamDatum {
    QString naam, datum;
    bool gevonden = false;
};
ZitNaamDatum LeesSessie(const platform::AccessTabel& sessie);

// Section and Session: the absent pair of every ordinary line into BWSlijnTabel column 6
// (only for databases of the older program, customParen false), the session's name and
// date. False with kGeenLijnen when Section (when read) or Session has no rows.
bool LeesBWSzitData(const platform::AccessTabel& sectie, const platform::AccessTabel& sessie, bool customParen,
                    modBWSschemas::BWSschemas& s, ZitNaamDatum& zit);

// The line table of the new session, lines 1..L (L the highest line of the movement) and
// columns 1..15; combination-table lines take their boards from CTspecsTabel row 1.
talmoro::TekstTabel BouwLijnTabel(const modBWSschemas::BWSschemas& s);

// The folder of the session being built: ZittingenMap/BWS-<naam> for a single session, the
// active competition session's folder in a competition. Empty when no plain folder name.
[[nodiscard]] std::optional<QString> ImportZittingMap(const talmoro::Staat& st, const QString& bwsZitNaam);

struct ImportKeuze {
    bool zitting = true;         // session data and schemas
    bool namen = true;           // pairs
    bool spelverdelingen = true; // deals
    bool contractModus = false;  // only the deals, into the active session's deal folder
    bool customParen = false;    // a database of the newer federation program or Bridge-It 5
};

struct ImportUitkomst {
    bool klaar = false;          // every chosen step was done and written
    bool zittingGedaan = false, namenGedaan = false, spelverdGedaan = false;
    QString naam;                // the session name read (empty when none)
    QString map;                 // the session folder written
};

// The import of a database as a session (or, in contract mode, its deals for the active
// session). Asks before overwriting an existing session; speaks through st.meldingen().
[[nodiscard]] ImportUitkomst HaalBWSzittingOp(talmoro::Staat& st, const QString& bwsBestand, const ImportKeuze& k);

}  // namespace modBWSzitting
