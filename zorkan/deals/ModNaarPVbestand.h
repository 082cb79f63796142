#pragma once
// Boards shuffled by hand, read by the machine one at a time and collected in a deal file
// of the program's own format: making or choosing the file, reading a board, deleting one,
// and the strip that shows which boards the file holds.
#include <QImage>
#include <QString>

namespace zorkan {
struct Staat;
struct HandgeschudStaat;
}  // namespace zorkan

namespace ModNaarPVbestand {
using zorkan::HandgeschudStaat;
using zorkan::Staat;

// The working instructions shown when option 9 is chosen.
QString ToonWerkwijze();
// The panel is shown: 36 boards, board 1, no file shown.
void ToonOpslaanScherm(HandgeschudStaat& h);
// "Bestand aanmaken" with the typed name; false when refused or cancelled.
[[nodiscard]] bool MaakNieuwBestand(Staat& st, HandgeschudStaat& h, const QString& naam);
// "Open een bestand dat al bestaat": the path chosen in the dialog (empty: cancelled).
void KiesBestand(Staat& st, HandgeschudStaat& h, const QString& gekozen);
// "Start de machine": the run reads the stack; the board is stored. FoutStatus 1 when not.
void LeesHandgeschudSpel(Staat& st, HandgeschudStaat& h);
// Stores the cards just read as the line of board HandgeschudSpelNr.
void SchrijfHandgeschudSpel(Staat& st, HandgeschudStaat& h);
// Removes every line of board HandgeschudSpelNr (the file is rewritten atomically).
void VerwijderSpel(Staat& st, HandgeschudStaat& h);
void LeesBestaandeSpelnummers(Staat& st, HandgeschudStaat& h);

// The colours of the presence strip (drawn by the panel): background, a board the file
// holds, a board it does not hold.
inline constexpr QRgb kStripAchtergrond = 0xffffffc0;
inline constexpr QRgb kStripDonkergroen = 0xff00a000;
inline constexpr QRgb kStripGroen = 0xff00ff00;
// The board under a click at x, counted along pixel row 22 of the drawn strip; 0 for none.
int SpelOnderKlik(const QImage& strip, int x);

}  // namespace ModNaarPVbestand
