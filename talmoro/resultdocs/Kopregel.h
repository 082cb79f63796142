#pragma once
// One line of a sheet's heading with up to three parts: one flush left, one in the middle,
// one flush right (the title and the club, the date, the session and the club, ...). Each
// part gets its own room: when they do not all fit at their own width, a part that needs
// less than its share keeps its width and the others share what is left, each fitted to its
// room (the narrow face, a smaller size, then cut with a mark), and what a part fitted whole
// leaves goes to a part that would be cut (tlm::VerdeelBreedte). No part runs into another.
//
//     talmoro::TekenKopregel(v, 17, 176, {
//         {st.ZittingDatum + " (uit TLM)", {"Arial", 10}, 27},
//         {st.ZittingTitel, {"Arial", 10}, 27},
//         {st.ClubNaam, {"Arial", 8}, 27.5}});
//
// A middle part that fits is centred on the band when the others leave it room there, else
// centred in the room between them. An empty part takes no room.

#include "Tekenvlak.h"

#include <QString>

#include <array>

namespace talmoro {

struct Kopdeel {
    QString tekst;
    tlm::Lettertype lettertype;
    double y = 0.0;   // the top of its line
};

// The rooms the three parts get (left edge and width, in mm); a part without text gets none.
struct Kopruimte {
    double links = 0.0;
    double breedte = 0.0;
};
std::array<Kopruimte, 3> VerdeelKopregel(const tlm::Tekenvlak& v, double links, double breedte,
                                         const std::array<Kopdeel, 3>& delen, double tussen = 3.0);

// Draws the parts (left, middle, right) in the band from `links`, `breedte` wide.
void TekenKopregel(tlm::Tekenvlak& v, double links, double breedte, const std::array<Kopdeel, 3>& delen,
                   double tussen = 3.0);

}  // namespace talmoro
