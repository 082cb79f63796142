#pragma once
// The genders and groups of the players of a session imported from a Bridgemate database
// (SpelersNBBnr.txt in the session folder).

#include "Tabellen.h"

namespace talmoro {
struct Staat;
}

namespace modHaalNBBleden {

// Fills `tabel` [row 0..n][column 0..5] from the active session's SpelersNBBnr.txt: per pair
// the key (line letter and pair number without leading zeros, "B7"), the genders of the
// first and second player, their groups. False after a warning when the file is missing or
// a line has fewer than seven fields (the pairs read before that line stay).
bool LeesSpelersNBBnr(talmoro::Staat& st, talmoro::TekstTabel& tabel);

}  // namespace modHaalNBBleden
