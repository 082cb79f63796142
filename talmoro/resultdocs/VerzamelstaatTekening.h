#pragma once
// The result sheet of one line: a title block and a table with a grey header row and one
// row per pair, best first, drawn from the session result just computed (UitslagTabel,
// RangTabel, lstSort1). Two views: the final result with the names, and the scores per
// round. The rows can be limited to men's, women's or mixed pairs.
//
//     VerzamelstaatTekening::Opties o;                   // the window's option buttons
//     o.weergave = VerzamelstaatTekening::Weergave::PerRonde;
//     QString redactie;
//     VerzamelstaatTekening::TekenVerzamelstaat(vlak, st, o, &redactie);
//
// Rows that do not fit go onto further pages, each with the title block and the header
// row again. The table is centred on the sheet: its margins left and right are equal.

#include "Tabellen.h"

#include <QChar>
#include <QString>

#include <memory>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Tekenvlak;
}

namespace VerzamelstaatTekening {

using talmoro::Staat;

enum class Weergave { Einduitslag, PerRonde };
enum class Sekse { Alle, Heren, Dames, Gemengd };
enum class Scoresoort { Percentages, ButlerImps, ViertallenImps };

// The line an empty special list shows: "Geen herenparen in deze uitslag." and so on;
// `waar` names what holds no such pairs ("deze richting" for one direction's list). Empty
// for Sekse::Alle.
QString GeenParenTekst(Sekse s, const QString& waar = QStringLiteral("deze uitslag"));

struct Opties {
    Weergave weergave = Weergave::Einduitslag;   // optUitslag / optVerzamelstaat
    Sekse sekse = Sekse::Alle;                   // optSekse1..3
    bool toonRank = false;                       // chkToonRank
    QChar decimaalTeken = QChar();               // empty: the system's number settings
    // Genders of the players of an imported Bridgemate session: rows with column 1 the
    // line letter and pair number ("A7"), columns 2 and 3 the genders. Null: none.
    const talmoro::TekstTabel* SpelersNBBnrTabel = nullptr;
};

inline constexpr double kTabelBreedte = 176.0;
inline constexpr double kLinks = (210.0 - kTabelBreedte) / 2;   // 17 mm, as on the right
inline constexpr double kBoven = 20.0;
inline constexpr double kRij = 5.5;
inline constexpr double kKopRij = 40.0;
// Rows on one A4 page: the last one ends above the bottom margin (as deep as the top one).
inline constexpr int kRijenPerPagina = static_cast<int>((297.0 - kBoven - kKopRij - kRij) / kRij);

// Left edge (from the left margin) and width of column 1..22.
double KolomLinks(int kolom);
double KolomBreedte(int kolom);
// The room of the names (column 3) in the final result, from KolomLinks(3): up to the score,
// or up to the ranking points when they are shown.
double NaamBreedte(bool toonRank);

Scoresoort SoortVan(const Staat& st);

// Number formats of the sheet ("##0.0", "#0.00", ...) with the given decimal sign.
QString Formatteer(double v, int decimalen, QChar decimaalTeken);

// The title block; x0 the left margin, y0 the top margin.
void TekenKop(tlm::Tekenvlak& vlak, const Staat& st, const Opties& o, double x0, double y0);

// The whole sheet of line UitvLijn, on as many pages as its rows need. RedactieRegels
// (may be null) receives the editorial text when KnopRT is 1. Returns the number of rows
// drawn.
int TekenVerzamelstaat(tlm::Tekenvlak& vlak, const Staat& st, const Opties& o,
                       QString* RedactieRegels = nullptr);

// The height of a preview page that holds every row of the line on one page.
double VoorbeeldHoogte(const Staat& st);

// The sheet as an A4 document; RedactieRegels (may be null) gets the editorial text of
// the last drawing.
std::unique_ptr<tlm::Document> MaakDocument(const Staat& st, const Opties& o, QString* RedactieRegels = nullptr);

}  // namespace VerzamelstaatTekening
