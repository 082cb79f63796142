#include "optimiser/optimiser_commands.h"

#include "kex/kex.h"

namespace optimiser {

namespace {

// A command whose handler is still to come. Going on would let the seating
// program take an unseated line for a finished run, so the run stops.
int not_available(kex::KexState& st) {
    kex::raise_error(st, st.current_command + ": command not available yet");
}

}  // namespace

// INIt opens every run (the start line begins with it). Until the settings
// file is read here, it only says so and the run goes on.
int do_init(kex::KexState& st, int) {
    kex::print_text(st, "INIt: not available yet, plinto.ini not read\n");
    return 0;
}

// IMPort runs a script exactly as LGO does and remembers its name.
int do_import(kex::KexState& st, int) {
    kex::do_load(st, 1);
    st.optimiser.laatste_import = st.load.file;
    return 0;
}

int do_lijn(kex::KexState& st, int) { return not_available(st); }
int do_paren(kex::KexState& st, int) { return not_available(st); }
int do_session(kex::KexState& st, int) { return not_available(st); }
int do_schema(kex::KexState& st, int) { return not_available(st); }
int do_rusttafel(kex::KexState& st, int) { return not_available(st); }
int do_combitafel(kex::KexState& st, int) { return not_available(st); }
int do_fix(kex::KexState& st, int) { return not_available(st); }
int do_present(kex::KexState& st, int) { return not_available(st); }
int do_absent(kex::KexState& st, int) { return not_available(st); }
int do_mixed(kex::KexState& st, int) { return not_available(st); }
int do_invallers(kex::KexState& st, int) { return not_available(st); }
int do_indeling(kex::KexState& st, int) { return not_available(st); }
int do_cyclisch(kex::KexState& st, int) { return not_available(st); }
int do_vernum(kex::KexState& st, int) { return not_available(st); }
int do_seq(kex::KexState& st, int) { return not_available(st); }
int do_random(kex::KexState& st, int) { return not_available(st); }
int do_optimal(kex::KexState& st, int) { return not_available(st); }
int do_export(kex::KexState& st, int) { return not_available(st); }
int do_samples(kex::KexState& st, int) { return not_available(st); }
int do_verbose(kex::KexState& st, int) { return not_available(st); }
int do_info(kex::KexState& st, int) { return not_available(st); }
int do_uitvoer(kex::KexState& st, int) { return not_available(st); }
int do_matrices(kex::KexState& st, int) { return not_available(st); }
int do_numtab(kex::KexState& st, int) { return not_available(st); }
int do_tune(kex::KexState& st, int) { return not_available(st); }
int do_anderelijn(kex::KexState& st, int) { return not_available(st); }
int do_ral(kex::KexState& st, int) { return not_available(st); }

}  // namespace optimiser
