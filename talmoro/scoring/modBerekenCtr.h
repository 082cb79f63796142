#pragma once
// Contract score: the arithmetic of duplicate bridge scoring that the contracts readers
// apply to every played contract. ContractScore, DownScore, IsKwetsbaar and
// StandaardKwetsbaarheid are the suite's shared ones (common/bridge/Contractscore.h);
// this module adds the line helpers and the program's own vulnerability cycle.
//   AantalSpellenLijn  boards in play in a line (LijnTabel column 5 x column 6)
//   HeeftCoronaSchema  1 when a line of the session plays one of the corona schemas 801..810
// All are free of side effects. Scores are whole points from the declaring side's view.

#include "Contractscore.h"
#include "Tabellen.h"

#include <QString>

namespace talmoro {
struct Staat;
}

namespace modBerekenCtr {

using talmoro::Staat;

using tlm::ContractScore;
using tlm::DownScore;
using tlm::IsKwetsbaar;
using tlm::kGedoubleerd;
using tlm::kGeredoubleerd;
using tlm::kOngedoubleerd;
using tlm::StandaardKwetsbaarheid;

// The same on the program's cycle text st.KwetsbaarheidCyclus.
int IsKwetsbaar(const Staat& st, int spel, const QString& kant);

// Boards in play of line lijn (1..26): LijnTabel column 5 (board groups in play) times
// column 6 (boards per group), rounded to a whole number; 0 for a line outside the table.
int AantalSpellenLijn(const talmoro::TekstTabel& LijnTabel, int lijn);
int AantalSpellenLijn(const Staat& st, int lijn);

// 1 when any line 1..last of LijnTabel has a schema number (column 12) from 801 to 810;
// a schema text that is not a number counts as no corona schema.
int HeeftCoronaSchema(const talmoro::TekstTabel& LijnTabel);
int HeeftCoronaSchema(const Staat& st);

}  // namespace modBerekenCtr
