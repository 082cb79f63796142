#pragma once
// The contracts reader of a combination-table line.

#include <QString>

namespace talmoro {
struct Staat;
}

namespace mod1Uitslag {

// Reads the contracts of combination-table line `lijn` into ScoreTabel (lines 0..lijn,
// boards 0..last board of the line's CTspecs, pair rows 0..LijnTabel column 3),
// giving the pairs of the round of CTspecs row i the rows 2i - 1 and 2i. Loads the
// specifications first when the last board reads 0. LeesStatus 0 (or what the loading of
// the specifications left). False, with nothing read, when the contracts file cannot be
// read: the caller reports it. Records that do not fit are left out with one warning.
bool BerekenLijnScores(talmoro::Staat& st, int lijn);

// "4H x" -> "4Hx", "4H xx" -> "4Hxx"; a text without " x" stays as it is.
QString PlakDoublering(const QString& contract);

}  // namespace mod1Uitslag
