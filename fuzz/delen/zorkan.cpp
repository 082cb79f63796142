#include "Delen.h"

#include "AppInit.h"
#include "FuzzHulp.h"
#include "ModSpelKeus.h"
#include "TestMachine.h"

namespace fuzz::zorkan {

void Spellenbestand(const QString& pad, int bron) {
    ::zorkan::TestMachine m;
    m.st.SpelBron = bron;
    ::ModSpelKeus::LaadSpellenbestand(m.st, pad);
}

void Instellingen(const QString& map) {
    ::zorkan::TestMachine m({}, false);
    m.st.ProgrammaMap = map;
    ::modOpstart::ControleerProgrammaMap(m.st);
    ::modOpstart::vvInit(m.st);
    ::AppInit::LeesGebruikersIni(m.st);
    ::AppInit::LeesMachineLijst(m.st);
}

}  // namespace fuzz::zorkan
