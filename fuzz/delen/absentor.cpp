#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "modAbsentor.h"
#include "modAlg.h"
#include "modClient.h"

namespace fuzz::absence {

Uitkomst Start() {
    tlm::TestMeldingen m;
    ::absentor::Staat st(m);
    st.ProgrammaMap = Club();
    ::absentor::modAbsentor::StartInstellingen(st);
    ::absentor::modAbsentor::LeesSeatiniIni(st);
    ::afmelding::modAlg::LeesQuellorIni(Club());
    return Van(m);
}

Uitkomst Afmeldlijst(const QString& pad) {
    tlm::TestMeldingen m;
    ::absentor::Staat st(m);
    st.ProgrammaMap = Club();
    ::absentor::modAbsentor::StartInstellingen(st);
    st.kiesBestand = [&pad](const QString&, const QString&) { return pad; };
    Uitkomst u;
    if (::afmelding::modClient::AfmeldlijstOphalen(st)) {
        u.aantallen[QStringLiteral("bordregels (afmeldadres)")] = st.BordTabel.N();
        u.aantallen[QStringLiteral("namen (afmeldadres)")] = static_cast<int>(st.lstHulp.size());
        u.aantallen[QStringLiteral("ledengroepen (afmeldadres)")] = static_cast<int>(st.lstB.size());
    }
    return Neem(u, m);
}

}  // namespace fuzz::absence
