#pragma once
// Contract score: the arithmetic of duplicate bridge scoring that the contracts readers
// apply to every played contract.
//   ContractScore  score of a made contract (level, denomination, doubling, result, vulnerable)
//   DownScore      (negative) score of a defeated contract
//   IsKwetsbaar    1 when a side ("NZ" / "OW") is vulnerable on a board, else 0
//   AantalSpellenLijn  boards in play in a line (LijnTabel column 5 x column 6)
//   HeeftCoronaSchema  1 when a line of the session plays one of the corona schemas 801..810
//   StandaardKwetsbaarheid  the 64-character vulnerability text of the sixteen-board cycle
// All are free of side effects. Scores are whole points from the declaring side's view.

#include "Tabellen.h"

#include <QString>

namespace talmoro {
struct Staat;
}

namespace modBerekenCtr {

using talmoro::Staat;

// Doubling values.
inline constexpr int kOngedoubleerd = 0;
inline constexpr int kGedoubleerd = 1;    // "x"
inline constexpr int kGeredoubleerd = 2;  // "xx"

// "----NZ--OW--NZOW..." : four characters per board, boards 1..16.
QString StandaardKwetsbaarheid();

// Score of a made contract. niveau 1..7; kleur "K", "R", "H", "S" or "SA" (exact, upper
// case; anything else has trick value 0); doublet 0/1/2; resultaat "C" or "+n" (a
// negative value counts as no overtricks); kwetsbaar 1 or 0. A level outside 0..7 and a
// result beyond 13 tricks are held to those bounds (the readers refuse such records).
int ContractScore(int niveau, const QString& kleur, int doublet, const QString& resultaat,
                  int kwetsbaar);

// Score of a defeated contract, negative: resultaat "-n" (n = undertricks, its absolute
// value is used, at most 13), doublet 0/1/2, kwetsbaar 1 or 0.
int DownScore(const QString& resultaat, int doublet, int kwetsbaar);

// 1 when side kant ("NZ" or "OW", exact) is vulnerable on board spel according to the
// given cycle text, else 0. Boards from 1; board 17 starts the cycle again; a board of 0
// or below answers 0.
int IsKwetsbaar(int spel, const QString& kant, const QString& cyclus);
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
