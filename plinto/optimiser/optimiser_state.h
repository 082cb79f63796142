// The optimiser's description of the current line and session, the
// movement in memory and the engine's history of a competition round.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace optimiser {

constexpr int MAX_PAIRS = 200;
constexpr int MAX_SESSIONS = 256;
constexpr int MAX_SETS = 60;

// One table of a round of the movement.
struct SchemaEntry {
    unsigned char set = 0;  // board set: a letter, '0', or a small number
    int ns = 0, ew = 0;     // pair numbers, 0 = nobody
};

// A movement: P pairs, T tables, R rounds, S board sets, T x R entries in
// round order.
struct Schema {
    int paren = 0, tafels = 0, rondes = 0, spelgroepen = 0;
    bool getallen = false;  // board sets are numbers
    std::vector<SchemaEntry> entries;
};

// Packed triangle of a pair table: couple (i, j), i > j, 0-based.
inline std::size_t packed(int i, int j) {
    if (i < j) std::swap(i, j);
    return static_cast<std::size_t>(i) * (i - 1) / 2 + j;
}

// The engine's history of a competition round.
struct BalanceState {
    std::vector<int> ontmoetingen, vorige_ontmoetingen;
    std::vector<double> competitie, vorige_competitie;
    std::vector<int> coincidentie, vorige_coincidentie;
    int laatste_sessie = 0;
    double gemiddelde = 0;
    double afwijking = 0;
};

// Quality figures of a seating.
struct BalanceFigures {
    double av = 0, sdo = 0, sdc = 0, Qo = 0, Qc = 0, Sc = 0, Sp = 0, So = 0, Sr = 0;
};

// Tables a movement yields for one session, over the places 1..P.
struct MovementTables {
    std::vector<int> ontmoetingen;
    std::vector<double> competitie;
    std::vector<int> coincidentie;
    std::vector<int> rust;  // per place (index 1..P)
    double b = 0;
};

struct OptimiserState {
    int verbose = 1;
    std::string lijn;
    std::string parenfile;
    int aantal_paren = 0;  // N, pairs of the pairs file
    std::string laatste_import;  // last script run by IMPort
    std::string exportfile;
    std::string editor;  // editor command from plinto.ini

    // per pair index (0-based storage)
    std::vector<std::string> ident = std::vector<std::string>(MAX_PAIRS, "  0");
    std::vector<std::string> naam = std::vector<std::string>(MAX_PAIRS);
    std::array<int, MAX_PAIRS> rust_gelezen{}, aanw_gelezen{};
    std::array<int, MAX_PAIRS> rust{}, aanw{};
    std::array<int, MAX_PAIRS> andere_lijn{};  // 0, -1 other line, -2 also rest there
    std::array<int, MAX_PAIRS> afwezig{};      // absent flag
    std::array<int, MAX_PAIRS> mix_partner{};  // second pair (1-based) kept at the first
    std::array<int, MAX_PAIRS> mix_eerste{};   // first pair (1-based) kept at the second
    int aantal_invallers = 0;
    int aantal_afwezig = 0;
    int aantal_mix = 0;

    // per pair number (index 1..200)
    std::array<int, MAX_PAIRS + 1> vaste_paar{};  // 0 free, pair index, -1 no pair
    // the seating: places 1..P, behind them the pairs not seated (0-based indices)
    std::array<int, 2 * MAX_PAIRS + 2> index_per_nummer{};

    int sessie = 0;
    bool geen_sessie = true;
    int present = -1;
    bool geen_present = true;
    std::string schemafile;
    std::optional<Schema> schema;
    int schema_paren = 0;  // the movement's pair count as the commands see it
    int schema_toestand = 1;  // 0 loaded, 1+ to load, 87 named before PRESENT
    int rustnummer = 0;
    int combinummer = 0;
    int samples = 1000;
    int doel = 1;  // 0 meetings, 1 competition
    bool indeling_nodig = true;
    bool uitvoer_rust = false;
    bool referentie_scoring = false;  // score every swap in full (tests)

    // board-set letter table
    std::string spelgroep_letters;
    int h_min = 0;

    // per session records, and the previous and resulting seatings
    std::vector<std::array<int, MAX_PAIRS + 1>> zitting_indeling =
        std::vector<std::array<int, MAX_PAIRS + 1>>(MAX_SESSIONS);
    std::vector<int> zitting_aantal = std::vector<int>(MAX_SESSIONS);
    std::vector<std::array<int, 256>> frequenties = std::vector<std::array<int, 256>>(MAX_SESSIONS);
    std::array<int, MAX_PAIRS + 1> vorige_indeling{}, resultaat_indeling{};

    BalanceState balans;

    void clear_pair_tables() {
        vaste_paar.fill(0);
        afwezig.fill(0);
        mix_partner.fill(0);
        mix_eerste.fill(0);
        andere_lijn.fill(0);
        index_per_nummer.fill(-1);
    }
};

}  // namespace optimiser
