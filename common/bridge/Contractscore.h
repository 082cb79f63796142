#pragma once
// The arithmetic of duplicate bridge scoring and the IMP scale, shared by every program that
// scores contracts or converts score differences into IMPs.
//   ContractScore  score of a made contract (level, denomination, doubling, result, vulnerable)
//   DownScore      (negative) score of a defeated contract
//   IsKwetsbaar    1 when a side ("NZ" / "OW") is vulnerable on a board, else 0
//   VulImpSchaal   the upper bounds of the IMP scale, entries 1..25
// All are free of side effects. Scores are whole points from the declaring side's view.

#include <QString>

#include <array>
#include <vector>

namespace tlm {

// Doubling values.
inline constexpr int kOngedoubleerd = 0;
inline constexpr int kGedoubleerd = 1;    // "x"
inline constexpr int kGeredoubleerd = 2;  // "xx"

// "----NZ--OW--NZOW..." : four characters per board, boards 1..16.
QString StandaardKwetsbaarheid();

// Score of a made contract. niveau 1..7; kleur "K", "R", "H", "S" or "SA" (exact, upper
// case; anything else has trick value 0); doublet 0/1/2; resultaat "C" or "+n" (a
// negative value counts as no overtricks); kwetsbaar 1 or 0. A level outside 0..7 and a
// result beyond 13 tricks are held to those bounds.
int ContractScore(int niveau, const QString& kleur, int doublet, const QString& resultaat, int kwetsbaar);

// Score of a defeated contract, negative: resultaat "-n" (n = undertricks, its absolute
// value is used, at most 13), doublet 0/1/2, kwetsbaar 1 or 0.
int DownScore(const QString& resultaat, int doublet, int kwetsbaar);

// 1 when side kant ("NZ" or "OW", exact) is vulnerable on board spel according to the
// given cycle text, else 0. Boards from 1; board 17 starts the cycle again; a board of 0
// or below answers 0.
int IsKwetsbaar(int spel, const QString& kant, const QString& cyclus = StandaardKwetsbaarheid());

// The IMP scale: entry i (1..25) is the highest score difference that gives i - 1 IMPs
// (10, 40, 80, ... 3990, 10000); entry 0 is 0.
const std::array<int, 26>& ImpSchaalGrenzen();
// Makes `ImpSchaal` anew with entries 0..25 as above.
void VulImpSchaal(std::vector<int>& ImpSchaal);
// The IMPs of a score difference, with its sign; 24 beyond the last bound.
int ImpsVan(int verschil);

}  // namespace tlm
