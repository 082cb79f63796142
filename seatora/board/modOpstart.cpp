#include "modOpstart.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modHoofdvenster.h"
#include "modMDB.h"

namespace seatora::modOpstart {

Knoppen BepaalKnoppen(const Staat& st) {
    Knoppen k;
    const bool heleRonde = st.RondeIndeling == u"1";
    if (st.IsCompetitie == 1) k.lijnInfo = true;
    if (st.IsIndividueel >= 1) {
        // Individual sessions: no lists, no notices.
    } else if (st.IsCompetitie == 1) {
        k.hvAfmDataSave = true;
        k.emailAfm = !heleRonde;
    } else if (st.RankingAan == 1) {
        k.emailAfm = k.haalRankParen = k.hvAfmDataSave = true;
    }
    const bool alleenNamen = modHoofdvenster::AlleenNamen(st);
    const bool geenPlinto = st.OnderdrukSleutels.contains(QLatin1String("ODPLI"));
    k.bewaarConcept1 = alleenNamen;
    if (alleenNamen) k.schemaKnop = QStringLiteral("Einde wijziging paarnamen");
    else if (heleRonde) k.schemaKnop = QStringLiteral("Einde ronde indelen");
    // A whole round is not optimised nor shuffled; the optimiser is switched off by its token.
    k.naarPlinto = !heleRonde && !geenPlinto;
    k.husselen = !heleRonde;
    k.synchroniseren = alleenNamen && st.IsCompetitie == 0 && !geenPlinto;
    if (heleRonde || st.IsIndividueel == 1) return k;  // the start-up ends before the tokens
    if (st.ZOD28Uit == 1) k.nbbCompOptie = false;
    // Feature tokens: found anywhere in the text, letter case counting.
    k.emailAfm = !st.OnderdrukSleutels.contains(QLatin1String("ODAFM"));
    return k;
}

QString ZitIniPad(const Staat& st) {
    const QString map = modMDB::ZittingMap(st);
    return map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("Zitini.txt"));
}

void LeesZitini(Staat& st) {
    st.MultiUit = 0;
    if (st.RondeIndeling == u"1" || st.IsIndividueel == 1) return;
    const QString pad = ZitIniPad(st);
    if (pad.isEmpty()) return;
    if (const auto regels = tlm::LeesRegels(pad)) {
        st.MultiUit = tlm::GeheelDeel(tlm::Val(regels->value(0)));
        return;
    }
    // A missing Zitini.txt reads as 0, the value this writes: one that cannot be written
    // changes nothing.
    static_cast<void>(tlm::SchrijfRegelsAtomair(pad, {QStringLiteral("0")}));
}

QString HuidigeTekst(const Staat& st) {
    return st.WijzigenToegestaan == 0 ? QStringLiteral("Huidige:(Reeds Ctr)") : QStringLiteral("Huidige:");
}

}  // namespace seatora::modOpstart
