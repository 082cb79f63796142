// plinto.ini, INIt and the pairs file reader.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kex/kex.h"
#include "optimiser/optimiser_commands.h"
#include "optimiser/optimiser_internal.h"

namespace optimiser {

namespace {

// Position is meaning: decodeer_ini_regel returns the index plus one, and do_init tests for 3
// (SAMPLES) and 4 (EDITOR). Reordering or inserting a key shifts those numbers. Keys stand in
// capitals and within eight characters, because the key read is upper-cased and cut to eight
// before comparing.
const char* const INI_KEYS[] = {"SCHEMA", "PAREN", "SAMPLES", "EDITOR", "UITVOER",
                                "FONT",   "LOGFILE", "WHOOGTE", "PAD", "TUNE"};

// The cast to unsigned char is needed because toupper is undefined for negative char values, such
// as accented letters where char is signed.
std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Equal ignoring case, with '\' and '/' the same.
bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = static_cast<char>(std::toupper(static_cast<unsigned char>(a[i])));
        char y = static_cast<char>(std::toupper(static_cast<unsigned char>(b[i])));
        if (x == '\\') x = '/';
        if (y == '\\') y = '/';
        if (x != y) return false;
    }
    return true;
}

// The whole number at the start of a text after blanks: its digits (with a
// sign), or empty when the text does not start with one.
std::string leading_number(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::size_t j = i;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
    // Marks where the digits must begin, so that a lone sign counts as no number: "  +12 paren"
    // gives "+12", while "-" and "paren 12" give an empty string.
    const std::size_t digits = j;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    return j > digits ? s.substr(i, j - i) : std::string();
}

constexpr std::size_t INI_LINE_LIMIT = 4095;

// The next whole line of plinto.ini; a line too long for a setting stops the
// run rather than being read as two.
bool read_ini_line(kex::KexState& st, std::FILE* f, std::string& line) {
    // False means there is no further line, and the file is then still open for the caller to
    // close. On a line that is too long the file is closed here, since raise_error does not
    // return; a caller must not close it again.
    const kex::LineRead r = kex::read_whole_line(f, line, INI_LINE_LIMIT);
    if (r != kex::LineRead::TooLong) return r == kex::LineRead::Ok;
    std::fclose(f);
    kex::raise_error(st, kex::format("fout in plinto.ini, regel langer dan %d tekens: %.40s...",
                                     static_cast<int>(INI_LINE_LIMIT), line.c_str()));
}

// Comment lines, short lines and lines of blanks are passed over.
bool skipped_ini_line(const std::string& line) {
    if (!line.empty() && line[0] == '#') return true;
    // Two characters or fewer cannot hold a key and a value, so such a line is skipped whatever it
    // contains.
    if (line.size() <= 2) return true;
    for (char c : line)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

// The value of a whole number in digits, or false when it lies outside
// low..high (also when it is too long for any integer).
bool number_in_range(const std::string& digits, long long low, long long high, long long& value) {
    // strtoll sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    // On false, value keeps what the caller put in it.
    errno = 0;
    const long long v = std::strtoll(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || v < low || v > high) return false;
    value = v;
    return true;
}

// Splits a line into key, name, optional number and remaining text. "PAREN A 3 lijst.txt" gives
// "PAREN", "A", 3, "lijst.txt" and returns 2, the place in INI_KEYS counted from one. Returns 0
// when the line does not start with a letter or digit; an unknown key or a number that does not
// fit an int raises an error instead.
int decodeer_ini_regel(kex::KexState& st, const std::string& line, std::string& key,
                       std::string& name, int& number, std::string& text) {
    key.clear();
    name.clear();
    number = 0;
    text.clear();
    if (line.empty() || !std::isalnum(static_cast<unsigned char>(line[0]))) return 0;
    std::size_t i = 0;
    // Takes the next word and moves the shared position i past it, so the order of the two calls
    // decides which word is the key. At the end of the line it gives an empty string.
    auto word = [&]() {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        std::string w = line.substr(i, j - i);
        i = j;
        return w;
    };
    key = word();
    name = word();
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t j = i;
    // j looks ahead while i stays put: a sign without a digit after it remains part of the text,
    // and number stays 0.
    if (j < line.size() && (line[j] == '-' || line[j] == '+')) ++j;
    bool number_fits = true;
    if (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) {
        while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) ++j;
        long long v = 0;
        // When the number does not fit, v stays 0 and number_fits turns false. That skips the key
        // search below, so even a known key ends in the error message.
        number_fits = number_in_range(line.substr(i, j - i), INT_MIN, INT_MAX, v);
        number = static_cast<int>(v);
        i = j;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    text = line.substr(std::min(i, line.size()));
    // Removes one trailing control character, normally the newline, and then a carriage return
    // left before it: "abc\r\n" becomes "abc".
    if (!text.empty() && std::iscntrl(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::string k = upper(key.substr(0, 8));
    for (int n = 0; n < 10 && number_fits; ++n)
        if (k == INI_KEYS[n]) return n + 1;
    kex::print_text(st, kex::format("decodeini retval=%d: %s %s %d %s\n", -1, key.c_str(), name.c_str(),
                                    number, text.c_str()));
    // Line endings go from a copy, so the message shows the line as it stands in the file without
    // breaking off.
    std::string shown = line;
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
    kex::raise_error(st, kex::format("fout in plinto.ini, regel: %s", shown.c_str()));
}

// Finds the first line that fits and returns 1, or 0 when there is none or the file cannot be
// opened. number works both ways: above 0 on entry it must equal the line's number, and on success
// it receives that number. On 0, number and text are unchanged.
int zoek_in_ini(kex::KexState& st, const std::string& key, const std::string& name, int& number,
                std::string& text) {
    std::FILE* f = kex::open_file("plinto.ini", "r");
    if (!f) return 0;
    std::string line;
    while (read_ini_line(st, f, line)) {
        if (skipped_ini_line(line)) continue;
        std::string k, n, t;
        int num = 0;
        int r;
        try {
            r = decodeer_ini_regel(st, line, k, n, num, t);
        } catch (...) {
            // decodeer_ini_regel knows nothing of the file, so it is closed here before the error
            // travels on.
            std::fclose(f);
            throw;
        }
        // A line that is not skipped and does not start with a letter or digit ends the search;
        // settings below it are not seen.
        if (r == 0) break;
        if (!same_name(k, key)) continue;
        // The name is a wildcard on both sides: an empty name asked for fits any line, and "-" in
        // the file fits any name.
        if (!name.empty() && n != "-" && !same_name(n, name)) continue;
        if (number > 0 && num != number) continue;
        number = num;
        text = t.substr(0, 260);
        std::fclose(f);
        return 1;
    }
    std::fclose(f);
    return 0;
}

// Reads the settings into the state. Every line is decoded, so an unknown key anywhere before the
// end of reading raises an error. Only SAMPLES and EDITOR are stored here, and a later line
// overrides an earlier one. A missing file is reported but still returns 0, leaving the state as
// it was.
int do_init(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    std::FILE* f = kex::open_file("plinto.ini", "r");
    if (!f) {
        kex::print_text(st, "file plinto.ini niet gevonden\n\n");
        kex::end_line(st);
        return 0;
    }
    std::string line;
    while (read_ini_line(st, f, line)) {
        if (skipped_ini_line(line)) continue;
        std::string k, n, t;
        int num = 0;
        int r;
        try {
            r = decodeer_ini_regel(st, line, k, n, num, t);
        } catch (...) {
            std::fclose(f);
            throw;
        }
        if (r == 0) break;
        if (o.verbose == 2)
            kex::print_text(st, kex::format("%6s %8s %2d %s\n", k.c_str(), n.c_str(), num, t.c_str()));
        if (r == 3) {
            // The number may carry a sign, so "SAMPLES - -5" arrives here as -5 and is refused
            // before o.samples changes.
            if (num < 0) {
                std::fclose(f);
                kex::raise_error(st, kex::format("ongeldig aantal samples %d", num));
            }
            o.samples = num;
        }
        // Builds the command from the name and the quoted text: name "vi" with text "mijn file"
        // gives vi "mijn file". A name of "-" leaves only the text, and text that already starts
        // with a quote is not quoted again.
        if (r == 4) {
            std::string cmd;
            if (n != "-") cmd = n + " ";
            if (!t.empty() && t[0] == '"') cmd += t;
            else cmd += "\"" + t + "\"";
            o.editor = cmd.substr(0, 259);
        }
    }
    std::fclose(f);
    return 0;
}

// ---------------------------------------------------------------- pairs file

namespace {

// Maps a heading to 1..4, or 0 for a column to ignore. Any abbreviation will do, since the four
// words differ in their first letter: "nam" gives 2. Longer headings are cut to eight characters
// first, so "Aanwezigheid" gives 4, but "RUSTEN" gives 0.
int column_keyword(std::string name) {
    name = upper(name.substr(0, 8));
    if (name.empty()) return 0;
    const char* const kw[] = {"IDENT", "NAMEN", "RUST", "AANWEZIG"};
    for (int k = 0; k < 4; ++k) {
        const std::string w = kw[k];
        if (name.size() <= w.size() && w.compare(0, name.size(), name) == 0) return k + 1;
    }
    return 0;
}

// Pair lines are read whole, however long the names; a line beyond this is
// no pairs file line at all.
constexpr std::size_t PAIR_LINE_LIMIT = 4095;
// Rest and attendance counts of a round.
constexpr long long MAX_COUNT = 9999;

// Reads lines while keeping count of them, so that errors can name the line. It does not close the
// file on destruction: refuse closes it before raising, and in all other cases the caller does.
struct PairsReader {
    kex::KexState& st;
    std::FILE* f;
    int line_number = 0;

    [[noreturn]] void refuse(const std::string& message) {
        std::fclose(f);
        kex::raise_error(st, kex::format("FOUT in parenfile %s, regel %d: %s", st.optimiser.parenfile.c_str(),
                                         line_number, message.c_str()));
    }

    bool next(std::string& line) {
        const kex::LineRead r = kex::read_whole_line(f, line, PAIR_LINE_LIMIT);
        if (r == kex::LineRead::End) return false;
        // Counted before the length check, so that the refusal names the line that is too long.
        ++line_number;
        if (r == kex::LineRead::TooLong)
            refuse(kex::format("regel langer dan %d tekens", static_cast<int>(PAIR_LINE_LIMIT)));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return true;
    }

    // A count field: 0 when it is not a number, refused when out of range.
    int count(const std::string& field, const char* column) {
        // "12x" counts as 12 and "abc" or an empty field as 0, but "-3" is a number below 0 and is
        // refused.
        const std::string digits = leading_number(field);
        long long v = 0;
        if (!digits.empty() && !number_in_range(digits, 0, MAX_COUNT, v))
            refuse(kex::format("%s %s buiten bereik (0 tot %lld)", column, digits.c_str(), MAX_COUNT));
        return static_cast<int>(v);
    }
};

}  // namespace

// Fills the pair tables from the file named in the state. Returns 0 on success, -1 without a file
// name or a readable file, -2 when there are fewer lines than pairs, and -3 when nothing follows
// the column headings. A missing LIJN, too many pairs or a bad line raises an error.
int lees_parenfile(kex::KexState& st, int list) {
    OptimiserState& o = st.optimiser;
    if (o.lijn.empty()) kex::raise_error(st, "geef eerst commando LIJN");
    bool listing = false;
    if (list == 1 && o.verbose >= 1) {
        kex::print_text(st, kex::format("\nLIJN: %s\n", o.lijn.c_str()));
        listing = true;
    }
    if (o.parenfile.empty()) {
        kex::print_text(st, "Geen naam opgegeven voor parenfile\n");
        return -1;
    }
    std::FILE* f = kex::open_file(o.parenfile, "r");
    if (!f) {
        // Saved at once, because printing may itself change errno before strerror uses it.
        const int e = errno;
        kex::print_text(st, kex::format("file %s niet gevonden of niet leesbaar, errno=%d\n", o.parenfile.c_str(), e));
        kex::print_text(st, std::string(std::strerror(e)) + "\n");
        o.aantal_paren = 0;
        return -1;
    }
    PairsReader reader{st, f};
    std::string line;
    int n = 0;
    if (reader.next(line)) {
        std::size_t i = 0;
        while (i < line.size() && line[i] == ' ') ++i;
        const std::string digits = leading_number(line.substr(i));
        long long v = 0;
        // A signed number does not count as a number of pairs: "-5" leaves n at 0, as does an
        // empty file.
        if (!digits.empty() && std::isdigit(static_cast<unsigned char>(digits[0]))) {
            // This upper limit keeps the loops over n within the tables, which are filled up to
            // MAX_PAIRS.
            if (!number_in_range(digits, 0, MAX_PAIRS, v)) {
                std::fclose(f);
                o.aantal_paren = 0;
                kex::raise_error(st, kex::format("Te veel paren (%s), maximum voor deze versie is %d", digits.c_str(), MAX_PAIRS));
            }
            n = static_cast<int>(v);
        }
    }
    o.aantal_paren = n;
    if (listing) kex::print_text(st, kex::format("\nParenfile %s, %d paren\n\n", o.parenfile.c_str(), n));
    // Clears all places, not just the first n, so that nothing of an earlier, longer file remains
    // and columns absent from this file have a default.
    for (int i = 0; i < MAX_PAIRS; ++i) {
        o.ident[i] = "  0";
        o.rust_gelezen[i] = o.aanw_gelezen[i] = 0;
        o.naam[i].clear();
    }
    char sep = 0;
    std::vector<int> columns;
    bool have_line = false;
    if (n > 0) {
        if (!reader.next(line)) {
            std::fclose(f);
            kex::print_text(st, "FOUT in parenfile, te weinig paren\n");
            return -2;
        }
        // The second line decides the form of the file. A tab goes before a semicolon, so names in
        // a tabbed file may contain ';'. With neither, sep stays 0 and each line is just a name.
        if (line.find('\t') != std::string::npos) sep = '\t';
        else if (line.find(';') != std::string::npos) sep = ';';
        if (sep) {
            std::size_t i = 0;
            // Splits the headings: in "NAMEN;RUST" (10 characters) the fields start at 0 and 6,
            // after which i becomes 11 and the loop ends.
            while (i <= line.size()) {
                while (i < line.size() && line[i] == ' ') ++i;
                std::size_t j = line.find(sep, i);
                if (j == std::string::npos) j = line.size();
                columns.push_back(column_keyword(line.substr(i, j - i)));
                i = j + 1;
            }
            if (!reader.next(line)) {
                std::fclose(f);
                kex::print_text(st, "FOUT in parenfile, lijst te kort\n");
                return -3;
            }
        }
        // The line now held is the first pair, either the second line of the file or the one after
        // the headings. The loop must use it before reading on.
        have_line = true;
    }
    for (int p = 0; p < n; ++p) {
        if (!have_line && !reader.next(line)) {
            std::fclose(f);
            kex::print_text(st, "FOUT in parenfile, te weinig paren\n");
            return -2;
        }
        have_line = false;
        if (!sep) {
            o.naam[p] = line.substr(0, 79);
            continue;
        }
        std::size_t i = 0;
        for (std::size_t c = 0; c < columns.size() && i <= line.size(); ++c) {
            std::size_t j = line.find(sep, i);
            if (j == std::string::npos) j = line.size();
            const std::string field = line.substr(i, j - i);
            switch (columns[c]) {
                case 1: o.ident[p] = field.substr(0, 4); break;
                case 2: o.naam[p] = field.substr(0, 79); break;
                // A refused count does not return here; the reader has then already closed the
                // file.
                case 3: o.rust_gelezen[p] = reader.count(field, "Rust"); break;
                case 4: o.aanw_gelezen[p] = reader.count(field, "Aanwezig"); break;
                default: break;
            }
            i = j;
            while (i < line.size() && (line[i] == sep || line[i] == ' ')) ++i;
            // Puts i past the end to stop the loop after the last field. Columns missing from a
            // short line thus keep their defaults.
            if (j >= line.size()) i = line.size() + 1;
        }
    }
    std::fclose(f);
    if (listing && o.verbose == 2)
        for (int p = 0; p < n; ++p) kex::print_text(st, kex::format("p%-2d: %s\n", p + 1, o.naam[p].c_str()));
    return 0;
}

}  // namespace optimiser
