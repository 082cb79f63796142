#pragma once
// For tests: the pairs of the table of pair names (ToetsPaarnamen.h) as members of the
// register and pairs of a line: player keys 100001, 100002, ... with their name fields, pair
// n of the line being entry n of the table ("100001 - 100002").

#include "Opmaakkeuring.h"
#include "Staat.h"
#include "ToetsPaarnamen.h"

#include <algorithm>

namespace talmoro::toets {

// Sets the members and line `lijn`'s pairs; keeps what the pairs table holds besides.
inline int ZetToetsParen(Staat& st, int lijn = 1) {
    const auto& paren = tlm::toets::ToetsPaarnamen();
    const int n = static_cast<int>(paren.size());
    st.PaarTabel.behoudMaak(std::max(st.PaarTabel.bovenRij(), lijn), std::max(st.PaarTabel.bovenKolom(), n));
    int sleutel = 100001 + 100 * (lijn - 1);
    for (int i = 0; i < n; ++i) {
        QString cel;
        for (const tlm::Naamdelen* d : {&paren[static_cast<size_t>(i)].eerste, &paren[static_cast<size_t>(i)].tweede}) {
            st.SpelerNamen.zet(sleutel, tlm::VolleNaam(*d));
            st.SpelerNaamdelen.insert(sleutel, *d);
            cel += (cel.isEmpty() ? QString() : QStringLiteral(" - ")) + QString::number(sleutel);
            ++sleutel;
        }
        st.PaarTabel(lijn, i + 1) = cel;
    }
    return n;
}

// Line 1's pairs 1 to `n` as members of the register with the club's longest names
// (tlm::toets::LangeSpelers(), in turn): pair p is "k - k+1" with k = 100000 + 2p, so pair 1
// is the pair of 101 characters.
inline void ZetLangeParen(Staat& st, int n) {
    const auto& lang = tlm::toets::LangeSpelers();
    st.PaarTabel.maak(1, n);
    for (int p = 1; p <= n; ++p) {
        const int k = 100000 + 2 * p;
        st.PaarTabel(1, p) = QString::number(k) + QStringLiteral(" - ") + QString::number(k + 1);
        for (const int sleutel : {k, k + 1}) {
            const auto& d = lang[static_cast<size_t>(sleutel - 100002) % lang.size()];
            st.SpelerNamen.zet(sleutel, tlm::VolleNaam(d));
            st.SpelerNaamdelen.insert(sleutel, d);
        }
    }
}

}  // namespace talmoro::toets
