#pragma once
// Score cards per board: the result of one board for a whole line (or a top-integral
// group) on a card 47.1 mm wide, four cards across. The preview is one tall sheet with
// every card; printing puts as many card rows on an A4 page as fit.
//
//     const auto doc = Scorekaarten::MaakPrintDocument(st, keuze);   // A4 pages
//     tlm::SchrijfPdf(pad, *doc);
//     Scorekaarten::Indeling ind = Scorekaarten::BerekenIndeling(st, keuze, maten);
//     ind.kaartenPerPagina;   // 12 for 16 pairs (cards of 63 mm), 20 for 10 pairs (45 mm)
//
// Nothing is computed here but the layout: every value is the text ScoreTabel holds.

#include <QStringList>

#include <array>
#include <memory>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Tekenvlak;
}

namespace Scorekaarten {

using talmoro::Staat;

// Measures of a card and of the sheet, in mm.
struct Maten {
    std::array<double, 10> x{};   // column borders x[1]..x[9]; x[0] unused
    double rij = 3.0;
    int kopRijen = 5;
    int naast = 4;
    double links = 5.0;
    double boven = 10.0;
    double onder = 15.0;
    double tussenNaast = 3.0;
    double tussenOnder = 5.0;
    double paginaBreedte = 210.0;
    double paginaHoogte = 297.0;
    double kaartBreedte() const { return x[9]; }
};
Maten InitMaten();

// What the main window's results panel chose.
struct Keuze {
    int lijn = 1;                       // UitvLijn
    bool topIntegraal = false;          // chkUitslag_TI
    // The list "Kies TopInt-lijnen": its number of entries and the ticked entries in list
    // order (each beginning with the line letter).
    int List2Aantal = 0;
    QStringList List2Aangevinkt;
};
// The choice as the main window's state holds it (UitvLijn, chkUitslag_TI).
Keuze KeuzeUitStaat(const Staat& st);

struct Indeling {
    int rijen = 0;          // pair rows per card
    int aantalSpellen = 0;  // board count used for the sheet height
    int eersteSpel = 1;
    int laatsteSpel = 0;
    double kaartHoogte = 0;
    int kaartRijen = 0;
    double vlakHoogte = 0;  // height of the preview sheet
    int kaartenPerPagina = 0;
    int aantalKaarten() const { return laatsteSpel >= eersteSpel ? laatsteSpel - eersteSpel + 1 : 0; }
};
Indeling BerekenIndeling(const Staat& st, const Keuze& keuze, const Maten& m);

// Top-left corner of card i (from 1) on the sheet or on a page.
void PositieKaart(const Maten& m, const Indeling& ind, int i, double* X, double* Y);

// Draws the card of one board with its top-left corner at (X, Y).
void TekenScorekaart(tlm::Tekenvlak& vlak, const Staat& st, const Keuze& keuze, const Maten& m,
                     const Indeling& ind, int lijn, int spel, double X, double Y);

// The preview: one sheet 210 mm wide and vlakHoogte high with every card.
std::unique_ptr<tlm::Document> MaakVoorbeeldDocument(const Staat& st, const Keuze& keuze);
// The print: A4 portrait pages, kaartenPerPagina cards a page (at least one).
std::unique_ptr<tlm::Document> MaakPrintDocument(const Staat& st, const Keuze& keuze);

}  // namespace Scorekaarten
