#pragma once
// The player list read from the member file TLMspelers.txt, and the remark files of the
// guide cards: GBopm.txt (one remark per line of a session) and GBopmAlg.txt (the
// standard remark texts).

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modAlgemeen {

// Key of the placeholder player: pairs files use it for seats not yet named.
inline constexpr int kOntbrekendeSpeler = 230;
// Player keys of the member file lie in 0..199999.
inline constexpr int kHoogsteSpelerSleutel = 199999;

// Fills SpelerNamen from SpelersMap\TLMspelers.txt; LeesStatus 0 when the whole file was
// read, 1 on a failure (file missing or empty, a line with fewer than six fields, a key
// outside 0..199999): the names before that line stay and key 230 is then not set.
// True when LeesStatus is 0.
[[nodiscard]] bool LeesSpelerNamen(talmoro::Staat& st);

// Fills SpelerKenmerken from the same file. Leaves LeesStatus alone; false when the file
// cannot be read, or when lines were passed over because they have fewer than 18 fields
// or a key outside 0..199999. The rows of the other lines are read in either case.
[[nodiscard]] bool LeesSpelerGegevens(talmoro::Staat& st);
// Both of them. Empty when the member file was read whole, or holds nothing yet (a new
// club's file); otherwise the message that names it.
[[nodiscard]] QString LeesLeden(talmoro::Staat& st);

// The member lines of SpelersMap\TLMspelers.txt (after its header line, blanks trimmed,
// empty lines left out), each split at its commas. Empty when the file cannot be read.
[[nodiscard]] std::optional<std::vector<QStringList>> LeesLedenVelden(const talmoro::Staat& st);

// Fills GBopmLijnTeksten (27 texts) from `pad`; LeesStatus 0. False when the file could
// not be read or a line number above 26 ended the read (what was read stays).
[[nodiscard]] bool LeesGBopm(talmoro::Staat& st, const QString& pad);
// Writes GBopmLijnTeksten to `pad` (atomically; a file that holds them already is left
// alone). False, with a warning that names the file, on failure.
[[nodiscard]] bool SchrijfGBopm(talmoro::Staat& st, const QString& pad);

// Fills GBopmTeksten from `pad`; LeesStatus 0. False when the file could not be read.
[[nodiscard]] bool LeesGBopmAlg(talmoro::Staat& st, const QString& pad);
// Writes GBopmTeksten to `pad` (atomically); empty texts become one blank, also in the
// list. False, with a warning, on failure.
[[nodiscard]] bool SchrijfGBopmAlg(talmoro::Staat& st, const QString& pad);

}  // namespace modAlgemeen
