#pragma once
// The pages of the session teams: the participants list ("Zitting-Teams") or the ranked
// team result ("Zittinguitslag van de Teams"), in the long layout (a team's pairs under
// each other) or the short one (two pairs on a row). On paper the teams run over as many
// A4 pages as needed, each with its header; on the screen they stand on one tall page.

#include <QString>

namespace tlm {
class Tekenvlak;
struct Paginaformaat;
}

namespace modZitTeams {

struct ZitTeams;

struct TeamsOpmaak {
    double M = 22, W = 78, x1 = 0, x2 = 20, x3 = 30, x4 = 80, x8 = 166, R = 4.7;
};

// The layout values of the window's layout and mode.
TeamsOpmaak ZetOpmaak(const ZitTeams& z);

struct TeamsPagina {
    QString Zitting;   // session name
    QString Club;      // club name
    bool VierDecimalen = false;
};

// The height of the one screen page.
double SchermHoogte(const ZitTeams& z, const TeamsOpmaak& o);

// Draws every team; `papier` turns pages when the next block would pass the bottom margin.
void TekenUitslag(tlm::Tekenvlak& v, const ZitTeams& z, const TeamsPagina& p, bool papier);

}  // namespace modZitTeams
