#pragma once
// The optimiser run: per chosen line a script that continues the line's chain, the console
// started on it, its export read back onto the board and, for a competition round, the rest
// tables kept. In synchronise mode the script with the seating actually played becomes the
// line's export and the console is not started.

#include "modScript.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace seatora {

struct Staat;

namespace modPlintoIndelen {

// One row of the optimiser window.
struct RijKeuze {
    bool aangevinkt = false;
    bool dummy = false;       // ranking competition: an empty line processed all the same
    QString schemaBestand;    // the movement file's name; empty: none found
    QStringList fixItems;     // the row's fixed pairs
    bool combiTafel = false;  // competition round: the empty place is a combination table
};

struct Invoer {
    bool competitie = false;
    int zittingNr = 0, hoogsteZittingNr = 0;  // ranking competition
    int aantalOptLijnen = 0, aantalZittingLijnen = 0;
    std::vector<RijKeuze> rijen;  // index 0 = line A
    bool rtVorigeRonden = false;
    std::vector<std::vector<modScript::LijnRij>> lijnRegels;  // the window's pair table
    QStringList nieuweParenAlle;                              // ranking competition
};

// The console, started with its arguments in PlintoMap and waited for: it ended well (exit
// status 0), ended with a fault, could not be started, or was cancelled; with its exit status
// and what it wrote.
enum class ConsoleUitkomst { Klaar, Mislukt, NietGestart, Geannuleerd };
struct ConsoleRun {
    ConsoleRun(ConsoleUitkomst u = ConsoleUitkomst::Klaar, int s = 0, QString t = QString())
        : uitkomst(u), status(s), uitvoer(std::move(t)) {}
    ConsoleUitkomst uitkomst;
    int status;
    QString uitvoer;
};
using Console = std::function<ConsoleRun(const QStringList& argumenten)>;

struct Voortgang {
    std::function<void(const QString&)> status;
    // After each line, also a skipped one: the line and the time since the start ("3.2 sec").
    std::function<void(int lijnNr, const QString& tijd)> lijnKlaar;
};

// The checks before a run, with their messages and questions; false when nothing may start.
bool MagStarten(Staat& st, const Invoer& in);
// "Het Ranking-zittingnr mag niet groter zijn dan ..." for a ranking session number beyond the
// last one plus one; empty when the number may be run.
QString ZittingNrFout(int zittingNr, int hoogsteZittingNr);

enum class Einde { Klaar, Fout, Geweigerd, Afgebroken };
// Runs the lines. Klaar after the end message; Fout when a step failed ("Ergens een fout", or
// the pairs file's own message) or a line was not seated (the console failed or its seating
// could not be read back: the run goes on with the next line and ends naming the lines that
// failed, with the console's own output, instead of the end message); Geweigerd when the mixed-pair analysis refused a line (what
// this run wrote is removed again); Afgebroken when the console was cancelled (the line's
// script removed, an earlier export of the line put back).
Einde Indelen(Staat& st, const Invoer& in, const Console& console, const Voortgang& v = {});

// The time label after a line: one decimal, " sec" for a ranking competition, "sec" directly
// after the number for a competition round.
QString TijdTekst(qint64 ms, bool competitie);

}  // namespace modPlintoIndelen
}  // namespace seatora
