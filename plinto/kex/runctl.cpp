// Run control: STEPp, TRace, SILENT, Continue and STOP/Quit.
#include "kex/kex.h"

namespace kex {

// Both switches below take any nonzero answer as on and replace the old setting outright.
int do_stepp(KexState& st, int) {
    st.step = ask_yes_no(st, "enable STEP?", 1) != 0;
    return 0;
}

int do_trace(KexState& st, int) {
    st.trace = ask_yes_no(st, "enable TRACE?", 1) != 0;
    return 0;
}

int do_silent(KexState& st, int) {
    const int a = ask_yes_no(st, "SILENT MODE?", 1);
    // Printed while st.silent still has its old value.
    if (a == 1) print_text(st, "silent mode.\n");
    st.silent = a != 0;
    return 0;
}

int do_continue(KexState& st, int) {
    if (st.break_level >= 2) {
        restore_context(st, st.break_level);
        st.csp = st.break_csp;
        st.skip = pop_control(st) != 0;
    } else {
        print_text(st, "can't continue\n");
    }
    // Cleared on both paths: unless a new break sets the level, a second Continue lands in the
    // "can't continue" branch.
    st.break_level = -1;
    throw LoopRestart{-1};
}

int do_stop(KexState& st, int) {
    printf_out(st, " ... program %s quitting ...\n", st.program_path.c_str());
    end_line(st);
    throw ProgramExit{0};
}

}  // namespace kex
