#pragma once
// The top-integral result sheet: one ranking over the lines of TIlijnen (every row names
// its own line, "B7"), with the final view or the scores per round, a print filter for
// even or odd pair numbers, five decimals, the best men's, women's or mixed pairs, and
// the club view: per club its best pairs and their average, clubs by average.
//
//     VerzamelstaatTITekening::Opties o;               // the window's controls
//     o.vijfDecimalen = true;
//     VerzamelstaatTITekening::Clublijsten clubs;
//     QString redactie;
//     TekenVerzamelstaat(vlak, st, o, Doel::Voorbeeld, &redactie, &clubs);   // one long page
//     const QStringList List1 = BerekenClubBesten(st, o, clubs);            // club view
//     TekenClubBesten(vlak, st, o, List1, Doel::Voorbeeld);
//
// The printed sheet turns the page after 45 rows, the printed club view only between
// clubs once 43 rows are passed; each page gets the title block and header row again.

#include "VerzamelstaatTekening.h"

#include <QStringList>

namespace VerzamelstaatTITekening {

using talmoro::Staat;
using VerzamelstaatTekening::Weergave;

enum class Beste { Alle, Heren, Dames, Gemengd, PerClub };
enum class Printfilter { Alle, Oneven, Even };
enum class Doel { Voorbeeld, Printer };

struct Opties {
    Weergave weergave = Weergave::Einduitslag;
    Beste beste = Beste::Alle;
    Printfilter filter = Printfilter::Alle;   // "Print ALLE paren" / "ONEVEN" / "EVEN"
    bool vijfDecimalen = false;               // "Uitslag in 5 decimalen"
    bool toonRank = false;                    // "Toon Rankpunten"
    int AantalClubBesten = 0;                 // best pairs per club (the options dialog)
    QChar decimaalTeken = QChar();            // empty: the system's number settings
    // Imported Bridgemate session: rows "A7", genders in columns 2 and 3, group in 4.
    const talmoro::TekstTabel* SpelersNBBnrTabel = nullptr;
};

inline constexpr double kRij = 5.0;
inline constexpr int kRijenPerPagina = 45;

// The club lists a drawing of the sheet gathers, both kept sorted as text.
struct Clublijsten {
    QStringList lstGr;   // distinct club codes
    QStringList lstC;    // ranking key + "-" + club code
};

// The height of the preview page: a row per pair and 50 mm.
double VoorbeeldHoogte(const Staat& st);
// The height of the club view's preview page of the entries List1 (at least the sheet's).
double ClubVoorbeeldHoogte(const Staat& st, const QStringList& List1);

void TekenKop(tlm::Tekenvlak& vlak, const Staat& st, const Opties& o, double L, double T);
// The header row at 40 mm; `clubvorm` for the club view.
void TekenKolomKoppen(tlm::Tekenvlak& vlak, const Staat& st, const Opties& o, bool clubvorm);

// Draws the sheet of line index 1. Returns the number of rows drawn.
int TekenVerzamelstaat(tlm::Tekenvlak& vlak, const Staat& st, const Opties& o, Doel doel,
                       QString* RedactieRegels = nullptr, Clublijsten* clubs = nullptr);

// The entries of the club view (List1): per listed pair "average,index,place,B7,names,
// result,code" (points as decimal separator); a club without an average keeps its first
// form ",index,place,B7,names,result,code,,". Changes `clubs.lstC` as the club view does
// (entries of too small clubs leave their club).
QStringList BerekenClubBesten(const Staat& st, const Opties& o, Clublijsten& clubs);
// Puts the average in front of every entry of club `index` ("00").
void ZetClubGemiddelde(QStringList& lstPerc, const QString& index, const QString& gemiddelde);
// Draws the club view. Returns the number of clubs drawn.
int TekenClubBesten(tlm::Tekenvlak& vlak, const Staat& st, const Opties& o, const QStringList& List1, Doel doel);

// The sheet (or with Beste::PerClub the club view) as a document: the preview is one long
// page, the print A4 pages.
std::unique_ptr<tlm::Document> MaakDocument(const Staat& st, const Opties& o, Doel doel);

}  // namespace VerzamelstaatTITekening
