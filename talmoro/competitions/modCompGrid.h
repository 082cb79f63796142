#pragma once
// The grid of the competition correction window: the cell texts of the round overview as
// the window's options format them, the column widths and edges in millimetres, and the
// drawing of bands, lines and cells on a surface; plus the menu rules of the 'Bijz' cells
// and the file MinZit.txt.
//
//     modCompGrid::Opties o;                      // 2 decimals, keys hidden, 10 pt
//     const auto g = modCompGrid::BouwGrid(st, o);
//     modCompGrid::TekenGrid(vlak, g, o, -1);      // no row marker

#include "Tabellen.h"
#include "Tekenvlak.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modCompGrid {

using talmoro::Staat;

inline constexpr double kCelMarge = 1, kKopHoogte = 5;

struct Opties {
    QString afronden = QStringLiteral("2");  // decimals of the session scores, as typed
    bool gemAfronden = true;                 // average with 2 decimals (else 5)
    bool verbergKol34 = true;                // hide the two key columns
    int tekstHoogte = 10;                    // 8 to 12 points
    bool butlerKop = false;                  // "Gemid-IMP" over the average
};

// Row height by text size: 4.5 mm for 8 and 9, 4.7 for 10, 4.9 for 11, 5.2 for 12.
double RegelHoogte(int tekstHoogte);

struct Grid {
    talmoro::TekstTabel cel;         // [row 1..n][column 1..c]
    QStringList kop;                 // header text per column (index 0 unused)
    std::vector<double> breedte;     // per column (index 0 unused), 0 when hidden
    std::vector<double> links;       // left edge of columns 1..c+1 (index 0 unused)
    double tabelBreedte = 0;
    double regelHoogte = 4.7;
    int rijen = 0, kolommen = 0;
    double hoogte() const { return regelHoogte * rijen + kKopHoogte + 0.3; }
    double breedteVlak() const { return tabelBreedte + 0.4; }
};

Grid BouwGrid(const Staat& st, const Opties& o);

// Draws the grid (bands, column lines, line separators, cells); `marker` is the 0-based
// row that gets the red marker, -1 for none.
void TekenGrid(tlm::Tekenvlak& v, const Grid& g, const Opties& o, int marker);

// The row (0-based) under y, and the column under x (0 when right of the last edge or on
// a hidden column).
int RijBij(const Grid& g, double y);
int KolomBij(const Grid& g, double x);

// True for the pair's 'Bijz' column (6) and every session's (10, 13, ...).
bool IsBijzKolom(int kolom);

// The menu items shown for a cell: pair column or session column; Butler competitions
// keep only TNM or BUM.
struct MenuKeuze {
    bool tnm = false, zitCorr = false, zitScore = false, bum = false, compCorr = false, compScore = false;
};
MenuKeuze MenuVoor(int kolom, bool butlerComp);

// MinZit.txt of the active round: the list position (minimum minus one). Nothing when
// the file is missing or unreadable.
[[nodiscard]] std::optional<int> LeesMinZit(const Staat& st);
[[nodiscard]] bool SchrijfMinZit(Staat& st, int positie);

// A "TNM" toggled on a session cell (marks column), and "BUM" on the pair column.
void WisselTNM(Staat& st, int rij, int kolom);
void WisselBUM(Staat& st, int rij);

}  // namespace modCompGrid
