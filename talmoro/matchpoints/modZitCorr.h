#pragma once
// Per-pair corrections of a single pairs session: the overview table of every pair with
// its session score, the saved entries (PercZitCorr.txt) and the table with the corrected
// scores (PercZitGecorr.txt) that the next session result reads.
//
//     modZitCorr::MaakPercZitCorr(st, map);
//     if (modZitCorr::VulOverzicht(st, map)) {         // Spelers.txt and PercZit.txt
//         modZitCorr::BewaarKopieGrid(st);              // the uncorrected scores
//         if (auto t = modZitCorr::LeesPercZitCorr(map)) modZitCorr::HerstelCorrecties(st, *t);
//         modZitCorr::BerekenGecorrigeerd(st);
//         modZitCorr::SchrijfPercZitGecorr(st, map);
//     }
//
// Both files: "n,10" unquoted, then n rows of ten quoted cells, CR LF after every line,
// rewritten atomically.

#include "Tabellen.h"

#include <QChar>
#include <QString>
#include <optional>

namespace talmoro {
struct Staat;
}

namespace modZitCorr {

inline constexpr int kKolommen = 10;

// The pair entries of a pairs file as the session store reads them (comments dropped).
QStringList ParenVanZitting(const QString& map);

// Creates PercZitCorr.txt with empty entries (one row per pair) when it is missing.
[[nodiscard]] bool MaakPercZitCorr(talmoro::Staat& st, const QString& map);

// Fills OverzichtTabel from Spelers.txt and PercZit.txt of the session folder. A pair's
// score comes from the record of its own line and pair ("A5" for A05); "0 - 0" gets none.
// False (LeesStatus 1) when the session result cannot be read whole: `fout` is then empty
// for a session without a result file, else it names the file (and the line and why).
[[nodiscard]] bool VulOverzicht(talmoro::Staat& st, const QString& map, QString* fout = nullptr);

void BewaarKopieGrid(talmoro::Staat& st);

// A corrections table (either file) read whole: its first line "n,10", then exactly n
// records of ten cells, one a line (blank lines passed over). Empty optional when the file
// cannot be read or is not whole (cut inside a record, fewer or more rows than its first line
// says, a first line without the two counts); `fout` then names the file, the line and why.
[[nodiscard]] std::optional<talmoro::Tabel2<QString>> LeesCorrectieTabel(const QString& pad, QString* fout = nullptr);

// The saved entries of PercZitCorr.txt, as LeesCorrectieTabel reads them.
[[nodiscard]] std::optional<talmoro::Tabel2<QString>> LeesPercZitCorr(const QString& map, QString* fout = nullptr);

// Puts the saved entries (columns 6..10) on the rows of the same line letter and pair.
void HerstelCorrecties(talmoro::Staat& st, const talmoro::Tabel2<QString>& opgeslagen);

// Column 8 of every row: the uncorrected score plus its entry.
void BerekenGecorrigeerd(talmoro::Staat& st);

// The table in the file layout, lines without line ends.
QStringList TabelRegels(const talmoro::Tabel2<QString>& t);

[[nodiscard]] bool SchrijfPercZitGecorr(talmoro::Staat& st, const QString& map);
// PercZitCorr.txt from the table: columns 1..6 and 10, columns 7..9 empty.
[[nodiscard]] bool BewaarPercZitCorr(talmoro::Staat& st, const QString& map);
// Both files as one save, each only when its bytes change: PercZitGecorr.txt with the corrected
// scores and PercZitCorr.txt with the entries, so that the result and the window's own store
// never disagree, whenever the power goes. False after the message naming the file.
[[nodiscard]] bool BewaarCorrecties(talmoro::Staat& st, const QString& map);

// A single-precision value as text with a decimal comma, up to seven significant digits,
// without trailing zeros ("63,47", "-2").
QString EnkelTekst(double v);

enum class Controle { Goed, TeGroot, TeKlein };
// Checks a typed correction against the uncorrected score. On Goed `opslag` holds what
// is stored: "" for an empty box, else the value with "+" before a positive one ("+1,5").
Controle ControleerCorrectie(const QString& invoer, const QString& ongecorrigeerd, QString* opslag);

// The key filter of the entry box: true when `tekst` is on its way to a number
// ("+", "-2", "+1.", "45", "1,5").
bool IsDeelGetal(const QString& tekst);

}  // namespace modZitCorr
