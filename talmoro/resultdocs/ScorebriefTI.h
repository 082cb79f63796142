#pragma once
// Personal score slips of a top-integral session: one strip per pair with a column per
// round (opponents, boards, scores, contracts, round totals), the totals of the boards it
// declared and defended, its session percentage or imps, rank, ranking points and a remark.
//
//     ScorebriefTI::Bereken_TIscores(st);                       // boards scored over the group
//     ScorebriefTI::Gegevens g = ScorebriefTI::MaakGegevens(st);   // round list, R, B, top
//     ScorebriefTI::Opties o;                                   // the slip options window
//     const auto ind = ScorebriefTI::LayoutData_Toekennen(g.R, g.B, o, st.TIaantalParen);
//     auto doc = ScorebriefTI::MaakDocument(st, g, o, ind);     // A4 pages, slipsPerPagina each
//     tlm::SchrijfPdf(pad, *doc);
//
// Columns are sized for every round of the movement: up to 10 rounds as the slip always
// had them, more rounds share the landscape width (narrower columns, smaller score text).

#include "Contractnotatie.h"

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Tekenvlak;
}

namespace ScorebriefTI {

using talmoro::Staat;

// What the slip options window (and the slip window's "Toon Rankingpunten") chose.
struct Opties {
    bool chkZitPerc = true;    // "Zitting-% tonen" / "Zitting-IMPs tonen"
    bool chkZitRang = true;    // "ZittingRang tonen"
    bool chkNamenTja = true;   // "Namen van tegenstanders tonen"
    bool chkSymbJa = true;     // "Kaartsymbolen ipv letters"
    QString txtOpm1;           // the remark under every slip
    bool toonRank = false;     // "Toon Rankingpunten"
    QChar decimaalTeken = QChar();   // empty: the system's number settings
};

struct Indeling {
    int R = 0;                 // rounds drawn
    int B = 0;                 // boards per round
    bool liggend = false;
    double paginaBreedte = 210;
    double paginaHoogte = 297;
    double kop = 8;
    double namen = 12;
    double spellen = 0;        // B x 3.8
    double voet = 7.7;
    double hoogte = 0;         // the slip
    double W = 30;             // round column
    double S = 3;              // score offset
    double C = 14.5;           // contract offset
    double letterSchaal = 1;   // below 1 for more than 10 rounds
    double breedte = 0;        // the slip
    int perPagina = 1;
    int paginas = 0;
};

// The slip layout for R rounds of B boards and `paren` pairs (AantalParenTotaal).
Indeling LayoutData_Toekennen(int R, int B, const Opties& o, int paren);

// What the slips read besides ScoreTabel.
struct Gegevens {
    QStringList List1;         // round list, sorted
    int R = 0;
    int B = 0;
    int T = 0;                 // matchpoint top
    // The rank of each pair of the group (line x 100 + pair) in the top-integral result
    // itself; a pair it does not hold shows "-".
    QMap<int, QString> rang;
};

// The first board of a board group as two digits ("A" 01, "B" B + 1); "00" for group 0.
QString SpReeks1(const QString& groep, int spellenPerRonde);
// The round list of every line with pairs (LijnTabel): two 19-character entries per
// occupied table and round.
QStringList Maak_Rondelijst(Staat& st);
// Reads the contracts over the group and scores every board (fields 7 and 8).
void Bereken_TIscores(Staat& st);
// Round list, R and B of the first line with pairs, the top and the ranks of the group.
Gegevens MaakGegevens(Staat& st);

// What the slips are drawn from, made anew: the boards scored over the group, the round
// list and the layout for the group's pairs (TIaantalParen).
struct Briefjes {
    Gegevens gegevens;
    Indeling indeling;
};
Briefjes BereidVoor(Staat& st, const Opties& o);

// The pair's session percentage over its boards, with ArbCorrectie/ArbCorrPercentage set
// by the correction of arbitral boards below 40 or above 60 percent.
double Bereken_Zittingperc(Staat& st, int lijn, int rij, int T);

// The contract cell and the name shortening are those of every score slip.
using Contractnotatie::NaamInkorten1;
using Contractnotatie::NaamInkorten2;
using Contractnotatie::PrintContract;

// Draws pages van..tot of the slips (pages are turned on the surface).
void Printing(tlm::Tekenvlak& v, Staat& st, const Gegevens& g, const Opties& o, const Indeling& ind, int van,
              int tot);

// The slips as A4 pages (portrait up to 7 rounds, else landscape).
std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Gegevens& g, const Opties& o, const Indeling& ind);

}  // namespace ScorebriefTI
