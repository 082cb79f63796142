#pragma once
// Shuffling the pairs of the board: within each chosen line, or over several lines that first
// exchange blocks of pairs. The window works on its own table of the lines' positions, made
// from the board, and writes it back only when accepted.

#include <QString>
#include <QStringList>
#include <random>
#include <vector>

namespace seatora {

struct Staat;

namespace modHusselen {

// One place of a line: its letter and pair number (fixed), the two member keys now there,
// and where that pair came from (its old pair number and line number).
struct Plaats {
    QString letter, paar, k1, k2, wasPaar, wasLijn;
};

struct Lijnen {
    std::vector<int> paren;     // per line 1..L (index 0 unused): places, the empty pair included
    std::vector<int> legePaar;  // per line: the empty pair's place, 0 when none
    std::vector<std::vector<Plaats>> lijnPa;  // [line 1..L][place 1..M]
    int L() const { return static_cast<int>(paren.size()) - 1; }
};

// The board's lines as the window loads them.
Lijnen REnaarHusselen(const Staat& st);

// 1..n in a random order: from n down to 2 each place is swapped with one drawn from all n.
std::vector<int> Generate(int n, std::mt19937& toeval);

// Line n (1 = A) of `lijnen` freshly shuffled from the starting seating `org`; the empty pair
// keeps its place.
void HusselLijn(Lijnen& lijnen, const Lijnen& org, int n, std::mt19937& toeval);

// The check before mixing: the text refusing a line whose empty pair is not its highest pair
// number; empty when all chosen lines pass.
QString ControleerLegeParen(const Lijnen& lijnen, const std::vector<int>& gekozen);
// Block size d and number of blocks e for the chosen lines; d 0 when the smallest line is
// too small.
void Blokken(const Lijnen& lijnen, const std::vector<int>& gekozen, int& d, int& e);
// Exchanges the blocks between the chosen lines, then shuffles each. False (nothing changed)
// when the smallest line has too few pairs.
bool MengLijnen(Lijnen& lijnen, const std::vector<int>& gekozen, std::mt19937& toeval);

// The report: "Paar\tIDsp1\tIDsp2\twas", per line an empty line and a line per place.
QString ToonLijnPa(const Staat& st, const Lijnen& lijnen);

// Writes the seating back into BordTabel: every pair carried to its new place with its
// players and marks, the rows renumbered, one empty row after each line.
void HusselenNaarRe(Staat& st, const Lijnen& lijnen);

// The check of the main window before it shuffles: a sit-out that is not its line's last row.
// Empty when all is well, else the message.
QString ContrStilzitHoogstenr(const Staat& st);

}  // namespace modHusselen
}  // namespace seatora
