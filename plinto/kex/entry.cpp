// Program entry, fatal errors and the interrupt.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "kex/kex.h"

namespace kex {

// The one bit of state outside KexState: a signal handler can reach
// nothing else. The handler only raises this flag; the command loop does the
// unwinding between two commands.
volatile std::sig_atomic_t& signal_flag() {
    // Constant initialisation means no guard or lock is taken on first use, so the handler can
    // call this function at any moment.
    static volatile std::sig_atomic_t flag = 0;
    return flag;
}

namespace {

// Raises the flag and calls write(), both allowed inside a signal handler. Buffered output or
// allocation here could deadlock or corrupt state if the signal lands in the middle of the same
// library call.
extern "C" void on_signal(int) {
    signal_flag() = 1;
    static const char msg[] = " ***quit***\a\r\n";
    ssize_t r = ::write(2, msg, sizeof msg - 1);
    (void)r;
}

// Saves the current level and the skip flag as the fatal report, a break and
// an interrupt all do; returns the report text for a damaged control stack.
std::string save_for_break(KexState& st) {
    // With all slots in use the current level is not saved and depth stays as it is, so the index
    // stays within the array.
    if (st.depth < CONTEXT_SLOTS) {
        st.context[static_cast<std::size_t>(st.depth)] = st.cur;
        ++st.depth;
    }
    st.break_level = st.depth;
    std::string damage;
    // The control stack grows downwards: csp is CONTROL_BYTES - 1 when empty and falls with each
    // push. Below 0 therefore means too many pushes, above the empty position too many pops.
    if (st.csp < 0) {
        damage = "control stack overflow";
    } else if (st.csp > CONTROL_BYTES - 1) {
        damage = "control stack underflow";
    } else {
        // The skip flag goes on the stack before break_csp is taken, so break_csp marks the
        // position with the flag already pushed. The reset of csp below does not change that
        // record.
        push_control(st, st.skip ? 1 : 0);
        st.break_csp = st.csp;
    }
    // A damaged stack starts again empty, so that the program stays usable.
    st.csp = CONTROL_BYTES - 1;
    // After damage there is no usable position to go back to, so break_csp is set to the empty
    // stack as well.
    if (!damage.empty()) st.break_csp = st.csp;
    st.skip = false;
    st.silent = false;
    return damage;
}

}  // namespace

void install_interrupt_handler() {
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: a waiting keyboard read returns at once
    sigaction(SIGINT, &sa, nullptr);
}

// Shows the message as plain text through print_text and answers "OK" without waiting for the
// user.
std::string toon_melding(KexState& st, const std::string& text, const std::string& title) {
    print_text(st, format("###Message: %s\n%s\n\n", title.c_str(), text.c_str()));
    return "OK";
}

// Does not return: it prints the input line with a caret under the place of the error, then throws
// ProgramExit, which run_start_line or kex_main turns into exit status -1. A damaged control stack
// replaces the caller's message, as it is the more serious finding.
void raise_error(KexState& st, const std::string& message) {
    std::string msg = message;
    const std::string damage = save_for_break(st);
    if (!damage.empty()) msg = damage;
    drop_variables_above(st, 1);
    st.level = 1;
    st.break_level = -1;
    flush_line(st);
    std::string line;
    // NUL characters are left out because toon_melding passes the text on as a C string, which
    // would end at the first one.
    for (char c : st.cur.line)
        if (c != '\0') line += c;
    std::string report = "\n" + line + "\n";
    // pos lies past the character that ended the last item, so the caret goes two places back: pos
    // 7 gives five dots and a caret under the sixth character. The test keeps pos - 2 from going
    // below zero and becoming a huge count.
    if (st.cur.pos > 2) report.append(st.cur.pos - 2, '.');
    report += "^     ";
    report += msg;
    print_text(st, report);
    end_line(st);
    std::string box = report + "\n\nrapporteer deze fout svp\nplintoconsole wordt voortijdig afgesloten";
    if (box.size() >= 2048) box.resize(2047);
    toon_melding(st, box, "Plinto (consoleversie)");
    print_text(st, "plintoconsole exit(-1)\n");
    // Thrown last, so that the report is already printed when finish_run flushes the output and
    // closes the log.
    throw ProgramExit{-1};
}

// Abandons all nested input levels and throws LoopRestart, which run_start_line catches to enter
// program_loop again with code -1.
void break_to_top(KexState& st) {
    const std::string damage = save_for_break(st);
    (void)damage;
    // Slot 0 holds the outermost level. If nothing was nested, save_for_break has just put the
    // current level there, so the copy is valid in both cases.
    st.cur = st.context[0];
    st.depth = 0;
    // Marking the line as fully read keeps the rest of the interrupted commands from being run
    // after the restart.
    st.cur.pos = st.cur.line.size();
    st.cur.eol = true;
    throw LoopRestart{-1};
}

// Does the unwinding of break_to_top but returns normally, so the caller goes on from here. It
// also lets go of the script and drops the variables above level 1, and it replaces the
// break_level that save_for_break has just set with -1.
void apply_interrupt(KexState& st) {
    save_for_break(st);
    if (st.depth > 0) st.cur = st.context[0];
    st.depth = 0;
    st.cur.pos = st.cur.line.size();
    st.cur.eol = true;
    st.cur.script.reset();
    drop_variables_above(st, 1);
    st.break_level = -1;
    st.level = 1;
    st.interrupt = true;
    st.empty_line_typed = false;
    // A write cut short by the signal can leave the error flag of the stream set; clearing it
    // keeps later checks from seeing an old failure.
    std::clearerr(st.out);
}

// Varies the random sequence between runs: the number in the file tells how many values to
// discard, and a new number is stored for the next run. The generator must be seeded before this
// call.
void read_seed_file(KexState& st, const std::string& path) {
    // Mode "r+" needs an existing file and does not create one. Without it the generator simply
    // keeps the state it had.
    std::FILE* f = std::fopen(path.c_str(), "r+");
    if (f == nullptr) {
        std::fputs("seed.txt not found\n", st.out);
        std::fflush(st.out);
        return;
    }
    long long n = 0;
    if (std::fscanf(f, "%lld", &n) != 1) n = 0;
    // The mask limits the work to 4095 draws at most: a stored 5000 gives 5000 - 4096 = 904.
    const unsigned skip = static_cast<unsigned>(std::llabs(n) & 0xFFF);
    for (unsigned i = 0; i < skip; ++i) st.rng.mt_volgende();
    const unsigned next = st.rng.mt_volgende() & 0xFFF;
    // Going from reading to writing on one stream needs a reposition in between. The file is not
    // shortened, but the newline ends the number: 12 written over 4000 leaves a stray 0 on the
    // next line, which the next read does not reach.
    std::rewind(f);
    std::fprintf(f, "%u\n", next);
    std::fclose(f);
}

namespace {

void print_usage(KexState& st) {
    std::string s = "\n" + version_line();
    s += format("call : %s [options]\n", st.program_path.c_str());
    s += "options:\n";
    s += " -v m: verbose niveau 0,1,2\n";
    s += " -f <logfile>: schrijf uitvoer naar file\n";
    s += " -p <scriptfile>: verwerk file, blijf daarna in Plinto\n";
    s += " -q <scriptfile>: verwerk file, verlaat Plinto\n";
    s += " -h laat deze help zien, verlaat daarna Plinto\n";
    s += "zie voor hulp: help/plinto.html\n";
    std::fputs(s.c_str(), st.out);
    std::fflush(st.out);
}

}  // namespace

// Turns the options into one line of commands: "-f a.txt -q job" becomes "LOG a.txt;INI;IMPORT
// job; QUIT;". When stop is set the line is empty and the caller must end with exit_status.
std::string build_start_line(int argc, char** argv, KexState& st, int& exit_status, bool& stop) {
    stop = false;
    std::string log_part, script, run_file;
    bool quit = false, have_run = false;
    auto say = [&](const std::string& s) {
        std::fputs(s.c_str(), st.out);
        std::fflush(st.out);
    };
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // Words without a leading dash, and a dash on its own, are passed over silently.
        if (a[0] != '-' || a[1] == '\0') continue;
        if (std::strcmp(a, "--") == 0) break;
        // Letters may be combined in one word. An unknown letter is reported and the scan goes on,
        // so "-xv2" still sets level 2.
        for (const char* p = a + 1; *p; ++p) {
            const char opt = *p;
            if (opt == 'h') {
                print_usage(st);
                exit_status = 0;
                stop = true;
                return {};
            }
            if (std::strchr("vpqfr", opt) == nullptr) {
                say(format("option %c ignored\n", opt));
                continue;
            }
            std::string value;
            if (p[1] != '\0') {
                value = p + 1;
            } else if (i + 1 < argc) {
                // The next word is taken as the value even if it starts with a dash; advancing i
                // keeps it from being read as an option too.
                value = argv[++i];
            } else {
                say(format("option %c ignored\n", opt));
                break;
            }
            switch (opt) {
                case 'v': {
                    // a number too large for the level is no level either
                    errno = 0;
                    char* end = nullptr;
                    const long v = std::strtol(value.c_str(), &end, 10);
                    // Only a value without a leading number is refused: "2x" counts as 2. The INT
                    // limits matter where long is wider than int.
                    if (end == value.c_str() || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
                        say("option v requires a numerical argument\n");
                        exit_status = -1;
                        stop = true;
                        return {};
                    }
                    st.optimiser.verbose = static_cast<int>(v);
                    break;
                }
                case 'f': log_part = "LOG " + value + ";"; break;
                case 'p': script = value; break;
                // Shares script with -p, so the last one names the file, while quit stays set: "-q
                // a -p b" imports b and then quits.
                case 'q': script = value; quit = true; break;
                case 'r': run_file = value; have_run = true; break;
                default: break;
            }
            break;  // the rest of this word was the value
        }
    }
    std::string line = log_part + "INI;";
    if (have_run) line += "LOAD -r " + run_file + ";";
    if (!script.empty()) {
        line += "IMPORT " + script;
        if (quit) line += "; QUIT";
        line += ";";
    }
    // The input line holds 1024 characters; longer option values are refused.
    if (line.size() > KEX_LINE - 1) {
        say("options too long\n");
        exit_status = -1;
        stop = true;
        return {};
    }
    return line;
}

namespace {

// The end of a run: output flushed, the log closed.
int finish_run(KexState& st, int status) {
    std::fflush(st.out);
    if (st.log) {
        std::fclose(st.log);
        // Clearing the pointer keeps a second call from closing the same log twice.
        st.log = nullptr;
    }
    return status;
}

}  // namespace

// Runs the prepared line as the first input level and stays in the loop until a ProgramExit
// arrives, whose status becomes the result.
int run_start_line(KexState& st, const std::string& start, bool show_version) {
    try {
        st.cur = InputLevel{};
        st.cur.line = start;
        st.cur.eol = start.empty();
        st.cur.not_recorded = true;
        // The stack must be set to empty before the push, which makes the 'q' entry the bottom
        // one.
        st.csp = CONTROL_BYTES - 1;
        push_control(st, 'q');
        st.optimiser.clear_pair_tables();
        if (show_version) do_version(st, 0);
        int code = 0;
        // The code tells program_loop how it was entered: 0 the first time, 1 after it returned
        // normally, and the code from LoopRestart after a break.
        for (;;) {
            try {
                program_loop(st, code);
                code = 1;
            } catch (const LoopRestart& r) {
                code = r.code;
            }
        }
    } catch (const ProgramExit& e) {
        return finish_run(st, e.status);
    }
}

// The order matters: the clock seeds the generator before read_seed_file advances it, and the
// variables are cleared before the first command runs.
int kex_main(int argc, char** argv, KexState& st) {
    try {
        if (argc > 0 && argv[0] != nullptr) st.program_path = argv[0];
        std::tm now{};
        take_time(st, now);
        st.rng.init_random_klok(now);
        read_seed_file(st, "seed.txt");
        st.optimiser.aantal_paren = 0;
        st.optimiser.lijn.clear();
        int status = 0;
        bool stop = false;
        const std::string start = build_start_line(argc, argv, st, status, stop);
        // Nothing is left to flush here, since build_start_line flushes after each of its
        // messages.
        if (stop) return status;
        st.vars.clear();
        st.keep_marker = -1;
        st.skip = false;
        return run_start_line(st, start, /*show_version=*/true);
    } catch (const ProgramExit& e) {
        // Catches exits thrown during the preparation; those from the command loop have already
        // been handled in run_start_line.
        return finish_run(st, e.status);
    }
}

}  // namespace kex
