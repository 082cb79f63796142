// Text output: the 80-column output line, number formatting, paging and
// the commands PRint, ECHO, PRINTX, SPRint, INPut, RESET, TYPE and PAUSE.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kex/kex.h"

namespace kex {

namespace {

constexpr std::size_t LINE_WIDTH = 80;

// Writes the pending line without its trailing blanks and control characters. An empty buffer
// still gives a newline, which is what end_line relies on to print blank lines.
void write_output_line(KexState& st) {
    std::string s = st.oline.buf;
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.pop_back();
    st.oline.buf.clear();
    print_text(st, s + "\n");
}

void append_char(KexState& st, char c) {
    st.oline.buf += c;
    // The line goes out as soon as its 80th character arrives, so appending never leaves a full
    // line waiting.
    if (st.oline.buf.size() >= LINE_WIDTH) write_output_line(st);
}

void append(KexState& st, const std::string& s) {
    for (char c : s) append_char(st, c);
}

}  // namespace

// Unlike end_line, this prints nothing when no text is pending, so calling it twice adds no blank
// line.
void flush_line(KexState& st) {
    if (!st.oline.buf.empty()) write_output_line(st);
}

void end_line(KexState& st) { write_output_line(st); }

void line_text(KexState& st, const std::string& text) {
    if (text.size() >= 256)
        raise_error(st, format("programming error: illegal ntext=%x in writcheck", static_cast<unsigned>(text.size())));
    // Text that does not fit starts on a new line: with 70 characters pending, 10 more still fit
    // and 11 do not. Text longer than 80 is broken up by append_char.
    if (st.oline.buf.size() + text.size() > LINE_WIDTH) flush_line(st);
    append(st, text);
}

void line_int(KexState& st, const std::string& label, long value, int width) {
    width = std::max(1, std::min(40, width));
    // Uses >= where line_text uses >, so the line stays below 80 characters and is not written out
    // by the append itself. Width is a minimum: a longer number prints in full and can still wrap.
    if (st.oline.buf.size() + static_cast<std::size_t>(width) + label.size() >= LINE_WIDTH) flush_line(st);
    append(st, label + format("%*ld", width, value));
}

// Chooses the decimals from p and the share of x that lies behind the point. 2.5 with p 3 has r =
// -0.2, so d is 3 - 0.7 cut to 2 and the text is "2.50". 1234.5678 with p 4 has r near -0.00035,
// so d is 0 and the text is "1235".
std::string format_number(double x, int p) {
    if (p <= 0 || x == 0) return format("%*.*f", 2, 0, x);
    p = std::min(p, 16);
    if (std::fabs(x) > 1000000.0) return format("%*.*e", p + 7, p, x);
    const double r = (x - std::round(x)) / x;
    // Whole numbers leave here, before log10 would be asked for the logarithm of 0.
    if (r == 0) return format("%*.*f", 2, 0, x);
    const int d = static_cast<int>(p + std::log10(std::fabs(r)));
    if (d > 6) return format("%*.*e", p + 7, p, x);
    if (d < 0) return format("%*.*f", 2, 0, x);
    return format("%*.*f", d + 2, d, x);
}

void line_number(KexState& st, const std::string& label, double value, int precision) {
    const std::string n = format_number(value, precision);
    if (st.oline.buf.size() + label.size() + n.size() >= LINE_WIDTH) flush_line(st);
    append(st, label + n);
}

// With n <= 0 this starts a page; with n > 0 it counts n lines and asks at a full page. The result
// is -1 only when the answer starts with q, and the caller must then stop printing.
int more_lines(KexState& st, int n) {
    if (n <= 0) {
        int length = st.page_length;
        bool found = false;
        const std::string v = st.env("NLINES", &found);
        if (found) {
            char* end = nullptr;
            const long l = std::strtol(v.c_str(), &end, 10);
            // An NLINES that is no number, not positive or too large leaves the page length from
            // the state in force.
            if (end != v.c_str() && l > 0 && l < 100000) length = static_cast<int>(l);
        }
        st.page.count = 0;
        st.page.limit = length - 1;
        // After a prompt the count restarts here instead of at 0. With -5 and a page length of 24
        // the limit is 23: the first prompt comes at the 23rd counted line, the next one 18 lines
        // later.
        st.page.repeat = -n;
        return 0;
    }
    st.page.count += n;
    // A script is never stopped for the prompt, though its lines are counted.
    if (st.page.count < st.page.limit || st.cur.script) return 0;
    std::string answer;
    ask_keyboard(st, "- more -", answer, 80);
    end_line(st);
    st.page.count = st.page.repeat;
    return (!answer.empty() && (answer[0] == 'q' || answer[0] == 'Q')) ? -1 : 0;
}

// Prints the text line by line with paging. A newline at the very end adds no empty line, because
// the loop stops once i reaches the size.
void show_text(KexState& st, const std::string& text) {
    more_lines(st, -5);
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t e = text.find('\n', i);
        if (e == std::string::npos) e = text.size();
        std::string line = text.substr(i, e - i);
        i = e + 1;
        if (line.size() > 1023) {
            print_text(st, "\aLINE TRUNCATED\n");
            line.resize(1023);
        }
        if (!line.empty() && line.back() == 127) line.pop_back();
        if (!line.empty() && line.front() == 127) line.erase(0, 1);
        // Asked before the line is printed, so after q this line is not shown.
        if (more_lines(st, 1) < 0) return;
        print_text(st, line);
        end_line(st);
    }
}

int do_print(KexState& st, int) {
    if (next_is_bang(st)) {
        skip_bang(st);
        print_name_text(st, "text:", st.print_text_memory);
        return 0;
    }
    std::string text;
    get_rest_checked(st, "text:", text, 1023, false);
    // Kept for the "!" form, which hands this text to print_name_text.
    st.print_text_memory = text;
    print_text(st, text);
    end_line(st);
    return 0;
}

int do_printx(KexState& st, int quiet) {
    std::string expr;
    const Status r = get_rest_checked(st, "expr:", expr, KEX_LINE, false);
    if (r == S_NOTHING || expr.empty()) return 0;
    double value = 0;
    std::int32_t ivalue = 0;
    std::size_t consumed = 0;
    const Status s = evaluate_text(st, expr, value, ivalue, &consumed);
    // A quit status is negative too, so it must be caught before the error report below.
    if (s < 0 && (static_cast<std::uint32_t>(s) & B_QUIT)) return 0;
    if (s < 0) {
        print_text(st, "error in expression:");
        new_line(st);
        report_status(st, s);
    }
    if (s & static_cast<Status>(B_NUMBER_EXPECTED)) return 0;
    // The quiet form still evaluates the expression and reports its errors; only the result line
    // is left out.
    if (quiet) return 0;
    // The echo is padded to the length the evaluation consumed, so 1+2 with 3 consumed prints as
    // "1+2= 3".
    const int width = static_cast<int>(std::min<std::size_t>(consumed, 974));
    printf_out(st, "%-*s= %.15g\n", width, expr.substr(0, std::min<std::size_t>(expr.size(), 974)).c_str(), value);
    return 0;
}

int do_sprint(KexState& st, int) {
    VarPtr v;
    std::string name;
    const Status s = get_variable_argument(st, "'c'-var:", v, name, false);
    if (s == S_NOTHING) raise_error(st, format("variable %s not found", name.c_str()));
    if (s < 0) report_status(st, s);
    if (v->type != 'c') raise_error(st, format("%s is not of type 'c'", name.c_str()));
    std::string text;
    get_rest_checked(st, "text:", text, 1023, false);
    if (v->size() > 1024) {
        // A large text variable takes the whole text, and grows when needed.
        if (v->size() < text.size() + 1) v->values.resize(text.size() + 1);
        std::fill(v->values.begin(), v->values.end(), 0);
        std::memcpy(v->values.data(), text.data(), text.size());
        return 0;
    }
    const std::size_t room = v->size() - 1;
    const bool cut = text.size() > room;
    std::fill(v->values.begin(), v->values.end(), 0);
    std::memcpy(v->values.data(), text.data(), std::min(room, text.size()));
    // Raised after the copy, so the shortened text is already stored: a variable of size 10 keeps
    // 9 characters of a longer text and a closing 0.
    if (cut) raise_error(st, "text truncated");
    return 0;
}

namespace {

void show_type_settings(KexState& st) {
    const TypeSettings& t = st.type_settings;
    print_text(st, format("%s %s\n", "Spectrum", t.spectrum.c_str()));
    print_text(st, format("%s %ld\n", "First", t.first));
    print_text(st, format("%s %ld\n", "Last", t.last));
    print_text(st, format("%s %ld\n", "Suppr", t.suppr));
    print_text(st, format("%s %s\n", "Sign", ""));
    print_text(st, format("%s %.5g\n", "Noise", 0.0));
    print_text(st, format("%s %s\n", "Destination", ""));
}

// Keeps the prompt short: background is shown as backg..., while text of up to five characters
// stays whole.
std::string short_default(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.size() <= 5) return t;
    return t.substr(0, 5) + "...";
}

}  // namespace

// Mode 1 clears each named variable and goes on until no name is left. Mode 18 asks for new
// contents, and other modes print the contents; both stop after one variable. The remembered
// spectrum is offered for the first name only.
int do_type(KexState& st, int mode) {
    if (next_is_bang(st)) {
        skip_bang(st);
        show_type_settings(st);
        return 0;
    }
    TypeSettings& ts = st.type_settings;
    bool first_name = true;
    for (;;) {
        VarPtr v;
        std::string name = first_name ? ts.spectrum : std::string();
        const Status s = get_variable_argument(st, first_name ? "sp:" : "", v, name, first_name && !ts.spectrum.empty());
        first_name = false;
        if (s == S_NOTHING) return 0;
        if (s < 0) report_status(st, s);
        if (v->type == 'c') {
            if (mode == 1) {
                std::fill(v->values.begin(), v->values.end(), 0);
                continue;
            }
            if (mode == 18) {
                const std::string cur = v->text();
                const std::string prompt = cur.empty() ? std::string("text:") : format("%s [%s]:", "text", short_default(cur).c_str());
                std::string text;
                const Status r = get_rest_checked(st, prompt, text, KEX_LINE, false);
                if (r == S_NOTHING) return 0;
                std::fill(v->values.begin(), v->values.end(), 0);
                // The last byte stays 0, and longer text is cut without an error, unlike in
                // do_sprint.
                std::memcpy(v->values.data(), text.data(), std::min(text.size(), v->size() - 1));
                return 0;
            }
            show_text(st, v->text());
            end_line(st);
            return 0;
        }
        // Reached by numeric variables only, so a text variable never becomes the remembered
        // spectrum.
        ts.spectrum = v->name;
        const long count = static_cast<long>(v->count());
        if (mode == 1) {
            std::fill(v->values.begin(), v->values.end(), 0);
            continue;
        }
        std::int32_t first = 0, last = static_cast<std::int32_t>(count - 1);
        // A single value has no range to ask for.
        if (count > 1) {
            get_int_shown(st, "first:", first, true);
            get_int_shown(st, " last:", last, true);
        }
        if (first < 0) raise_error(st, format("index %ld is out of range", static_cast<long>(first)));
        if (last >= count) raise_error(st, format("index %ld is out of range", static_cast<long>(last)));
        // last equal to first - 1 is accepted as an empty range: first 5 and last 4 gives a count
        // of 0, and the loops below do nothing.
        if (last < first - 1) raise_error(st, format("negative count:%ld", static_cast<long>(last - first + 1)));
        ts.first = first;
        ts.last = last;
        if (mode == 18) {
            for (long i = first; i <= last; ++i) {
                double value = v->get(static_cast<std::size_t>(i));
                const std::string prompt = v->type == 'i' ? format(" [%ld]:[%ld]", i, static_cast<long>(value))
                                                          : format(" [%ld]:[%g]", i, value);
                get_double(st, prompt, value, true);
                v->set(static_cast<std::size_t>(i), value);
            }
            return 0;
        }
        if (count > 1) ts.suppr = ask_yes_no(st, "suppress channel numbers?", static_cast<int>(ts.suppr));
        const int precision = v->type == 'f' ? 3 : v->type == 'i' ? 0 : 4;
        for (long i = first; i <= last; ++i) {
            // Labels stand at the first index and at multiples of ten, each on a new line: 7 to 25
            // gets them at 7, 10 and 20.
            if (!ts.suppr && (i == first || i % 10 == 0)) {
                flush_line(st);
                append(st, "[" + format("%2ld", i) + "]");
            }
            line_number(st, " ", v->get(static_cast<std::size_t>(i)), precision);
        }
        return 0;
    }
}

int do_pause(KexState& st, int) {
    std::string answer;
    ask_keyboard(st, "- pause -", answer, 80);
    end_line(st);
    if (!answer.empty() && (answer[0] == 'q' || answer[0] == 'Q')) {
        while (st.cur.script) leave_level(st);
        return 0;
    }
    skip_command(st);
    return 0;
}

}  // namespace kex
