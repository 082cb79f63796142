// Kex: the command interpreter of plintoconsole.
//
// All interpreter state lives in one KexState object that main owns and
// passes by reference to every routine; a test builds its own.
#pragma once

#include <array>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "kex/random.h"
#include "optimiser/optimiser_state.h"

namespace kex {

struct KexState;

// ---------------------------------------------------------------- statuses
// A status is a signed 32-bit value: 0 a value read, 16 nothing given,
// negative an error whose bits name the messages.
using Status = std::int32_t;
constexpr std::uint32_t ERRBIT = 0x80000000u;
constexpr Status st_err(std::uint32_t bits) { return static_cast<Status>(bits | ERRBIT); }
constexpr std::uint32_t B_NOT_WHOLE = 0x1, B_NUMBER_EXPECTED = 0x2, B_EMPTY = 0x4,
                        B_BRACKET = 0x8, B_NUMERICAL = 0x20, B_SYNTAX = 0x40,
                        B_BAD_NAME = 0x80, B_ILLEGAL_OPERAND = 0x100, B_TRUNCATED = 0x200,
                        B_OUT_OF_RANGE = 0x400, B_FILE = 0x800, B_CONFLICT = 0x1000,
                        B_QUIT = 0x2000, B_END_OF_INPUT = 0x4000, B_SUBSCRIPT = 0x8000,
                        B_UNDEFINED = 0x10000, B_TERMINATOR = 0x20000;
constexpr Status S_NOTHING = 16;
constexpr Status S_END_OF_INPUT = st_err(B_END_OF_INPUT);

// ---------------------------------------------------------------- control flow
// Ending the process (QUIT/STOP, a fatal report, end of input).
struct ProgramExit {
    int status;
};
// Back to the restart point of the command loop with a re-entry code.
struct LoopRestart {
    int code;
};

// ---------------------------------------------------------------- variables
struct VarRecord {
    std::string name;  // 1 to 8 letters and digits
    char type = 'c';   // c, d, f or i
    int level = 1;     // 0 permanent, 1 global, 2 and up script levels
    std::vector<unsigned char> values;

    std::size_t size() const { return values.size(); }
    std::size_t element_size() const;
    std::size_t count() const { return values.size() / element_size(); }
    std::string text() const;  // a c variable's text up to its first zero
    double get(std::size_t index) const;
    void set(std::size_t index, double value);
};
using VarPtr = std::shared_ptr<VarRecord>;

// ---------------------------------------------------------------- input levels
// One source of command lines. A script level holds its text (a c variable)
// by shared ownership, so deleting that variable while it runs is harmless.
struct InputLevel {
    VarPtr script;              // none: the keyboard
    std::size_t text_pos = 0;   // next unread byte of the script text
    std::string line;           // current line, at most 1024 characters
    std::size_t pos = 0;        // read position in the line
    std::size_t cmd_start = 0;  // start of the current command in the line
    bool eol = true;            // line used up
    bool eoc = false;           // a ';' ended the command
    bool not_recorded = false;  // line still to go into the history
    std::int32_t loop_count = 0;
    VarPtr loop_var;  // DO index
};

constexpr int CONTEXT_SLOTS = 256;
constexpr int CONTROL_BYTES = 1024;
constexpr std::size_t KEX_LINE = 1024;

// ---------------------------------------------------------------- history
struct History {
    static constexpr int SLOTS = 64;
    static constexpr int BUFSIZE = 1024;
    std::array<char, BUFSIZE> text{};
    std::array<int, SLOTS> start{};
    std::array<int, SLOTS> length{};
    int newest = -1;
    std::string pending;
    bool default_substitute = true;

    void add(const std::string& line);
    void append(const std::string& word);
    void record_pending();
    std::vector<std::string> lines() const;  // oldest first, each without its line end
};

// ---------------------------------------------------------------- output
struct OutputLine {
    std::string buf;  // at most 80 characters
};

struct PageCounter {
    int count = 0;
    int limit = 23;
    int repeat = 0;
};

// Settings of INPut, RESET and TYPE.
struct TypeSettings {
    std::string spectrum;
    long first = 0, last = 99, suppr = 0;
};

// Remembered names of the script commands.
struct LoadSettings {
    std::string file, section, varname, run_file;
};

// Reads keyboard lines; the default reads a stdio stream.
struct KeyboardInput {
    std::FILE* in = stdin;
};

// ---------------------------------------------------------------- commands
using Handler = int (*)(KexState&, int);
struct CommandRow {
    const char* name;
    Handler handler;  // none: a group title
    int argument;
};
const std::vector<CommandRow>& command_table();

// ---------------------------------------------------------------- the state
struct KexState {
    // program
    std::string program_path = "plintoconsole";
    std::string program_name;
    std::string prompt, step_prompt;
    int flow_count = 0;
    std::string current_command;  // table name of the running command

    // streams
    std::FILE* out = stdout;
    KeyboardInput keyboard;
    std::FILE* log = nullptr;
    std::string log_name;
    bool log_on = false, echo_on = false;
    bool silent = false, trace = false, step = false;

    // input levels and stacks
    InputLevel cur;
    std::vector<InputLevel> context = std::vector<InputLevel>(CONTEXT_SLOTS);
    int depth = 0;
    std::array<unsigned char, CONTROL_BYTES> control{};
    int csp = CONTROL_BYTES - 1;
    int break_level = -1;
    int break_csp = CONTROL_BYTES - 1;
    bool skip = false;
    bool interrupt = false;
    int level = 1;
    bool empty_line_typed = false;

    // variables, oldest first; keep_marker: index of the newest protected
    // record, -1 when every variable can be deleted
    std::vector<VarPtr> vars;
    long keep_marker = -1;

    int eval_depth = 0;

    // output and paging
    OutputLine oline;
    PageCounter page;
    int page_length = 24;
    std::string print_text_memory;
    TypeSettings type_settings;

    History history;
    LoadSettings load;

    // time and sleep
    double sleep_seconds = 2.0;
    bool clock_started = false;
    long long clock_start = 0;
    double elapsed = 0;

    Mt19937 rng;
    optimiser::OptimiserState optimiser;

    // environment lookup, replaceable by tests
    std::string (*getenv_fn)(const std::string&) = nullptr;
    std::string env(const std::string& name, bool* found = nullptr) const;
};

// ---------------------------------------------------------------- formatting
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string vformat(const char* fmt, std::va_list ap);

// ---------------------------------------------------------------- output (console and log)
void print_text(KexState& st, const std::string& text);
void printf_out(KexState& st, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void log_only(KexState& st, const std::string& text);
void new_line(KexState& st);
void print_name_int(KexState& st, const std::string& name, long value);
void print_name_double(KexState& st, const std::string& name, double value);
void print_name_text(KexState& st, const std::string& name, const std::string& text);
void print_command_table(KexState& st, const std::vector<CommandRow>& table);
std::FILE* open_file(const std::string& path, const char* mode);

// ---------------------------------------------------------------- fatal errors, entry
[[noreturn]] void raise_error(KexState& st, const std::string& message);
[[noreturn]] void break_to_top(KexState& st);
void apply_interrupt(KexState& st);
int kex_main(int argc, char** argv, KexState& st);
// Runs the interpreter on a start line until the program ends (optionally after the
// version line) and gives its exit status.
int run_start_line(KexState& st, const std::string& start, bool show_version = false);
std::string build_start_line(int argc, char** argv, KexState& st, int& exit_status, bool& stop);
volatile std::sig_atomic_t& signal_flag();
void install_interrupt_handler();
void read_seed_file(KexState& st, const std::string& path);
std::string toon_melding(KexState& st, const std::string& text, const std::string& title);

// ---------------------------------------------------------------- command loop and stacks
void program_loop(KexState& st, int code);
int lookup_command(const std::string& word, const std::vector<CommandRow>& table);
bool abbreviation_matches(const std::string& word, const std::string& name);
void push_context(KexState& st);
void pop_context(KexState& st);
void drop_context(KexState& st);
void restore_context(KexState& st, int n);
void push_script_context(KexState& st, const VarPtr& text);
void push_control(KexState& st, unsigned char item);
unsigned char pop_control(KexState& st);
unsigned char peek_control(const KexState& st);
int do_error(KexState& st, int);

// ---------------------------------------------------------------- argument reading
enum ScanOption : unsigned {
    NEXT_COMMAND = 1,
    SKIP_BLANKS = 2,
    MAY_READ = 4,
    BLANK_ENDS = 8,
    COMMA_ENDS = 16,
    QUOTED = 32,
    RAW = 64,
    BANG_ENDS = 128,  // command words end before a '!'
};
constexpr unsigned WORD_MODE = BLANK_ENDS | COMMA_ENDS | SKIP_BLANKS | MAY_READ;
constexpr unsigned REST_MODE = SKIP_BLANKS | MAY_READ;
constexpr unsigned RAW_MODE = RAW | SKIP_BLANKS | MAY_READ;
constexpr int END_OF_INPUT_CHAR = -1;

bool line_used_up(const InputLevel& l);
int next_char(KexState& st, const std::string& prompt, unsigned options);
int read_input_line(KexState& st, const std::string& prompt);
bool read_file_line(std::FILE* f, std::string& line, std::size_t size, bool is_stdin);
Status getargs(KexState& st, const std::string& prompt, std::string& dest, std::size_t size,
               bool keep_default, unsigned options, bool command_word = false);
Status get_word(KexState& st, const std::string& prompt, std::string& dest, std::size_t size,
                bool keep_default = false);
Status get_word_checked(KexState& st, const std::string& prompt, std::string& dest,
                        std::size_t size, bool keep_default = false);
Status get_rest(KexState& st, const std::string& prompt, std::string& dest, std::size_t size,
                bool keep_default = false);
Status get_rest_checked(KexState& st, const std::string& prompt, std::string& dest,
                        std::size_t size, bool keep_default = false);
Status ask_keyboard(KexState& st, const std::string& prompt, std::string& dest, std::size_t size);
Status get_int(KexState& st, const std::string& prompt, std::int32_t& value, bool keep_default);
Status get_int_shown(KexState& st, const std::string& prompt, std::int32_t& value,
                     bool keep_default);
Status get_double(KexState& st, const std::string& prompt, double& value, bool keep_default);
int ask_yes_no(KexState& st, const std::string& question, int def);
int iselect(KexState& st, const std::string& choices, bool prompt_switch);
int match_keyword(const std::string& answer, const std::string& choices);
Status get_variable_argument(KexState& st, const std::string& prompt, VarPtr& var,
                             std::string& name, bool keep_default);
Status get_variable_argument_checked(KexState& st, const std::string& prompt, VarPtr& var,
                                     std::string& name, bool keep_default);
void restart_command(KexState& st);
std::string peek_rest_of_command(const KexState& st);
std::string take_rest_of_command(KexState& st);
bool next_is_bang(const KexState& st);
void skip_bang(KexState& st);

// ---------------------------------------------------------------- variables
std::string var_name_key(const std::string& name);
VarPtr find_var(const KexState& st, const std::string& name, int lowest, int highest);
VarPtr find_variable(const KexState& st, const std::string& name);
struct Installed {
    VarPtr var;
    Status status;
    bool reused_older;
};
constexpr int OPT_GLOBAL = 256, OPT_PERMANENT = 512;
Installed install_var(KexState& st, const std::string& name, int type_and_option,
                      const std::vector<unsigned char>* initial, std::uint64_t size);
VarPtr instalvv(KexState& st, const std::string& name, int type,
                const std::vector<unsigned char>* initial, std::uint64_t size);
VarPtr new_char_var(KexState& st, const std::string& name, std::size_t size,
                    const std::string& text);
VarPtr new_double_var(KexState& st, const std::string& name, std::size_t count, double value);
void set_double_var(KexState& st, const std::string& name, double value);
Status keep_var(KexState& st, const std::string& name, int target);
void delete_var(KexState& st, const std::string& name, int threshold);
void drop_variables_above(KexState& st, int level);
void require_var(KexState& st, const VarPtr& v, char type, std::size_t n);
Status declare_var(KexState& st, const std::string& item, char letter, int option,
                   VarPtr& result, bool& reused_older);
void list_vars(KexState& st);
bool var_in_list(const KexState& st, const VarPtr& v);
int do_declare(KexState& st, int letter);
int do_keep(KexState& st, int);
int do_list(KexState& st, int);
int do_wipe(KexState& st, int);

// ---------------------------------------------------------------- expressions
Status read_number(const std::string& text, std::size_t length, std::size_t& pos,
                   std::int32_t& iresult, double& rresult, int& terminator);
Status evaluate(KexState& st, const std::string& text, std::size_t length, std::size_t& pos,
                std::int32_t& iresult, double& rresult, int& terminator);
Status evaluate_text(KexState& st, const std::string& text, double& value,
                     std::int32_t& ivalue, std::size_t* consumed = nullptr);
std::int32_t round_to_int(double x);
Status substitute(KexState& st, std::string& text, std::size_t size);
std::string status_text(KexState& st, Status status);
void report_status(KexState& st, Status status);
bool valid_number_format(const std::string& fmt);
std::string vformat_number(const std::string& fmt, double value);

// ---------------------------------------------------------------- flow control
int do_if(KexState& st, int);
int do_endif(KexState& st, int);
int do_while(KexState& st, int);
int do_endwhile(KexState& st, int);
int do_repeat(KexState& st, int);
int do_endrep(KexState& st, int);
int do_do(KexState& st, int);
int do_enddo(KexState& st, int);

// ---------------------------------------------------------------- text output and paging
void line_text(KexState& st, const std::string& text);
void line_int(KexState& st, const std::string& label, long value, int width);
void line_number(KexState& st, const std::string& label, double value, int precision);
std::string format_number(double value, int precision);
void flush_line(KexState& st);
void end_line(KexState& st);
int more_lines(KexState& st, int n);
void show_text(KexState& st, const std::string& text);
int do_print(KexState& st, int);
int do_printx(KexState& st, int);
int do_sprint(KexState& st, int);
int do_type(KexState& st, int);
int do_pause(KexState& st, int);

// ---------------------------------------------------------------- system, time and help
void time_stamp(KexState& st);
void show_time(KexState& st);
void take_time(KexState& st, struct std::tm& local);
void store_element(KexState& st, const VarPtr& v, long index, double value);
int run_command_line(KexState& st, const std::vector<std::string>& argv);
int run_shell(KexState& st, const std::string& command);
// The end of a wait of the given seconds from now. A wait longer than the
// clock can count ends only by an interrupt; a negative or unreadable one
// does not wait.
std::chrono::steady_clock::time_point sleep_deadline(std::chrono::steady_clock::time_point now,
                                                     double seconds);
int do_sleep(KexState& st, int);
int do_system(KexState& st, int);
int do_shell(KexState& st, int);
int do_time(KexState& st, int);
int do_help(KexState& st, int);

// ---------------------------------------------------------------- file names and script texts
std::size_t first_separator(const std::string& text);
// The name as the system opens it: "\" and "/" both separate folders, and
// every part that exists is found without regard to letter case.
std::string os_path(const std::string& name);
// One whole line with its line end, never cut: Ok, End at the end of the
// file, TooLong when it holds more than limit characters before its end.
enum class LineRead { Ok, End, TooLong };
LineRead read_whole_line(std::FILE* f, std::string& line, std::size_t limit);
std::string expand_path(const KexState& st, const std::string& name);
bool make_path(const KexState& st, const std::string& folder, const std::string& name,
               const std::string& ext, std::string& result);
std::FILE* open_on_path(const KexState& st, const std::string& name, const std::string& ext,
                        const std::string* search, std::string& last_tried);
struct LoadRequest {
    std::string file, ext = ".pro", section, varname;
    const std::string* search = nullptr;
    int rule = 1;
    bool load = true, list = false;
};
Status filetovar(KexState& st, const LoadRequest& req, VarPtr& result);
std::string convert_carriage_returns(std::string text);
Status find_label(KexState& st, std::FILE* f, const std::string& label, long& offset, long& length,
                  std::string& label_line);
void list_labels(KexState& st, std::FILE* f);

// ---------------------------------------------------------------- scripts and levels
int do_load(KexState& st, int mode);
int do_exit(KexState& st, int);
int leave_level(KexState& st);
void skip_command(KexState& st);

// ---------------------------------------------------------------- run control
int do_stepp(KexState& st, int);
int do_trace(KexState& st, int);
int do_silent(KexState& st, int);
int do_continue(KexState& st, int);
int do_stop(KexState& st, int);

// ---------------------------------------------------------------- history
int do_history(KexState& st, int);
int history_write(KexState& st, const std::string* file);

// ---------------------------------------------------------------- console utilities
int do_log(KexState& st, int);
int do_version(KexState& st, int);
int do_show_file(KexState& st, int mode);
int do_folder(KexState& st, int mode);
int do_testfile(KexState& st, int);
int do_mkdir(KexState& st, int);
int maak_map(KexState& st, const std::string& path);
int toon_met_programma(KexState& st, const std::string& file, const std::string& variable,
                       const std::string& default_program);
std::string version_line();

}  // namespace kex
