#pragma once
// Guide cards: the card layout, how the cards of the selected pairs (players) are laid out
// on sheets of 210 x 297 mm, the remark files, and the lines a guide-card window shows.
//
//     const auto maten = modGidsbriefjes::BepaalKaartMaten(opties);
//     const auto plaatsen = modGidsbriefjes::PlaatsKaarten(st, maten, opties.nieuwBlad, eersteBladAlleen);
//     for (const auto& p : plaatsen) ...   // p.blad, p.lijn, p.paar, p.y

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modGidsbriefjes {

using talmoro::Staat;

inline constexpr double kPapierBreedte = 210.0;
inline constexpr double kPapierHoogte = 297.0;

// What the cards show, as the window's check boxes stand.
struct KaartOpties {
    bool zitnaam = false;        // "Zittingnaam en datum vermelden"
    bool spelerNamen = false;    // "Namen van de spelers vermelden"
    bool tegNamen = false;       // "Namen van de tegenstanders vermelden"
    bool clubnaam = false;       // "Clubnaam vermelden"
    bool schemanr = false;       // "Schemanummer vermelden"
    bool locatie = false;        // "Speellocatie vermelden"
    bool nieuwBlad = false;      // "Begin elke lijn op een nieuw blad"
    bool leentafel = false;      // "Leentafel vermelden"
    bool a5 = false;             // "Tekstbreedte 13 cm tbv A5"
    bool nietLaatsteRonde = false;  // "Laatste ronde NIET tonen."
    bool metKader = false;       // frames round head, rows and foot (logo work sheet only)
    double tussenruimte = 10;    // "Afstand tussen de gidsbriefjes (in mm):"
};

struct KaartMaten {
    double margeLinks = 15, margeRechts = 15, margeBoven = 8, margeOnder = 13;
    double kopHoogte = 10.2, regelHoogte = 4.6, voetHoogte = 5.0;
    double tussenruimte = 7;
    std::array<double, 9> kolomX{};  // 1..8, index 0 unused
    double tekstBreedte = 180;       // = kolomX[8]
    // Card height for a line of `rondes` rounds.
    double kaartHoogte(int rondes) const { return rondes * regelHoogte + kopHoogte + voetHoogte; }
};

// The layout of a pair card for the options (A4 or A5 text width, location, borrowed table).
KaartMaten BepaalKaartMaten(const KaartOpties& opties);
// The layout of an individual card.
KaartMaten IndivKaartMaten(double tussenruimte);

// The bottom the cards must keep to: 297 - 8 - 13 = 276.
double Onderkant(const KaartMaten& m);
// True when a card of height `hoogte` starting at `y` fits on the sheet: the documented
// test (y - gap + height <= 276), and the card must end on the paper.
bool PastOpBlad(const KaartMaten& m, double y, double hoogte);

// One card on a sheet.
struct KaartPlaats {
    int blad = 1;   // sheet number from 1
    int lijn = 0;   // row of the line table
    int paar = 0;   // pair (player) number
    double y = 0;   // top of the card
};
// The cards of the selection (st.GBSelectie, value not 0) in line and pair order, placed on
// sheets; `rondes(lijn)` the rounds a card of the line reserves room for. With
// `eersteBladAlleen` only the cards of the first sheet. `lijnen` the line numbers to run
// through (the selection's rows).
std::vector<KaartPlaats> PlaatsKaarten(const Staat& st, const std::vector<int>& lijnen, const KaartMaten& m,
                                       bool nieuwBlad, bool eersteBladAlleen);

// The number of selected cards (value 1) over all lines.
int AantalGeselecteerd(const Staat& st);

// The lines a pair guide-card window shows: every line of the line table that is not a
// combination-table line, in line order.
std::vector<int> GidsLijnen(const Staat& st);
// The number of rounds of a line's schema (line-table column 14).
int LijnRondes(const Staat& st, int lijn);

// The session's remark file (session folder\GBopm\GBopm.txt) and the standard texts
// (program folder\GBopmAlg\GBopmAlg.txt); empty when the session has no usable folder.
QString GBopmBestand(const Staat& st);
QString GBopmAlgBestand(const Staat& st);
// Reads the session's remark texts for a guide-card window: makes the folder GBopm, reads
// GBopm.txt, or writes it empty when it is missing. False when the file could not be read
// whole (GBopmGedeeltelijk is then set and the texts are not written back).
[[nodiscard]] bool LeesGBopmVoorVenster(Staat& st);

}  // namespace modGidsbriefjes
