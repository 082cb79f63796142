// Console and log output. Everything the console writes goes through here:
// to standard output unless silent, and to the log file with CR LF line ends
// while the log is on. A failing log is switched off and never stops the run.
#include <cstdlib>

#include "kex/kex.h"

namespace kex {

// Formats in two passes: the first only measures, and works on a copy because it uses up its
// argument list. For "abc" n is 3, the buffer gets 4 bytes for the closing NUL, and the resize
// drops that again. An encoding error and an empty result both give an empty string.
std::string vformat(const char* fmt, std::va_list ap) {
    std::va_list copy;
    va_copy(copy, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(s.data(), s.size(), fmt, ap);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

std::string format(const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    std::string s = vformat(fmt, ap);
    va_end(ap);
    return s;
}

// With getenv_fn set, an empty value counts as not found. The process environment does tell the
// two apart: a variable set to nothing is found. The caller may pass null for found.
std::string KexState::env(const std::string& name, bool* found) const {
    if (getenv_fn) {
        std::string v = getenv_fn(name);
        if (found) *found = !v.empty();
        return v;
    }
    const char* v = std::getenv(name.c_str());
    if (found) *found = v != nullptr;
    return v ? std::string(v) : std::string();
}

namespace {

void log_failed(KexState& st) {
    // Must be cleared before the message is printed: print_text calls write_log again, which would
    // fail and come back here without end.
    st.log_on = false;
    st.echo_on = false;
    print_text(st, "LOGFILE ERROR! no more logging\n");
}

// Writes a text to the log with a CR before every LF.
void write_log(KexState& st, const std::string& text) {
    if (!st.log_on) return;
    // Logging switched on without an open file is treated like a write error.
    if (st.log == nullptr) {
        log_failed(st);
        return;
    }
    for (char c : text) {
        if (c == '\n' && std::fputc('\r', st.log) == EOF) {
            log_failed(st);
            return;
        }
        if (std::fputc(static_cast<unsigned char>(c), st.log) == EOF) {
            log_failed(st);
            return;
        }
    }
    // A full medium only shows when the buffer is written out.
    if (std::fflush(st.log) != 0) log_failed(st);
}

}  // namespace

// st.silent mutes the console only; the log still gets the text.
void print_text(KexState& st, const std::string& text) {
    if (text.empty()) return;
    if (!st.silent) {
        std::fwrite(text.data(), 1, text.size(), st.out);
        std::fflush(st.out);
    }
    write_log(st, text);
}

void printf_out(KexState& st, const char* fmt, ...) {
    std::va_list ap;
    va_start(ap, fmt);
    std::string s = vformat(fmt, ap);
    va_end(ap);
    print_text(st, s);
}

void log_only(KexState& st, const std::string& text) { write_log(st, text); }

void new_line(KexState& st) { print_text(st, "\n"); }

void print_name_int(KexState& st, const std::string& name, long value) {
    print_text(st, format("%s %ld\n", name.c_str(), value));
}

// Prints five significant digits, so 3.14159265 appears as 3.1416.
void print_name_double(KexState& st, const std::string& name, double value) {
    print_text(st, format("%s %.5g\n", name.c_str(), value));
}

void print_name_text(KexState& st, const std::string& name, const std::string& text) {
    print_text(st, format("%s %s\n", name.c_str(), text.c_str()));
}

void print_command_table(KexState& st, const std::vector<CommandRow>& table) {
    std::string line;
    int names = 0;
    // Does nothing for an empty line, so a title that follows a full row of six names causes no
    // blank line.
    auto flush = [&] {
        if (!line.empty()) print_text(st, line + "\n");
        line.clear();
        names = 0;
    };
    for (std::size_t i = 0; i < table.size() && table[i].name[0] != '\0'; ++i) {
        const CommandRow& row = table[i];
        if (row.handler == nullptr) {
            flush();
            std::string title = std::string("======================  ") + row.name + "  ";
            if (title.size() < 70) title.append(70 - title.size(), '=');
            print_text(st, title + "\n");
            continue;
        }
        std::string name = row.name;
        // Pads to a 12-character column; a name of 12 or more is neither cut nor followed by a
        // blank.
        if (name.size() < 12) name.append(12 - name.size(), ' ');
        line += name;
        if (++names == 6) flush();
        const bool next_title = i + 1 < table.size() && table[i + 1].name[0] != '\0' &&
                                table[i + 1].handler == nullptr;
        if (next_title) flush();
    }
    flush();
}

// The added "b" keeps the C library from translating line ends, so bytes pass unchanged. As with
// fopen, the result is null on failure and the caller closes the file.
std::FILE* open_file(const std::string& path, const char* mode) {
    std::string m = std::string(mode) + "b";
    return std::fopen(os_path(path).c_str(), m.c_str());
}

}  // namespace kex
