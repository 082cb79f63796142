#pragma once
// For tests: the shortener table. The longest names of a real club (a pair of 97 characters,
// three first names, an infix with an apostrophe, "de la", "van 't" and a double surname)
// beside short ones, and the places the suite draws names in: each slip, form, card, sheet,
// list and grid cell, at the width and in the font it gives a name. Every drawing of a name
// is tried through it: the surname whole before any first name is cut, the mark of a cut
// wherever text was dropped, no name shortened or drawn smaller beside free room.

#include "Namen.h"
#include "Tekenvlak.h"

#include <QString>

#include <vector>

namespace tlm::toets {

inline const std::vector<Naamdelen>& InkortSpelers() {
    static const std::vector<Naamdelen> spelers = {
        {"Johanna Wilhelmina Frederika", "van", "Barneveld-Oudshoorn"},
        {"Cornelis Johannes", "van", "Oldenbarnevelt-Smits"},
        {QString::fromUtf16(u"Françoise"), "d'", QString::fromUtf16(u"Ancona-Lefébure")},
        {"Ingrid", "de la", "Rie"},
        {"Jan-Willem", "van 't", "Hoff-Smit"},
        {"Jan", "", "Smit"},
        {"Piet", "ter", "Horst"},
    };
    return spelers;
}

// The pairs of the table by the numbers of their players in InkortSpelers(); the first is
// the pair of 97 characters.
inline const std::vector<std::pair<int, int>>& InkortParen() {
    static const std::vector<std::pair<int, int>> paren = {{0, 1}, {2, 3}, {4, 0}, {3, 4}, {5, 6}, {2, 5}};
    return paren;
}

inline QString InkortPaarnaam(size_t k) {
    const auto& s = InkortSpelers();
    const auto [a, b] = InkortParen()[k % InkortParen().size()];
    return PaarNaam(VolleNaam(s[a]), VolleNaam(s[b]));
}

// A session's name of 70 characters.
inline QString InkortZittingnaam() {
    return QStringLiteral("Woensdagavond Najaarscompetitie 2026 ronde 3 zitting 2 lijnen A,B en C");
}

// Where a name is drawn: what the place is, its column's width and the font of its row.
struct Naamplaats {
    const char* wat;
    double breedte;
    Lettertype lettertype;
    bool paar = true;    // a pair's name; else one player's
    bool kort = false;   // the short lists' form: infix and surname
    int regels = 1;
};

inline const std::vector<Naamplaats>& Naamplaatsen() {
    static const std::vector<Naamplaats> plaatsen = {
        {"scorebriefje", 62.0, {"Arial", 10, true}},
        {"persoonlijk scoreformulier", 88.0, {"Arial", 11, true}},
        {"gidsbriefje", 118.0, {"Arial", 12, true}},
        {"frequentiestaat", 95.0, {"Arial", 10}},
        {"alfabetische lijst", 48.0, {"Arial", 9}, false},
        {"monitor", 30.0, {"Arial", 8}, true, true},
        {"rastercel", 40.0, {"Arial", 8}},
        {"QuadriloNBB4-briefje", 55.0, {"Arial", 10, true}},
        {"QuadriloNBB4-gidsbrief", 75.0, {"Arial", 11}},
        {"smalle cel", 22.0, {"Arial", 8}},
        {"twee regels", 45.0, {"Arial", 9}, true, false, 2},
    };
    return plaatsen;
}

}  // namespace tlm::toets
