#pragma once
// What the two time-trace charts draw, window-free: the per-card chart of a run (one row
// per card with its phases as bars against the planned flap openings, and the per-card text
// list beside it) and the detail staircase of the entries from one card on.
#include <QString>
#include <array>
#include <vector>

namespace zorkan {
struct Staat;
}

namespace modTijdsverdeling {

// A stroke from (x1, y1) to (x2, y2) in colour 0xRRGGBB.
struct Streep {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    unsigned kleur = 0;
};
struct Cirkel {
    double x = 0, y = 0, straal = 0;
};
struct Opschrift {
    double x = 0, y = 0;
    QString tekst;
};

struct GrafiekPerKaart {
    double d = 0;                       // pixels per millisecond
    std::vector<Streep> raster;         // grid, planned openings, axes
    std::vector<Streep> balken;         // the phases of the cards
    std::vector<Cirkel> cirkels;        // flaps that opened late
    std::vector<Opschrift> koppen;      // column headings
    std::array<Opschrift, 4> lblH;      // compartment numbers above the planned openings
    std::array<Opschrift, 11> LblV;     // card scale 5, 10, .. 55
    QString tekst;                      // the per-card text list
    bool leeg = true;                   // no entries: "Er is niets te tonen"
};
// The chart on a surface `breedte` pixels wide, from the time trace of the last run.
GrafiekPerKaart TekenGrafiekPerKaart(const zorkan::Staat& st, int breedte);

struct Details {
    double a = 0;                       // pixels per millisecond
    std::vector<Streep> schaal;         // marks, grid lines and axes
    std::vector<Opschrift> lblS;        // 0, 100, .. 1500
    std::vector<Streep> trap;           // one stroke and one step down per entry
    int eerste = 0;                     // first entry of the card, 0 when it has none
};
// The staircase of up to 151 entries from the first entry of card `kaart` on, on a surface
// `breedte` pixels wide.
Details ToonTVperKrt(const zorkan::Staat& st, int kaart, int breedte);

// Whether an action text belongs to card j: it holds "(j)".
bool HoortBijKaart(const QString& aktie, int kaart);

// The card number typed into "vanaf krtnr:", rounded; 0 when it is not 1 to 52.
int KaartnummerUitTekst(const QString& tekst);

}  // namespace modTijdsverdeling
