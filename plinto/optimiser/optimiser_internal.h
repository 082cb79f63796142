// Routines shared by the optimiser's commands, readers and seating engine.
#pragma once

#include <string>

#include "kex/kex.h"

namespace optimiser {

// settings file
int decodeer_ini_regel(kex::KexState& st, const std::string& line, std::string& key,
                       std::string& name, int& number, std::string& text);
// Entries are tried from the top and the first that fits wins: with `PAREN - paren9.txt` above
// `PAREN A paren8.txt`, line A gets paren9.txt.
int zoek_in_ini(kex::KexState& st, const std::string& key, const std::string& name, int& number,
                std::string& text);

// pairs file and movement file
[[nodiscard]] int lees_parenfile(kex::KexState& st, int list);
[[nodiscard]] bool lees_schemafile(kex::KexState& st, const std::string& file);

// resets
void wis_lijn(OptimiserState& o);
void wis_zitting(OptimiserState& o);

// checks
void wis_spelgroepen(OptimiserState& o);
int spelgroep_index(kex::KexState& st, unsigned char c);
void controleer_schema(kex::KexState& st);
int controleer_indeling(kex::KexState& st);

// balance
void bouw_schema_matrices(const OptimiserState& o, MovementTables& m);
int min_vergelijkingen(kex::KexState& st);
struct PairTablesScratch;
double scoor_ontmoetingen(OptimiserState& o, const MovementTables& m, const int* seating,
                          BalanceFigures& f);
double scoor_competitie(OptimiserState& o, const MovementTables& m, const int* seating,
                        BalanceFigures& f);
void bouw_coincidentie(OptimiserState& o, const MovementTables& m, const int* seating);
int tel_waarden(const std::vector<int>& values, std::vector<int>& distinct,
                std::vector<int>& freq);

// engine and report
void start_optimalisatie(kex::KexState& st, int keep, int random, int optimise);
// t is a packed triangle of n * (n - 1) / 2 cells in the order (2,1), (3,1), (3,2), and so on; the
// mirrored half and the row sums come from the same cells. extra is null or holds n values, one
// per row, under the heading title.
void toon_int_matrix(kex::KexState& st, const std::vector<int>& t, int n, const int* extra,
                     const char* title);
void toon_reeel_matrix(kex::KexState& st, const std::vector<double>& t, int n, const int* extra,
                       const char* title);
// When the log holds several blocks for the session, the last one counts, so a session that was
// seated again gives its latest rest list. A session without a block gives an empty list.
std::vector<int> lees_rusttafels(const std::string& log, int session);

// export
void schrijf_export(kex::KexState& st);
[[nodiscard]] int schrijf_upd_file(kex::KexState& st);
// A folder inside the name is accepted, as in `Winter_Ronde2/B`; a climb with `..`, an absolute
// path and a drive prefix are refused, because the name becomes part of a file name.
bool geldige_lijnnaam(const std::string& name);
bool number_in_range(const std::string& digits, long long low, long long high, long long& value);
std::string lijnnaam_fout(const std::string& name);

}  // namespace optimiser
