#include "modHaalNBBleden.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

namespace modHaalNBBleden {

bool LeesSpelersNBBnr(talmoro::Staat& st, talmoro::TekstTabel& tabel) {
    const QString map = modAlgemeen::ZittingMap(st);
    const auto regels = map.isEmpty() ? std::nullopt : tlm::LeesRegels(tlm::PadIn(map, QStringLiteral("SpelersNBBnr.txt")));
    if (!regels) {
        tabel.maak(0, 5);
        st.meldingen().waarschuwing(QStringLiteral("De gegevens hiervoor ontbreken in deze BWS-zitting."));
        return false;
    }
    tabel.maak(int(regels->size()), 5);
    QString melding;
    int i = 0;
    for (const QString& ruw : *regels) {
        const QString regel = ruw.trimmed();
        if (regel.isEmpty() || !melding.isEmpty()) continue;
        const QStringList v = regel.split(u',');
        if (v.size() < 7) {
            melding = QStringLiteral("Van 1 of meerdere paren ontbreken gegevens (slechts 1 paar wordt getoond).\r\n\r\n--  ") +
                      regel +
                      QStringLiteral("\r\n\r\nWellicht kan M/V of Groep niet gevonden worden.\r\n"
                                     "Zijn alle NBBnrs (ook van niet-NBBleden) ingevuld?.\r\n\r\n"
                                     "De uitslag is daardoor onbetrouwbaar en wordt niet getoond!");
            continue;
        }
        ++i;
        tabel(i, 1) = regel.left(1) + QString::number(tlm::RondHalfEven(tlm::Val(regel.mid(1, 2))));
        tabel(i, 2) = v[3];
        tabel(i, 3) = v[5];
        tabel(i, 4) = v[4];
        tabel(i, 5) = v[6];
    }
    if (melding.isEmpty()) return true;
    st.meldingen().waarschuwing(melding);
    return false;
}

}  // namespace modHaalNBBleden
