#pragma once
// The score slips of one line of a pair session or of an individual session: per pair
// (player) a band across the page with a column per round (opponents, boards, scores and
// contracts), the session result in the header and the declared/defended figures below.
//
//     Scorebriefjes::Keuzes k;                       // from the slip options window
//     k.opties = scorebriefjes.opties();
//     k.max7 = scorebriefjes.opt7ro->isChecked();
//     Scorebriefjes::Briefjes b = Scorebriefjes::BereidVoor(st, 1, k, false);   // line A
//     auto doc = Scorebriefjes::MaakDocument(st, b);  // A4, portrait up to 7 rounds
//
// BereidVoor reads the contracts, scores every board of the line (in matchpoints or Butler
// imps) and lays out the pages; the drawing writes nothing.

#include "ScorebriefTI.h"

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

namespace Scorebriefjes {

using talmoro::Staat;

// What the slip options window chose.
struct Keuzes {
    ScorebriefTI::Opties opties;   // session %, rank, names, card signs, remark, rank points
    bool max7 = false;             // "Max 7 ronden"
};

// The page layout of the slips, in millimetres.
struct Indeling {
    int AantParen = 0;
    int AantRonden = 0;          // after "Max 7 ronden"
    int SpPerRonde = 0;
    double KopHoogte = 8;
    double NamenHoogte = 0;
    double SpellenHoogte = 0;
    double VoetHoogte = 0;
    double BriefjeHoogte = 0;
    double MargeBoven = 8, MargeOnder = 16, MargeLinks = 10;
    double KolomBreedte = 30;
    double ScoreInspring = 3;
    double ContractInspring = 14.5;
    double BriefjeBreedte = 0;
    double TekstInspring = 2.9;
    double letterSchaal = 1;     // below 1 where many rounds share the page width
    double BladBreedte = 210, BladHoogte = 297;
    int perPagina = 1;
    int AantBladen = 0;
    bool liggend() const { return BladBreedte > BladHoogte; }
};

// The layout for the line's slips (individual: `indiv`). Column widths: 30 mm, 27 mm with
// 7 or 10 rounds (individual also 13); more rounds share the landscape width of ten 27 mm
// columns, as the top-integral slips do.
Indeling LayoutData_Toekennen(int aantParen, int aantRonden, int spPerRonde, const Keuzes& k, bool indiv);

// The pair's session result from the session result file (PercZit.txt, name looked up
// without regard to case): field 5, plus the correction of field 7 when that is not 0;
// "0" when the file or the pair is missing. `rang` and `correctie` get fields 2 and 7.
// A file with a line that is no whole record of seven fields gives "0" for every pair.
QString Lees_Zitperc(const Staat& st, int lijn, int paar, QString* rang = nullptr, double* correctie = nullptr);
// The lines of the top-integral group whose result the session result file holds ("AB"),
// as the head of each slip names it; empty when it holds each line's own result (or is not
// there, or does not read whole).
QString ZitpercTopIntegraal(const Staat& st);
// Empty when the session result file is whole (or not there); else the message that names
// the file and the line that is no whole record. The slip windows say it when they open.
QString ZitpercFout(const Staat& st);

// The matchpoint top of an individual line (LijnTop): players - 2, or - 4 with an absent
// player; with an individual schema half the players - 2 (less one or two resting players).
double IndivLijnTop(const Staat& st, int lijn);

struct Briefjes {
    int LijnNr = 0;
    QString LijnLetter;
    bool indiv = false;
    Keuzes keuzes;
    QStringList List1;            // the movement entries of the line
    double LijnTop = 0;
    Indeling indeling;
};

// The load steps of the slip windows: movement list, layout, combination table, contracts,
// top and the scoring of every board of the line.
Briefjes BereidVoor(Staat& st, int lijn, const Keuzes& k, bool indiv);

// Draws pages van..tot of the slips (pages are turned on the surface).
void Printing(tlm::Tekenvlak& v, Staat& st, const Briefjes& b, int van, int tot);
void PrintingIndiv(tlm::Tekenvlak& v, Staat& st, const Briefjes& b, int van, int tot);

// The slips as A4 pages.
std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Briefjes& b);

}  // namespace Scorebriefjes
