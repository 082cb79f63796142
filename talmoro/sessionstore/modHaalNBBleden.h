#pragma once
// The genders and groups of the players of a session imported from a Bridgemate database
// (SpelersNBBnr.txt in the session folder).

#include "Tabellen.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace talmoro {
struct Staat;
}
namespace platform {
class AccessBron;
}

namespace modHaalNBBleden {

// Fills `tabel` [row 0..n][column 0..5] from the active session's SpelersNBBnr.txt: per pair
// the key (line letter and pair number without leading zeros, "B7"), the genders of the
// first and second player, their groups. False after a warning when the file is missing or
// a line has fewer than seven fields (the pairs read before that line stay).
[[nodiscard]] bool LeesSpelersNBBnr(talmoro::Staat& st, talmoro::TekstTabel& tabel);

// --- The federation's member database (Members.mdb of the federation program) ---
// The member files: "00012 Clubleden" (id as five digits, a blank, the name), element 0
// empty. Empty optional after the warning when the table cannot be read.
[[nodiscard]] std::optional<QStringList> LeesLedenbestanden(talmoro::Staat& st, const platform::AccessBron& db);
// The living members by surname, [row 0..n][column 0..6]: sequence number, id, gender "M",
// "V" or empty, member file (its "," as "_"), federation number, display name. Id 230 and
// members without surname are left out; their rows stay empty at the end. Empty optional
// after the warning when the members cannot be read.
[[nodiscard]] std::optional<talmoro::TekstTabel> LeesNBBleden(talmoro::Staat& st, const platform::AccessBron& db,
                                                const QStringList& ledenbestanden);
// NBBlidSpecs.txt: the header "n,6,<date>,,," and a line per member with a name, then an
// empty line. Written atomically; false with `fout` when it cannot be.
QStringList NBBlidSpecsRegels(const talmoro::TekstTabel& tabel, const QString& datum);
[[nodiscard]] bool SchrijfNBBlidSpecs(const QString& map, const talmoro::TekstTabel& tabel, const QString& datum, QString* fout);
// Reads it back into [row 0..rows + 1][column 0..columns]; each line of the file is a row,
// a blank one stays empty. Empty optional after "Geen NBB-spelers gevonden!" when the header
// counts no members, or after a warning when the file cannot be read.
[[nodiscard]] std::optional<talmoro::TekstTabel> LeesNBBlidSpecs(talmoro::Staat& st, const QString& map);
// The federation members listed for session folder `map`: finds the federation program
// (`kies` answers when both are installed), reads its Members.mdb (opened by `open`, the
// real file reader by default), writes NBBlidSpecs.txt and reads it back into
// NBBledenTabel. False when there is no program or nothing was written; an earlier file
// then stays as it was.
using AccessOpener = std::function<std::unique_ptr<platform::AccessBron>(const QString& pad)>;
[[nodiscard]] bool LeesNBBledenSpecs(talmoro::Staat& st, const QString& map, const std::function<int()>& kies,
                       const AccessOpener& open = {});

}  // namespace modHaalNBBleden
