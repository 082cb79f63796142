#pragma once
// The deal transfer: the hands of the main program's active session (its deal files) into
// the table HandRecord of a team database of the federation program 4.
#include "Spelverdeling.h"
#include "Staat.h"

#include <optional>

namespace quadrilo::modSpelverd {

// The team databases offered: files "*.bws" of `map` whose name begins with a lower-case "v"
// (any case for the extension), sorted. Empty optional when the folder cannot be read.
std::optional<QStringList> VulBWSLijst(const QString& map);

// The folder of the active session's deal files: ZittingenMap/ActueleZitting/Spelverd for a
// loose session; the program folder for a competition session.
QString BronMap(const Staat& st);

// Replaces HandRecord of `doelPad` by the session's deals. Every deal file is read first, and
// a file that cannot be read (named with its line in the message) leaves the team database
// unopened; the writing runs in one transaction, so a failure changes nothing. Messages as
// the user sees them, the report naming the lines moved; LijstenStatus 1 when it failed.
void SpelverdNaarBWS(Staat& st, const QString& doelPad);

// The lines moved, as the report names them: "2 lijnen: A, C" ("1 lijn: B").
QString LijnenTekst(const std::vector<tlm::SpelvLijn>& lijnen);

}  // namespace quadrilo::modSpelverd
