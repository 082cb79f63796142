#pragma once
// Improbable contracts: boards on which North-South at one table and East-West at another
// table of the same line declared the same strain, undoubled, from a chosen level up.

#include <QString>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace modOnwContr {

constexpr int MaxRegels = 15;

struct Vondst {
    int lijn = 0;
    int spel = 0;
    QString nz;      // level and strain ("4S " or "3SA")
    int nzPaar = 0;
    QString ow;
    int owPaar = 0;
};

// Normalised contract text: trimmed, at least three characters.
QString Normaal(const QString& contract);

// Searches ScoreTabel (read before) in lines `lijnen`, strain by strain (K, R, H, S, SA),
// board by board; at most MaxRegels finds.
std::vector<Vondst> HaalOnwContracten(const talmoro::Staat& st, const std::vector<int>& lijnen, int niveau);

struct Lijstkop {
    QString Lijn;          // the chosen letter, empty for "Alle"
    int Niveau = 3;
    QString Zitting;       // "Zitting: ..." or "Competitie: ..."
    double Breedte = 120;  // of the picture, mm
};

constexpr double RijHoogte = 4.4;
// The top of the row of find k (from 1) in the listing.
double RijBoven(int k);

// Draws the listing.
void LeesDim(tlm::Tekenvlak& v, const talmoro::Staat& st, const std::vector<Vondst>& vondsten, const Lijstkop& kop);

}  // namespace modOnwContr
