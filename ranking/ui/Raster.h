#pragma once
// The drawing of the ranking table. Building the grid formats every cell once, in the row
// order of the moment; showing it draws only the part in view, at the scroll position.

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QPainter;
class QPaintDevice;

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

// The widths 8, 14, 40, 7, 18, 11 mm and 12 mm for every session column; a display column
// named in `breedtes` takes the width (mm) given there.
RasterMaten MaakMaten(int c, bool klein, double pxPerMm = 96.0 / 25.4, const std::map<int, double>& breedtes = {});

// The narrowest a column is dragged to, in mm.
constexpr double KolomMinBreedte = 4.0;
// The room a name has in its column: the column less a millimetre on each side.
inline double NaamRuimte(double kolomBreedte) { return kolomBreedte - 2.0; }
// The width (mm) the name column needs to show every name of the table whole: the widest
// name and a millimetre on each side, at least the standard 40 mm.
double NaamKolomNodig(const RankStaat& st);

// The texts of the grid: per display position and display column, as drawn.
struct Raster {
    int rijen = 0;      // R: positions ruled
    int kolommen = 0;   // C + 1 display columns
    int spelers = 0;    // positions holding a player
    std::vector<QString> teksten;  // spelers x kolommen
    std::vector<bool> rood;        // Aant below the number of last scores
    const QString& tekst(int positie, int d) const {
        return teksten[static_cast<size_t>(positie - 1) * static_cast<size_t>(kolommen) + static_cast<size_t>(d - 1)];
    }
};

// The names stand in `naamRuimte` mm (38: the standard column of 40 mm).
Raster BouwRaster(const RankStaat& st, const std::vector<int>& volgorde, int aantRanks, double naamRuimte = 38.0);

// A player's or a pair's name in a cell `ruimte` wide (in the unit of `maat`): whole, else in
// the one order of names (first names to initials, the infix short, the surname last and cut
// with "…"); a text that is no name is cut at its end with the mark.
QString NaamInCel(const QString& naam, double ruimte, const std::function<double(const QString&)>& maat);

// Draws the part of the grid in view: `dxPx`, `dyPx` the scroll position, `breedtePx` and
// `hoogtePx` the view; with `paneel` the frozen pane of display columns 1 to 6 (pale yellow)
// is drawn at the left over the scrolled columns. The heading strip is the caller's.
void TekenRaster(QPainter& p, const Raster& r, const RasterMaten& m, int dxPx, int dyPx, int breedtePx,
                 int hoogtePx, bool paneel);

// A heading caption and its size (Arial bold, as the heading buttons are drawn) that fit the
// column less 1 mm: the title whole in `punten`, or a point smaller down to KopMinPunten;
// only a title that does not fit at that size either is cut, "..." appended and shortened.
// Measured on `apparaat` (the screen when none) at `pxPerMm`.
constexpr int KopMinPunten = 7;
struct KopTekst {
    QString tekst;
    int punten = 9;
};
KopTekst KortTitelIn(const QString& titel, double breedteMm, int punten, const QPaintDevice* apparaat = nullptr,
                     double pxPerMm = 96.0 / 25.4);

}  // namespace ranking
