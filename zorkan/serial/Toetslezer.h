#pragma once
// For the tests and benchmarks of both builds' recognition: a reading of card set `set` (1..4)
// with the probing of the serial build or of the motor-board build.
#include "Melding.h"
#include "NanoBord.h"
#include "modHerkenning.h"
#include "vvKaartData.h"

namespace zorkan::toets {

struct Toetslezer {
    KaartType kt;
    tlm::TestMeldingen m;
    Herkenning h{kt, m};
    Toetslezer(int set, bool serieel) {
        vvKaartData::VulKaartData(kt, QStringLiteral("ZKR-SIM"));
        vvKaartData::Initieer_GekozenKaartsoort(kt, set, QStringLiteral("R"), m);
        if (serieel) serieel::ZetSerieleHerkenning(h);
    }
};

}  // namespace zorkan::toets
