#pragma once
// For tests: the pair names a club's register gives, each player with the fields the register
// keeps apart, through which every drawing of names is tried: short names; 40, 55 and 71
// characters; infixes; hyphens in first and last names; two first names; initials.

#include "Namen.h"

#include <QString>

#include <vector>

namespace tlm::toets {

struct ToetsPaar {
    Naamdelen eerste;
    Naamdelen tweede;
    QString naam() const { return PaarNaam(VolleNaam(eerste), VolleNaam(tweede)); }
};

inline const std::vector<ToetsPaar>& ToetsPaarnamen() {
    static const std::vector<ToetsPaar> paren = {
        {{"Jan", "", "Smit"}, {"Els", "", "Bos"}},                                   // 18 characters
        {{"A.B.C.", "de", "Wit"}, {"J.P.", "", "Brink"}},                           // initials
        {{"Anna Maria", "van der", "Linden"}, {"Els", "", "Bos"}},                  // two first names
        {{"Jan-Willem", "van", "Dam"}, {"Anneke", "", "Brouwer-Smit"}},             // 40
        {{QString::fromUtf16(u"Maria-José"), "", "Oosterhout-van Schaijk"},
         {"Carmen", "de la", "Fuente"}},                                            // 55
        {{"Johanna Wilhelmina", "van", "Barneveld-Oudshoorn-Hoogendijk"},
         {"Jan P.", "de", "Brink"}},                                                // 71
        {{"Olga", "", "Hendriks"}, {"", "", "Mulder"}},                            // no first name
    };
    return paren;
}

}  // namespace tlm::toets
