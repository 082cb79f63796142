#pragma once
// Lines by ranking: the ranking session chooser's data, reading a ranking session's
// table, ordering the complete pairs on the board by strength and cutting them into lines.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace seatora {

struct Staat;

namespace modRanking {

// --- The ranking session chooser.
QStringList RankingSessies(const Staat& st);
// COMPL= (standard number of lines) or AANTR= of a session's Ranking.ini; 0 when absent,
// -1 when the file cannot be read.
int RankingIniWaarde(const Staat& st, const QString& sessie, const QString& sleutel);
// Complete pairs on the board: rows with a line value and a label in player place 1.
int ActueleParen(const Staat& st);

struct RankPaar {
    double som = 0;
    long long sleutel1 = 0, sleutel2 = 0;
    double rank1 = 0, rank2 = 0;
    int label1 = 0, label2 = 0;
};
struct RankStaat {
    QString sessie;
    int lijnen = 0;             // chosen number of lines
    int minimumScores = 0;
    QStringList lstRanks;       // "key-000.00000-00", sorted
    std::vector<RankPaar> paren;
    QString rapport;            // the report of players without ranking or with few scores
};

// Reads RankDim.txt of the session into lstRanks. False (and FoutVlag 1, message) on failure.
[[nodiscard]] bool LeesRankingDatabase(Staat& st, RankStaat& rs);
// Fills the pairs from the board; the report text when players are missing or have too few
// scores (empty otherwise).
void RankingImporteren(Staat& st, RankStaat& rs);
// The board as ranking rows, strongest pair first.
void RankParen_NaarRE(Staat& st, const RankStaat& rs);
// Line sizes for P pairs in L lines; the odd pair goes to `stilzitLijn` (1-based), or a
// line drawn with the state's random source when it is 0.
std::vector<int> LijnGroottes(Staat& st, int paren, int lijnen, int stilzitLijn);
// Divides the ranking rows into lines; FoutVlag 1 when refused.
void RankingOpdelen(Staat& st, int lijnen, int stilzitLijn);
void MaakLegeRegelNaLijnRank(Staat& st, int lijnen);

// The whole flow after the chooser: false when it stopped. `vraagOneven` asks the odd-count
// dialog for the line of the left-over pair (0 = at random); `toonRapport` shows the report.
bool IndelenNaarRanking(Staat& st, RankStaat& rs, const std::function<int()>& vraagOneven,
                        const std::function<void(const QString&)>& toonRapport);

}  // namespace modRanking
}  // namespace seatora
