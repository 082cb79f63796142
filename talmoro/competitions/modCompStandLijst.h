#pragma once
// The standing list of a competition round: for one line (or, top-integral, for all lines
// together) the pairs in the order of their round result, with shared ranks, names,
// result, session scores and the promotion and relegation arrows; drawn in millimetres on
// A4 for the preview, the printer and the PDF files.
//
//     auto lijst = modCompStandLijst::VulStandTabel(st, 1, st.chkImpScores == 1);   // line A
//     modCompStandLijst::Opties o;
//     auto doc = modCompStandLijst::MaakDocument(lijst, o, modCompStandLijst::Doel::Printer);
//     tlm::SchrijfPdf(pad, *doc);

#include "Document.h"
#include "modPdfUitvoer.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modCompStandLijst {

using talmoro::Staat;

struct StandRij {
    int nr = 0;            // the pair's row in the round overview
    QString namen;         // "name - name"
    QString resultaat;     // the round result as stored
    double waarde = 0;     // the round result as a number
    QStringList zittingen; // per session 1..n: "#0.00", with "c" for a corrected score
};

struct StandLijst {
    int lijn = 1;                // line index, 1 = A
    bool topIntegraal = false;
    bool butler = false;
    int zittingen = 0;           // sessions shown in the round (ActCompZitting)
    int ronde = 1;
    QString competitie, club;
    QStringList datums;          // per session 1..n the date text ("" at index 0)
    QChar decimaalTeken = u',';
    // Display order, best first; the rank texts beside them ("4" or "(4)" when shared).
    std::vector<StandRij> rijen;
    QStringList rang;
    // Promotion and relegation of the line; heeftPromDegr false when the round has no
    // settings, the line has no block in them, or the list is top-integral.
    bool heeftPromDegr = false;
    int promotie = 0, degradatie = 0;
    // The sessions whose result file held the other kind of result than the list's
    // (a top-integral group's in a list per line, each line's own in a top-integral list),
    // with the lines of the group ("AB"; empty for a line result). Their heading gets a "*"
    // and the line under the page heading names them.
    struct AndereSoort {
        int zitting = 0;
        QString lijnen;
    };
    std::vector<AndereSoort> andereSoort;

    QChar lijnLetter() const { return QChar(char16_t(64 + lijn)); }
};

// The list of line `lijn` (1-based) from CorrectieTabel; pairs out of competition ("BUM")
// are left out. Reads the round's settings file and the session dates from the state
// (PromDegrString must have been read by the caller; ZittingDatums likewise), and the kind
// of result each session's file held from ZitUitslagSoorten.
StandLijst VulStandTabel(const Staat& st, int lijn, bool butler);

// The line under the page heading that names the sessions of `andereSoort`:
// "* Topintegraal-uitslag geteld: Zit-2 (groep AB)" in a list per line, "* Uitslag per lijn
// geteld: Zit-2, Zit-3" in a top-integral one; empty when every session is of the list's kind.
QString AndereSoortRegel(const StandLijst& l);

// Per line index (1-based) its promotions and relegations from the settings text: one
// entry per five-character block.
struct LijnPromDegr {
    int promotie = 0, degradatie = 0;
};
std::vector<LijnPromDegr> LeesLijnPromDegr(const QString& promDegrString);

struct Opties {
    bool vijfDecimalen = false;   // "Uitslag in 5 decimalen"
    bool promVerbergen = false;   // "Prom/Degr-teken verbergen"
    int bereik = 1;               // sessions 1-13, 14-26, 27-39, 40-52
};

enum class Doel { Voorbeeld, Printer };

// Page size and geometry.
tlm::Paginaformaat Formaat(const StandLijst& l);
// Rows on one page: what fits above the lower margin; a top-integral list on the printer
// at most 45.
int RijenPerPagina(const StandLijst& l, Doel doel);
int AantalPaginas(const StandLijst& l, Doel doel);
// The first and last session of the chosen range (the last lowered to the sessions there are).
int EersteZitting(const StandLijst& l, const Opties& o);
int LaatsteZitting(const StandLijst& l, const Opties& o);

// Draws page `pagina` (from 1) of the list.
void TekenPagina(tlm::Tekenvlak& v, const StandLijst& l, const Opties& o, Doel doel, int pagina);
std::unique_ptr<tlm::Document> MaakDocument(const StandLijst& l, const Opties& o, Doel doel);

// The editorial text of the rows, in rank order: per row a blank, the rank, a blank, the
// names and, with percentages, a blank, the result with two decimals and "%, " (Butler: the
// result with two decimals and ", ").
QString RedactieRegels(const StandLijst& l);
// The whole editorial text with its heading.
QString RedactieTekst(const Staat& st, const StandLijst& l);

// The line letters of the active round: A, B, ... for the lines of its Rondedata.txt
// (the letters of the overview when that file cannot be read).
QStringList LijnLetters(const Staat& st);

// The standing per line for the PDF run of kind "E": the round's lines (the first only
// for a top-integral list), each drawn as the printer gets it. CorrectieTabel must hold the
// computed standing.
class CompStandBronnen : public modPdfUitvoer::PdfBronnen {
public:
    CompStandBronnen(const Opties& o, bool butler) : m_opties(o), m_butler(butler) {}
    QStringList lijnen(const Staat& st, QChar soort) override;
    std::unique_ptr<tlm::Document> document(Staat& st, QChar soort, int lijn, bool rankpunten) override;

private:
    Opties m_opties;
    bool m_butler;
};

}  // namespace modCompStandLijst
