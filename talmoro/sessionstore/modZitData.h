#pragma once
// Session folders and the line table: Zitdata.txt (one per session) and Rondedata.txt
// (one per competition round), both beginning with the header ZitdataKop.

#include "Tabellen.h"
#include "ZitdataBestand.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modZitData {

// The line-table file format is shared with the seating program (common/ZitdataBestand.h).
using tlm::kMaxLijnen;
using tlm::ZitdataKop;
using tlm::ZitdataRegels;
using tlm::LijnTabelGelezen;
using tlm::LeesLijnTabel;

// --- Lines without a movement ---
// For the lines `lijnen` (1-based) that something is printed for: those whose schema field is
// empty (a seating handed over without its schema step, a line added since), as
// "Lijn B heeft nog geen schema." each, with what to do and that no `wat` ("gidsbriefjes",
// "contractformulieren", ...) are made for them. Combination tables have no schema of their
// own and are left out. Empty when every line has one.
QString LijnenZonderSchema(const talmoro::Staat& st, const std::vector<int>& lijnen, const QString& wat);

// --- Folder layout of the session store ---
// Folder of a single session: ZittingenMap\name. Empty when the name is not one plain
// folder name.
std::optional<QString> ZittingMap(const talmoro::Staat& st, const QString& naam);
// Folder of a competition round: CompsMap\competition\Ronde-r.
std::optional<QString> RondeMap(const talmoro::Staat& st, const QString& competitie, int ronde);
// Folder of a competition session: CompsMap\competition\Ronde-r\Zitting-z.
std::optional<QString> CompZittingMap(const talmoro::Staat& st, const QString& competitie,
                                      int ronde, int zitting);

// The date of a session as its Zitdata.txt or the user gives it: day-month-year with "-",
// "/" or "." ("01-12-2026", "1-12-2026", "1/12/2026", "1.12.2026") or year-month-day
// ("2026-12-01"); invalid for anything else. Every program part that names or orders by the
// session's date reads it with this.
QDate LeesZittingDatum(const QString& tekst);
// A date as the session files hold it, "dd-mm-jjjj", whatever form of LeesZittingDatum it was
// typed in ("31.12.2026" gives "31-12-2026"); a text that is no date comes back trimmed.
QString ZittingDatumTekst(const QString& tekst);

// --- The routines of the main program ---
// Fills LijnTabel and ZittingDatum from ZitdataBestand; sets LeesStatus (0, 1 or 2).
// True when LeesStatus is 0. A file that could not be read is named (folder, file and the
// line that failed) and marked: the program does not write it until a read succeeds.
[[nodiscard]] bool LeesZitdata(talmoro::Staat& st);
// False when ZittingPad's Zitdata.txt is the file whose read failed.
bool ZitdataSchrijfbaar(const talmoro::Staat& st);
// The same from RondedataBestand.
[[nodiscard]] bool LeesRondedata(talmoro::Staat& st);
// Writes LijnTabel to ZittingPad\Zitdata.txt (atomically). On failure LeesStatus 1,
// a warning, and false; the file on disk then stays as it was. A file whose read failed is
// refused so (ZitdataSchrijfbaar).
[[nodiscard]] bool SchrijfZitdata(talmoro::Staat& st);
// Fills ZittingDatums with the dates of sessions 1..ActCompZitting of the active round;
// sets LeesStatus.
[[nodiscard]] bool LeesZittingDatums(talmoro::Staat& st);

}  // namespace modZitData
