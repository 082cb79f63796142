#pragma once
// The pair guide card: per round the table and direction, the opponents, the boards, the
// borrowed table and the play location, with the head, the remark foot and the logos.
//
//     const auto maten = modGidsbriefjes::BepaalKaartMaten(opties);
//     TekenBriefje(vlak, st, opties, maten, lijn, paar, maten.margeLinks, y, logos);
// In score-form mode (st.ScoreformulierModus) the card also fills st.GBLeentafels and
// st.GBRondeBijzonderheden and paints no logos.

#include "modGidsbriefjes.h"

#include <QImage>
#include <QString>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

// One logo as the cards paint it: its picture and its place (mm) relative to a card that
// stands at the top margin, and its size at its scale.
struct GidsLogo {
    QImage beeld;
    double x = 0, y = 0;           // LogoX / 56.7, LogoY / 56.7
    double breedte = 0, hoogte = 0;
};
// The logos of the chosen library records whose picture can be loaded (a record that cannot
// be taken apart, or whose picture is missing, is passed over).
std::vector<GidsLogo> LaadGidsLogos(const talmoro::Staat& st, const QStringList& records);

// What one round of a pair's schema row says.
struct PaarRonde {
    bool gevonden = false;   // the pair sits at a table this round
    int tafel = 0;
    bool nz = true;          // direction NZ, else OW
    int tegen = 0;           // the opponent's number
    QString spellen;         // "01-04", empty for a table without boards
    int leentafel = 0;       // the table with the same boards, 0 none
};
// Reads round text `rondeTekst` (from its eighth character: 8 characters per table,
// "NN-NN:G|") for pair `paar`; `stilzit` the line's sit-out pair (0 none), `spellenPerRonde`
// boards per round, `lijnRondes` the line's rounds (column 5).
PaarRonde BepaalPaarRonde(const QString& rondeTekst, int paar, int stilzit, int spellenPerRonde, int lijnRondes);

// The session's name and date in the card's head, ending at `rechts`, in the surface's font:
// whole when it fits `ruimte`, else the date whole and the name fitted before it (narrower,
// smaller, then cut with the mark; left out where less than 5 mm are left). Returns the left
// edge of what was drawn.
double TekenZittingInKop(tlm::Tekenvlak& v, double rechts, double ruimte, double y, const QString& titel,
                         const QString& datum);

// The foot's line of a card: `rechtsTekst` (the club or the session) right-aligned at `rechts`,
// the remark `opm` in bold from `links` up to it; each the room it needs, or what the other
// leaves (tlm::VerdeelBreedte), fitted and cut with the mark where it must.
void TekenVoetregel(tlm::Tekenvlak& v, double links, double rechts, double y, const QString& opm,
                    const QString& rechtsTekst);

// Draws the card of pair `paar` of line `lijn` with its top-left corner at (x, y).
void TekenBriefje(tlm::Tekenvlak& v, talmoro::Staat& st, const modGidsbriefjes::KaartOpties& o,
                  const modGidsbriefjes::KaartMaten& m, int lijn, int paar, double x, double y,
                  const std::vector<GidsLogo>& logos);

// Draws the cards at their places, a new page for every next sheet.
void TekenKaarten(tlm::Tekenvlak& v, talmoro::Staat& st, const modGidsbriefjes::KaartOpties& o,
                  const modGidsbriefjes::KaartMaten& m, const std::vector<modGidsbriefjes::KaartPlaats>& plaatsen,
                  const std::vector<GidsLogo>& logos);
