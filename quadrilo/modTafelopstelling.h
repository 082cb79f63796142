#pragma once
// The table set-up: a plan of the room for one match and round, every table of every line in
// rows of four with its label, boards, pairs, triangle mark and a board band whose colour the
// director chooses per row of tables. Drawn on an A4 portrait page in millimetres.
#include "Staat.h"

#include <QColor>

namespace tlm {
class Tekenvlak;
}

namespace quadrilo::modTafelopstelling {

// The eight board colours: red, blue, yellow, orange, green, magenta, cyan, light grey.
const std::array<QColor, 9>& BoardKleuren();

struct Tafel {
    int lijn = 0;
    int nummer = 0;
    QString ns;        // pair numbers, empty when no cell names the table
    QString ow;
    QString spellen;
    bool driehoek = false;
    int rij = 0;       // plan row from 1
    int kolom = 0;     // 1..4
};

struct Plan {
    QString LijnenReeks;
    std::vector<int> EersteTafelrij;   // per line index (0 unused)
    int AantalTafelrijen = 0;
    std::vector<Tafel> tafels;
    double Schaal = 1.2;
};

// The plan of match `wed`, round `ronde`. `ruil23`: tables 2 and 3 of a row change places
// (not a triangle table, not in a row where only one of the two is one, and not in a row
// that has no table 3). `eenWedstrijd`:
// no triangle marks, and lines with fewer rounds than `ronde` draw no tables.
Plan MaakPlan(const Staat& st, int wed, int ronde, bool ruil23, bool eenWedstrijd);

// The title texts of a choice: "  Wedstrijd-1" / "  Ronde-1" ... (choice 3: "  wedstrijd-2").
QString WedstrijdTekst(int keuze);
QString RondeTekst(int keuze);

// Draws the sheet: title and tables, each row with its board colour from `rijKleuren` (index
// row; light grey beyond its size). Two matches: `titel` is the match and round text behind
// "   Zitting-<n>". One match (`eenWedstrijd`): `titel` is the whole session item, centred
// 30 mm left of the middle, and the bands sit 0.6 mm lower.
void TekenOpstelling(tlm::Tekenvlak& v, const Staat& st, const Plan& plan, const QString& titel,
                     const std::vector<QColor>& rijKleuren, bool eenWedstrijd = false);

}  // namespace quadrilo::modTafelopstelling
