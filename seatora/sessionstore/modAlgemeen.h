#pragma once
// Start-up, settings file and the small shared routines of the seating program.

#include "BordStaat.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace seatora {

struct Staat;

namespace modAlgemeen {

// Start values, Mappen.ini, the two data folders and Seatini.ini.
void StartInstellingen(Staat& st);
// The hand-over file to read: Mappen.ini of the program folder, or of its parent when the
// program folder's path holds the program's name.
QString MappenIniPad(const QString& programmaMap);

// Seatini.ini in the program folder.
void LeesSeatiniIni(Staat& st);
// Rewrites Seatini.ini whole; false (and a message) when it cannot be written.
[[nodiscard]] bool SchrijfSeatiniIni(Staat& st);
void LijnKleurenNaarTabel(Staat& st);
void GroepKleurenNaarTabel(Staat& st);
// Colour of line n (from 1) and of the member group at list position p (from 0).
using afmelding::GroepKleur;
using afmelding::LijnKleur;

// Name-label texts.
using afmelding::HaalNaamUitTekst;
using afmelding::HaalIdUitTekst;
QString HaalLabelTekst(const Staat& st, const QString& sleutel);
using afmelding::LabelNummer;
// The texts of the name labels 1.. (each names its member and its number): a board kept to be
// put back later fits only the labels it was made with.
QStringList NaamlabelTeksten(const Staat& st);

QString SchoneBestandsnaam(const QString& naam);
// Makes the folder when nothing of that name exists; false when it could not be made or a file
// has its name (`fout` then says why).
[[nodiscard]] bool MaakMapAan(const QString& pad, QString* fout = nullptr);
// Removes a folder tree that lies inside `binnen`.
[[nodiscard]] bool VerwijderMap(const QString& pad, const QString& binnen, QString* fout = nullptr);
// Starts a program from the suite's binary folder and waits until it ends.
// "Fout in Shell" when it cannot be started.
bool ShellAndWait(Staat& st, const QString& programma, const QStringList& argumenten,
                  int vensterStijl, const QString& werkmap = QString());

}  // namespace modAlgemeen

namespace modLeesUitZitting {
// Turns member keys in the player columns into label keys.
void SpelerIdsNaarLabelnrs(Staat& st);
}

}  // namespace seatora
