#pragma once
// The players of a pair as the prints of the session show them: each with the name fields
// of the member register where the pairs table holds the members' keys (infix and surname
// as the register keeps them apart), else parted from the name as it stands; the short name
// of a pair from those fields; and a player's or a pair's name drawn so that it fits its
// place on a slip, a card or a list.
//
//     const auto [a, b] = Paarnamen::Spelers(st, lijn, paar);
//     Paarnamen::KortePaarNaam(st, lijn, paar);                 // "van Barneveld-Oudshoorn-Hoogendijk - Brink"
//     Paarnamen::KortePaarNaam(st, lijn, paar, v, 27.0);        // cut to 27 mm with "…", both players show
//     Paarnamen::TekenSpeler(v, x, 26.0, y, a);                 // the whole name, or cut with "…"

#include "Namen.h"
#include "Naampassing.h"

#include <QString>

#include <optional>
#include <utility>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace Paarnamen {

// The member register's name fields of the player whose key is `sleutel`; nothing when the
// register does not hold them, or holds them empty.
std::optional<tlm::Naamdelen> RegisterNaamdelen(const talmoro::Staat& st, int sleutel);

// The two players of the pair at PaarTabel[lijn, paar]; a sit-out, an empty place and a
// missing name come as a surname of their own text ("-- Stilzit --", "(naam ontbreekt)")
// with the second player empty.
std::pair<tlm::Naamdelen, tlm::Naamdelen> Spelers(const talmoro::Staat& st, int lijn, int paar);

// The pair's name as the prints show it: the players' whole names joined by " - " (a player
// that is not there left out); a sit-out as "-- Stilzit --".
QString PaarNaam(const talmoro::Staat& st, int lijn, int paar);

// Infix and surname of each player, joined by " - "; a sit-out or an empty place as its text.
QString KortePaarNaam(const talmoro::Staat& st, int lijn, int paar);
// The same, cut to `breedte` mm in the surface's current font: each half to half the room,
// a cut half ending in "…".
QString KortePaarNaam(const talmoro::Staat& st, int lijn, int paar, const tlm::Tekenvlak& v, double breedte);

// The surnames of a pair whose name comes as text, cut to `breedte` mm in the surface's
// current font (each half to half the room, a cut half ending in "…"): "Oosterhout-van
// Schaijk - de la Fuente".
QString KortePaarNaam(const QString& paarNaam, const tlm::Tekenvlak& v, double breedte);

// How much of a pair's name a place shows.
enum class Vorm {
    Vol,        // the players' whole names
    Kort,       // infix and surname of each player; "vd" and "v" for the infixes where that does not fit
    Afgekort,   // infix and surname with "vd" and "v" for the infixes
};

// The pair's name in the form `vorm` drawn in the column from `links`, `breedte` wide, with
// its top at `y`, in the surface's font or narrower or smaller down to the floor; when even
// so it does not fit, each player cut with "…" to half the room (a player that needs less
// leaving the rest to the other). A first name is never left out without the mark; both
// players always show.
void TekenPaarNaam(tlm::Tekenvlak& v, double links, double breedte, double y, const talmoro::Staat& st, int lijn,
                   int paar, Vorm vorm = Vorm::Vol);
// The same for two players given by their fields.
void TekenPaarNaam(tlm::Tekenvlak& v, double links, double breedte, double y, const tlm::Naamdelen& eerste,
                   const tlm::Naamdelen& tweede, Vorm vorm = Vorm::Vol);

// One player's name on its line in the column from `links`, `breedte` wide: the whole name,
// in the narrow face or a smaller size down to the floor where it must, else cut with "…".
// `achter` ("+") follows the name in the same text and is never cut.
// Returns the right edge of what was drawn.
double TekenSpeler(tlm::Tekenvlak& v, double links, double breedte, double y, const tlm::Naamdelen& speler,
                   const tlm::Passing& p = {}, const QString& achter = {});

}  // namespace Paarnamen
