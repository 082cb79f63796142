#pragma once
// Personal score slips of a team-of-four session: how many board rows a slip has, how the
// slips of the chosen lines are stacked on the pages, and the drawing of one slip (one
// match per session, two matches, or a cup match) from the team results.
#include "Staat.h"
#include "modTeamuitslag.h"

#include <array>

namespace tlm {
class Tekenvlak;
}

namespace quadrilo::modScorebr {

inline constexpr int kMaxPaginas = 36;

enum class Soort { EenWedstrijd, Beker, TweeWedstrijden, Geen };
Soort SoortVan(const Staat& st);

struct Maten {
    double LinkerMarge = 13, BriefjeBreedte = 184, BlokBreedte = 41, SmalBlokBreedte = 20;
    std::array<double, 8> KolomX{};   // entries 1..7
    double BovenMarge = 15, KopHoogte = 4.7, VoetHoogte = 9, OnderRuimte = 17, RegelHoogte = 3.8;
    int MinRegels = 4;
    double XSpel = 4.5, XContract = 8.5, XScore = 26.5, XNevenScore = 35, XImp = 40.3;
};
Maten MatenVoor(Soort s);

// Board rows of a slip for b boards a round.
int AantalRegels(Soort s, int b, bool inEenKolom);
double BriefjeHoogte(const Maten& m, int regels);

// Where every slip goes: line, pair, page and top.
struct Plaats {
    int lijn = 0;
    int paar = 0;
    int pagina = 1;
    double y = 0;
};
struct Indeling {
    std::vector<Plaats> plaatsen;
    int AantalPaginas = 1;
    double BladHoogte = 297;
    int regels = 4;
};
Indeling MaakIndeling(const Staat& st, bool inEenKolom);

// The round places of a two-match slip: 1 A, 2 C, 4 B, 5 D (the IMP-table columns).
int Plek2wed(bool driehoek, int paar, int ronde);

// Shortens "van den", "van der", "van de" to "vd" and "van" to "v" (the first, whole words).
QString TussenvoegselInkorten(const QString& tekst);

struct Gegevens {
    const Staat& st;
    const modTeamuitslag::Uitslagen& uitslagen;
    Soort soort;
    int regels;
};
// Draws the slip of pair `paar` of line `lijn` with its top at y.
void TekenBriefje(tlm::Tekenvlak& v, const Gegevens& g, int lijn, int paar, double y);
// Draws page `pagina` of the indeling.
void TekenPagina(tlm::Tekenvlak& v, const Gegevens& g, const Indeling& ind, int pagina);

// A contract text ("4 H x", "3 SA", "PAS") at (x, y); returns the right edge.
double PrintContract(tlm::Tekenvlak& v, const QString& contract, double x, double y);

}  // namespace quadrilo::modScorebr
