#pragma once
// Applying internet absence notices to the board, one notice person at a time: an absent
// player leaves the board, a player who comes after all returns to his place, and a
// substitute is put beside the partner who stays. The notice overview calls these in its
// own order and marks each outcome.

#include <QString>

namespace afmelding {

struct BordStaat;

namespace modInternetAfm {

// The notice being applied, as the overview hands it over.
struct Melding {
    int regel = 0;           // the notice's row in the overview, quoted in messages
    QString soort;           // "0" both absent, "1" sender, "2" partner, "3" both come after all
    QString naam;            // the notice's name of the person applied (sender or partner)
    QString invallerNaam;    // the notice's name of the substitute
    bool parenControle = false;  // the overview's "Parencontrole "
};

// Outcome for the overview: 0 nothing to mark, 1 applied (check mark), 2 not applied (cross).
// Geweigerd: refused after a message, with no mark in the overview (as Niets), but the
// notice person was not applied.
enum Status { Niets = 0, Verwerkt = 1, NietVerwerkt = 2, Geweigerd = 3 };

// When `verwerktDoorBeller` is false each operation redraws and checks the board itself.
int EmailAfm_1(BordStaat& st, const Melding& m, const QString& id, bool verwerktDoorBeller = false);
int EmailAfm_2(BordStaat& st, const Melding& m, const QString& id, bool verwerktDoorBeller = false);
int EmailAfm_3(BordStaat& st, const Melding& m, const QString& idAanwezig, const QString& idInvaller,
               bool verwerktDoorBeller = false);

}  // namespace modInternetAfm
}  // namespace afmelding

namespace seatora {
namespace modInternetAfm = afmelding::modInternetAfm;
}
