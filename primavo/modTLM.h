#pragma once
// Reading the active competition: the hand-over file, the competition file, the lines of
// round 1, the member names, the out-of-competition marks and the session results.
#include <QString>

namespace primavo {
struct Staat;
}

namespace modTLM {

// Fills DataMap, CompetitiesMap, ActueleCompetitie and ClubNaam from Mappen.ini in the
// program's folder (or its parent for a development folder). False, with a message, when
// the file is missing.
[[nodiscard]] bool LeesMappenIni(primavo::Staat& st);

// Reads CompData.txt of the competition: R and Z. FoutVlag 0, 1 (read error) or 2 (missing).
void LeesCompData(primavo::Staat& st, const QString& competitie);

// Fills RondeTabel (rows 1..R) with the count of sessions that have a results file.
void VulRondeTabel(primavo::Staat& st);

// The line count of round 1 (RondeData.txt); -1 when the file is missing or unreadable.
[[nodiscard]] int LeesLijnAantal(const primavo::Staat& st);

// Fills SpelerNamen from the member file; FoutVlag 1 with a message on failure.
void LeesSpelerHoofdbestand(primavo::Staat& st);

// Fills BumLijst from CompBums.txt of every round.
void LeesCompBums(primavo::Staat& st);

// The 16-character key of two players, the lower key first, each right-aligned in 8.
QString MaakPaarSleutel(long long a, long long b);

// Fills ZittingRegels from the results files of every round and session, for the lines of
// TeBerekenenLijnen (and the member search when LidFilterAan is 1). A results file that does
// not read whole (a record cut short or unreadable, the file not readable to its end) is
// named with its lines, and nothing is read: ZittingRegels empty, FoutVlag 1.
void LeesCompPercentages(primavo::Staat& st);

// Path of session z of round r inside the active competition.
QString ZittingMap(const primavo::Staat& st, int r, int z);

}  // namespace modTLM
