#pragma once
// The session participant list: per line the pairs with their seat ("Ta-Ri") and name, two
// pairs (one team) between two rules, a line with two matches per session in two column
// groups. A4 portrait pages drawn in millimetres; page breaks fall only between line blocks.
#include "Staat.h"

namespace tlm {
class Tekenvlak;
}

namespace quadrilo::modZitlijst {

inline constexpr int kMaxBladen = 32;

// One pair of the list: label ("A01"), seat ("T05-NZ"), name.
struct Deelnemer {
    QString label;
    QString plaats;
    QString naam;
};

struct Zitlijst {
    int lijnen = 0;   // line bound
    int paren = 0;    // pair bound
    std::vector<std::vector<Deelnemer>> wed1;   // [lijn][paar]
    std::vector<std::vector<Deelnemer>> wed2;
    QString LijnenReeks;
    int EersteWedNr = 0;
};

// The participant tables from the pair lists and the session table.
Zitlijst MaakZitlijst(const Staat& st);

// Team rows of a line: the pairs present, halved (half to even).
int TeamsPerLijn(const Zitlijst& z, int lijn);
// The number of pages (not held to kMaxBladen).
int TelBladen(const Zitlijst& z);
// Draws pages van..tot (from 1), each after a nieuwePagina() but the first.
void TekenZitlijst(tlm::Tekenvlak& v, const Staat& st, const Zitlijst& z, int van, int tot);

}  // namespace quadrilo::modZitlijst
