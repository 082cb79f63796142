#include "modGeometrie.h"

#include "Getallen.h"
#include "Staat.h"

#include <algorithm>

namespace seatora::modGeometrie {

double StartHoogte(const Staat& st) { return 100 * st.RegelHoogte + st.BordLinks + 3; }

double StartBreedte(const Staat& st) { return st.KolomMarge + st.KolomPosities[8] + 0.5; }

double FrameBreedteTwips(const Staat& st) {
    const double groepBand = 4;
    return kTwipsPerMm * (StartBreedte(st) + kScrollBalk + groepBand + st.NaamKolomBreedte + kScrollBalk);
}

double HoogteNaResize(const Staat& st, int rijen) { return rijen * st.RegelHoogte + 3; }

double HoogteNaTekenen(const Staat& st, int rijen, double zichtHoogte) {
    return std::max(rijen * st.RegelHoogte + 10, zichtHoogte);
}

int ScrollMaximum(double bordHoogte, double zichtHoogte) {
    if (bordHoogte <= zichtHoogte) return 0;
    return static_cast<int>(tlm::RondHalfEven(bordHoogte - zichtHoogte));
}

int RasterLijnLengte(const Staat& st, int rijen) { return static_cast<int>(tlm::RondHalfEven(rijen * st.RegelHoogte)); }

double VensterHoogte(double hoogte) { return std::max(hoogte, kMinVensterHoogte); }

Vensterindeling Indeling(const Staat& st, double binnenHoogte) {
    Vensterindeling v;
    const double groepBand = 4;
    v.frame4.boven = 850;
    v.frame4.links = 125;
    v.frame4.breedte = FrameBreedteTwips(st);
    v.frame4.hoogte = std::max(0.0, binnenHoogte - v.frame4.boven - 100);
    v.bordLinksMm = StartBreedte(st);
    v.lijstLinksMm = v.bordLinksMm + kScrollBalk;
    v.koppen = {v.frame4.links, v.frame4.boven - 250, kTwipsPerMm * StartBreedte(st), 250};
    const double lijstBreedte = kTwipsPerMm * (groepBand + st.NaamKolomBreedte);
    v.label1 = {v.frame4.rechts() - kTwipsPerMm * kScrollBalk - lijstBreedte, v.frame4.boven - 230, lijstBreedte, 230};
    const auto& K = st.KolomPosities;
    v.label10 = {(st.KolomMarge + K[3]) * kTwipsPerMm + v.frame4.links, v.frame4.boven - 450, (K[6] - K[3]) * kTwipsPerMm, 230};
    v.rechtsLinks = v.frame4.rechts() + 100;
    v.rechtsBreedte = 4400;
    return v;
}

Vak PrintKnop(const Vensterindeling& v, double knopBreedte, double knopHoogte) {
    // The board's scroll bar in millimetres times 56 (not 56.7): the button stands a little
    // inside the board's right edge.
    return {v.bordLinksMm * 56 + v.frame4.links - knopBreedte - 100, v.frame4.onder() - knopHoogte - 100, knopBreedte,
            knopHoogte};
}

Vak PrintNaarSchermVak(const Vak& knop, double vakBreedte, double vakHoogte) {
    return {knop.links - vakBreedte - 20, knop.boven, vakBreedte, vakHoogte};
}

}  // namespace seatora::modGeometrie
