#pragma once
// Pairs of a session (Spelers.txt) or a competition round (RondeSpelers.txt), the pair
// table PaarTabel, the display names of pairs and the per-line overview of the main window.

#include <QString>
#include <QStringList>

#include <vector>

namespace talmoro {
struct Staat;
}

namespace modZitDefaults {

// The entries of a pairs file as the reader keeps them: items of the write format,
// trimmed, comments ("#" to the end of the item) dropped, empty ones passed over.
QStringList PaarItems(const QString& inhoud);

// Fills PaarTabel [line 0..L][pair 0..MaxParen] from RondeSpelersBestand when optKiesComp
// is set, else from SpelersBestand. Shows no message and leaves LeesStatus alone; false
// when the file could not be read or an entry did not fit the table (the placing stops
// at that entry, the pairs placed before it stay).
// LeesSpelersParen, and a pairs file that is there but cannot be placed (a pair number beyond
// the lines of the session) said, naming the file, with LeesStatus 1; a session without pairs
// file says nothing. False when the pairs were not placed.
[[nodiscard]] bool LeesSpelersParenMeld(talmoro::Staat& st);
[[nodiscard]] bool LeesSpelersParen(talmoro::Staat& st);
// A pairs file cut off inside its last line: the file ends without a line end in a pair line
// that cannot be whole, one that ends in "-", or one without "-" between two players where
// every other pair of the file has one (a sit-out marker "STILZIT" is whole). "regel 15: de
// paarregel 'B06 10002' is afgebroken (het bestand houdt daar op)"; empty when the file ends
// whole. The readers take no pair from such a file.
QString AfgebrokenPaarregel(const QString& inhoud);
// The most pairs any line of LijnTabel has (column 3): the width of PaarTabel for the
// session the line table was read from.
int ParenBreedte(const talmoro::Staat& st);

// Display text of the pair at PaarTabel[lijn, paar]; outside the table as an empty cell.
QString PaarNaam(const talmoro::Staat& st, int lijn, int paar);

// Turns "key - key" (or one key) into player names; the argument becomes the result too. A
// side that holds a name instead of a key stays that name ("Jan Smit - 100002").
QString SpelersNaarNamen(const talmoro::Staat& st, QString& invoer);

// Writes the per-line overview of the pairs into txtPaInfo.
void RegelOverzichtLijnen(talmoro::Staat& st);

// The pair positions `paren` (ascending) of line `letter` as runs, each number with at least
// `cijfers` digits: "B01", "B04 t/m B06" (2), "B1, B4 t/m B6" (1).
QString ParenReeksen(QChar letter, const std::vector<int>& paren, int cijfers);
// The lines of the session whose pairs PaarTabel lacks: a line with pairs in the line
// table (column 3) without an entry for each of its pair positions, and a line that has
// contracts in the contracts file but no entry at all (a combination table, which seats
// the pairs of other lines, excepted). In words, for a message: "lijn B
// (B04 t/m B06)", "de lijnen A (A08) en B (alle 6 paren)"; empty when every line is whole.
QString OntbrekendeParen(const talmoro::Staat& st);
// The pairs file PaarTabel is read from (RondeSpelersBestand when optKiesComp is set, else
// SpelersBestand) as found on disk, in this system's notation, for a message.
QString ParenBestandNaam(const talmoro::Staat& st);
// The message on a session whose PaarTabel lacks pairs, naming the pairs file and the
// lines (OntbrekendeParen); empty when none lack.
QString OntbrekendeParenFout(const talmoro::Staat& st);

}  // namespace modZitDefaults
