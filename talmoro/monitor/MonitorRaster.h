#pragma once
// The monitor's grid: per line a block of rounds by tables, each cell with its pairs, its
// board set and one box per board coloured by the state of its contract, the names of the
// pairs, the line heading with the known deals, and a legend. The same drawing goes to the
// window's surface and, one line a page, to the printer. The geometry it leaves behind
// resolves a click into a line, round, table and box, and places the blink marks.
//
//     modMonitorRaster::SchemaCache cache;                  // emptied at every refresh
//     tlm::Opnamevlak v;
//     auto g = modMonitorRaster::Teken(st, data, kleuren, cache, v, "0102", {});
//     auto k = modMonitorRaster::LosKlikOp(g, x, y);        // k.lijn, k.ronde, k.tafel, k.spel ...

#include "modMonitor.h"

#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace tlm {
class Tekenvlak;
class Opnamevlak;
}

namespace modMonitorRaster {

using modMonitor::MonitorData;
using modMonitor::MonitorKleuren;
using talmoro::Staat;

// What is read once per refresh: the schema rounds and the known deals of each line, and
// the short names of the pairs.
struct SchemaCache {
    QHash<int, QStringList> rondes;
    QHash<int, modMonitor::SpelverdelingMarken> spelverdelingen;
    QHash<quint64, std::pair<QString, QString>> namen;   // full and short name
    void wis() {
        rondes.clear();
        spelverdelingen.clear();
        namen.clear();
    }
};

struct RasterOpties {
    bool namen = true;     // "Toon paarnamen"
    bool spellen = true;   // "Toon spellen"
    bool printer = false;  // A4 page, one line
};

// One drawn block (row `LijnIndex` of the old LijnVakken), in mm on the surface.
struct LijnVak {
    double links = 0, boven = 0, rechts = 0, onder = 0;   // boven: top of the table-heading row
    int combi = 0;
    double blokHoogte = 0;
    int lijn = 0;
    int spellenPerRonde = 0, tafels = 0, rondes = 0;
    double spelBreedte = 5, tafelBreedte = 17;
};

struct RasterGeometrie {
    double RandMarge = 5, RondeKolomBreedte = 6, RasterLinks = 11, LijnKopHoogte = 12, TafelKopHoogte = 5;
    double LijnTussenruimte = 10, RasterBoven = 17, NaamBandHoogte = 5.5, PaarBandHoogte = 5;
    double SpelBandHoogte = 5, RondeHoogte = 15.5, SpelBandOffset = 10.5, PaarVakBreedte = 6.5;
    double SerieVakBreedte = 4, MinSpelBreedte = 5, MinTafelBreedte = 17, KnipperRand = 1;
    std::vector<LijnVak> LijnVakken{LijnVak{}};   // 1..n
    // TafelInfo of block k, round r, table t: "NN-OO S|BB#SS" (empty on a combination line).
    QString tafelInfo(int k, int r, int t) const;
    int MaxSpelKolommen = 0;
    double breedte = 0, hoogte = 0;   // the surface (screen) or the page (printer)
    double schaal = 1;                // < 1 when a printed line is larger than the page
    QString TeTekenenLijnen;

    std::vector<std::vector<QStringList>> m_tafelInfo;   // [k][r] -> tables 1..t at 0..t-1
};

// Draws the lines of `lijnen` (two-digit numbers joined, "0103"). On the printer the page
// format is set (portrait up to 9 tables, else landscape); a line larger than the page is
// recorded at full size and `schaal` says how much SchaalOpname must shrink it.
RasterGeometrie Teken(Staat& st, const MonitorData& d, const MonitorKleuren& kleuren, SchemaCache& cache,
                      tlm::Tekenvlak& v, const QString& lijnen, const RasterOpties& opties);

// Plays `bron` back on `doel` shrunk by `schaal` around the page's top-left corner.
void SchaalOpname(const tlm::Opnamevlak& bron, double schaal, tlm::Tekenvlak& doel);

// --- Clicks ---
enum class KlikVak { Geen, Spel, NZ, OW, Serie };
struct Klik {
    int lijn = 0, ronde = 0, tafel = 0, spel = 0, nz = 0, ow = 0;
    QString serie;
    int combi = 0;
    int index = 0;   // the block
    KlikVak vak = KlikVak::Geen;
    double ringX = 0, ringY = 0;
    QString tafelInfo;
};
Klik LosKlikOp(const RasterGeometrie& g, double x, double y);

// The marks that blink over every box of block k holding `paar`, or showing board set
// `letter`: each its box widened by KnipperRand on every side.
std::vector<QRectF> KnipperPaar(const RasterGeometrie& g, int k, int paar);
std::vector<QRectF> KnipperSerie(const RasterGeometrie& g, int k, const QString& letter);

}  // namespace modMonitorRaster
