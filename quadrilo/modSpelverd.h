#pragma once
// The deal transfer: the hands of the main program's active session (its deal files) into
// the table HandRecord of a team database of the federation program 4.
#include "Spelverdeling.h"
#include "Staat.h"

#include <optional>

namespace quadrilo::modSpelverd {

// The team databases offered: files "*.bws" of `map` whose name begins with a lower-case "v"
// (any case for the extension), sorted. Empty optional when the folder cannot be read.
[[nodiscard]] std::optional<QStringList> VulBWSLijst(const QString& map);

// The folder of the active session's deal files: ZittingenMap/ActueleZitting/Spelverd for a
// loose session; the program folder for a competition session.
QString BronMap(const Staat& st);

// The session's line table: Zitdata.txt of the loose session; in the program folder for a
// competition session, as its deal files.
QString ZitdataPad(const Staat& st);

// Writes the session's deals into HandRecord of `doelPad`, replacing the hands of the lines
// written and keeping those of the other lines. Every deal file is read whole first (the
// boards its line plays by the session's line table, each once, every one a deal of 52
// cards), and a file that is not whole (named with its line in the message) leaves the team
// database unopened; the writing runs in one transaction, so a failure changes nothing. One
// message as the user sees it: the report naming each line with its boards, or what went
// wrong; LijstenStatus 1 when it failed.
void SpelverdNaarBWS(Staat& st, const QString& doelPad);

// The lines moved, as the report names them: "lijn A: 24 spellen, lijn C: 12 spellen".
QString LijnenTekst(const std::vector<tlm::SpelvLijn>& lijnen);

}  // namespace quadrilo::modSpelverd
