#include "Contractenbestand.h"

#include "Bestanden.h"
#include "Tekst.h"

namespace tlm {

bool HeeftContract(const QString& inhoud) {
    for (const QString& regel : SplitsRegels(inhoud)) {
        ItemLezer lezer(regel);
        int veld = 0;
        while (const auto item = lezer.volgende()) {
            if (++veld > 7 && !item->trimmed().isEmpty()) return true;
        }
    }
    return false;
}

bool ContractenbestandHeeftContract(const QString& pad) {
    if (pad.isEmpty()) return false;
    const auto inhoud = LeesTekstBestand(ZoekPad(pad));
    return inhoud && HeeftContract(*inhoud);
}

}  // namespace tlm
