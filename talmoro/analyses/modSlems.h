#pragma once
// The slam contracts (level 6 and 7) of the active session: read from its contracts file,
// kept as sort texts (line, board, grand before small, no trump before spades, hearts,
// diamonds, clubs), shown as lines of text and printed 56 entries a page.

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modSlems {

enum class Soort { Beide, Klein, Groot };

// Reads the contracts file into the sorted entries. LeesStatus 1 with a warning on a
// failure (the entries read before it stay).
QStringList LeesSlemcontracten(talmoro::Staat& st, Soort soort, bool alleenGemaakt);

// "Demo dinsdag", or "COMP  Ronde-2  Zitting-1" for a competition session (upper case).
QString ZittingKop(const talmoro::Staat& st);

// The text of the window (lines ended by CR LF).
QString ToonSlemcontracten(const talmoro::Staat& st, const QStringList& lijst);

// The printed lines of page `pagina` of `paginas`; "\f" is not used: one list per page.
QStringList PaginaRegels(const talmoro::Staat& st, const QStringList& lijst, int pagina);
int AantalPaginas(const QStringList& lijst);

}  // namespace modSlems
