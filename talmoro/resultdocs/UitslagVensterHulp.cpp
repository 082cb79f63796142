/*
 * Joins the result windows to the player-number reader and decides, asking through the helper's
 * dialog where needed, whether ranking points can be shown.
 */
#include "UitslagVensterHulp.h"

#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modHaalNBBleden.h"

bool UitslagVensterHulp::LeesSpelersNBBnr(talmoro::Staat& st, talmoro::TekstTabel& tabel) {
    return modHaalNBBleden::LeesSpelersNBBnr(st, tabel);
}

bool KiesRankVoorTonen(talmoro::Staat& st, UitslagVensterHulp& hulp, bool aangevinkt) {
    if (aangevinkt && (st.RankParam[1] == 0 || st.RankParam[3] == 0)) {
        hulp.diaRankSpecs(st);
        if (st.RankCompl > 0) modAlgemeen::KiesRankFormule(st);
    }
    // Read after the dialog, so a cancelled choice, which leaves RankCompl 0, gives false.
    return aangevinkt && st.RankCompl != 0;
}

namespace UitslagTeksten {

QString RankLabel(const talmoro::Staat& st) {
    return QStringLiteral("(Aant stand lijnen ") + QString::number(st.RankCompl) + u')';
}

}  // namespace UitslagTeksten
