#pragma once
// The board of the split window drawn on the millimetre surface: a grey heading band with
// line, board, session and dealer, two heading rows and one 5.5 mm row per pair number,
// rows of groups 2 to 4 shaded in the group's colour.

#include "modSpelSplitsen.h"

#include <array>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace spelsplitsentekening {

inline constexpr std::array<double, 11> kKolomBreedte{74, 16, 16, 12, 14, 14, 11, 11, 14, 13, 13};
inline constexpr double kRijHoogte = 5.5;
inline constexpr double kBandHoogte = 17.0;  // heading band
inline constexpr double kKopHoogte = 9.0;    // two heading rows

struct Maten {
    std::array<double, 12> links{};  // left edge of column 1..11 at index 0..10, right edge at 11
    double gridBoven = kBandHoogte;  // top of the heading rows
    double rijenBoven = kBandHoogte + kKopHoogte;
    double breedte = 0;
    double hoogte = 0;
    // Top of the row of pair p.
    double rijBoven(int p) const { return rijenBoven + (p - 1) * kRijHoogte; }
};

struct Gegevens {
    int lijn = 0;
    int spel = 0;
    int aantalParen = 0;
    QString regel;  // the board's current split record
    std::vector<modSpelSplitsen::Tafel> tafels;
};

Maten Meet(int aantalParen);
// Draws the board; the group column stays empty for the boxes of the window.
Maten Teken(tlm::Tekenvlak& v, talmoro::Staat& st, const Gegevens& g);

}  // namespace spelsplitsentekening
