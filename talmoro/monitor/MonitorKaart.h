#pragma once
// The board score card: every pair's contract, result, scores, board result and lead on one
// board of one line, under a title block, computed afresh from the contracts file; on paper
// optionally with the deal of the board drawn under the table. Also the deal picture of a
// board (four hands around the compass, dealer, vulnerability bars).
//
//     if (!modMonitorKaart::BerekenKaart(st, lijn, spel)) return;      // contracts unreadable
//     modMonitorKaart::KaartInvoer k{lijn, spel};
//     modMonitorKaart::TekenKaart(st, vlak, k);                       // screen: 3, 12

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace modMonitorKaart {

using talmoro::Staat;

// Column boundaries from the card's left edge (1..11; the ninth and tenth coincide).
inline constexpr std::array<double, 12> kKolomX{0, 0, 52, 67, 82, 94, 105, 116, 124, 132, 132, 143};
inline constexpr double kKaartBreedte = 143;
inline constexpr double kKopHoogte = 8;
inline constexpr double kRegelHoogte = 4;

// Reads and scores the board (or the combination-table line). False when the contracts
// file could not be read (the reader has warned).
bool BerekenKaart(Staat& st, int lijn, int spel);

struct KaartInvoer {
    int lijn = 0;
    int spel = 0;
    bool printer = false;          // A4 page: centred, 20 mm lower, deal diagram, end of page
    bool metSpelverdeling = true;  // "Print inclusief spelverdeling"
    bool namenZwart = false;       // "Namen zwart": no highlight
};

// The rows to highlight (bold red) for the opener recorded in the state.
std::vector<int> KaartMarkeringen(const Staat& st, int lijn);
// The split record of the board ("A05_AG2_..."), empty when the board is not split.
QString KaartSplitsRegel(const Staat& st, int lijn, int spel);

struct KaartMaten {
    double links = 3, boven = 12, eersteRegelY = 20;
    int regels = 0;
    bool gesplitst = false;
};
// Draws the card; returns where it lies.
KaartMaten TekenKaart(Staat& st, tlm::Tekenvlak& v, const KaartInvoer& k);

// The deal diagram under a printed card: 80 x 70 mm from (xd, yd).
void TekenSpelverdeling(Staat& st, tlm::Tekenvlak& v, int lijn, int spel, double xd, double yd);

// The deal picture on a 70 x 62 mm surface.
inline constexpr double kSpelbeeldBreedte = 70;
inline constexpr double kSpelbeeldHoogte = 62;
void TekenSpelbeeld(Staat& st, tlm::Tekenvlak& v, int lijn, int spel);

}  // namespace modMonitorKaart
