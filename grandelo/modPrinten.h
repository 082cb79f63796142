#pragma once
// The printed and PDF ranking: A4 pages in millimetres with a header, the column headings
// and one row per player; landscape when the columns do not fit in portrait.
#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace tlm {
class Document;
class Tekenvlak;
}  // namespace tlm

namespace grandelo {
struct Staat;
}

namespace modPrinten {

struct PaginaIndeling {
    double links = 10, rechts = 10, boven = 10, kopBand = 17, onder = 17;
    double rijHoogte = 4.6f;
    std::vector<double> KolomX;   // KolomX[c] for column c = 1 .. columns + 1 (index 0 unused)
    double KolomBreedte = 6;
    bool Liggend = false;
    double breedte = 210, hoogte = 297;
    int KolommenPerPagina = 0;
    double bruikbaar() const { return breedte - links - rechts; }
};

// The layout of the ranking; `groepBreedte` is the column width chosen for grouped columns.
PaginaIndeling PaginaInstellen(const grandelo::Staat& st, int groepBreedte);

// Draws every page of the ranking, dated `datum`.
void PrintKlassement(tlm::Tekenvlak& v, const grandelo::Staat& st, const PaginaIndeling& p, const QDate& datum);

// The ranking as a document for the printer or the PDF writer.
std::unique_ptr<tlm::Document> KlassementDocument(const grandelo::Staat& st, int groepBreedte, const QDate& datum);

// Writes the PDF: with the PDF option on straight to <PDF folder>/Grandelo.pdf, else to the
// file the user chooses. Reports the outcome; false on failure or cancel.
[[nodiscard]] bool MaakSlemsPdf(grandelo::Staat& st, int groepBreedte);

}  // namespace modPrinten
