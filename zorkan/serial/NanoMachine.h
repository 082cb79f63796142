#pragma once
// The machine side of Zorkan-N, without its windows: the controller link on a port, the
// shared state with the serial build's run and belt-speed measurement, the PBN copy of the
// hand-shuffled deal file, the search of the controller's port and the closing of the link.
// The program puts its windows on top of it (NanoProgramma).
#include "NanoBord.h"
#include "Staat.h"
#include "Testlogboek.h"
#include "modNANO.h"
#include "modNanoVerdelen.h"

namespace zorkan::serieel {

class NanoMachine {
public:
    NanoMachine(platform::SeriePoort& poort, platform::Klok& klok, tlm::Meldingen& meldingen, const QString& programmaMap);

    // The search of the controller's port by the chip of the user settings (`ChipIndex`),
    // then the connection check; `link.MachineGevonden` says whether it answered.
    void ZoekController();
    // At the end: the machine reset through the link, the port closed after 100 ms.
    void Afsluiten();

    NanoLink link;
    NanoMotorBord bord;
    Staat st;
    Testlogboek log;
    NanoRun run;

protected:
    platform::SeriePoort& m_poort;
};

// Every board stored or deleted renews the PBN copy of the whole deal file in the deal
// generator's folder; a deletion ends with its message.
void MaakPBNkopie(Staat& st, bool verwijderd);

}  // namespace zorkan::serieel
