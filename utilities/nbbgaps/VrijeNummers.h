#pragma once
// The low federation numbers already in use: read from the member database of the
// federation's scoring program, so the club can give a member a low number still free.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {
class AccessBron;
class Register;
}

namespace tlm {
class Meldingen;
}

namespace nbbgaps {

// Numbers up to this bound are listed.
constexpr long long kHoogsteNummer = 1000000;

// "  " + number right-aligned in 8 + "  " + surname [+ " " infix] + " " + first name.
QString Regel(const QString& nummer, const QString& achternaam, const QString& tussenvoegsel, const QString& voornaam);

// The entries of the living members with a surname, by number, sorted as the list shows
// them. Nothing, with `fout` naming the file `pad` of `db`, when the table is missing, lacks
// a column the list needs or cannot be read whole.
[[nodiscard]] std::optional<QStringList> LeesGebruikteNummers(const platform::AccessBron& db, const QString& pad,
                                                              QString* fout = nullptr);

// Where the member database is: the chosen scoring program's data root + "data/Members.mdb".
// Empty after its message (no scoring program, or one without a data root).
QString BepaalLedenBestand(const platform::Register& reg, const std::function<int()>& kies, tlm::Meldingen& m);

}  // namespace nbbgaps
