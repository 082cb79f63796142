#pragma once
// A heading's text centred on its table when it clears the texts beside it, else fitted in
// the room between them: the ranking lists' heading lines.

#include "Naampassing.h"
#include "Tekenvlak.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace ranking {

// `s` in the surface's current font, its top at `y`: centred on the table from `l`, `b` wide
// when it stays within [links, rechts], else fitted and centred in the room between them (at
// least `minimum` wide). Centred, it is drawn at the table's centre aligned in the middle
// (`zo` Midden) or from its own left edge (`zo` Links): the same place.
inline void MiddenOfPassend(tlm::Tekenvlak& v, double l, double b, double links, double rechts, double y,
                            const QString& s, tlm::Uitlijning zo,
                            double minimum = std::numeric_limits<double>::lowest()) {
    const double w = v.tekstBreedte(s);
    if (l + (b - w) / 2 >= links && l + (b + w) / 2 <= rechts) {
        if (zo == tlm::Uitlijning::Midden) v.tekst(l + b / 2, y, s, tlm::Uitlijning::Midden);
        else v.tekst(l + (b - w) / 2, y, s);
    } else {
        tlm::TekenPassend(v, links, std::max(rechts - links, minimum), y, s, {}, tlm::Uitlijning::Midden);
    }
}

}  // namespace ranking
