#pragma once
// The chain of an optimiser run and the console's start: which export a line's script
// writes and which one it replays, and the optimiser console started on the script with an
// argument list in the optimiser folder (no batch file, no shell).

#include "Processen.h"

#include <QString>
#include <QStringList>

namespace seatora {

struct Staat;

namespace modPlintoRun {

struct KetenPlek {
    int sessieNr = 0;          // the session number the script gives the console
    QString exportNaam;        // "R03A", "C02B"
    QString vorigeExportNaam;  // the export it replays; empty for the first of a chain
    bool eersteScript = false;
};
// A ranking competition: all lines form one chain; line `lijn` (1 = A) of session `sessie`
// is number (sessie - 1) x lijnen + lijn in it.
KetenPlek RankingKeten(int sessie, int lijn, int lijnen);
// A competition round: every line has its own chain of sessions.
KetenPlek RondeKeten(int sessie, QChar lijn);

// "-q", the script relative to the optimiser folder ("Winter_Ronde2/B/C03B.vvv"), and the
// log as the settings ask (a competition round always logs at level 2).
QStringList ConsoleArgumenten(const Staat& st, const QString& rondeMap, const QString& lijnMapNaam,
                              const QString& exportNaam, bool competitie);
// Starts plintoconsole from the programs' folder in PlintoMap and waits for its end; shown
// only when the settings ask for it.
platform::StartResultaat StartConsole(Staat& st, const QStringList& argumenten);

}  // namespace modPlintoRun
}  // namespace seatora
