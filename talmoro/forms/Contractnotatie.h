#pragma once
// The contract cell of one board row of a score slip, in letters or with the suit as a card
// sign, the shortening of a name to the width of a round column, and the walk over the
// slips, their heads, names, round totals, footers and cut marks. Shared by every score
// slip of the program (pairs, individual, top-integral).
//
//     QString cel = "*z3SAx -1";
//     Contractnotatie::PrintContract(v, x, y, cel, true);   // cel is now "*z3Nx -1"
//     v.tekst(x, y, Contractnotatie::NaamInkorten1(v, naam, 30));

#include <QChar>
#include <QString>

namespace tlm {
class Tekenvlak;
struct Naamdelen;
}

namespace Contractnotatie {

// The name shortened, one character at a time, until its width in the surface's current
// font is below W - 3 (NaamInkorten1) or W - 1 (NaamInkorten2) millimetres.
QString NaamInkorten1(const tlm::Tekenvlak& v, QString naam, double W);
QString NaamInkorten2(const tlm::Tekenvlak& v, QString naam, double W);

// The contract text of one board at (x, y) in the current font. "SA" becomes "N" in the
// text itself; with `symbolen` the first of K, R, H, S (in that order) is drawn as its card
// sign: `punten` on the screen, a point larger and 0.7 mm higher on paper. "NG", "PAS",
// "ArbS" and "Niet gesp" are always letters.
void PrintContract(tlm::Tekenvlak& v, double x, double y, QString& tekst, bool symbolen, double punten = 8);

// A dash-dot line (cut marks) from (x1, y1) to (x2, y2), horizontal or vertical.
void StreepPuntLijn(tlm::Tekenvlak& v, double x1, double y1, double x2, double y2);

// The walk over the slips of pages van..tot: volgende() for each slip in turn gives false
// while the slip lies before page `van`, and sets `stop` once it lies after page `tot`; it
// turns the page on the surface between printed pages. A page holds the slips of height
// `briefjeHoogte` that fit in `bladHoogte` less 24 mm.
struct Paginering {
    int BladNr = 1, BriefjeOpBlad = 0;
    bool begonnen = false;
    bool volgende(tlm::Tekenvlak& v, double bladHoogte, double briefjeHoogte, int van, int tot, bool& stop);
};

// The head of a slip whose top is at `briefjeTop`: the pair (player) and its name in bold
// 10 points from x = 11, fitted to `breedte` mm when that is above 0; the font is 8 points
// after it.
void TekenKop(tlm::Tekenvlak& v, double briefjeTop, const QString& paar, double breedte = 0);

// The cut marks under a slip at y: 30 mm lines, 5 mm from either edge of a page
// `bladBreedte` wide.
void Knipstreepjes(tlm::Tekenvlak& v, double y, double bladBreedte);

// The opponents' names in the round column from `kolom`, W wide, whose names band starts
// at `namenTop`: a single name on one line; a pair "A - B" (split at its " - " only) as "A+"
// with "B" on the line below. Each name within the column: whole when it fits (narrower or
// smaller), else its infix and surname, cut where it must.
void TekenTegenstanders(tlm::Tekenvlak& v, double kolom, double namenTop, const QString& namen, double W);
// The same with the players' own name fields.
void TekenTegenstanders(tlm::Tekenvlak& v, double kolom, double namenTop, const tlm::Naamdelen& eerste,
                        const tlm::Naamdelen& tweede, double W);

// The round's result in a column head: "12 IMP" or "54,3%".
QString RondeTotaal(bool butler, double waarde, QChar dec);

// The footer figures of a slip: "gespeeld: 5x (55%)   tegengespeeld: 4x (48%)", with
// imps the sums ("gespeeld: 5x (12 imp)"); a part without boards is left out.
QString Voettekst(bool butler, QChar dec, int gespeeld, double gespeeldSom, int tegen, double tegenSom);

// The footer line of a slip from `links`, `breedte` wide, at `voetTop` + 1: the footer
// figures, the session and the club in 8-point Arial, each in its own room, within 1 mm of
// either edge. The font is 8-point Arial after it.
void TekenVoetregel(tlm::Tekenvlak& v, double links, double breedte, double voetTop, const QString& totalen,
                    const QString& sessie, const QString& club);

// The remark of a slip from `links`, `breedte` wide, whose rounds take `rondenBreedte`:
// in bold 10-point Arial at `voetTop` + 4.7, centred under the rounds and fitted within the
// slip less 1 mm on either side. Nothing for an empty remark. The font is 8-point Arial
// after it.
void TekenOpmerking(tlm::Tekenvlak& v, double links, double breedte, double rondenBreedte, double voetTop,
                    const QString& opmerking);

}  // namespace Contractnotatie
