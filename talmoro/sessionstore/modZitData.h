#pragma once
// Session folders and the line table: Zitdata.txt (one per session) and Rondedata.txt
// (one per competition round), both beginning with the header ZitdataKop.

#include "Tabellen.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talmoro {
struct Staat;
}

namespace modZitData {

// Highest number of lines of a line table: lines "A" .. "Z".
inline constexpr int kMaxLijnen = 26;

// --- Folder layout of the session store ---
// Folder of a single session: ZittingenMap\name. Empty when the name is not one plain
// folder name.
std::optional<QString> ZittingMap(const talmoro::Staat& st, const QString& naam);
// Folder of a competition round: CompsMap\competition\Ronde-r.
std::optional<QString> RondeMap(const talmoro::Staat& st, const QString& competitie, int ronde);
// Folder of a competition session: CompsMap\competition\Ronde-r\Zitting-z.
std::optional<QString> CompZittingMap(const talmoro::Staat& st, const QString& competitie,
                                      int ronde, int zitting);

// --- File layout ---
// The eight header lines: the name twice, the date, four empty texts, then L and C.
QStringList ZitdataKop(const QString& naam, const QString& datum, int lijnen, int kolommen);
// The whole file: header and every cell of lines 1..L, columns 1..C, one a line.
QStringList ZitdataRegels(const QString& naam, const QString& datum,
                          const talmoro::TekstTabel& tabel);

// Result of reading a line-table file held in memory.
struct LijnTabelGelezen {
    bool ok = false;
    bool tabelGemaakt = false;  // the header was read and the table made anew (not when a
                                // count lies beyond what the suite holds: then no table is taken)
    std::optional<QString> datum;  // third header item, when read
    talmoro::TekstTabel tabel;  // what was read (also the part read before a failure)
};
LijnTabelGelezen LeesLijnTabel(const QString& inhoud);

// --- The routines of the main program ---
// Fills LijnTabel and ZittingDatum from ZitdataBestand; sets LeesStatus (0, 1 or 2).
// True when LeesStatus is 0.
bool LeesZitdata(talmoro::Staat& st);
// The same from RondedataBestand.
bool LeesRondedata(talmoro::Staat& st);
// Writes LijnTabel to ZittingPad\Zitdata.txt (atomically). On failure LeesStatus 1,
// a warning, and false; the file on disk then stays as it was.
bool SchrijfZitdata(talmoro::Staat& st);
// Fills ZittingDatums with the dates of sessions 1..ActCompZitting of the active round;
// sets LeesStatus.
bool LeesZittingDatums(talmoro::Staat& st);

}  // namespace modZitData
