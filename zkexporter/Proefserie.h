#pragma once
// Random complete deals for the tests and the benchmark of the deal formats.
#include "Kaartnotatie.h"
#include "Tabel2.h"

#include <QRandomGenerator>
#include <utility>

namespace zkexporter {

// `n` random complete deals (boards 1..n) in the deal table's layout, Dutch rank letters, as
// a reader fills them.
inline tlm::TekstTabel ProefSerie(QRandomGenerator& rng, int n) {
    static const char* const rangen[13] = {"A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    static const char* const zetels[4] = {"N", "O", "Z", "W"};
    tlm::TekstTabel t(36, 22);
    for (int b = 1; b <= n; ++b) {
        int kaarten[52];
        for (int i = 0; i < 52; ++i) kaarten[i] = i;
        for (int i = 51; i > 0; --i) std::swap(kaarten[i], kaarten[rng.bounded(i + 1)]);
        int zetel[52];
        for (int i = 0; i < 52; ++i) zetel[kaarten[i]] = i / 13;
        t(b, 1) = QString::number(b);
        t(b, 2) = tlm::GeverKwetsbaarVanSpel(b);
        for (int z = 0; z < 4; ++z) {
            t(b, 3 + 5 * z) = QLatin1String(zetels[z]);
            for (int k = 0; k < 4; ++k)
                for (int r = 0; r < 13; ++r)
                    if (zetel[k * 13 + r] == z) t(b, 4 + 5 * z + k) += QLatin1String(rangen[r]);
        }
    }
    return t;
}

}  // namespace zkexporter
