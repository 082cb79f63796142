#include "UitslagVensterHulp.h"

#include "Melding.h"
#include "Staat.h"

bool UitslagVensterHulp::LeesSpelersNBBnr(talmoro::Staat& st, talmoro::TekstTabel& tabel) {
    tabel.maak(0, 5);
    st.meldingen().waarschuwing(QStringLiteral("De gegevens hiervoor ontbreken in deze BWS-zitting."));
    return false;
}

namespace UitslagTeksten {

QString VerwijderBWSprefix(const talmoro::Staat& st, const QString& naam) {
    const QString kaal = naam.trimmed();
    if (st.MinBWS != 1 || kaal.isEmpty()) return naam;
    if (kaal.size() > 4 && kaal.left(4).toUpper() == QLatin1String("BWS-")) return kaal.mid(4);
    return kaal;
}

}  // namespace UitslagTeksten
