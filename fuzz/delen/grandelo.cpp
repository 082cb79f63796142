#include "Delen.h"

#include "FuzzHulp.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modNBB4leesBWS.h"
#include "modTLM.h"

namespace fuzz::grandelo {

namespace {

// The program's start on the demo club, up to its member file.
bool Opgestart(::grandelo::Staat& st) {
    st.ProgrammaMap = Club();
    if (!::modTLM::LeesMappenIni(st)) return false;
    ::modAlgemeen::LeesSlemsIni(st);
    ::modTLM::LeesSpelerHoofdbestand(st);
    return true;
}

}  // namespace

Uitkomst Start() {
    tlm::TestMeldingen m;
    ::grandelo::Staat st(m);
    if (!Opgestart(st)) return Van(m);
    ::modTLM::LeesGroepen(st);
    ::modTLM::BeginVerzameling(st);
    ::modTLM::TelSlems(st, tlm::PadIn(st.ZittingenMap, QStringLiteral("Demo dinsdag")), 1);
    return Van(m);
}

Uitkomst Bws(const QString& pad) {
    tlm::TestMeldingen m;
    ::grandelo::Staat st(m);
    if (!Opgestart(st)) return Van(m);
    ::modNBB4leesBWS::LeesBWSbestanden(st, {{pad, QStringLiteral("uitDoc")}});
    return Van(m);
}

}  // namespace fuzz::grandelo
