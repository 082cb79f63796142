#pragma once
// The state of the main program: every program-wide table and setting under its own name,
// owned by main and passed by reference. Each module keeps its part in a struct of its own;
// Staat joins them so that every field is reached by its name (st.LijnTabel, st.ClubNaam).

#include "StaatAlgemeen.h"
#include "StaatAnalyses.h"
#include "StaatBridgemate.h"
#include "StaatCompetitie.h"
#include "StaatContracten.h"
#include "StaatCorrecties.h"
#include "StaatGidsbriefjes.h"
#include "StaatHoofdvenster.h"
#include "StaatMonitor.h"
#include "StaatSchemas.h"
#include "StaatScore.h"
#include "StaatResultaatlijsten.h"
#include "StaatZitting.h"
#include "ZittingSlot.h"

namespace tlm { class Meldingen; }
namespace platform { class Register; class Processen; class VensterZoeker; }

namespace talmoro {

// What the program takes from its surroundings: the user's answers, the register and
// the processes. main gives the real ones, a test its fakes.
struct Omgeving {
    tlm::Meldingen& meldingen;
    platform::Register& register_;
    platform::Processen& processen;
    platform::VensterZoeker& vensters;
};

struct Staat : StaatAlgemeen, StaatZitting, StaatSchemas, StaatScore, StaatContracten, StaatHoofdvenster,
               StaatCorrecties, StaatBridgemate, StaatCompetitie, StaatGidsbriefjes, StaatMonitor, StaatAnalyses,
               StaatResultaatlijsten {
    explicit Staat(Omgeving& o) : omgeving(o) {}
    Staat(const Staat&) = delete;
    Staat& operator=(const Staat&) = delete;

    Omgeving& omgeving;
    tlm::Meldingen& meldingen() const { return omgeving.meldingen; }
    // The lock of the active session, for the other programs (released when this ends).
    tlm::ZittingSlot ZittingSlot;
};

}  // namespace talmoro
