#include "Kopregel.h"

#include "Naampassing.h"

#include <algorithm>

namespace talmoro {

std::array<Kopruimte, 3> VerdeelKopregel(const tlm::Tekenvlak& v, double links, double breedte,
                                         const std::array<Kopdeel, 3>& delen, double tussen) {
    std::array<double, 3> nodig{};
    int aantal = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (delen[i].tekst.isEmpty()) continue;
        nodig[i] = v.tekstBreedte(delen[i].lettertype, delen[i].tekst);
        ++aantal;
    }
    const double beschikbaar = std::max(0.0, breedte - tussen * std::max(aantal - 1, 0));
    std::array<double, 3> ruimte = nodig;
    double som = nodig[0] + nodig[1] + nodig[2];
    const bool past = som <= beschikbaar + 1e-9;
    if (!past) {
        // Shares: who needs less than an equal share keeps what it needs; the rest share.
        std::array<bool, 3> vast{};
        double rest = beschikbaar;
        int open = aantal;
        for (bool veranderd = true; veranderd && open > 0;) {
            veranderd = false;
            const double deel = rest / open;
            for (size_t i = 0; i < 3; ++i) {
                if (vast[i] || delen[i].tekst.isEmpty()) continue;
                if (nodig[i] <= deel) {
                    vast[i] = true;
                    rest -= nodig[i];
                    --open;
                    veranderd = true;
                }
            }
        }
        for (size_t i = 0; i < 3; ++i)
            if (!vast[i] && !delen[i].tekst.isEmpty()) ruimte[i] = open > 0 ? rest / open : 0.0;
    }
    std::array<Kopruimte, 3> uit;
    if (!delen[0].tekst.isEmpty()) uit[0] = {links, ruimte[0]};
    if (!delen[2].tekst.isEmpty()) uit[2] = {links + breedte - ruimte[2], ruimte[2]};
    if (!delen[1].tekst.isEmpty()) {
        const double van = delen[0].tekst.isEmpty() ? links : links + ruimte[0] + tussen;
        const double tot = delen[2].tekst.isEmpty() ? links + breedte : links + breedte - ruimte[2] - tussen;
        const double w = std::min(ruimte[1], std::max(0.0, tot - van));
        // Centred on the band when there is room for that, else in the room between the others.
        double x = links + (breedte - w) / 2;
        if (x < van || x + w > tot) x = van + (tot - van - w) / 2;
        uit[1] = {x, w};
    }
    return uit;
}

void TekenKopregel(tlm::Tekenvlak& v, double links, double breedte, const std::array<Kopdeel, 3>& delen,
                   double tussen) {
    const auto ruimte = VerdeelKopregel(v, links, breedte, delen, tussen);
    const tlm::Lettertype oud = v.lettertype();
    static constexpr tlm::Uitlijning kUitlijning[3] = {tlm::Uitlijning::Links, tlm::Uitlijning::Midden,
                                                       tlm::Uitlijning::Rechts};
    for (size_t i = 0; i < 3; ++i) {
        if (delen[i].tekst.isEmpty()) continue;
        v.zetLettertype(delen[i].lettertype);
        tlm::TekenPassend(v, ruimte[i].links, ruimte[i].breedte, delen[i].y, delen[i].tekst, {}, kUitlijning[i]);
    }
    v.zetLettertype(oud);
}

}  // namespace talmoro
