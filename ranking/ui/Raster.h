#pragma once
// The drawing of the ranking table: the grid with its players, drawn once into a kept
// picture (the whole table and the frozen left pane), which the viewer then only shows
// at the scroll position.

#include <QPicture>
#include <QStringList>

#include <vector>

namespace ranking {

struct RankStaat;

struct RasterMaten {
    double pxPerMm = 96.0 / 25.4;
    double kop = 6.0;       // heading strip, mm
    double rij = 4.5;       // row height, mm
    int punten = 9;         // Arial size
    std::vector<double> links;  // left edge of every display column, C + 2 entries (mm)
    double breedte() const { return links.empty() ? 0 : links.back(); }
    double vast() const { return links.size() > 6 ? links[6] : breedte(); }  // frozen pane width
    // Display column (1-based) under x mm, 0 outside the grid.
    int kolomOp(double xMm) const;
};

// The widths 8, 14, 40, 7, 18, 11 mm and 12 mm for every session column.
RasterMaten MaakMaten(int c, bool klein, double pxPerMm = 96.0 / 25.4);

struct Raster {
    QPicture tabel;   // all rows and columns (P1)
    QPicture paneel;  // display columns 1..6 (P5)
};

// Draws every row and column of the table in the given row order.
Raster TekenRaster(const RankStaat& st, const std::vector<int>& volgorde, const RasterMaten& m, int aantRanks);

// A heading caption that fits its column: "..." appended and shortened while too wide.
QString KortTitelIn(const QString& titel, double breedteMm, int punten);

}  // namespace ranking
