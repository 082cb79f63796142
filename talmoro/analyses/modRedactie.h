#pragma once
// The press text of a result: the name it is saved under, the one-entry-a-line form, and
// writing it as a plain text file in Windows-1252.

#include <QString>

namespace tlm {
class Tekenvlak;
struct Lettertype;
}

namespace modRedactie {

// The name as saved: ".txt" is appended unless the name ends in exactly ".txt" (letter
// case counts: "UITSLAG.TXT" becomes "UITSLAG.TXT.txt").
QString OpslaanNaam(const QString& naam);

// Every ", " of the text becomes a line break (CR LF).
QString NamenOnderElkaar(const QString& tekst);

// Writes the text as one print line (its line breaks as CR LF, a CR LF at the end) in
// Windows-1252, atomically. False with `fout` when it cannot be written.
[[nodiscard]] bool SchrijfTekst(const QString& pad, const QString& tekst, QString* fout);

// Draws the text line by line in `letter` from the top left of the paper, a line wider than
// the paper (less 10 mm each side) broken at its blanks, turning pages at the bottom.
void TekenTekst(tlm::Tekenvlak& v, const QString& tekst, const tlm::Lettertype& letter);

}  // namespace modRedactie
