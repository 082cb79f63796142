#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modTLM.h"

namespace fuzz::primavo {

Uitkomst Start() {
    tlm::TestMeldingen m;
    ::primavo::Staat st(m);
    st.ProgrammaMap = Club();
    Uitkomst u;
    if (!::modTLM::LeesMappenIni(st)) return Neem(u, m);
    ::modAlgemeen::LeesPrimsetIni(st);
    ::modTLM::LeesCompData(st, st.ActueleCompetitie);
    if (st.FoutVlag != 0) return Neem(u, m);
    ::modTLM::VulRondeTabel(st);
    static_cast<void>(::modTLM::LeesLijnAantal(st));   // the fuzzer looks for crashes here
    ::modAlgemeen::VerwerkIniVariabelen(st);
    ::modTLM::LeesSpelerHoofdbestand(st);
    ::modTLM::LeesCompBums(st);
    u.aantallen[QStringLiteral("bums")] = static_cast<int>(st.BumLijst.size());
    st.TeBerekenenLijnen = QStringLiteral("ABCD");
    ::modTLM::LeesCompPercentages(st);
    u.aantallen[QStringLiteral("zittingregels")] = static_cast<int>(st.ZittingRegels.size());
    return Neem(u, m);
}

}  // namespace fuzz::primavo
