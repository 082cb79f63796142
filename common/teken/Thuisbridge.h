#pragma once
// Home bridge: the score cards that go into the boards (one per board, the club's distinct
// results with their points 0 to 10 for North-South and East-West, optionally the deal)
// and the blank fill-in forms on which the players write their points. Shared by the main
// program and the backup reader; each gathers the results of a board its own way.
//
//     std::vector<tlm::ThuisUitslag> u = ...;            // fields 1..5 of every result
//     tlm::SorteerUitslagen(u);                          // highest North-South score first
//     const tlm::TekstTabel punten = tlm::VerdeelPunten(u);
//     const tlm::ThuisKaartOpmaak o = tlm::ThuisKaartIndeling(true, true);   // 3x1, with deals
//     double x, y;
//     tlm::ThuisKaartOorsprong(o, 1, &x, &y);            // 14.5, 27.5
//     tlm::TekenThuisKaart(v, o, x, y, &deals, 12, punten, "20080315A");

#include "Tabel2.h"
#include "Tekenvlak.h"

#include <QString>

#include <array>
#include <vector>

namespace tlm {

// One distinct result of a board: 1 contract when North-South declared, 2 contract when
// East-West declared, 3 result, 4 North-South score, 5 East-West score.
using ThuisUitslag = std::array<QString, 6>;

// Drops the results without a contract in fields 1 and 2 and orders the others by North-South
// score, highest first (equal scores keep their order).
void SorteerUitslagen(std::vector<ThuisUitslag>& uitslagen);

// The points ladder for 1 to 5 results: per card row 1..11 the North-South points ("" when
// unused) and whether a result stands there. Any other count leaves every row empty.
struct PuntenSchema {
    QString punten[12];
    bool resultaat[12] = {};
};
PuntenSchema KiesPuntenSchema(int aantal);

// The card's table, rows 1..11: fields 1..5 the result placed there (the first five of
// `uitslagen`, in their order), 6 North-South points, 7 East-West points (10 minus).
TekstTabel VerdeelPunten(const std::vector<ThuisUitslag>& uitslagen);

// The layout of the cards: "3x1" three on a landscape page at scale 1 with 15 mm below the
// deal, else "2x2" four on a portrait page at scale 0.8.
struct ThuisKaartOpmaak {
    bool layout3x1 = false;
    bool spelverdelingen = false;   // a deal diagram above every card's table
    bool engels = false;            // holdings in English card letters (AKQJT)
    double schaal = 0.8;
    double tussen = 0.0;            // card units between the diagram and the table
    int perPagina = 4;
    double kaartHoogte = 85.0;      // card units: 85, with the diagram 55 + tussen + 85
};
ThuisKaartOpmaak ThuisKaartIndeling(bool layout3x1, bool spelverdelingen);
// The top-left corner of the card at place p (1..) of a page.
void ThuisKaartOorsprong(const ThuisKaartOpmaak& o, int p, double* x, double* y);
// The pages for `kaarten` cards (0 for none).
int ThuisKaartPaginas(const ThuisKaartOpmaak& o, int kaarten);

// One card of board `spel` with its top-left corner at (X, Y): with the layout's deal
// diagram from row `spel` of `deals` (the deal-row layout; empty holdings become "-" in the
// table; a board outside the table gets "-" everywhere; without `deals` the diagram's room
// stays empty), the title, the headings, the points table `punten` (rows 1..11, columns
// 1..7) and `voet` below the card.
void TekenThuisKaart(Tekenvlak& v, const ThuisKaartOpmaak& o, double X, double Y, TekstTabel* deals, int spel,
                     const TekstTabel& punten, const QString& voet);

// The fill-in forms: two identical forms of `rondes` rounds of `perRonde` boards side by side
// on a landscape sheet, with the cutting marks in the middle.
void TekenInvulformulier(Tekenvlak& v, int rondes, int perRonde);
// The row height of a form: 152 mm over (perRonde + 1) x rondes rows.
double InvulRijHoogte(int rondes, int perRonde);

}  // namespace tlm
