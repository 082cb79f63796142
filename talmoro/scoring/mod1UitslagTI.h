#pragma once
// The contracts reader of a top-integral result: the pairs of all lines in TIlijnen
// under line index 1 of ScoreTabel, numbered consecutively in line order.

#include <QString>

namespace talmoro {
struct Staat;
}

namespace mod1UitslagTI {

// Reads ContractenBestand into ScoreTabel [line 0..1][board 0..column 4 of the first line
// with pairs][row 0..TIaantalParen]; a pair of line L gets row pair + the pairs of the
// chosen lines before L (TIparenPerLijn). When no line has pairs or boards nothing is read.
// On any failure (file unreadable, a record outside the table) LeesStatus 1 and a warning.
void BerekenTIScores(talmoro::Staat& st);

// "4H x" -> "4Hx"; the same as mod1Uitslag::PlakDoublering.
QString PlakDoublering(const QString& contract);

}  // namespace mod1UitslagTI
