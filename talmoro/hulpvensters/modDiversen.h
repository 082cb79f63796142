#pragma once
// The launchers of the miscellaneous functions window: which program each button starts,
// the warning when it cannot be started, and which ones end the main program.

#include "Processen.h"

#include <QList>
#include <QString>

namespace talmoro {
struct Staat;
}

namespace modDiversen {

using talmoro::Staat;

struct Starter {
    const char* knop;          // the button's name
    const char* programma;     // the suite's program name, or an outside program in the data folder
    bool buiten;               // outside program: "<data folder>/<programma>.exe"
    const char* waarschuwing;  // shown when the start fails
    bool eindigt;              // the main program ends after the start
};

const QList<Starter>& Starters();
// The starter of button `knop`; nullptr when it has none.
const Starter* StarterVan(const QString& knop);
platform::Opdracht Opdracht(const Staat& st, const Starter& s);
// Starts without waiting; on failure the warning. True when started.
[[nodiscard]] bool Start(Staat& st, const Starter& s);
// The free-number lister; the caller's window stays open.
bool StartNBBgaps(Staat& st);

// The active session as the window names it: the session, or "<competition> Ronde-r
// Zitting-z" for a competition session; "..." when there is none.
QString ZittingTekst(const Staat& st);

// Ends this program's own process at once with exit code 0: nothing of the usual shut-down
// runs, so the settings file is not written.
[[noreturn]] void BeeindigEigenProces();

}  // namespace modDiversen
