#pragma once
// What the auxiliary windows of the main program share: twips to pixels, the light-yellow
// text box of help texts and the print of a window's picture.

#include <QString>

#include <memory>

class QPlainTextEdit;
class QWidget;

namespace tlm {
class Document;
class Meldingen;
class Printerkeuze;
class Tekenvlak;
}

namespace talmoro::hulpvenster {

// Twips to pixels (15 to one).
inline int Tw(int twips) { return (twips * 2 + 15) / 30; }

// A read-only text box with the light-yellow back of help and notice texts.
QPlainTextEdit* MaakTekstvak(QWidget* ouder, const char* naam);

// Prints the picture of `w` as it is on the screen, as wide as the page allows. With
// `dialoog` the printer dialog is shown first; false when it was cancelled or printing failed.
// A failure is told through `meldingen` (a message box on the screen without one).
bool PrintBeeld(QWidget& w, tlm::Printerkeuze& keuze, bool dialoog, tlm::Meldingen* meldingen = nullptr);

// A help text as a document: its lines from the top margin down, after `leegBoven` empty
// lines, in `font` at `punten`, a new page when one is full; a line wider than the page
// between its margins goes on on the next line.
void TekenTekst(tlm::Tekenvlak& v, const QString& tekst, const QString& font, double punten, int leegBoven);
// The same as an A4 document, as PrintTekst prints it.
std::unique_ptr<tlm::Document> TekstDocument(const QString& tekst, const QString& font, double punten, int leegBoven);
// Prints it; with `dialoog` the printer dialog first. False when cancelled or failed; a
// failure is told through `meldingen` (a message box on the screen without one).
bool PrintTekst(const QString& tekst, const QString& font, double punten, int leegBoven, tlm::Printerkeuze& keuze,
                bool dialoog, tlm::Meldingen* meldingen = nullptr);

}  // namespace talmoro::hulpvenster
