/*
 * Lays wrapped lines out while y tracks the next line's top, which the caller gets back to
 * continue from.
 */
#include "Tekststroom.h"

namespace tlm {

double TekenRegels(Tekenvlak& v, const QStringList& regels, const Tekstkolom& k, double y) {
    for (const QString& r : regels) {
        for (const QString& deel : BreekRegel(v, r, k.breedte)) {
            // Tested per piece, so one long line can span pages.
            if (y + v.tekstHoogte() > k.onder) {
                v.nieuwePagina();
                y = k.boven;
            }
            if (!k.leegOverslaan || !deel.isEmpty()) v.tekst(k.links, y, deel);
            y += v.tekstHoogte();
        }
    }
    return y;
}

}  // namespace tlm
