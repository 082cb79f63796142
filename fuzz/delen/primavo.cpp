#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modTLM.h"

namespace fuzz::primavo {

void Start() {
    tlm::TestMeldingen m;
    ::primavo::Staat st(m);
    st.ProgrammaMap = Club();
    if (!::modTLM::LeesMappenIni(st)) return;
    ::modAlgemeen::LeesPrimsetIni(st);
    ::modTLM::LeesCompData(st, st.ActueleCompetitie);
    if (st.FoutVlag != 0) return;
    ::modTLM::VulRondeTabel(st);
    ::modTLM::LeesLijnAantal(st);
    ::modAlgemeen::VerwerkIniVariabelen(st);
    ::modTLM::LeesSpelerHoofdbestand(st);
    ::modTLM::LeesCompBums(st);
    st.TeBerekenenLijnen = QStringLiteral("ABCD");
    ::modTLM::LeesCompPercentages(st);
}

}  // namespace fuzz::primavo
