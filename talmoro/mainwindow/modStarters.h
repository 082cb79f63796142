#pragma once
// Starting the other programs from the main window: the argument lists, what is written
// before a start, the checks before the form scanner, the internet scoring program and the
// Bridgemate window, and how a failed start is reported.

#include "Processen.h"

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modStarters {

using talmoro::Staat;

// Starts and waits until the program ends. A failed start shows the box titled "Error"
// ("Error starting task: " + the command line, a line break and the reason) and returns
// false; the caller then goes on as if the program had ended. No program is started while
// Mappen.ini does not name the active session (modAlgemeen::MagStarten says why).
bool StartEnWacht(Staat& st, const platform::Opdracht& o);
// Starts without waiting. A failed start shows "Het programma '<bestandsnaam>' is niet te
// vinden!" and returns false.
bool StartNietWachten(Staat& st, const platform::Opdracht& o, const QString& bestandsnaam);

// The programs of the suite.
platform::Opdracht Rosterix(const Staat& st);
platform::Opdracht Seatora(const Staat& st);
platform::Opdracht ZKexporter(const Staat& st);
platform::Opdracht Absentfetch(const Staat& st);
platform::Opdracht Primavo(const Staat& st);
platform::Opdracht TLMpublish(const Staat& st);
// Outside programs: the internet scoring program (mode "/0" or "/1") and the form scanner
// in its own folder.
platform::Opdracht Scorevia(const Staat& st, const QString& modus);
platform::Opdracht Blankora(const Staat& st);

// The combination tables for the deal exporter (Mappen.ini CTspel): per combination-table
// line "line,first board,last board", joined by "#".
QString CombiTafelSpellen(const Staat& st);

// The active session's folder (single or competition session); empty when a name is not
// one plain folder name.
QString ZittingMapVanSessie(const Staat& st);

// The warning before the seating program for a session that has contracts.
QString IndelenWaarschuwing(const QString& zitting);

// --- Internet scoring program ---
// The label of an executable name: up to and including its first "-", a line break, the
// rest without ".exe".
QString QVlabel(const QString& bestandsnaam);
// Looks the program up in the data folder: the first entry "Scorevia*" and in it the first
// "Scorevia*.exe". Sets ScoreviaExe (empty when not found). Returns the label text
// ("Niet aanwezig" when not found).
QString ZoekScorevia(Staat& st);
// The same over the entries `mappen` of the data folder, in the order given: only the first
// one is searched.
QString ZoekScoreviaIn(Staat& st, const QStringList& mappen);
// Checks ScoreviaExe: LeesStatus 0 and the label when its name begins with "Scorevia-",
// else LeesStatus 1 and "niet gevonden".
QString HaalQVspecs(Staat& st);

// --- Checks before a start ---
// Form scanner: refused for an individual session; a question per line with more than 4
// boards a round. True when it may start.
bool MagBlankoraStarten(Staat& st);
// Bridgemate window: refused for an individual session and while the control software
// shows another session's database. True when the window may open.
bool MagBridgematesStarten(Staat& st);

}  // namespace modStarters
