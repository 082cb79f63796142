#include "UitslagVensterHulp.h"

#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

bool UitslagVensterHulp::LeesSpelersNBBnr(talmoro::Staat& st, talmoro::TekstTabel& tabel) {
    tabel.maak(0, 5);
    st.meldingen().waarschuwing(QStringLiteral("De gegevens hiervoor ontbreken in deze BWS-zitting."));
    return false;
}

bool KiesRankVoorTonen(talmoro::Staat& st, UitslagVensterHulp& hulp, bool aangevinkt) {
    if (aangevinkt && (st.RankParam[1] == 0 || st.RankParam[3] == 0)) {
        hulp.diaRankSpecs(st);
        if (st.RankCompl > 0) modAlgemeen::KiesRankFormule(st);
    }
    return aangevinkt && st.RankCompl != 0;
}

namespace UitslagTeksten {

QString RankLabel(const talmoro::Staat& st) {
    return QStringLiteral("(Aant stand lijnen ") + QString::number(st.RankCompl) + u')';
}

QString VerwijderBWSprefix(const talmoro::Staat& st, const QString& naam) {
    const QString kaal = naam.trimmed();
    if (st.MinBWS != 1 || kaal.isEmpty()) return naam;
    if (kaal.size() > 4 && kaal.left(4).toUpper() == QLatin1String("BWS-")) return kaal.mid(4);
    return kaal;
}

}  // namespace UitslagTeksten
