#pragma once
// The rest tables that the seating program's optimiser front end keeps per competition
// round: one file "Rustta-" + line letter + ".txt" per line in a round folder under the
// optimiser folder. Listing the rounds and lines, reading one file and drawing its page.
// The main program and the seating program both use it, each with its own optimiser folder
// and club name.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tlm {
class Tekenvlak;
}

namespace rusttafels {

// The round folders of `optimiserMap` that hold at least one rest-table file, in the order
// the file system gives them; hidden folders are left out. `beurt` is called after every
// entry (the window system's turn).
QStringList CompetitieRondes(const QString& optimiserMap, const std::function<void()>& beurt = {});
// True when at least one round folder holds a rest-table file.
bool HeeftRusttabelBestanden(const QString& optimiserMap, const std::function<void()>& beurt = {});
// The line letters of the rest-table files in a round folder, in the order of the listing.
QStringList Lijnen(const QString& rondeMap);

struct Tabel {
    int N = 0;                // announced pair rows
    int C = 0;                // fields per pair row: 3 + sessions
    // Rows 0..N of columns 0..C; row 0 and column 0 stay empty.
    std::vector<QStringList> cellen;
    int sessies() const { return C - 3; }
    QString cel(int r, int k) const {
        return r >= 0 && r < static_cast<int>(cellen.size()) && k >= 0 && k < cellen[static_cast<size_t>(r)].size()
                   ? cellen[static_cast<size_t>(r)][k]
                   : QString();
    }
};

// The most a file can announce: the pairs of one line (two-digit pair numbers) and the three
// fields and sessions (at most 100 in a round) of a pair row.
inline constexpr int kMaxRustParen = 99;
inline constexpr int kMaxRustVelden = 3 + 100;

// Reads "Rustta-<letter>.txt" of the round folder whole, or refuses it. The pair rows are
// numbered 1, 2, ... in order and hold C fields each; fewer rows than announced is a line
// with a free slot (the seating program stops at it), an empty line holds nothing. False
// when the file is missing or unreadable, a count is no number or more than the bounds above,
// a pair row lies beyond row N, holds more or fewer fields than C or a quote left open (a cut
// row), or is not the next pair (a row taken out); `fout` then names the file and the line.
[[nodiscard]] bool LeesRusttafel(const QString& rondeMap, const QString& letter, Tabel& tabel, QString* fout = nullptr);

struct Kop {
    QString Ronde;    // the round folder's name
    QString Lijn;     // the line letter
    QString Club;     // the club name
};

// Draws the overview; on paper (`papier`) rows beyond the page's foot go on to further
// pages with the title and headings again; on the screen there is one page.
void TekenOverzicht(tlm::Tekenvlak& v, const Tabel& t, const Kop& kop, bool papier);

}  // namespace rusttafels
