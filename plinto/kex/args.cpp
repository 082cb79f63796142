// Argument reading: the scanner over the current input line, the line
// reader, getargs and the readers built on it.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <climits>

#include "kex/kex.h"

namespace kex {

namespace {

bool is_line_end(char c) { return c == '\0' || c == '\n' || c == '\r'; }

}  // namespace

bool line_used_up(const InputLevel& l) {
    return l.eol || l.pos >= l.line.size() || is_line_end(l.line[l.pos]);
}

// With size 80 a longer line comes in pieces of 79 characters, one piece a call. False means the
// end of the file with nothing read, or a read error, even with characters already in line.
bool read_file_line(std::FILE* f, std::string& line, std::size_t size, bool is_stdin) {
    line.clear();
    for (;;) {
        const int c = std::fgetc(f);
        if (c == EOF) {
            // A last line without its line end is still delivered.
            if (!line.empty() && !std::ferror(f)) return true;
            return false;
        }
        if (c == '\r' || c == '\n') {
            line += '\n';
            // Two different line-end characters in a row are one line end; two equal ones are two,
            // so the second is put back. There is no look ahead on stdin, where it would wait for
            // the next line to be typed.
            if (!is_stdin) {
                const int d = std::fgetc(f);
                if (d != EOF && !((c == '\r' && d == '\n') || (c == '\n' && d == '\r')))
                    std::ungetc(d, f);
            }
            return true;
        }
        line += static_cast<char>(c);
        if (line.size() >= size - 1) return true;
    }
}

namespace {

// One line from the keyboard. A Ctrl-C while waiting abandons everything and
// goes back to the prompt.
bool read_keyboard_line(KexState& st, std::string& line) {
    line.clear();
    std::FILE* f = st.keyboard.in;
    for (;;) {
        errno = 0;
        const int c = std::fgetc(f);
        if (c == EOF) {
            // A signal can break off the wait. Without signal_flag the loop goes on, keeping the
            // characters collected so far.
            if (std::ferror(f) && (errno == EINTR || signal_flag())) {
                std::clearerr(f);
                if (signal_flag()) {
                    signal_flag() = 0;
                    apply_interrupt(st);
                    throw LoopRestart{-1};
                }
                continue;
            }
            return !line.empty();
        }
        if (c == '\n') {
            line += '\n';
            return true;
        }
        if (c == '\r') continue;
        line += static_cast<char>(c);
        if (line.size() >= KEX_LINE - 1) return true;
    }
}

}  // namespace

// Puts the next line into st.cur.line and gives its length, at least 1; 0 means end of input. In a
// script text_pos marks the place and a value 0 ends the text.
int read_input_line(KexState& st, const std::string& prompt) {
    st.empty_line_typed = false;
    InputLevel& l = st.cur;
    if (l.script) {
        const auto& v = l.script->values;
        std::size_t i = l.text_pos;
        if (i >= v.size() || v[i] == 0) return 0;
        std::string line;
        while (i < v.size() && v[i] != 0 && line.size() < KEX_LINE) {
            const char c = static_cast<char>(v[i++]);
            if (c == 127) continue;
            line += c;
            if (c == '\n') break;
        }
        l.text_pos = i;
        // A script line is never cut in two: its rest would run as a command.
        if (line.size() >= KEX_LINE && line.back() != '\n' && i < v.size() && v[i] != 0)
            raise_error(st, format("script line longer than %d characters: %.40s...", static_cast<int>(KEX_LINE - 1),
                                   line.c_str()));
        l.line = line;
        // A line of nothing but dropped 127 characters counts as 1, since 0 would be taken as the
        // end of the script.
        return line.empty() ? 1 : static_cast<int>(line.size());
    }
    print_text(st, prompt);
    std::string line;
    if (!read_keyboard_line(st, line)) return 0;
    const bool full = !line.empty() && line.back() == '\n';
    const std::string bare = full ? line.substr(0, line.size() - 1) : line;
    if (st.echo_on) log_only(st, bare + "\n");
    if (bare.empty()) {
        st.empty_line_typed = true;
        l.line.assign(1, '\n');
        return 1;
    }
    st.history.append(bare);
    l.line = bare + "\n";
    return static_cast<int>(l.line.size());
}

// Gives the next character of the argument, or 0 where it ends: at a separator chosen by opt, at
// ';' or at the line's end. END_OF_INPUT_CHAR means that a new line was needed and none came.
int next_char(KexState& st, const std::string& prompt, unsigned opt) {
    InputLevel& l = st.cur;
    // What the previous command left unread is passed over. In "a 1;b" with pos 2, pos goes to the
    // ';' at 3, then to 4, which becomes cmd_start.
    if (opt & NEXT_COMMAND) {
        st.history.record_pending();
        if (!line_used_up(l)) {
            // The start line's words are taken one by one as command words.
            if (!l.not_recorded)
                while (l.pos < l.line.size() && l.line[l.pos] != ';' && !is_line_end(l.line[l.pos]))
                    ++l.pos;
            if (l.pos < l.line.size() && l.line[l.pos] == ';') ++l.pos;
        }
        l.eoc = false;
        l.cmd_start = l.pos;
    }
    auto skip_blanks = [&] {
        while (l.pos < l.line.size() && l.line[l.pos] == ' ') ++l.pos;
    };
    if (opt & SKIP_BLANKS) skip_blanks();
    if (line_used_up(l)) {
        l.eol = true;
        if (prompt.empty() || l.eoc) l.eoc = true;
        if (!(opt & MAY_READ)) {
            if (l.pos < l.line.size()) ++l.pos;
            return 0;
        }
        if (l.not_recorded) {
            st.history.record_pending();
            st.history.add(l.line);
            l.not_recorded = false;
        }
        if (read_input_line(st, prompt) <= 0) return END_OF_INPUT_CHAR;
        if (!l.line.empty() && l.line.back() == '\n') l.line.pop_back();
        l.pos = 0;
        l.cmd_start = 0;
        l.eol = false;
        l.eoc = false;
        if (st.trace) print_text(st, ">" + l.line + "\n");
        if (opt & SKIP_BLANKS) skip_blanks();
    }
    if (l.pos >= l.line.size()) {
        l.eol = true;
        return 0;
    }
    const char c = l.line[l.pos];
    // pos stays on the ';', so that further arguments of this command come back empty, without a
    // prompt, instead of taking the next command's words. NEXT_COMMAND steps over it.
    if (c == ';' && !(opt & (QUOTED | RAW))) {
        l.eoc = true;
        return 0;
    }
    if (is_line_end(c)) {
        ++l.pos;
        l.eol = true;
        return 0;
    }
    // Between quotes blanks, commas and ';' are text, but the line's end, tested above, still ends
    // the argument.
    if (opt & QUOTED) {
        ++l.pos;
        return static_cast<unsigned char>(c);
    }
    if (c == ' ') {
        ++l.pos;
        // Blanks and one comma after them are a single separator: "a ,b" gives a and b, while
        // "a,,b" has an empty argument in between.
        if ((opt & BLANK_ENDS) && (opt & COMMA_ENDS)) {
            skip_blanks();
            if (l.pos < l.line.size() && l.line[l.pos] == ',') ++l.pos;
        }
        return (opt & BLANK_ENDS) ? 0 : ' ';
    }
    if (c == ',') {
        ++l.pos;
        return (opt & COMMA_ENDS) ? 0 : ',';
    }
    // The '!' stays unread for next_is_bang and skip_bang.
    if (c == '!' && (opt & BANG_ENDS)) return 0;
    ++l.pos;
    return static_cast<unsigned char>(c);
}

// Reads one argument into dest. S_NOTHING means it was empty, B_TRUNCATED that it was cut to size,
// and 1 that a command word names a variable. With keep_default an empty argument leaves dest as
// it was.
Status getargs(KexState& st, const std::string& prompt, std::string& dest, std::size_t size,
               bool keep_default, unsigned options, bool command_word) {
    unsigned opt = options;
    if (prompt.empty()) opt &= ~static_cast<unsigned>(MAY_READ);
    for (;;) {
        std::string word;
        bool started_quoted = false, dollar = false, asked = false;
        Status status = 0;
        // These three options are for the first character alone. Kept on, NEXT_COMMAND would throw
        // away the rest of the word, SKIP_BLANKS would join words, and MAY_READ would run a word
        // on into the next line.
        unsigned later = opt & ~static_cast<unsigned>(NEXT_COMMAND | SKIP_BLANKS | MAY_READ);
        int c = next_char(st, prompt, opt);
        const bool specials = !st.skip && !(opt & RAW);
        if (specials) {
            // A '#' gives up the rest of its line. With MAY_READ the next line follows at once,
            // and the loop takes several such lines in a row; without it the argument is empty.
            while (c == '#') {
                st.cur.eol = true;
                c = next_char(st, prompt, opt & ~static_cast<unsigned>(NEXT_COMMAND));
            }
            if (c == '\'') {
                started_quoted = true;
                later |= QUOTED;
                c = next_char(st, prompt, later);
            }
            if (c == '&') return S_END_OF_INPUT;
            if (!started_quoted && c == '?') {
                // The text after '?' becomes a prompt, with blanks allowed in quotes, and the
                // user's answer becomes the argument. The question is read to its end first, so
                // the line goes on behind it.
                std::string question;
                bool q = false;
                c = next_char(st, "", later);
                if (c == '\'') {
                    q = true;
                    c = next_char(st, "", later | QUOTED);
                }
                while (c > 0) {
                    if (q && c == '\'') {
                        q = false;
                        c = next_char(st, "", later);
                        continue;
                    }
                    question += static_cast<char>(c);
                    c = next_char(st, "", q ? (later | QUOTED) : later);
                }
                status = ask_keyboard(st, question, word, size);
                if (status < 0) return status;
                asked = true;
            }
            if (!started_quoted && c == '$') dollar = true;
        }
        if (!asked) {
            bool quoted = started_quoted;
            while (c > 0) {
                // Quotes are dropped and each one flips QUOTED, so 'a b'c gives a bc as one
                // argument. In a word that did not begin with a quote they are ordinary
                // characters.
                if (started_quoted && c == '\'') {
                    quoted = !quoted;
                    later ^= QUOTED;
                    c = next_char(st, prompt, later);
                    continue;
                }
                // Characters beyond KEX_LINE are dropped but still read, so that the next argument
                // does not begin inside this word.
                if (word.size() < KEX_LINE) word += static_cast<char>(c);
                c = next_char(st, prompt, later);
            }
            (void)quoted;
            if (c == END_OF_INPUT_CHAR) {
                if (!word.empty()) {
                    status = 0;
                } else if (!st.cur.script) {
                    return S_END_OF_INPUT;
                } else {
                    // The script has run out, so reading goes on in the level below it. A
                    // NEXT_COMMAND in opt then moves that level's line on to its next command.
                    leave_level(st);
                    continue;
                }
            } else {
                status = word.empty() ? S_NOTHING : 0;
            }
        }
        if (command_word && status == 0 && !started_quoted && !st.skip && !asked) {
            VarPtr v;
            std::size_t name_end = 0;
            if (dollar) {
                std::size_t i = 1;
                while (i < word.size() && std::isalnum(static_cast<unsigned char>(word[i]))) ++i;
                v = find_variable(st, word.substr(1, std::min<std::size_t>(i - 1, 8)));
                name_end = i;
            } else {
                std::size_t i = 0;
                while (i < word.size() && std::isalnum(static_cast<unsigned char>(word[i]))) ++i;
                v = find_var(st, word, 0, st.level);
                name_end = i;
            }
            if (v) {
                const bool bracket = name_end < word.size() && word[name_end] == '[';
                // Anything but a whole 'c' variable goes back to the caller as typed, without
                // substitution, and the 1 tells it so.
                if (v->type != 'c' || bracket) {
                    dest = word;
                    return 1;
                }
                // The variable's text is run as a script: the loop starts again and takes the
                // command word from there. With an empty text the word is an ordinary one.
                if (!v->text().empty()) {
                    push_script_context(st, v);
                    continue;
                }
            }
        }
        if (status == 0 && !started_quoted && !(opt & RAW) && !st.skip) {
            // Text that substitutes to nothing keeps status 0, not S_NOTHING, and with
            // keep_default leaves dest alone.
            const Status s = substitute(st, word, KEX_LINE);
            if (s < 0) status = s;
        }
        if (!(keep_default && word.empty())) {
            if (word.size() > size) {
                word.resize(size);
                status |= static_cast<Status>(B_TRUNCATED);
            }
            dest = word;
        }
        return status;
    }
}

namespace {

void history_after_default(KexState& st, const std::string& default_text, bool word_reader) {
    if (!st.empty_line_typed) return;
    History& h = st.history;
    if (h.default_substitute) h.append(default_text);
    if (word_reader) {
        // Pending text that ends in a comma, or has just had the default added, needs one more;
        // other text needs two, one to close the word before and one for the empty argument.
        const bool comma = h.pending.empty() || h.pending.back() == ',' ||
                           (h.default_substitute && !default_text.empty());
        h.append(comma ? "," : ",,");
    } else {
        h.record_pending();
    }
}

}  // namespace

Status get_word(KexState& st, const std::string& prompt, std::string& dest, std::size_t size,
                bool keep_default) {
    const std::string def = keep_default ? dest : std::string();
    const Status s = getargs(st, prompt, dest, size, keep_default, WORD_MODE);
    if (s == S_NOTHING) history_after_default(st, def, true);
    return s;
}

Status get_word_checked(KexState& st, const std::string& prompt, std::string& dest,
                        std::size_t size, bool keep_default) {
    const Status s = get_word(st, prompt, dest, size, keep_default);
    if (s < 0) report_status(st, s);
    return s;
}

Status get_rest(KexState& st, const std::string& prompt, std::string& dest, std::size_t size,
                bool keep_default) {
    const std::string def = keep_default ? dest : std::string();
    const Status s = getargs(st, prompt, dest, size, keep_default, REST_MODE);
    if (s == S_NOTHING) history_after_default(st, def, false);
    return s;
}

Status get_rest_checked(KexState& st, const std::string& prompt, std::string& dest,
                        std::size_t size, bool keep_default) {
    const Status s = get_rest(st, prompt, dest, size, keep_default);
    if (s < 0) report_status(st, s);
    return s;
}

Status ask_keyboard(KexState& st, const std::string& prompt, std::string& dest, std::size_t size) {
    push_context(st);
    // A fresh level has no script and no line, so getargs turns to the keyboard even while a
    // script runs. The prompt must not be empty: without one getargs reads no line and gives
    // S_NOTHING.
    st.cur = InputLevel{};
    push_control(st, 'a');
    const Status s = getargs(st, prompt, dest, size, false, REST_MODE);
    pop_control(st);
    pop_context(st);
    return s;
}

namespace {

// Evaluates a typed number; errors end the run.
Status typed_number(KexState& st, const std::string& text, double& value, std::int32_t& ivalue) {
    double r = 0;
    std::int32_t i = 0;
    Status s = evaluate_text(st, text, r, i);
    if (s < 0) report_status(st, s);
    if (s & static_cast<Status>(B_NUMBER_EXPECTED)) report_status(st, st_err(B_NUMBER_EXPECTED | B_EMPTY));
    value = r;
    ivalue = i;
    return s & static_cast<Status>(B_NOT_WHOLE);
}

}  // namespace

Status get_int(KexState& st, const std::string& prompt, std::int32_t& value, bool keep_default) {
    // The old number goes in as text for an argument that is empty only after substitution: with
    // keep_default getargs then leaves buf alone and gives 0, and the old number is evaluated from
    // it.
    std::string buf = format("%ld", static_cast<long>(value));
    const std::string def = buf;
    const Status s = getargs(st, prompt, buf, KEX_LINE, keep_default, WORD_MODE);
    if (s == S_NOTHING) {
        history_after_default(st, keep_default ? def : std::string(), true);
        if (!keep_default) value = INT_MIN;
        return s;
    }
    if (s < 0) report_status(st, s);
    if (s != 0 && s != static_cast<Status>(B_TRUNCATED)) return s;
    double r = 0;
    std::int32_t i = 0;
    Status t = typed_number(st, buf, r, i);
    if (t && std::fabs(r) > 2147483648.0) report_status(st, st_err(B_NUMERICAL));
    value = i;
    return t;
}

Status get_int_shown(KexState& st, const std::string& prompt, std::int32_t& value,
                     bool keep_default) {
    std::string p = prompt;
    // With value 5 the prompt "Count" becomes "Count [5]:". An empty prompt stays empty, since a
    // longer one would let getargs read a new line.
    if (keep_default && !prompt.empty()) p = format("%s [%ld]:", prompt.c_str(), static_cast<long>(value));
    return get_int(st, p, value, keep_default);
}

Status get_double(KexState& st, const std::string& prompt, double& value, bool keep_default) {
    std::string buf = format("%.9g", value);
    const std::string def = buf;
    const Status s = getargs(st, prompt, buf, KEX_LINE, keep_default, WORD_MODE);
    if (s == S_NOTHING) {
        history_after_default(st, keep_default ? def : std::string(), true);
        // Marks that nothing was given, as INT_MIN does in get_int. A default that stands is not
        // rounded to the nine digits of buf.
        if (!keep_default) value = -1e300;
        return s;
    }
    if (s < 0) report_status(st, s);
    if (s != 0) return s;
    double r = 0;
    std::int32_t i = 0;
    // The result is dropped: a number that is not whole is welcome here.
    typed_number(st, buf, r, i);
    value = r;
    return 0;
}

int ask_yes_no(KexState& st, const std::string& question, int def) {
    std::string prompt = question.substr(0, 30) + (def ? "[Yes]:" : "[No]:");
    std::string answer;
    const Status s = get_word(st, prompt, answer, 1024, false);
    if (s < 0 || answer.empty()) return def;
    // Three characters are enough for the longest choice: "yesterday" is compared as "yes". An
    // answer that fits neither gives def, as does a failed read.
    const int m = match_keyword(answer.substr(0, 3), "No/Yes");
    if (m == 1) return 0;
    if (m == 2) return 1;
    return def;
}

// Gives the number, from 1, of the first keyword that fits; 0 when answer does not begin with a
// letter or digit, -1 when none fits. In "No/Yes" No ends at 2, so Yes begins at 3 as number 2.
int match_keyword(const std::string& answer, const std::string& choices) {
    std::size_t n = 0;
    while (n < answer.size() && std::isalnum(static_cast<unsigned char>(answer[n]))) ++n;
    if (n == 0) return 0;
    const std::string a = answer.substr(0, n);
    std::size_t i = 0;
    int number = 0;
    while (i < choices.size()) {
        std::size_t j = i;
        while (j < choices.size() && std::isalnum(static_cast<unsigned char>(choices[j]))) ++j;
        if (j == i) return -1;  // an empty keyword ends the list
        ++number;
        if (abbreviation_matches(a, choices.substr(i, j - i))) return number;
        i = j + 1;
    }
    return -1;
}

int iselect(KexState& st, const std::string& choices, bool prompt_switch) {
    std::string answer;
    // choices also serves as the prompt. Without prompt_switch only what is left of the current
    // line is read, and an empty argument gives 0.
    const Status s = get_word(st, prompt_switch ? choices : std::string(), answer, 12, false);
    if (s < 0) raise_error(st, "iselect: input error\n");
    return match_keyword(answer, choices);
}

// var is null unless the result is 0, but name may have changed: it holds the new name also when
// that variable is undefined.
Status get_variable_argument(KexState& st, const std::string& prompt, VarPtr& var,
                             std::string& name, bool keep_default) {
    var.reset();
    std::string word = keep_default ? name : std::string();
    const Status s = get_word(st, prompt, word, KEX_LINE, keep_default);
    if (s < 0) return s;
    if (word.empty()) return S_NOTHING;
    std::size_t i = 0;
    while (i < word.size() && word[i] == ' ') ++i;
    std::size_t j = i;
    while (j < word.size() && std::isalnum(static_cast<unsigned char>(word[j]))) ++j;
    name = word.substr(i, std::min<std::size_t>(j - i, 8));
    if (name.empty()) return st_err(B_BAD_NAME);
    VarPtr v = find_variable(st, name);
    if (!v) return st_err(B_UNDEFINED);
    // Tested after the lookup, so abc[1] gives B_UNDEFINED when abc does not exist and B_SYNTAX
    // when it does.
    if (j < word.size()) return st_err(B_SYNTAX);
    var = v;
    return 0;
}

Status get_variable_argument_checked(KexState& st, const std::string& prompt, VarPtr& var,
                                     std::string& name, bool keep_default) {
    const Status s = get_variable_argument(st, prompt, var, name, keep_default);
    if (s < 0) report_status(st, s);
    return s;
}

// Goes back to where the command began, so that its words can be read again. If a new line was
// read since, cmd_start is 0 and that line's start is meant.
void restart_command(KexState& st) {
    InputLevel& l = st.cur;
    l.pos = std::min(l.cmd_start, l.line.size());
    const bool nothing = l.pos >= l.line.size() || is_line_end(l.line[l.pos]);
    l.eol = nothing;
    l.eoc = nothing;
}

std::string peek_rest_of_command(const KexState& st) {
    const InputLevel& l = st.cur;
    if (line_used_up(l)) return {};
    std::string rest;
    for (std::size_t i = l.pos; i < l.line.size(); ++i) {
        const char c = l.line[i];
        if (c == ';' || is_line_end(c)) break;
        rest += c;
    }
    return rest;
}

// Takes the text as typed, without substitution, and strips the blanks in front but not those
// behind. pos stays on a ';', where the next NEXT_COMMAND steps over it.
std::string take_rest_of_command(KexState& st) {
    InputLevel& l = st.cur;
    if (line_used_up(l)) return {};
    std::string rest;
    while (l.pos < l.line.size()) {
        const char c = l.line[l.pos];
        if (c == ';') {
            l.eoc = true;
            break;
        }
        if (is_line_end(c)) {
            l.eol = true;
            break;
        }
        rest += c;
        ++l.pos;
    }
    if (l.pos >= l.line.size()) l.eol = true;
    const std::size_t b = rest.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : rest.substr(b);
}

// No blanks are skipped: the '!' must be at pos, where next_char leaves it under BANG_ENDS.
bool next_is_bang(const KexState& st) {
    return !line_used_up(st.cur) && st.cur.line[st.cur.pos] == '!';
}

void skip_bang(KexState& st) {
    if (next_is_bang(st)) ++st.cur.pos;
}

}  // namespace kex
