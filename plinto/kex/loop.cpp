// The command loop and the two stacks of the interpreter.
#include <algorithm>
#include <cctype>

#include "kex/kex.h"

namespace kex {

// The word must be a prefix of the name, ignoring case, and what is left of the name may hold
// lower-case letters only. Capitals thus set the shortest abbreviation: with "EXit", "ex" leaves
// "it" and matches, while "e" leaves "Xit" and fails.
bool abbreviation_matches(const std::string& word, const std::string& name) {
    if (word.empty() || word.size() > name.size()) return false;
    std::size_t i = 0;
    for (; i < word.size(); ++i) {
        const unsigned char w = static_cast<unsigned char>(word[i]);
        const unsigned char m = static_cast<unsigned char>(name[i]);
        if (std::tolower(w) != std::tolower(m)) return false;
    }
    for (; i < name.size(); ++i)
        if (!std::islower(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// Returns the row counted from 1, 0 for an empty word and -1 when nothing matches. Title rows
// without a handler are passed over but still counted. The first match wins, so table order
// settles an abbreviation that fits two names.
int lookup_command(const std::string& word, const std::vector<CommandRow>& table) {
    if (word.empty()) return 0;
    for (std::size_t i = 0; i < table.size() && table[i].name[0] != '\0'; ++i)
        if (table[i].handler != nullptr && abbreviation_matches(word, table[i].name))
            return static_cast<int>(i) + 1;
    return -1;
}

// ---------------------------------------------------------------- context stack
void push_context(KexState& st) {
    if (st.depth >= CONTEXT_SLOTS) raise_error(st, "context stack overflow!");
    st.context[static_cast<std::size_t>(st.depth)] = st.cur;
    ++st.depth;
}

void pop_context(KexState& st) {
    if (st.depth <= 0) raise_error(st, "context stack underflow!");
    --st.depth;
    st.cur = st.context[static_cast<std::size_t>(st.depth)];
}

// Forgets the saved input without loading it, so st.cur stays as it is, unlike in pop_context.
void drop_context(KexState& st) {
    if (st.depth <= 0) raise_error(st, "context stack underflow!");
    --st.depth;
}

// Unwinds to a given depth in one go: n = 3 loads slot 2 and leaves depth 2, while n = 0 raises
// the underflow error.
void restore_context(KexState& st, int n) {
    st.depth = n;
    pop_context(st);
}

void push_script_context(KexState& st, const VarPtr& text) {
    if (st.csp < 0) raise_error(st, "control stack overflow");
    if (st.csp > CONTROL_BYTES - 1) raise_error(st, "control stack underflow");
    push_context(st);
    InputLevel l;
    l.script = text;
    l.eol = true;
    st.cur = l;
    // The marker covers the caller's open blocks: peek_control now sees 'v' and not a 'w' or 'i'
    // beneath it.
    push_control(st, 'v');
    ++st.level;
}

// ---------------------------------------------------------------- control stack
// Items grow downwards from the top byte: a length byte followed by the
// data bytes. Every item in use has one data byte.
void push_control(KexState& st, unsigned char item) {
    if (st.csp > CONTROL_BYTES - 1) raise_error(st, "control stack underflow");
    // st.csp is the next free byte and an item takes two, so it must be at least 1. From csp = 9
    // the data goes to byte 9, the length to byte 8, and csp becomes 7.
    if (st.csp + 1 < 2) raise_error(st, "control stack overflow");
    st.control[static_cast<std::size_t>(st.csp) - 1] = 1;
    st.control[static_cast<std::size_t>(st.csp)] = item;
    st.csp -= 2;
}

unsigned char pop_control(KexState& st) {
    // The range tests come first so that the length byte is read only inside the array. A csp of
    // -1 is legal: the stack is then filled down to byte 0.
    if (st.csp >= CONTROL_BYTES - 1 || st.csp < -1 || st.control[static_cast<std::size_t>(st.csp + 1)] != 1)
        raise_error(st, "control stack corrupted");
    const unsigned char item = st.control[static_cast<std::size_t>(st.csp + 2)];
    st.csp += 2;
    if (st.csp > CONTROL_BYTES - 1) raise_error(st, "control stack underflow");
    return item;
}

// Gives 0 instead of raising an error when no whole item is on the stack, so program_loop can ask
// even when no block is open.
unsigned char peek_control(const KexState& st) {
    if (st.csp >= CONTROL_BYTES - 2 || st.csp < -1) return 0;
    return st.control[static_cast<std::size_t>(st.csp + 1 + st.control[static_cast<std::size_t>(st.csp + 1)])];
}

int do_error(KexState& st, int) {
    take_rest_of_command(st);
    raise_error(st, "\awrong!");
}

// ---------------------------------------------------------------- the loop
namespace {

void first_entry(KexState& st) {
    const auto& table = command_table();
    // The highest row among these closing words ends the part of the table that still runs while
    // skipping. Taking the maximum keeps a -1 for an absent word from lowering it.
    for (const char* w : {"endif", "endw", "endr", "endd"})
        st.flow_count = std::max(st.flow_count, lookup_command(w, table));
    std::string name = st.program_path;
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The first dot counts, not the last: "Kex.v2.exe" becomes "kex".
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    if (name.size() > 38) name.resize(38);
    st.program_name = name;
    const int saved_level = st.level;
    st.level = 1;
    new_char_var(st, "Program", 0, name);
    st.level = saved_level;
    st.keep_marker = static_cast<long>(st.vars.size()) - 1;
    st.prompt = name + ">";
    st.step_prompt = name + "(STEP)>";
}

// The command is an assignment or another expression: evaluate it quietly.
void run_as_expression(KexState& st) {
    restart_command(st);
    do_printx(st, 1);
}

}  // namespace

// Handles at most one command per call: it settles the prompt, reads the first word, then picks a
// command handler, an expression or an error.
void program_loop(KexState& st, int code) {
    if (st.prompt.empty()) first_entry(st);
    if (signal_flag()) {
        signal_flag() = 0;
        apply_interrupt(st);
    }
    flush_line(st);
    std::string prompt = st.prompt;
    if (st.step) {
        if (code >= 0 && st.depth > 0) break_to_top(st);
        prompt = st.step_prompt;
    } else if (st.interrupt && code >= 0 && st.depth > 0) {
        break_to_top(st);
    }
    if (st.interrupt) {
        st.interrupt = false;
        if (st.break_level > 1) {
            prompt = "type Continue or EXit>";
            // Break level 3 looks at slot 2 and reports level 2. This is a preview only; text_pos
            // does not move.
            const InputLevel& at_break = st.context[static_cast<std::size_t>(st.break_level - 1)];
            if (at_break.script) {
                printf_out(st, "next line of kex program, level %d:\n", st.break_level - 1);
                const auto& v = at_break.script->values;
                std::string next;
                for (std::size_t i = at_break.text_pos; i < v.size(); ++i) {
                    const char c = static_cast<char>(v[i]);
                    if (c == '\0' || c == '\n' || c == '\r') break;
                    next += c;
                }
                print_text(st, next);
                end_line(st);
            }
        }
    }
    // At the keyboard a block must be closed before its line is used up. An item such as 'v', or 0
    // for an empty stack, passes.
    if (!st.cur.script && line_used_up(st.cur)) {
        switch (peek_control(st)) {
            case 'w': raise_error(st, "missing endwhile");
            case 'd': raise_error(st, "missing enddo");
            case 'r': raise_error(st, "missing endrep");
            case 'i': raise_error(st, "missing endif");
            default: break;
        }
    }
    std::string word;
    const Status s = getargs(st, prompt, word, KEX_LINE, false,
                             WORD_MODE | NEXT_COMMAND | BANG_ENDS, true);
    if (s == S_END_OF_INPUT) {
        // The keyboard input has ended: nothing more can be asked.
        end_line(st);
        throw ProgramExit{0};
    }
    if (s < 0) report_status(st, s);
    // This return also keeps row from being 0 below, where row - 1 indexes the table.
    if (word.empty()) return;
    const auto& table = command_table();
    const int row = lookup_command(word, table);
    const bool names_var = s == 1 || find_var(st, word, 0, st.level) != nullptr;
    if (row < 0) {
        if (st.skip) return;
        if (names_var) {
            run_as_expression(st);
            return;
        }
        raise_error(st, format("unknown command: %s", word.c_str()));
    }
    // A word can be both a command and a variable. It counts as an expression here when the second
    // character after the blanks is '=': in " += 2" i is 1 and rest[2] is '='. With "= 2" that
    // character is a blank, so the command runs.
    if (!st.skip && names_var) {
        const std::string rest = peek_rest_of_command(st);
        std::size_t i = rest.find_first_not_of(' ');
        if (i != std::string::npos && i + 1 < rest.size() && rest[i + 1] == '=') {
            run_as_expression(st);
            return;
        }
    }
    // Rows up to flow_count run even while skipping, so that the word ending the skipped block is
    // still acted on.
    if (st.skip && row > st.flow_count) return;
    const CommandRow& r = table[static_cast<std::size_t>(row - 1)];
    st.current_command = r.name;
    r.handler(st, r.argument);
    const std::string rest = take_rest_of_command(st);
    if (!rest.empty()) printf_out(st, "warning, input skipped: %s\n", rest.c_str());
}

}  // namespace kex
