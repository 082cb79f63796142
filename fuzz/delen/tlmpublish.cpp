#include "Delen.h"

#include "FuzzHulp.h"
#include "Instellingen.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlg.h"

#include <vector>

namespace fuzz::tlmpublish {

void Start() {
    tlm::TestMeldingen m;
    ::tlmpublish::Staat st(m);
    st.ProgrammaMap = Club();
    if (!::modAlg::LeesMappenIni(st)) return;
    ::tlmpublish::LeesPublIni(st);
    ::modAlg::LeesSpelerNamen(st);
    ::modAlg::LeesZitdata(st);
    ::modAlg::LeesSpelers(st);
    ::modAlg::LeesLijnUitslag(st);
}

void PublAfb(const QString& zittingMap) {
    QString map;
    std::vector<::tlmpublish::AfbeeldingKeuze> lijst;
    ::tlmpublish::LeesPublAfb(zittingMap, map, lijst);
}

}  // namespace fuzz::tlmpublish
