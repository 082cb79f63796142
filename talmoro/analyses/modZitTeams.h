#pragma once
// The teams of a session of several lines: team n is pair n of every line; pairs numbered
// above the number of teams (rest pairs) join complete teams whose pair of their own line
// they never meet. Either the participants list (who is in which team) or the team
// result (the mean of the pairs' session scores), ranked.

#include "Tabellen.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modZitTeams {

struct ZitTeams {
    // --- Settings of the window ---
    int ToonUitslag = 0;       // 0 participants list, 1 team result
    bool TopIntegraal = false; // the scores are a top-integral group's (the session result file's)
    int RestRekenwijze = 0;    // 0 both scores, 1 their mean, 2 the higher
    bool LayoutLang = true;    // "Toon de namen onder elkaar"

    // --- Outcome ---
    int AantalLijnen = 0;      // L
    QString TeamLijnen;        // letters of the taking-part lines
    int AantalParen = 0;       // N
    int AantalTeams = 0;       // T
    int AantalRestparen = 0;   // R
    QStringList ParenId;       // TeamParen column 1, from index 0
    // Scores in double precision: equal means stay equal, so the team number decides a tie.
    std::vector<double> ParenScore;  // TeamParen column 2
    talmoro::TekstTabel TeamLeden;            // [1..T][1..L+1]
    talmoro::Tabel2<double> TeamScores;       // [1..T][1..L+1]
    std::vector<int> RestTeams;               // [1..R]
    std::vector<double> RestScore;            // [1..T], rounded to two decimals
    talmoro::TekstTabel TeamRangLijst;        // [1..T][1..L+3]
    int RestProbleem = 0;
    QString RestMelding;
    // True when fewer than two lines take part: the window then locks its options.
    bool TeWeinigLijnen = false;
    // The warnings given so far: each comes once, not at every option click.
    QStringList Gemeld;
};

// The ranking of the teams from their results (index 0 = team 1): high to low on the result
// rounded to five decimals, equal results by team number, lower first. The team numbers in
// rank order.
std::vector<int> RangVolgorde(const std::vector<double>& resultaten);

// Fills the tables from the active session. LeesStatus 0, or 1 after a message when it
// stopped (the caller then draws nothing).
void BerekenTeams(talmoro::Staat& st, ZitTeams& z);

// The rank text of a team: 10^8 - 10^5 x result with eight digits, "__", the team with
// three digits ("94487660__007" for 55.1234 of team 7).
QString SorteerTekst(double resultaat, int team);

// The pairs of line `lijn` (pairs file numbering) that pair `paar` never meets in the line's
// schema, each written in two characters, in increasing order. LeesStatus 1 when the schema
// cannot be read.
QStringList ZoekNietTegenstanders(talmoro::Staat& st, int lijn, int paar);

// The result as shown: "00.0000" or "00.00" (decimal point), then " %".
QString ResultaatTekst(double resultaat, bool vierDecimalen);

}  // namespace modZitTeams
