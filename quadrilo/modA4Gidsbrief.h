#pragma once
// The A4 fill-in guide cards of a team session: one landscape sheet per selected pair, on
// which the players write their contracts and work out IMPs and victory points with the IMP
// scale and the victory-point table printed beside the score grid.
//
// Two matches per session: two cards side by side, one per match, each with its two rounds
// in one score grid. One match per session: one card with the grid in the left column (two
// grids over both columns from 17 to 32 boards) and the totals block under the last grid.
// Cup matches: up to six rounds, three per grid, over both columns.
//
// The rows of the sheets come from the selection windows: VulA4Tabel fills A4BriefjesTabel
// with one row per round of every selected pair. Columns of a row:
//   1 pair label, 2 the pair's name, 3 and 9 "V.." (two matches), 4 match number,
//   5 round number, 6 "Tafel: A5   ri: NZ    spellen: 1-8", 7 opponent label,
//   8 opponents' name, 10 borrowed table ("A6"), 11 session number, 12 "1" at a triangle
//   table, 13 first board, 14 last board, 15 line index (1 = A), 16 "0".
#include "Staat.h"

#include <array>

namespace tlm {
class Tekenvlak;
}

namespace quadrilo::modA4Gidsbrief {

// Two matches: the name of the entry of `lijst` (List2 for match 1, List3 for match 2) whose
// label is `label`; its session number in `zitting`. Empty when none matches.
QString HaalPnaam2(const std::vector<PaarRegel>& lijst, const QString& label, QString* zitting = nullptr);
// One match: the players' names of the pair (List2 of the one-match reader).
QString HaalPnaam1(const Staat& st, const QString& label);
// One match: the pair's text on the sheet: names, two spaces and the team in brackets; the
// team alone when the names hold no "-".
QString PaarTekst1(const Staat& st, const QString& label);

// The rows of one selected pair: four (two matches) or two, six for a cup match.
void VulBriefjeRondes2(const Staat& st, const QString& label, std::vector<QStringList>& tabel);
void VulBriefjeRondes1(const Staat& st, const QString& label, std::vector<QStringList>& tabel);
// A4BriefjesTabel and AantalA4Briefjes for the selected pair labels, in the given order.
void VulA4Tabel(Staat& st, const QStringList& labels, bool eenWedstrijd);

// Dealer and vulnerability of a board: "n".."w", "niem"/"n-z"/"o-w"/"allen"; board 0 empty.
QString KwbT1(int spel);
QString KwbT2(int spel);
// " (name)", or " (" + its first max - 4 characters + "...)" when longer than `max`.
QString Teamoms_Inkorten(const QString& naam, int max = 10);
// The board count of an item of the victory-point list ("9 t/m 10 spellen" gives 10).
int BordenUitWPItem(const QString& item);

// Pen widths in device pixels: the preview 1, 2, 1; a printer above 599 dpi 2, 7, 4 (one
// match and cup: 2, 5, 4); any other printer 1, 4, 2.
struct PenPixels {
    int normaal = 1;
    int dik = 2;
    int middel = 1;
};
PenPixels Pennen(bool opPapier, int dpi, bool eenWedstrijd);

// What the sheets show (the print options of the A4 windows).
struct Opties {
    bool Compnaam = true;
    bool NamenTeg = true;
    bool Clubnaam = true;
    bool OpmDH = true;
    bool Paarnrs = true;
    bool Teamnamen = false;
    bool Datum = true;
    bool Ronde = true;
    bool Speelpaar = true;
    bool Nevenpaar = true;
    bool Blanco = false;
    bool ParaafvakTonen = false;
    bool WijZijInKleur = true;
    bool OpmNietWassen = false;
    bool OdrukOntbrN = false;
    int WPSpellen = 6;        // board count of the victory-point table on a blank sheet
    int PrinterDpi = 600;     // the printer's resolution, for the pens on paper
};

// The geometry of one sheet.
struct Blad {
    int EersteRij = 1;
    int AantalSpellen = 0;
    int AantalRegels = 6;
    int AantalRondes = 2;
    int TotaalSpellen = 0;
    bool TweeKolommen = false;
    double RegelHoogte = 71.0 / 12.0;
    bool driehoek = false;
    int DHEerstePaar = 0;
    int DHPositie = 0;
    std::array<std::array<double, 2>, 7> VakXY{};   // [vak][0 x, 1 y]
};

// First board of each of rounds 1..4 for triangle positions 1..6 ([pos][round]).
std::array<std::array<int, 5>, 7> DHSpelTabel(int n);

// Two matches: the geometry of sheet `blad` (from 1).
Blad BepaalBlad2(const Staat& st, int blad);
// One match and cup matches (BekerWedstrijd).
Blad BepaalBlad1(const Staat& st, int blad);
// The one-match layout of `totaal` boards: two columns (17..32), rows per half column.
void IndelingEenWedstrijd(int aantalSpellen, int totaal, bool& tweeKolommen, int& regels);

// Draws sheet `blad` on `v`: two matches per session, and one match or a cup match.
void TekenA4Blad(tlm::Tekenvlak& v, const Staat& st, const Opties& o, int blad);
void TekenPagina1(tlm::Tekenvlak& v, const Staat& st, const Opties& o, int blad);

// The IMP scale and the victory-point table for `spellen` boards, from (x, y).
void TekenImpTabel(tlm::Tekenvlak& v, double x, double y, double dik, double normaal);
void TekenWPTabel(tlm::Tekenvlak& v, double x, double y, int spellen, double dik, double normaal);

}  // namespace quadrilo::modA4Gidsbrief
