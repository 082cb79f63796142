#include "Delen.h"

#include "AppInit.h"
#include "FuzzHulp.h"
#include "ModSpelKeus.h"
#include "TestMachine.h"

namespace fuzz::zorkan {

Uitkomst Spellenbestand(const QString& pad, int bron) {
    ::zorkan::TestMachine m;
    m.st.SpelBron = bron;
    ::ModSpelKeus::LaadSpellenbestand(m.st, pad);
    Uitkomst u;
    if (m.st.FoutStatus == 0) {
        int n = 0;
        for (int r = 1; r <= m.st.Spellen.tabel.bovenRij(); ++r) n += m.st.Spellen.tabel.waarde(r, 1).isEmpty() ? 0 : 1;
        u.aantallen[QStringLiteral("spellen")] = n;
        u.waarden[QStringLiteral("spellen")] = fuzz::SpelTekst(m.st.Spellen.tabel);
    }
    return Neem(u, m.meldingen);
}

Uitkomst Instellingen(const QString& map) {
    ::zorkan::TestMachine m({}, false);
    m.st.ProgrammaMap = map;
    ::modOpstart::ControleerProgrammaMap(m.st);
    ::modOpstart::vvInit(m.st);
    ::AppInit::LeesGebruikersIni(m.st);
    ::AppInit::LeesMachineLijst(m.st);
    return Van(m.meldingen);
}

}  // namespace fuzz::zorkan
