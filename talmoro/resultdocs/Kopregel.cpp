#include "Kopregel.h"

#include "Naampassing.h"

#include <algorithm>

namespace talmoro {

std::array<Kopruimte, 3> VerdeelKopregel(const tlm::Tekenvlak& v, double links, double breedte,
                                         const std::array<Kopdeel, 3>& delen, double tussen) {
    int aantal = 0;
    for (const Kopdeel& d : delen) aantal += d.tekst.isEmpty() ? 0 : 1;
    const double beschikbaar = std::max(0.0, breedte - tussen * std::max(aantal - 1, 0));
    const auto w = tlm::VerdeelBreedte(v, {{delen[0].tekst, delen[0].lettertype},
                                           {delen[1].tekst, delen[1].lettertype},
                                           {delen[2].tekst, delen[2].lettertype}},
                                       beschikbaar);
    const std::array<double, 3> ruimte{w[0], w[1], w[2]};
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
