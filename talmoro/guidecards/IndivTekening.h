#pragma once
// The guide card of one player of an individual session: per round the table and seat,
// the two opponents, the boards, the table with the same boards and the partner.
//
//     const QStringList rondes = modIndivGids::VulSpelerRondes(st, speler);
//     modIndivGids::TekenIndivBriefje(vlak, st, opties, maten, lijn, speler, 15, y);

#include "modGidsbriefjes.h"

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace modIndivGids {

// What the card shows (the individual window's three boxes).
struct IndivOpties {
    bool zitnaam = true;      // "Zittingnaam en datum vermelden"
    bool spelerNamen = true;  // "Namen van speler en partner vermelden"
    bool tegNamen = true;     // "Namen van de tegenspelers vermelden"
};

// One record per round of the individual schema (st.IndivSchemaTabel): "01", the player,
// "R" and the round, "T" and the table, "_", the players North, South, East and West and the
// board-group letter. A round in which the player sits nowhere gets its own record too:
// "T00_00000000A" (sits out) when the schema has sit-out players, else "T00_00000000 "
// (an empty row).
QStringList VulSpelerRondes(const talmoro::Staat& st, int speler);

struct SpelerRonde {
    bool speelt = false;
    bool rust = false;
    int ronde = 0;
    int tafel = 0;
    QString richting;         // "-N", "-Z", "-O", "-W"
    int partner = 0, tegen1 = 0, tegen2 = 0;
    QString spellen;          // "01-04"
    int leentafel = 0;        // the lowest other table of the round with the same boards
};
// The row of a record for a line with `spellenPerRonde` boards per round.
SpelerRonde LeesSpelerRonde(const talmoro::Staat& st, const QString& record, int speler, int spellenPerRonde);

// Draws the card of player `speler` of line `lijn` at (x, y); in score-form mode it fills
// st.GBLeentafels for every round the player plays.
void TekenIndivBriefje(tlm::Tekenvlak& v, talmoro::Staat& st, const IndivOpties& o, const modGidsbriefjes::KaartMaten& m,
                       int lijn, int speler, double x, double y);
// Draws the cards at their places, a new page for every next sheet.
void TekenIndivKaarten(tlm::Tekenvlak& v, talmoro::Staat& st, const IndivOpties& o, const modGidsbriefjes::KaartMaten& m,
                       const std::vector<modGidsbriefjes::KaartPlaats>& plaatsen);

}  // namespace modIndivGids
