// Handlers of the optimiser's commands (the "Plinto" group of the command
// table): the settings file, the line commands, the seating commands, the
// export and the reports.
#pragma once

namespace kex {
struct KexState;
}

namespace optimiser {

int do_init(kex::KexState& st, int arg);
int do_lijn(kex::KexState& st, int arg);
int do_paren(kex::KexState& st, int arg);
int do_session(kex::KexState& st, int arg);
int do_schema(kex::KexState& st, int arg);
int do_rusttafel(kex::KexState& st, int arg);
int do_combitafel(kex::KexState& st, int arg);
int do_fix(kex::KexState& st, int arg);
int do_present(kex::KexState& st, int arg);
int do_absent(kex::KexState& st, int arg);
int do_mixed(kex::KexState& st, int arg);
int do_invallers(kex::KexState& st, int arg);
int do_indeling(kex::KexState& st, int arg);
int do_cyclisch(kex::KexState& st, int arg);
int do_vernum(kex::KexState& st, int arg);
int do_seq(kex::KexState& st, int arg);
int do_random(kex::KexState& st, int arg);
int do_optimal(kex::KexState& st, int arg);
int do_export(kex::KexState& st, int arg);
int do_import(kex::KexState& st, int arg);
int do_samples(kex::KexState& st, int arg);
int do_verbose(kex::KexState& st, int arg);
int do_info(kex::KexState& st, int arg);
int do_uitvoer(kex::KexState& st, int arg);
int do_matrices(kex::KexState& st, int arg);
int do_numtab(kex::KexState& st, int arg);
int do_tune(kex::KexState& st, int arg);
int do_anderelijn(kex::KexState& st, int arg);
int do_ral(kex::KexState& st, int arg);

}  // namespace optimiser
