#pragma once
// Board and line routines of the main program: the matchpoint top of a line, the dealer
// and vulnerability labels, the first board of a board group, Dutch rank letters, the
// correction of a pair, and the session's deal files and Bridgemate database path.

#include "Kaartnotatie.h"

#include <QString>

namespace talmoro {
struct Staat;
}

namespace modAlgemeen {

// --- Tops ---
// Counts per board the pair rows of line `lijn` in ScoreTabel with a result (field 1 not
// empty) into AantalPerSpel and sets TopPerSpel = the largest count - 2 (1 when that is 0).
// A line without pairs leaves both as they were, unless TopIntegraal is set.
void BepaalTopLijn(talmoro::Staat& st, int lijn);
// The same over the boards of the line's combination table (CTspecsTabel row 1, fields 9
// and 10); boards outside it keep the count 0.
void BepaalTopCombitafel(talmoro::Staat& st, int lijn);

// --- Lines, pairs and the contracts file ---
// True when the letter of line `lijn` occurs in TIlijnen.
bool LijnInLijst(const talmoro::Staat& st, int lijn);
// The correction of pair `sleutel` ("B03") from ZitCorrecties ("#A01_2##B03_-1,5#");
// 0 when the key does not occur.
float CorrectieVanPaar(const talmoro::Staat& st, const QString& sleutel);
// True when ContractenBestand can be opened for reading.
bool BestaatContractenBestand(const talmoro::Staat& st);

// --- Boards ---
// First board of board group `groep` ("A" the first) with `spellen` boards per round,
// at least two digits ("C", "4" gives "09"); empty for an empty group.
QString EersteSpelLijn(const QString& groep, const QString& spellen);
// A suit holding in Dutch rank letters: "AKQJT98" gives "AHVB1098" (the suite's one routine).
using tlm::VertaalKaartLetters;
// Fills GeverKwetsbaarTabel with the 16 labels of one board cycle ("N / Niem" ...).
void VulGeverTabel(talmoro::Staat& st);
// The dealer and vulnerability label of board `spel` (board 17 as board 1); board 0 and
// negative numbers give the empty text.
QString GeverVanSpel(talmoro::Staat& st, int spel);

// --- Deal files and the Bridgemate database ---
// Reads BWSpad.txt of the active session into BWSbestand; LeesStatus 1 and a warning when
// it cannot be read. A session named "BWS_..._Rev" is passed over. True when it was read
// or passed over.
[[nodiscard]] bool LeesBWSpad(talmoro::Staat& st);
// Sets SpelverdMap, SpelverdLijnen (per line its letter when the line has a deal file
// "SPVD-<letter>.txt", else "-") and the label text lblSPVDserie.
void ToonSpelverdLijnen(talmoro::Staat& st);
// Reads the deal file of the result line (the first line with pairs in a top-integral
// session) into SpelverdelingTabel and LaatsteSpelnummer. LeesStatus 1 without a message
// when the file is missing; LeesStatus 1 with a message naming the file and the line when it
// does not read whole (a record cut short, a board outside 1..36, a board missing between two
// others), and then nothing of it is taken. True when LeesStatus is 0.
[[nodiscard]] bool LeesSpelverdelingen(talmoro::Staat& st);

}  // namespace modAlgemeen
