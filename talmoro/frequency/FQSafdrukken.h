#pragma once
// The frequency tables on paper: per board one table of all its results, best NS result
// first, with both contracts, the declarer, both pairs with their names, the lead, the NS
// score, both board results and percentages, and optionally the deal beside it. A4
// portrait, as many tables a page as fit.
//
//     FQSafdrukken::Opties o;                // the options of the frequency-table window
//     auto ind = FQSafdrukken::BepaalIndeling(st, fg, o);     // tables a page, pages
//     auto doc = FQSafdrukken::MaakDocument(st, fg, o, ind);  // preview, printer or PDF
//
// Also the small routines the home-bridge scorecards share: suit symbols and the
// shortening of pair names.

#include "Diagramtekens.h"
#include "Tekenvlak.h"

#include <QString>

#include <memory>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
}
namespace modFrequentie {
struct FrequentieGegevens;
}

namespace FQSafdrukken {

using talmoro::Staat;

// Suit signs and names cut to a width: the suite's common routines.
using tlm::KleurVanLetter;
using tlm::NaamInkorten1;
using tlm::PrintSymb;

// "Jan van den Berg - Piet de Vries" -> "vd Berg - de Vries": the two surnames with
// abbreviated infixes. Pairs with a missing player or an empty pair stay as they are.
QString PaarNaamInkorten(const QString& paarNaam);

// The options of the frequency-table window that the print reads.
struct Opties {
    bool alleSpellen = true;     // "Alle spellen van lijn ..." (else the chosen boards)
    QString txtSpelnr;           // the board box as typed
    bool spelverdelingen = false;
    bool symbolen = true;        // "Kaartsymbolen ipv letters"
    bool engels = false;         // "AKQJT"
};

struct Indeling {
    bool geldig = false;         // false: "Geen spelnummer opgegeven!" was shown
    double spelverdBreedte = 0;
    double kolomBreedte[12] = {};
    QString kolomKop[12];
    double tabelBreedte = 0;
    double tabelHoogte = 0;      // the pitch of one table
    int tabellenPerPagina = 1;
    // A table taller than a page runs on over further pages: the rows a piece holds and the
    // pieces (pages) of every table; one piece when the table fits.
    int rijenPerStuk = 0;
    int stukkenPerTabel = 1;
    int aantalPrintSpellen = 0;
    int aantalPaginas = 0;
    int eersteSpel = 0, laatsteSpel = -1;
    int lijnIndex = 0;
    bool combitafel = false;
};

inline constexpr int kMaxPaginas = 30;

// The layout, the board range and the page count. Shows "Geen spelnummer opgegeven!" for
// the chosen-boards option with an empty box (LeesStatus 1).
Indeling BepaalIndeling(Staat& st, const modFrequentie::FrequentieGegevens& fg, const Opties& o);

// Draws page `pagina` (from 1) on the surface.
void TekenPagina(tlm::Tekenvlak& v, Staat& st, const modFrequentie::FrequentieGegevens& fg, const Opties& o,
                 const Indeling& ind, int pagina);

// The whole document; the state and the table must outlive it.
std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const modFrequentie::FrequentieGegevens& fg, const Opties& o,
                                            const Indeling& ind);

// The contract and lead cells of a result table: the suite's common routines.
using tlm::PrintContract;
using tlm::PrintUitkomst;

// The NS score as printed: "+420", "-50", "0".
QString ScoreTekst(const QString& score);

}  // namespace FQSafdrukken

namespace FQSafdrukken {

// The frequency tables of line `lijn` (or of the top-integral group) for the batch PDF run:
// all boards, deals when the line has them, symbols, Dutch card letters. Null when the
// contracts could not be read (LeesStatus 1). The document owns its table.
std::unique_ptr<tlm::Document> MaakPdfDocument(Staat& st, int lijn);

}  // namespace FQSafdrukken
