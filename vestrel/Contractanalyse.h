#pragma once
// The contract analysis of a backup session: how often each of the 35 contracts (1K to
// 7SA) was played, with which results (six down to six over) and, for one line of a
// matchpoint session, with which mean score; one page with a stacked bar per contract, two
// summary boxes and the table of mean percentages, and the overview of the directions in
// which the contracts were played.
//
//     auto t = contractanalyse::TelContracten(st, "B");      // one pass over SpelTabel
//     contractanalyse::TekenAnalyse(v, st, t, 270, 150);     // page width, window height (mm)
//     meldingen.informatie(contractanalyse::RichtingOverzicht(t), ...);

#include <QString>

#include <array>
#include <map>

namespace vestrel {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace contractanalyse {

using vestrel::Staat;

// Strain 1..5 (K, R, H, S, SA) × level 1..7 × result 1..13 (14: all results together).
template <class T>
using ContractTabel = std::array<std::array<std::array<T, 15>, 8>, 6>;

struct Telling {
    bool gelezen = false;            // false: the session database could not be read
    bool EenLijnGekozen = false;
    QString lijnLetter;              // the chosen line, or empty for all lines
    int LijnId = 0;                  // its lijnen.id
    int paren = 0;                   // its effective pair count (one less with a dummy pair)
    ContractTabel<int> AantalCtr{};
    ContractTabel<float> MpCtr{};    // one line only; result 14 the whole-number sum
    std::array<std::array<std::array<int, 3>, 8>, 6> Richting{};   // [s][l][1] NZ, [2] OW rows
    int MaxAantal = 0;
    // The top of the chosen line: two matchpoints for each other table.
    int top() const { return 2 * (paren / 2) - 2; }
};

// The contract of a contract text: level digit, then "SA" or a suit letter K, R, H, S
// ("4H", "4H x", "3SA xx"). False for "-", "PAS", "?" and anything else.
bool LeesContract(const QString& contract, int* strain, int* level);
// The result index of a result text: "-6".."-1" 1..6, "=" or "C" 7, "+1".."+6" 8..13; 0 else.
int LeesResultaat(const QString& resultaat);

// The effective pair count of every line of the session, by lijnen.id.
std::map<int, int> LijnInfo(Staat& st);

// Counts the rows of SpelTabel of the session ZittingBestand names, of all lines ("Alle")
// or of the line with letter `lijnKeuze`, in one pass. The session database is opened
// afresh; when it cannot be, the warning is shown and `gelezen` stays false.
Telling TelContracten(Staat& st, const QString& lijnKeuze);

// Draws the page: `breedte` the target's width, `vensterHoogte` the window's inner height
// (mm), which sets the vertical layout on screen and on paper.
void TekenAnalyse(tlm::Tekenvlak& v, const Staat& st, const Telling& t, double breedte, double vensterHoogte);

// The session heading of the page: "Voorjaar  R-3  Z-2  15-mrt-08", or ZittingTitel of a
// free session.
QString SessieKop(const Staat& st);

// The message that lists in which direction the part scores, games and slams of the chosen
// line were played.
QString RichtingOverzicht(const Telling& t);

}  // namespace contractanalyse
