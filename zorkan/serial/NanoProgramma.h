#pragma once
// Zorkan-N put together: the machine side (NanoMachine) with the operator window on top.
// The program's main and the window tests build it the same way.
//
//     NanoProgramma p(poort, klok, meldingen, programmaMap);
//     p.st.lezer = &camera;
//     if (!p.Opstarten()) return 0;        // start-up, port search, connection lamp
#include "NanoMachine.h"

#include <memory>

class frmMain;

namespace zorkan::serieel {
class NanoVenster;

class NanoProgramma : public NanoMachine {
public:
    NanoProgramma(platform::SeriePoort& poort, platform::Klok& klok, tlm::Meldingen& meldingen, const QString& programmaMap);
    ~NanoProgramma();

    // The shared start-up of the window, then the search of the controller's port and the
    // settling of the camera. False when the program must end.
    bool Opstarten();

    std::unique_ptr<frmMain> venster;
    std::unique_ptr<NanoVenster> nano;
};

}  // namespace zorkan::serieel
