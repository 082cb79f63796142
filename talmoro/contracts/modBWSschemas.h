#pragma once
// The movement of a terminal database as schemas of this program: which sections are
// combination tables (a table of two lines' pairs), the measures of every line, the text of
// Schemas.txt (the schema number of each line is its line number) and the round-1 seating.
//
//     modBWSschemas::BWSschemas s;
//     if (!modBWSschemas::BepaalCombitafelLijnen(*playerNumbers, *roundData, s)) ... s.fout
//     if (!modBWSschemas::LeesBWSschemas(*roundData, customParen, s)) ... s.fout

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace platform {
struct AccessTabel;
}

namespace modBWSschemas {

inline constexpr int kMaxCTrondes = 20;

struct BWSschemas {
    // Combination tables.
    QString CTsectieLijst;          // "0304": sections 3 and 4, two digits each
    int EersteCTsectie = 0, LaatsteCTsectie = 0;
    QString SpelersZonderNBBnr;     // names without federation number, each + CR LF
    QStringList CombiTafelLijnen{QString()};   // 0..26 ("AB7") when there is a combination table
    std::vector<int> CTLijnVerwijzing = std::vector<int>(27, 0);
    // Per line 0..26, rows 0..20, fields 0..15 (empty when there is no combination table).
    std::vector<std::vector<std::array<QString, 16>>> CTspecsTabel;
    bool heeftCombitafel() const { return CombiTafelLijnen.size() > 1; }

    // Movement.
    QString CTlijnLetters, BWSlijnLetters;
    std::vector<std::array<int, 7>> BWSlijnTabel;   // lines 0..L: 1 rounds, 2 tables, 3 pairs,
                                                    // 4 boards a round, 5 groups, 6 absent pair
    QString BWSschemaTekst;
    std::array<QString, 27> Ronde1Paren;

    QString fout;   // the message when a reader refused
};

// Finds the combination-table sections from PlayerNumbers (four players without number at
// table 1) and their two lines; reads RoundData for their rounds. False with `fout` when a
// table has no rows.
bool BepaalCombitafelLijnen(const platform::AccessTabel& playerNumbers, const platform::AccessTabel& roundData,
                            BWSschemas& s);

// Builds the line measures, the schema text and the round-1 seating. A movement beyond
// what the schema lines can carry (a section above 26, a count or board of 100 or more, a
// pair number of three digits, more than 20 rounds at a combination table, a line without
// any board range) is refused with `fout` naming the limit. An empty RoundData leaves
// everything empty and is no failure.
bool LeesBWSschemas(const platform::AccessTabel& roundData, bool customParen, BWSschemas& s);

}  // namespace modBWSschemas
