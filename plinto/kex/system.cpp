// System, time and help commands: SLEEP, SYStem, SHell, TIMe and HELp.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <thread>

#include "kex/kex.h"

extern char** environ;

namespace kex {

namespace {

const char* const OPTIMISER_HELP_PAGE = "help/plinto.html";
const char* const KEX_HELP_PAGE = "help/kex.html";

// Runs a program found through PATH and waits for it. The result is its exit status, such as 3 for
// exit 3, or -1 when args is empty, the start fails or a signal ended the program.
int spawn_and_wait(KexState& st, const std::vector<std::string>& args) {
    if (args.empty()) return -1;
    // Buffered text must go out before the child writes, or its output could appear ahead of ours.
    std::fflush(st.out);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which outlives the call; posix_spawnp wants char*
    // and a null pointer at the end.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can break off waitpid while the child still runs, so EINTR means wait again;
        // giving up there would leave the child uncollected.
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int run_command_line(KexState& st, const std::vector<std::string>& argv) { return spawn_and_wait(st, argv); }

int run_shell(KexState& st, const std::string& command) {
    // The command stays one argument after -c, so the shell itself handles its quotes, pipes and
    // blanks.
    return spawn_and_wait(st, {"/bin/sh", "-c", command});
}

// The first call starts the clock, so elapsed is 0 then; later calls give the whole seconds since
// that first call.
void take_time(KexState& st, std::tm& local) {
    const std::time_t now = std::time(nullptr);
    if (!st.clock_started) {
        st.clock_started = true;
        st.clock_start = static_cast<long long>(now);
    }
    st.elapsed = std::difftime(now, static_cast<std::time_t>(st.clock_start));
    localtime_r(&now, &local);
}

void time_stamp(KexState& st) {
    std::tm t{};
    take_time(st, t);
    // tm_mon counts from 0 and tm_year from 1900, hence the corrections. The 5th of March 2024 at
    // 09:07 with 12 seconds elapsed prints as 05/03/2024 09:07 12.
    printf_out(st, "%02ld/%02ld/%02ld %02ld:%02ld %.0f", static_cast<long>(t.tm_mday),
               static_cast<long>(t.tm_mon + 1), static_cast<long>(t.tm_year + 1900),
               static_cast<long>(t.tm_hour), static_cast<long>(t.tm_min), st.elapsed);
}

void show_time(KexState& st) {
    time_stamp(st);
    end_line(st);
}

void store_element(KexState& st, const VarPtr& v, long index, double value) {
    if (v->type != 'd' && v->type != 'f' && v->type != 'i')
        raise_error(st, format("storeDAT: illegal vartype %c", v->type));
    if (index < 0 || static_cast<std::size_t>(index) >= v->count())
        raise_error(st, format("storeDAT: indx %ld out of range", index));
    v->set(static_cast<std::size_t>(index), value);
}

// Turns a wait into a point in time without overflowing the clock. Zero, negative and NaN waits
// end at once, and a wait too long for the clock ends at its largest time point.
std::chrono::steady_clock::time_point sleep_deadline(std::chrono::steady_clock::time_point now,
                                                     double seconds) {
    using Clock = std::chrono::steady_clock;
    // Written as a negated test so that NaN, which fails any comparison, also returns now.
    if (!(seconds > 0)) return now;
    const double room = std::chrono::duration<double>(Clock::time_point::max() - now).count();
    // The margin of one second keeps rounding in the double from pushing the sum past the largest
    // time point.
    if (seconds >= room - 1) return Clock::time_point::max();
    return now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int do_sleep(KexState& st, int) {
    get_double(st, "seconds:", st.sleep_seconds, true);
    // Sleep in short steps so that Ctrl-C ends the wait.
    const auto until = sleep_deadline(std::chrono::steady_clock::now(), st.sleep_seconds);
    while (!signal_flag()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until) break;
        // The last step is only what is left: 0.12 seconds sleeps about 50, 50 and 20 ms. The type
        // is spelled out because the two arguments have different duration types.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(until - now, std::chrono::milliseconds(50)));
    }
    return 0;
}

int do_system(KexState& st, int) {
    std::string command;
    get_rest_checked(st, "$ ", command, 1023, false);
    if (!command.empty()) run_shell(st, command);
    return 0;
}

int do_shell(KexState& st, int) {
    print_text(st, "Forking a shell. Log out of this shell to return to this point\n");
    bool found = false;
    const std::string shell = st.env("SHELL", &found);
    if (found && !shell.empty())
        run_command_line(st, {shell});
    else
        run_command_line(st, {"/bin/sh", "-i"});
    end_line(st);
    return 0;
}

int do_time(KexState& st, int) {
    // Must come first: it updates st.elapsed, the value stored into the variable at the end.
    show_time(st);
    std::string word;
    const Status s = getargs(st, "", word, KEX_LINE, false, BLANK_ENDS | COMMA_ENDS | SKIP_BLANKS);
    if (s == S_NOTHING) return 0;
    if (s < 0) report_status(st, s);
    if (word.empty()) raise_error(st, "empty string");
    std::size_t j = 0;
    while (j < word.size() && std::isalnum(static_cast<unsigned char>(word[j]))) ++j;
    // Names count to 8 characters, but j stays at the end of the whole word: elapsedtime[3] looks
    // up elapsedt and still finds its '[' at 11.
    const std::string name = word.substr(0, std::min<std::size_t>(j, 8));
    const VarPtr v = name.empty() ? nullptr : find_variable(st, name);
    if (!v) report_status(st, st_err(name.empty() ? B_BAD_NAME : B_UNDEFINED));
    long index = 0;
    if (j < word.size() && word[j] == '[') {
        const std::size_t close = word.find(']', j);
        if (close == std::string::npos) raise_error(st, "fautje\n");
        double x = 0;
        std::int32_t ix = 0;
        // The index may be an expression: t[2+1] stores into element 3. Without brackets the value
        // goes to element 0.
        const Status e = evaluate_text(st, word.substr(j + 1, close - j - 1), x, ix);
        if (e < 0) report_status(st, e);
        index = ix;
    }
    store_element(st, v, index, st.elapsed);
    return 0;
}

int do_help(KexState& st, int) {
    std::string topic;
    get_word_checked(st, "help about:", topic, 11, false);
    if (topic.empty() || topic[0] == '*') {
        print_command_table(st, command_table());
        return 0;
    }
    const auto& table = command_table();
    // Rows count from 1, so the table entry is row - 1; 0 or less means the topic is no command.
    const int row = lookup_command(topic, table);
    more_lines(st, -5);
    const std::string files[] = {expand_path(st, "help/kex.hlp")};
    bool printed = false;
    for (const auto& path : files) {
        std::FILE* f = open_file(path, "r");
        // No help file beside the program: said, with the commands there are, and the console
        // goes on (a question for help is no reason to end the run).
        if (!f) {
            print_text(st, format("Er is geen helpbestand '%s': geen hulptekst over '%s'. De commando's zijn:\n",
                                  path.c_str(), topic.c_str()));
            print_command_table(st, table);
            return 0;
        }
        std::string key = row > 0 ? std::string(table[static_cast<std::size_t>(row - 1)].name) : topic;
        std::string line;
        if (row <= 0) {
            // For a topic that is no command, the first line of the file must match it, or the
            // file is passed over.
            if (!read_file_line(f, line, 80, false) || match_keyword(topic, line) <= 0) {
                std::fclose(f);
                continue;
            }
        }
        bool in_section = false, first = true, quit = false;
        while (!quit && read_file_line(f, line, 80, false)) {
            if (!line.empty() && line.back() == '\n') line.pop_back();
            if (line.compare(0, 4, "****") == 0) {
                const std::string names = line.substr(4);
                std::size_t e = 0;
                while (e < names.size() && std::isalnum(static_cast<unsigned char>(names[e]))) ++e;
                const std::string first_name = names.substr(0, e);
                // A line of four stars and a name opens a section, which lasts until the next such
                // line. The heading of a matching section is printed with its text.
                in_section = !first_name.empty() && match_keyword(key, first_name) == 1;
                if (!in_section) continue;
            }
            if (!in_section) continue;
            // The first line printed is not counted for paging.
            if (!first && more_lines(st, 1) < 0) quit = true;
            if (quit) break;
            first = false;
            print_text(st, line + "\n");
            printed = true;
        }
        std::fclose(f);
        if (printed) return 0;
    }
    print_text(st, "Voor hulp bij plinto commando's zie:\n");
    print_text(st, std::string(OPTIMISER_HELP_PAGE) + " en klik op 'inhoud'\n");
    print_text(st, "Voor bij hulp  KEX commando's zie:\n");
    print_text(st, std::string(KEX_HELP_PAGE) + "\n");
    // The page opens with the system's own handler; a failure is not looked at.
    run_command_line(st, {"xdg-open", OPTIMISER_HELP_PAGE});
    return 0;
}

}  // namespace kex
