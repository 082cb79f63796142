#pragma once
// The home-bridge scorecards: one card per board with the optional deal, the title
// "SPEL n", the header and the eleven rows of the board's points ladder, three cards on a
// landscape page (layout 3x1) or four on a portrait page (layout 2x2, scale 0.8); and the
// blank fill-in forms, two to a landscape sheet.

#include "Tekenvlak.h"
#include "Thuisbridge.h"

#include <QString>

#include <memory>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
}

namespace ThuisTekening {

using talmoro::Staat;

struct Opties {
    bool layout3x1 = false;
    bool alleSpellen = true;
    QString txtSpelnr;
    QString GekozenSpelnummers;
    int MaxSpelnummer = 0;
    bool spelverdelingen = false;
    bool engels = false;
    bool dblUitsluiten = true;
    bool redblUitsluiten = true;
};

struct Indeling {
    bool geldig = false;
    int kaarten = 0;
    int perPagina = 4;
    int aantalPaginas = 0;
    double schaal = 0.8;
    double tussen = 0.0;
    double kaartHoogte = 85.0;   // before scaling, for the centring
};

// Scores the boards of line RekenLijn for the scorecards. False when the contracts could
// not be read.
bool BereidVoor(Staat& st, int maxSpelnummer);

// "Geen spelnummer opgegeven!" for chosen boards with an empty box (LeesStatus 1).
Indeling BepaalIndeling(Staat& st, const Opties& o);

// The top-left corner of the card at position p (1..) of a page.
void KaartOorsprong(const Indeling& ind, bool layout3x1, int p, double* x, double* y);

void TekenPagina(tlm::Tekenvlak& v, Staat& st, const Opties& o, const Indeling& ind, int pagina);
std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Opties& o, const Indeling& ind);

// The fill-in forms: `rondes` rounds (3..9) of `perRonde` boards (2..8); the suite's common
// drawing.
using tlm::InvulRijHoogte;
using tlm::TekenInvulformulier;

// The date of the stamp: "yyyymmdd" from "dd-mm-yyyy" or "yyyy-mm-dd"; empty when unreadable.
QString StempelDatum(const QString& datum);

}  // namespace ThuisTekening
