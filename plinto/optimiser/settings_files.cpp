// plinto.ini, INIt and the pairs file reader.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kex/kex.h"
#include "optimiser/optimiser_commands.h"
#include "optimiser/optimiser_internal.h"

namespace optimiser {

namespace {

const char* const INI_KEYS[] = {"SCHEMA", "PAREN", "SAMPLES", "EDITOR", "UITVOER",
                                "FONT",   "LOGFILE", "WHOOGTE", "PAD", "TUNE"};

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

bool read_line(std::FILE* f, std::string& line, std::size_t size) {
    std::vector<char> buf(size + 1);
    if (!std::fgets(buf.data(), static_cast<int>(buf.size()), f)) return false;
    line = buf.data();
    return true;
}

// Comment lines, short lines and lines of blanks are passed over.
bool skipped_ini_line(const std::string& line) {
    if (!line.empty() && line[0] == '#') return true;
    if (line.size() <= 2) return true;
    for (char c : line)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

int decodeer_ini_regel(kex::KexState& st, const std::string& line, std::string& key,
                       std::string& name, int& number, std::string& text) {
    key.clear();
    name.clear();
    number = 0;
    text.clear();
    if (line.empty() || !std::isalnum(static_cast<unsigned char>(line[0]))) return 0;
    std::size_t i = 0;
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
    if (j < line.size() && (line[j] == '-' || line[j] == '+')) ++j;
    if (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) {
        while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) ++j;
        number = std::atoi(line.substr(i, j - i).c_str());
        i = j;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    text = line.substr(std::min(i, line.size()));
    if (!text.empty() && std::iscntrl(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::string k = upper(key.substr(0, 8));
    for (int n = 0; n < 10; ++n)
        if (k == INI_KEYS[n]) return n + 1;
    kex::print_text(st, kex::format("decodeini retval=%d: %s %s %d %s\n", -1, key.c_str(), name.c_str(),
                                    number, text.c_str()));
    std::string shown = line;
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
    kex::raise_error(st, kex::format("fout in plinto.ini, regel: %s", shown.c_str()));
}

int zoek_in_ini(kex::KexState& st, const std::string& key, const std::string& name, int& number,
                std::string& text) {
    std::FILE* f = std::fopen("plinto.ini", "rb");
    if (!f) return 0;
    std::string line;
    while (read_line(f, line, 1023)) {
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
        if (!same_name(k, key)) continue;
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

int do_init(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    std::FILE* f = std::fopen("plinto.ini", "rb");
    if (!f) {
        kex::print_text(st, "file plinto.ini niet gevonden\n\n");
        kex::end_line(st);
        return 0;
    }
    std::string line;
    while (read_line(f, line, 1023)) {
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
        if (r == 3) o.samples = num;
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

bool read_pair_line(std::FILE* f, std::string& line) {
    if (!read_line(f, line, 79)) return false;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return true;
}

int field_int(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::atoi(s.c_str() + i);
}

}  // namespace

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
    std::FILE* f = std::fopen(o.parenfile.c_str(), "rb");
    if (!f) {
        const int e = errno;
        kex::print_text(st, kex::format("file %s niet gevonden of niet leesbaar, errno=%d\n", o.parenfile.c_str(), e));
        kex::print_text(st, std::string(std::strerror(e)) + "\n");
        o.aantal_paren = 0;
        return -1;
    }
    std::string line;
    int n = 0;
    if (read_pair_line(f, line)) {
        std::size_t i = 0;
        while (i < line.size() && line[i] == ' ') ++i;
        if (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) n = std::atoi(line.c_str() + i);
    }
    if (n > MAX_PAIRS) {
        std::fclose(f);
        o.aantal_paren = 0;
        kex::raise_error(st, kex::format("Te veel paren (%d), maximum voor deze versie is %d", n, MAX_PAIRS));
    }
    o.aantal_paren = n;
    if (listing) kex::print_text(st, kex::format("\nParenfile %s, %d paren\n\n", o.parenfile.c_str(), n));
    for (int i = 0; i < MAX_PAIRS; ++i) {
        o.ident[i] = "  0";
        o.rust_gelezen[i] = o.aanw_gelezen[i] = 0;
        o.naam[i].clear();
    }
    char sep = 0;
    std::vector<int> columns;
    bool have_line = false;
    if (n > 0) {
        if (!read_pair_line(f, line)) {
            std::fclose(f);
            kex::print_text(st, "FOUT in parenfile, te weinig paren\n");
            return -2;
        }
        if (line.find('\t') != std::string::npos) sep = '\t';
        else if (line.find(';') != std::string::npos) sep = ';';
        if (sep) {
            std::size_t i = 0;
            while (i <= line.size()) {
                while (i < line.size() && line[i] == ' ') ++i;
                std::size_t j = line.find(sep, i);
                if (j == std::string::npos) j = line.size();
                columns.push_back(column_keyword(line.substr(i, j - i)));
                i = j + 1;
            }
            if (!read_pair_line(f, line)) {
                std::fclose(f);
                kex::print_text(st, "FOUT in parenfile, lijst te kort\n");
                return -3;
            }
        }
        have_line = true;
    }
    for (int p = 0; p < n; ++p) {
        if (!have_line && !read_pair_line(f, line)) {
            std::fclose(f);
            kex::print_text(st, "FOUT in parenfile, te weinig paren\n");
            return -2;
        }
        have_line = false;
        if (!sep) {
            o.naam[p] = line;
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
                case 3: o.rust_gelezen[p] = field_int(field); break;
                case 4: o.aanw_gelezen[p] = field_int(field); break;
                default: break;
            }
            i = j;
            while (i < line.size() && (line[i] == sep || line[i] == ' ')) ++i;
            if (j >= line.size()) i = line.size() + 1;
        }
    }
    std::fclose(f);
    if (listing && o.verbose == 2)
        for (int p = 0; p < n; ++p) kex::print_text(st, kex::format("p%-2d: %s\n", p + 1, o.naam[p].c_str()));
    return 0;
}

}  // namespace optimiser
