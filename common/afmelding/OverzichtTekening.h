#pragma once
// The notice overview on A4 in millimetres: per session date a block with a frame (title,
// club name, session text, legend), a grey heading band and one row per notice, with the
// strike-through, coloured cells and hatching of absence code, substitute kind and blocked
// rows. On the screen all dates run below each other; on paper each date has its page, and a
// date with more rows than the paper holds goes on over the next pages, each under the date's
// own heading.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

namespace tlm { class Tekenvlak; class Document; }

namespace afmelding {

struct AfmeldGegevens;

namespace OverzichtTekening {

constexpr double kBladBreedte = 210, kBladHoogte = 299, kMarge = 10, kTabelBreedte = 190;
constexpr double kKopHoogte = 22, kBandHoogte = 4.5, kEersteRegel = 26.5, kRegelHoogte = 5, kBlokAfstand = 8;
// On paper no row goes below this line (mm from the top of the sheet): a printer's margin.
constexpr double kPapierOnder = 290;
// Column edges from the left margin (entries 1..8).
constexpr std::array<double, 9> KolomPos{0, 0, 7, 16, 63, 110, 167, 187, 190};

// The values a program may set apart: row height, gap between blocks, top margin of the
// first block (and of every printed page), type size of the rows.
struct Indeling {
    double regelHoogte = kRegelHoogte;
    double blokAfstand = kBlokAfstand;
    double margeBoven = kMarge;
    double lettergrootte = 12;
    // On paper every page takes one scale that fits the highest block on the sheet.
    bool passendOpPapier = true;
    // Written across the top of an overview without any date (nothing when empty).
    QString leegBericht;
};

// Height in mm of the whole overview: m dates with N notices in all.
double OverzichtHoogte(int dagen, int meldingen, const Indeling& ind = {});
// Height of one date block with n rows.
double BlokHoogte(int n, const Indeling& ind = {});

struct Opties {
    QString clubNaam;
    bool verbergGeblokkeerd = false;
    double schaal = 1.0;
    Indeling indeling;
};

// The part of a date's rows one printed page holds: rows van..tot (from 1), page `blad` of
// the date's `bladen`. The default is every row on one page.
struct Rijbereik {
    int van = 1;
    int tot = -1;   // -1: up to the last row
    int blad = 1;
    int bladen = 1;
};

// The rows that fit on one sheet of paper below a block's heading at scale `schaal` (at
// least 1).
int RegelsPerBlad(const Indeling& ind, double schaal = 1.0);

// One date block (the tables hold that date) with its top at `blokBoven` mm: the heading and
// the rows of `bereik`, the first of them right below the heading; with more than one page
// for the date the heading says which page this is ("Blad 2 van 3").
void Print_Speeldag(tlm::Tekenvlak& v, AfmeldGegevens& g, double blokBoven, const Opties& o, const Rijbereik& bereik = {});
void Legenda(tlm::Tekenvlak& v, double x, double y, double schaal);
// The processing mark of a row in the first block: 1 a tick, 2 a cross.
void ZetVinkje(tlm::Tekenvlak& v, int rij, int kolom, int vinkOfKruis, double schaal);

// The refresh cycle: every date's tables are filled and the rules applied (blocked rows
// typed by the operator, when `geblokkeerd` holds more than blanks), then `teken` draws the
// date's block. The substitute-twice warning goes to `waarschuw` (at most one).
void Vernieuw(AfmeldGegevens& g, const QString& ledenSleutels, const QStringList& geblokkeerd, bool blokkerenAan,
              const std::function<void(int dag)>& teken, const std::function<void(const QString&)>& waarschuw);

// The screen page: all blocks below each other on one tall page.
void TekenScherm(tlm::Tekenvlak& v, AfmeldGegevens& g, const QString& ledenSleutels, const QStringList& geblokkeerd,
                 bool blokkerenAan, const Opties& o, const std::function<void(const QString&)>& waarschuw);
// The print: each date on a page of its own, one scale for every page (reduced to fit 290 mm
// when the overview is higher and the layout asks to fit the paper); a date whose rows do not
// fit goes on over as many pages as it needs.
std::unique_ptr<tlm::Document> PrintDocument(AfmeldGegevens& g, const QString& ledenSleutels,
                                             const QStringList& geblokkeerd, bool blokkerenAan, Opties o);

}  // namespace OverzichtTekening
}  // namespace afmelding
