// The optimiser's description of the current line and session.
// Only the fields that the program entry sets exist so far; the line
// commands add the rest.
#pragma once

#include <array>
#include <string>

namespace optimiser {

constexpr int MAX_PAIRS = 200;

struct OptimiserState {
    int verbose = 1;
    int aantal_paren = 0;
    std::string lijn;
    std::string laatste_import;  // last script run by IMPort
    std::string editor;          // editor command from plinto.ini
    std::array<int, MAX_PAIRS> vaste_paar{};      // fixed pair per pair number
    std::array<int, MAX_PAIRS> afwezig{};         // absent flag per pair index
    std::array<int, MAX_PAIRS> mix_partner{};     // mixed partner per pair index
    std::array<int, MAX_PAIRS> index_per_nummer{};  // pair index per pair number, -1 none

    void clear_pair_tables() {
        vaste_paar.fill(0);
        afwezig.fill(0);
        mix_partner.fill(0);
        index_per_nummer.fill(-1);
    }
};

}  // namespace optimiser
