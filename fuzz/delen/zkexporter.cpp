#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Routines.h"
#include "Staat.h"
#include "modBron.h"
#include "modTLM.h"

namespace fuzz::zkexporter {

void Bron(const QString& pad, int keuze) {
    tlm::TestMeldingen m;
    ::zkexporter::Staat st(m);
    ::zkexporter::Routines::ZetMappen(st, 2, Club());
    st.BronKeuze = keuze;
    ::zkexporter::modBron::LeesBronBestand(st, pad);
}

void Zitting() {
    tlm::TestMeldingen m;
    ::zkexporter::Staat st(m);
    ::zkexporter::Routines::ZetMappen(st, 2, Club());
    ::zkexporter::Routines::LeesZKDini(st);
    if (::zkexporter::modTLM::LeesZitdata(st) != 0) return;
    ::zkexporter::modTLM::VulNBBlijnen(st);
    for (const QString& l : QStringList(st.Lijnen)) ::zkexporter::modTLM::KiesLijn(st, l);
}

}  // namespace fuzz::zkexporter
