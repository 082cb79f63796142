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
// One page: rows beyond the page end are not drawn.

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

struct Opties {
    Weergave weergave = Weergave::Einduitslag;   // optUitslag / optVerzamelstaat
    Sekse sekse = Sekse::Alle;                   // optSekse1..3
    bool toonRank = false;                       // chkToonRank
    QChar decimaalTeken = QChar();               // empty: the system's number settings
    // Genders of the players of an imported Bridgemate session: rows with column 1 the
    // line letter and pair number ("A7"), columns 2 and 3 the genders. Null: none.
    const talmoro::TekstTabel* SpelersNBBnrTabel = nullptr;
};

inline constexpr double kLinks = 20.0;
inline constexpr double kBoven = 20.0;
inline constexpr double kRij = 5.5;
inline constexpr double kKopRij = 40.0;
inline constexpr double kTabelBreedte = 176.0;

// Left edge (from the left margin) and width of column 1..22.
double KolomLinks(int kolom);
double KolomBreedte(int kolom);

Scoresoort SoortVan(const Staat& st);

// Number formats of the sheet ("##0.0", "#0.00", ...) with the given decimal sign.
QString Formatteer(double v, int decimalen, QChar decimaalTeken);

// The title block; x0 the left margin, y0 the top margin.
void TekenKop(tlm::Tekenvlak& vlak, const Staat& st, const Opties& o, double x0, double y0);

// The whole sheet of line UitvLijn. RedactieRegels (may be null) receives the editorial
// text when KnopRT is 1. Returns the number of rows drawn.
int TekenVerzamelstaat(tlm::Tekenvlak& vlak, const Staat& st, const Opties& o,
                       QString* RedactieRegels = nullptr);

// The sheet as a one-page A4 document.
std::unique_ptr<tlm::Document> MaakDocument(const Staat& st, const Opties& o);

}  // namespace VerzamelstaatTekening
