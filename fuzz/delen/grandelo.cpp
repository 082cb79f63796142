#include "Delen.h"

#include "FuzzHulp.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modNBB4leesBWS.h"
#include "modTLM.h"

namespace fuzz::grandelo {

void Start() {
    tlm::TestMeldingen m;
    ::grandelo::Staat st(m);
    st.ProgrammaMap = Club();
    if (!::modTLM::LeesMappenIni(st)) return;
    ::modAlgemeen::LeesSlemsIni(st);
    ::modTLM::LeesSpelerHoofdbestand(st);
    ::modTLM::LeesGroepen(st);
    ::modTLM::BeginVerzameling(st);
    ::modTLM::TelSlems(st, tlm::PadIn(st.ZittingenMap, QStringLiteral("Demo dinsdag")), 1);
}

void Bws(const QString& pad) {
    tlm::TestMeldingen m;
    ::grandelo::Staat st(m);
    st.ProgrammaMap = Club();
    if (!::modTLM::LeesMappenIni(st)) return;
    ::modAlgemeen::LeesSlemsIni(st);
    ::modTLM::LeesSpelerHoofdbestand(st);
    ::modNBB4leesBWS::LeesBWSbestanden(st, {{pad, QStringLiteral("uitDoc")}});
}

}  // namespace fuzz::grandelo
