#pragma once
// Team results from a session's scoring-terminal database (table ReceivedData, read only):
// the rows of one pair in a round or on one board, the score of an entry, and the IMPs of
// the two pairs of a team on a board. The table is read once and indexed by line and pair,
// so drawing a run of slips asks the database nothing more.
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
struct AccessTabel;
}

namespace quadrilo::modTeamuitslag {

// One entry of ReceivedData as used here.
struct Invoer {
    int sectie = 0;
    int ronde = 0;
    int ns = 0;
    int ow = 0;
    int spel = 0;
    QString leider;     // N, E, S, W
    QString contract;   // "4 S", "3 NT x", "PASS", ""
    QString resultaat;  // "=", "+1", "-2"
    QString opmerking;
};

// ReceivedData as the tables last entered it (a board whose last entry is an erasure keeps
// that erasure), indexed by line and pair (as North-South and as East-West).
class Uitslagen {
public:
    Uitslagen() = default;
    explicit Uitslagen(const platform::AccessTabel& receivedData);
    // Reads the table of the database at `pad`; empty optional, with the reason naming the
    // file, when it is missing, has no such table or cannot be read whole.
    [[nodiscard]] static std::optional<Uitslagen> Lees(const QString& pad, QString* fout = nullptr);

    // Entries of (line, pair) as North-South or East-West, ordered by board.
    const std::vector<Invoer>& alsNZ(int sectie, int paar) const;
    const std::vector<Invoer>& alsOW(int sectie, int paar) const;

private:
    std::map<std::pair<int, int>, std::vector<Invoer>> m_ns;
    std::map<std::pair<int, int>, std::vector<Invoer>> m_ow;
};

// One slip row: opponents, declarer (N, O, Z, W), board, contract in Dutch letters ("PAS",
// "NG", "ARBS"), result ("C" for made), score or percentage of the pair read.
struct Rij {
    QString tegen;
    QString leider;
    QString spel;
    QString contract;
    QString resultaat;
    QString score;
};

struct Paarrijen {
    QString richting;   // "NZ", "OW" or empty (no entry)
    std::vector<Rij> rijen;
};

// The rows of pair `paar` of line `lijn` in round `ronde`: one per board, as last entered.
Paarrijen LeesBWSSpelTabel(const Uitslagen& u, int lijn, int ronde, int paar);
// The rows of the team-mate pair on board `spel`, whatever the round.
Paarrijen LeesBWSNevenpaar(const Uitslagen& u, int lijn, int nevenpaar, int spel);

// "4 S x" in Dutch letters: C -> K, D -> R, NT -> SA.
QString NaarNederlands(const QString& contract);
// The declaring side's score of an entry: "PAS" 0; empty when the contract cannot be read.
std::optional<int> ScoreUitBWS(int spel, const QString& contract, const QString& resultaat, const QString& leider);
// 1 when the declarer's side (letter N, O, Z, W) is vulnerable on the board.
int IsKwetsbaar(int spel, const QString& leider);

// IMPs of a difference by the scale (above 10000: 0).
int ImpTelling(int verschil, const std::vector<int>& ImpSchaal);
// The team's IMPs from two plain scores: "+n", "-n", "0" or "?".
QString Bepaal_Imp(const QString& score1, const QString& score2, const std::vector<int>& ImpSchaal);
// The team's IMPs where at least one of the two is a percentage: "+n", "0", "-n" or "".
QString ImpBijArb(const QString& score1, const QString& score2, const std::vector<int>& ImpSchaal);

}  // namespace quadrilo::modTeamuitslag
