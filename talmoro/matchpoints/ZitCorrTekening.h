#pragma once
// The grid of the corrections window drawn on the millimetre surface: a 5 mm heading and
// one row per pair of OverzichtTabel.

#include <QString>
#include <array>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace zitcorrtekening {

struct Opties {
    int decimalen = 2;
    int tekstHoogte = 10;     // points, 8..12
    bool verbergKeys = true;  // "Speler-Keys onderdrukken"
    bool imps = false;        // "Imps" over the score column
};

struct Maten {
    std::array<bool, 11> zichtbaar{};
    std::array<double, 11> links{};
    std::array<double, 11> breedte{};
    double kopHoogte = 5.0;
    double rijHoogte = 4.5;
    double breedteTotaal = 0.0;
    double hoogteTotaal = 0.0;
    int rijen = 0;
    // The column under x (0 when none) and the row under y (row 1 right under the heading).
    int kolomBij(double x) const;
    int rijBij(double y) const;
};

double RijHoogte(int tekstHoogte);
QString KolomKop(int kolom, bool imps);

// Measures the grid on `vlak` and draws it when `tekenen` is set.
Maten TekenGrid(tlm::Tekenvlak& vlak, const talmoro::Staat& st, const Opties& opties, bool tekenen = true);

}  // namespace zitcorrtekening
