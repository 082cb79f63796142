/*
 * Divides a heading band over three optional parts and draws each in its own room. VerdeelKopregel
 * first lets VerdeelBreedte share the width, then places the outer parts, then the middle one
 * between them, and last gives spare room to outer parts that would be cut or shrunk.
 * TekenKopregel uses those rooms as they are, so measuring and drawing agree.
 */
#include "Kopregel.h"

#include "Naampassing.h"

#include <algorithm>

namespace talmoro {

std::array<Kopruimte, 3> VerdeelKopregel(const tlm::Tekenvlak& v, double links, double breedte,
                                         const std::array<Kopdeel, 3>& delen, double tussen) {
    int aantal = 0;
    for (const Kopdeel& d : delen) aantal += d.tekst.isEmpty() ? 0 : 1;
    // Gaps count between filled parts: three parts in 170 with a gap of 3 leave 164, a single part
    // keeps all 170.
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
        // Centred on the band it would touch a neighbour, so it is centred between van and tot.
        if (x < van || x + w > tot) x = van + (tot - van - w) / 2;
        uit[1] = {x, w};
    }
    // A part at the side that is cut or drawn smaller than its size takes the room its row has
    // up to the next part (a middle part centred on the band may leave some).
    const auto wil = [&](size_t i) {
        const tlm::PassendeTekst p = tlm::PasTekst(v, delen[i].lettertype, delen[i].tekst, uit[i].breedte);
        // The small tolerance keeps rounding in the size from counting as shrunk.
        return p.ingekort || p.lettertype.punten < delen[i].lettertype.punten - 1e-9;
    };
    const bool midden = !delen[1].tekst.isEmpty();
    if (!delen[0].tekst.isEmpty() && wil(0)) {
        const double tot = midden ? uit[1].links - tussen : delen[2].tekst.isEmpty() ? links + breedte : uit[2].links - tussen;
        // The maximum makes sure that a part never loses room here.
        uit[0].breedte = std::max(uit[0].breedte, tot - links);
    }
    if (!delen[2].tekst.isEmpty() && wil(2)) {
        // Without a middle part this reads the left room after its widening above, so both cannot
        // claim the same space.
        const double van = midden ? uit[1].links + uit[1].breedte + tussen
                                  : delen[0].tekst.isEmpty() ? links : uit[0].links + uit[0].breedte + tussen;
        const double eind = links + breedte;
        if (eind - van > uit[2].breedte) uit[2] = {van, eind - van};
    }
    return uit;
}

void TekenKopregel(tlm::Tekenvlak& v, double links, double breedte, const std::array<Kopdeel, 3>& delen,
                   double tussen) {
    const auto ruimte = VerdeelKopregel(v, links, breedte, delen, tussen);
    // Kept to restore the caller's font after the parts have set theirs.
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
