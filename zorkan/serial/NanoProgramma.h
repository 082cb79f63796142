#pragma once
// Zorkan-N put together: the controller link on a port, the shared state with the serial
// build's run and belt-speed measurement, the test log and the operator window. The
// program's main and the window tests build it the same way.
//
//     NanoProgramma p(poort, klok, meldingen, programmaMap);
//     p.st.lezer = &camera;
//     if (!p.Opstarten()) return 0;        // start-up, port search, connection lamp
#include "NanoBord.h"
#include "Staat.h"
#include "Testlogboek.h"
#include "modNANO.h"
#include "modNanoVerdelen.h"

#include <memory>

class frmMain;

namespace zorkan::serieel {
class NanoVenster;

class NanoProgramma {
public:
    NanoProgramma(platform::SeriePoort& poort, platform::Klok& klok, tlm::Meldingen& meldingen, const QString& programmaMap);
    ~NanoProgramma();

    // The shared start-up, then the search of the controller's port by the chip of the
    // user settings and the connection check. False when the program must end.
    bool Opstarten();
    // At the end: the machine reset through the link, the port closed after 100 ms.
    void Afsluiten();

    NanoLink link;
    NanoMotorBord bord;
    Staat st;
    Testlogboek log;
    NanoRun run;
    std::unique_ptr<frmMain> venster;
    std::unique_ptr<NanoVenster> nano;

private:
    platform::SeriePoort& m_poort;
};

}  // namespace zorkan::serieel
