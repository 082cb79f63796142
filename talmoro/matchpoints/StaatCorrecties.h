#pragma once
// State of the session corrections: the overview table of pairs, scores and corrections
// and its copy with the uncorrected scores.

#include "Tabellen.h"

#include <QString>

namespace talmoro {

struct StaatCorrecties {
    // [row 0..n][column 0..10]: 1 row number, 2 line letter, 3 pair number ("05"), 4 and 5
    // the player keys, 8 the score, 9 boards played, 10 the correction ("+1,5"). The
    // competition overview fills the same table for a round.
    Tabel2<QString> OverzichtTabel;
    Tabel2<QString> OverzichtKopie;  // copy taken before corrections are applied
    // 1 while the frequency tables show imps: the split window then heads "IMP" over the
    // board results instead of "MP".
    int ImpWeergave = 0;
};

}  // namespace talmoro
