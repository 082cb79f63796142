#pragma once
// The home-bridge score cards of a backup line: one card per board with the club's distinct
// results, the points 0 to 10 of each, optionally the deal; "Layout 3x1" (three cards on a
// landscape page) or "Layout 2x2" (four on a portrait page).
//
//     thuisstaten::Opties o;                        // from the main window's choices
//     auto ind = thuisstaten::LayoutData_Toekennen(st, o);
//     auto doc = thuisstaten::MaakDocument(st, o, ind);   // preview, printer or PDF

#include "Document.h"
#include "Thuisbridge.h"

#include <QString>

#include <memory>
#include <vector>

namespace vestrel {
struct Staat;
}

namespace thuisstaten {

using vestrel::Staat;

struct Opties {
    bool layout3x1 = false;         // "Layout 3x1" (else "Layout 2x2")
    bool alleSpellen = true;        // "Alle spellen van lijn:" (else GekozenSpellen)
    QString txtSpelnr;              // the board box as typed
    bool spelverdelingen = false;   // "Spelverdelingen ook tonen/printen?"
    bool dblUitsluiten = true;      // "Gedoubleerd uitsluiten"
    bool redblUitsluiten = true;    // "Geredoubleerd uitsluiten"
    bool engels = false;            // holdings as AKQJT (else AHVB10)
    QString lijnKeuze;              // the text of the main window's line choice
};

inline constexpr int kMaxPaginas = 30;

struct Indeling {
    bool geldig = false;
    tlm::ThuisKaartOpmaak opmaak;
    std::vector<int> spellen;       // the boards drawn, in board order
    int AantalPaginas = 0;
};

// The layout; a warning and BackupStatus 1 for "Alleen de spelnummer(s):" with an empty box.
Indeling LayoutData_Toekennen(Staat& st, const Opties& o);

// The distinct results of board `spel` of the chosen line, in the order of the card: rows
// declared by the opponents, without a contract or of a missing pair are not read; doubled
// (and with it redoubled) or redoubled contracts as chosen, arbitral scores and boards not
// played are left out; a North-South score is shown once; passed out gives "PAS".
std::vector<tlm::ThuisUitslag> LeesSpelContracten(Staat& st, int spel, const Opties& o);

// Draws page `pagina` (from 1); reads the results of its boards from the session database.
void TekenPagina(tlm::Tekenvlak& v, Staat& st, const Opties& o, const Indeling& ind, int pagina);
std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Opties& o, const Indeling& ind);

}  // namespace thuisstaten
