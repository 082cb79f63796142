#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Routines.h"
#include "Staat.h"
#include "modBron.h"
#include "modTLM.h"

namespace fuzz::zkexporter {

Uitkomst Bron(const QString& pad, int keuze) {
    tlm::TestMeldingen m;
    ::zkexporter::Staat st(m);
    ::zkexporter::Routines::ZetMappen(st, 2, Club());
    st.BronKeuze = keuze;
    Uitkomst u;
    if (::zkexporter::modBron::LeesBronBestand(st, pad) == 0) {
        int n = 0;
        for (int r = 1; r <= st.Bron.tabel.bovenRij(); ++r) n += st.Bron.tabel.waarde(r, 1).isEmpty() ? 0 : 1;
        u.aantallen[QStringLiteral("spellen")] = n;
        u.waarden[QStringLiteral("spellen")] = fuzz::SpelTekst(st.Bron.tabel);
    }
    return Neem(u, m);
}

Uitkomst Zitting() {
    tlm::TestMeldingen m;
    ::zkexporter::Staat st(m);
    ::zkexporter::Routines::ZetMappen(st, 2, Club());
    static_cast<void>(::zkexporter::Routines::LeesZKDini(st));   // a settings file: its defaults serve
    Uitkomst u;
    if (::zkexporter::modTLM::LeesZitdata(st) != 0) return Neem(u, m);
    u.aantallen[QStringLiteral("lijnen")] = st.LijnTabel.bovenRij();
    ::zkexporter::modTLM::VulNBBlijnen(st);
    for (const QString& l : QStringList(st.Lijnen)) ::zkexporter::modTLM::KiesLijn(st, l);
    return Neem(u, m);
}

}  // namespace fuzz::zkexporter
