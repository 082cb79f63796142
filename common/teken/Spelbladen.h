#pragma once
// Deal sheets: the deal diagrams of a run of boards from a deal table, in six layouts (five
// grids of classic diagrams and a compact list with one board per row), and the cut strips
// of the compact layout for Kofferbridge. Shared by the dealing programs and the deal
// exporter; drawn on any surface (preview, printer, PDF, recording).
//
//     tlm::SpelbladInstelling s;            // 4x8, no header text, no extra margin
//     tlm::SpelbladDocument doc(tabel, 36, s);
//     doc.aantalPaginas();                  // 2
//     tlm::TekenDocument(doc, vlak);
#include "Document.h"
#include "Tabel2.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace tlm {

// The layouts by option index: "3x8", "4x8", "3x6", "2x5", "4x3", "Compact".
inline constexpr int kAantalPrintlayouts = 6;
QString PrintlayoutNaam(int index);
QString PrintlayoutTekst(int index);  // the caption of its option button
// The small grids that show the shape of each layout's page beside its option button, one
// below the other 48 pixels apart, black on the window grey: a picture of 73 x 297 pixels.
QImage TekenPrintlayouts();
int SpellenPerBlad(int index);
// Pages for n boards (1 for none).
int AantalBladen(int index, int n);

struct Printlayout {
    int kolommen = 3, rijen = 8;
    bool liggend = false;
    double celBreedte = 63, celHoogte = 34, linkerMarge = 10, bovenMarge = 12;
    double letter = 7, rijStap = 2.7, insetX = 0.5, insetY = 0.5, symboolDaling = 0.1, tekstNaSymbool = 5;
    double noordZuidX = 20, oostX = 39, kompasX = 24, kompasY = 10.7, kompasSchaal = 0.8;
    int smalVanaf = 9;  // narrow font when a holding is longer than this
};
// The geometry of a layout; `extraMarge` is added to the top margin.
Printlayout GeefPrintlayout(int index, bool kofferbridge, double extraMarge);

struct SpelbladInstelling {
    int layout = 1;               // "4x8"
    bool kofferbridge = false;    // only with "Compact"
    QString koptekst;             // the page heading; when empty, `bestandsnaam`
    QString bestandsnaam;
    QString extraMarge = QStringLiteral("0");  // mm, read as a number (0 when none)
    QDate datum = QDate::currentDate();
    // The deal prints of the backup reader:
    QString lijnLetter;           // written before every board number ("Spel: A12")
    QString datumRegel;           // when set: this text at (11, 12) in Arial 10 on the first page
                                  // of a drawing run, instead of the page heading
    QString zittingCode;          // the compact strips: this code at the foot of every ticket
    double kaartjeInsprong = 0.5; // the compact strips: inset of the board and dealer lines
};

// Why the sheets of `s` cannot be drawn with its extra top margin: the grid of its layout
// would run off the bottom of the page, or its heading off the top. A Dutch sentence naming
// the margin and what the layout can take ("... tussen -3 en 13 mm ..."); empty when it fits.
QString SpelbladMargeFout(const SpelbladInstelling& s);

// Draws boards van..tot of the deal table (rows by board number, the deal-row columns 1..22)
// on the surface, turning pages as the layout fills. Empty suit cells become "-".
void PrintenZK(Tekenvlak& v, TekstTabel& tabel, int van, int tot, const SpelbladInstelling& s);

// The sheets of boards 1..aantal as a document: page p holds the boards of that page.
class SpelbladDocument : public Document {
public:
    SpelbladDocument(TekstTabel& tabel, int aantal, SpelbladInstelling s) : m_tabel(tabel), m_aantal(aantal), m_s(std::move(s)) {}
    int aantalPaginas() override { return AantalBladen(m_s.layout, m_aantal); }
    Paginaformaat formaat(int pagina) override;
    void tekenPagina(Tekenvlak& vlak, int pagina) override;
    SpelbladInstelling& instelling() { return m_s; }

private:
    TekstTabel& m_tabel;
    int m_aantal;
    SpelbladInstelling m_s;
};

}  // namespace tlm
