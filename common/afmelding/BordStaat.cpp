#include "BordStaat.h"

#include <cmath>

namespace afmelding {

QColor LijnKleur(const BordStaat& st, int n) {
    const int aantal = static_cast<int>(st.LijnKleurTabel.size()) - 1;
    if (aantal <= 0 || n < 1) return QColor();
    return st.LijnKleuren[static_cast<size_t>(st.LijnKleurTabel[static_cast<size_t>((n - 1) % aantal + 1)])];
}

QColor GroepKleur(const BordStaat& st, int p) {
    const int aantal = static_cast<int>(st.LedenGroepKleurTabel.size()) - 1;
    if (aantal <= 0 || p < 0) return QColor();
    return st.LedenGroepKleuren[static_cast<size_t>(st.LedenGroepKleurTabel[static_cast<size_t>(p % aantal + 1)])];
}

int RegelOp(const BordStaat& st, double y) { return static_cast<int>(std::floor(y / st.RegelHoogte)) + 1; }

int KolomOp(const BordStaat& st, double x) {
    int k = 0;
    for (int c = 1; c <= 8; ++c)
        if (st.KolomPosities[static_cast<size_t>(c)] <= x) k = c;
    return k;
}

}  // namespace afmelding
