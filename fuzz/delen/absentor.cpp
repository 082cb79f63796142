#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "modAbsentor.h"
#include "modAlg.h"

namespace fuzz::absence {

void Start() {
    tlm::TestMeldingen m;
    ::absentor::Staat st(m);
    st.ProgrammaMap = Club();
    ::absentor::modAbsentor::StartInstellingen(st);
    ::absentor::modAbsentor::LeesSeatiniIni(st);
    ::afmelding::modAlg::LeesQuellorIni(Club());
}

}  // namespace fuzz::absence
