#pragma once
// Pairs of a session (Spelers.txt) or a competition round (RondeSpelers.txt), the pair
// table PaarTabel, the display names of pairs and the per-line overview of the main window.

#include <QString>
#include <QStringList>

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
bool LeesSpelersParen(talmoro::Staat& st);

// Display text of the pair at PaarTabel[lijn, paar]; outside the table as an empty cell.
QString PaarNaam(const talmoro::Staat& st, int lijn, int paar);

// Turns "key - key" (or one key) into player names; the argument becomes the result too.
QString SpelersNaarNamen(const talmoro::Staat& st, QString& invoer);

// Writes the per-line overview of the pairs into txtPaInfo.
void RegelOverzichtLijnen(talmoro::Staat& st);

}  // namespace modZitDefaults
