#pragma once
// The optimiser's seating of one line taken back onto the board: the export of the line
// and session is cleaned and its seat list read, then the line's rows are rearranged so
// that the pair on position k stands in the line's k-th row as pair k.

#include "modMixParen.h"
#include "modScript.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace seatora {

struct Staat;

namespace modTerugNaarBord {

// The board's pairs per line (line A first), as the optimiser window takes them: per row the
// line letter, the pair number and the two member keys of its name labels (OntbrekendId for
// two places without a name; empty when the row has no two name labels).
std::vector<std::vector<modScript::LijnRij>> LijnRegelsUitBord(const Staat& st);

// Reads the export at `pad`: "Mix 1 199;" lines are taken out and the export is written back
// (atomically) with one CR LF added; the seat list after "Indeling" up to its ";" is handed
// back. Empty optional (FoutVlag 1) when the export is missing or holds no seating command.
[[nodiscard]] std::optional<QString> HaalNieuweIndeling(Staat& st, const QString& pad);

// What the optimiser's numbers stand for in this line.
struct Nummers {
    modMixParen::MixParen mix;
    QStringList nieuweParenLijn;  // "k1-k2_126"
};
// Rearranges line `lijnNr` (1 = A) of BordTabel after the seat list: each position takes the
// cells of the row where its pair stands on the board now. A pair not found on the board gets
// a row with its names as text and the warning that it is missing there.
void PlintoNaarRe(Staat& st, const QString& indeling, int lijnNr, const Nummers& nummers);

}  // namespace modTerugNaarBord
}  // namespace seatora
