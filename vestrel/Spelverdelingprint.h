#pragma once
// The deal prints of the chosen line: the "4x8" sheet (32 small diagrams a page, the
// session date at the top) or the "Compact" sheet per hand (14 boards a page, four tickets a
// board, one per seat, so that every player can sort out his own hand). Drawn by the suite's
// deal-sheet renderer from SpelverdelingTabel.
//
//     auto a = spelverdelingprint::BepaalAfdruk(st, 1, lijnKeuze);   // per hand
//     auto doc = spelverdelingprint::Voorbeeld(st, a);               // page by page
//     auto print = spelverdelingprint::Printdocument(st, a);         // one run over every board

#include "Document.h"
#include "Spelbladen.h"

#include <QString>

#include <memory>
#include <utility>

namespace vestrel {
struct Staat;
}

namespace spelverdelingprint {

using vestrel::Staat;

struct Afdruk {
    int LayoutModus = 1;      // 1 "4x8", 5 "Compact"
    int PerHand = 0;          // 1: "Compact" per hand
    int SpellenVanLijn = 0;   // the boards to print: TotaalSpellen
    int AantalBladen = 1;
    tlm::SpelbladInstelling instelling;
};

// The print of the line chosen as `lijnKeuze` (its first character is the line letter) in
// the mode `perHandModus` (1 per hand, else normal).
Afdruk BepaalAfdruk(const Staat& st, int perHandModus, const QString& lijnKeuze);

// The boards of page `pagina` (from 1), the last lowered to SpellenVanLijn; empty when the
// page holds none.
std::pair<int, int> BladBereik(const Afdruk& a, int pagina);

// The preview: every page a drawing run of its own, so every page carries the date.
std::unique_ptr<tlm::Document> Voorbeeld(Staat& st, const Afdruk& a);
// The print: one drawing run over boards 1..SpellenVanLijn (the date on the first page).
std::unique_ptr<tlm::Document> Printdocument(Staat& st, const Afdruk& a);

}  // namespace spelverdelingprint
