#pragma once
// For tests: the pairs of the table of pair names (ToetsPaarnamen.h) as members of the
// register and pairs of a line: player keys 100001, 100002, ... with their name fields, pair
// n of the line being entry n of the table ("100001 - 100002").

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

}  // namespace talmoro::toets
