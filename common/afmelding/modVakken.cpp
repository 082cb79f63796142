/*
 * Computes the rectangles, in twips, of the board frame and the controls around it from sizes in
 * millimetres and the window's inner size; the print button is placed from the frame that
 * BordFrame returns and the check box from that button, so the calls follow that order.
 */
#include "modVakken.h"

#include <algorithm>

namespace afmelding::modVakken {

Bordframe BordFrame(double bordBreedteMm, double lijstBreedteMm, double binnenHoogte) {
    Bordframe v;
    v.frame4.boven = 850;
    v.frame4.links = 125;
    v.frame4.breedte = kTwipsPerMm * (bordBreedteMm + kScrollBalk + lijstBreedteMm + kScrollBalk);
    // A window lower than 950 twips gets a frame of height 0, not a negative one.
    v.frame4.hoogte = std::max(0.0, binnenHoogte - v.frame4.boven - 100);
    v.bordLinksMm = bordBreedteMm;
    v.lijstLinksMm = bordBreedteMm + kScrollBalk;
    v.koppen = {v.frame4.links, v.frame4.boven - 250, kTwipsPerMm * bordBreedteMm, 250};
    const double lijst = kTwipsPerMm * lijstBreedteMm;
    // Counted back from the frame's right edge, this gives the same left side as lijstLinksMm.
    v.label1 = {v.frame4.rechts() - kTwipsPerMm * kScrollBalk - lijst, v.frame4.boven - 230, lijst, 230};
    return v;
}

Vak PrintKnop(const Bordframe& v, double knopBreedte, double knopHoogte) {
    return {v.bordLinksMm * 56 + v.frame4.links - knopBreedte - 100, v.frame4.onder() - knopHoogte - 100, knopBreedte,
            knopHoogte};
}

Vak PrintNaarSchermVak(const Vak& knop, double vakBreedte, double vakHoogte) {
    return {knop.links - vakBreedte - 20, knop.boven, vakBreedte, vakHoogte};
}

Vak RechtsOnder(double binnenBreedte, double binnenHoogte, double knopBreedte, double knopHoogte) {
    return {binnenBreedte - knopBreedte - 120, binnenHoogte - knopHoogte - 120, knopBreedte, knopHoogte};
}

}  // namespace afmelding::modVakken
