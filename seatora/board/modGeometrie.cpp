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

}  // namespace seatora::modGeometrie
