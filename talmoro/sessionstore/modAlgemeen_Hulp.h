#pragma once
// Small shared routines of the main program: session names in headings, the window search,
// starting the free-member-numbers program and opening a document.

#include <QString>

namespace talmoro {
struct Staat;
}

namespace modAlgemeen {

// A session name as headings show it: with MinBWS 1 a leading "BWS-" (any letter case) is
// left out of the trimmed name; a name of just "BWS-" or of blanks stays as it is.
QString VerwijderBWSprefix(const talmoro::Staat& st, const QString& naam);

// True (a window "handle") when a top-level window has exactly this title.
bool ZoekVenster(const talmoro::Staat& st, const QString& titel);

// Starts NBBgaps from the suite's binary folder without waiting; a warning when it cannot
// be started.
void StartNBBgaps(talmoro::Staat& st, const QString& binMap);

// Opens the document with the system's program for it; the error box when that fails.
void OpenWordDoc(talmoro::Staat& st, const QString& pad);

}  // namespace modAlgemeen

namespace modToonHelp {

// The program overview of the start panel; the way of working only while the start-up has
// stopped for want of a Documents folder (OpstartGereed not 1).
QString ProgrammaOverzicht(const talmoro::Staat& st);

}  // namespace modToonHelp
