/*
 * Sizes the overview sheet and its window: BerekenBladHoogte changes the given layout in place, so
 * rows and type size match the height it returns, which is in millimetres as VensterHoogte takes
 * it.
 */
#include "modOverzicht.h"

#include <algorithm>
#include <cmath>

namespace absentfetch::modOverzicht {

afmelding::OverzichtTekening::Indeling BladIndelingInstellen() {
    afmelding::OverzichtTekening::Indeling ind;
    ind.regelHoogte = 5.5;
    ind.blokAfstand = 8;
    ind.margeBoven = 6;
    ind.lettergrootte = 12;
    ind.passendOpPapier = false;
    return ind;
}

double BerekenBladHoogte(afmelding::OverzichtTekening::Indeling& ind, int dagen, int meldingen) {
    double hoogte = afmelding::OverzichtTekening::OverzichtHoogte(dagen, meldingen, ind);
    // Tenths of a millimetre, so that 0.3 mm steps land on the values they name.
    int tienden = static_cast<int>(std::lround(ind.regelHoogte * 10));
    while (hoogte > kMaxBladHoogte && tienden > kMinRijHoogte * 10) {
        // From 55 the steps run 52, 49, 46 and on to 31; max then turns 28 into 30, which ends the
        // loop even if the sheet is still too high.
        tienden = std::max(tienden - 3, static_cast<int>(kMinRijHoogte * 10));
        ind.regelHoogte = tienden / 10.0;
        ind.blokAfstand = 3;
        if (tienden < 48) ind.lettergrootte = 10;
        if (tienden < 35) ind.lettergrootte = 8;
        hoogte = afmelding::OverzichtTekening::OverzichtHoogte(dagen, meldingen, ind);
    }
    return hoogte;
}

VensterMaat VensterHoogte(bool optieA, double bladHoogteMm, int schermHoogte) {
    VensterMaat m{100, schermHoogte - 700};
    if (!optieA) return m;
    // Twips, at 56.7 to the millimetre: 100 mm asks 5670 + 2100 = 7770, and on a screen of 11520
    // the top becomes (10820 - 7770) / 2 = 1525.
    const int gevraagd = static_cast<int>(std::lround(bladHoogteMm * 56.7)) + 2100;
    if (schermHoogte - 600 < gevraagd) return {0, schermHoogte - 700};
    m.hoogte = std::max(gevraagd, kMinHoogte);
    m.boven = (schermHoogte - 700 - m.hoogte) / 2;
    return m;
}

}  // namespace absentfetch::modOverzicht
