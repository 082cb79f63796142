// The movement file reader and the movement and seating checks.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "kex/kex.h"
#include "optimiser/optimiser_internal.h"

namespace optimiser {

namespace {

// Reads the tokens of a movement file: numbers and single characters.
class Tokens {
public:
    explicit Tokens(std::FILE* f) : f_(f) {}
    // Kind: 'n' number, 'c' other character, 'e' end of line, 0 end of file.
    char next(int& number, char& c) {
        for (;;) {
            if (pos_ >= line_.size()) {
                if (pending_eol_) {
                    pending_eol_ = false;
                    return 'e';
                }
                if (!fill()) return 0;
                continue;
            }
            const char ch = line_[pos_];
            if (ch == '#') {
                pos_ = line_.size();
                continue;
            }
            if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
                ++pos_;
                continue;
            }
            if (std::isdigit(static_cast<unsigned char>(ch))) {
                number = 0;
                while (pos_ < line_.size() && std::isdigit(static_cast<unsigned char>(line_[pos_])))
                    number = std::min(number * 10 + (line_[pos_++] - '0'), 100000000);
                return 'n';
            }
            c = ch;
            ++pos_;
            return 'c';
        }
    }
    const std::string& line() const { return line_; }
    std::size_t pos() const { return pos_; }

private:
    // Lines are read whole: a long line never runs on into the next.
    bool fill() {
        std::string next;
        if (kex::read_whole_line(f_, next, SIZE_MAX) != kex::LineRead::Ok) return false;
        line_ = std::move(next);
        pos_ = 0;
        pending_eol_ = true;
        return true;
    }
    std::FILE* f_;
    std::string line_;
    std::size_t pos_ = 0;
    bool pending_eol_ = false;
};

void parse_error(kex::KexState& st, const Tokens& t, int P, int R, int k, int place) {
    std::string out = "error in movement\n";
    out += kex::format("stat=%08x P=%d r=%d, k=%d, ns=%d\n", 0, P, R, k, place);
    const std::string& l = t.line();
    const std::size_t at = std::min(t.pos(), l.size());
    const std::size_t from = at > 20 ? at - 20 : 0;
    std::string part = l.substr(from, std::min<std::size_t>(l.size(), at + 10) - from);
    for (auto& ch : part)
        if (ch == '\n' || ch == '\r') ch = ' ';
    out += part + "\n" + std::string(at - from, '.') + "^\n";
    std::fputs(out.c_str(), st.out);
    std::fflush(st.out);
}

void say(kex::KexState& st, const std::string& s) {
    std::fputs(s.c_str(), st.out);
    std::fflush(st.out);
}

std::optional<Schema> lees_schema_data(kex::KexState& st, std::FILE* f, bool& flag_h, bool& flag_m) {
    Tokens t(f);
    std::vector<int> header;
    bool flag_g = false;
    flag_h = flag_m = false;
    int number = 0;
    char c = 0;
    for (;;) {
        const char kind = t.next(number, c);
        if (kind == 0) break;
        if (kind == 'e') {
            if (header.size() >= 2) break;
            continue;
        }
        if (kind == 'n') header.push_back(number);
        else if (c == 'H') flag_h = true;
        else if (c == 'M') flag_m = true;
        else if (c == 'g') flag_g = true;
    }
    Schema s;
    if (header.size() < 2) {
        say(st, "error in header\n");
        parse_error(st, t, 0, 0, 0, 0);
        return std::nullopt;
    }
    if (header.size() == 2) {
        s.paren = header[0];
        s.rondes = header[1];
        s.spelgroepen = header[1];
        s.tafels = header[0] / 2;
    } else {
        s.paren = header[0];
        s.tafels = header[1];
        s.rondes = header[2];
        s.spelgroepen = header.size() > 3 ? header[3] : 0;
        if (header.size() > 4 && header[4] != 0) {
            say(st, "This looks like an Individual movement (not implemented)\n");
            parse_error(st, t, s.paren, s.rondes, 0, 0);
            return std::nullopt;
        }
    }
    if (s.paren > MAX_PAIRS || s.tafels > MAX_PAIRS || s.rondes > 10000 ||
        static_cast<long>(s.tafels) * s.rondes > 200000) {
        say(st, "error in header\n");
        parse_error(st, t, s.paren, s.rondes, 0, 0);
        return std::nullopt;
    }
    s.getallen = flag_g;
    const int needed = (flag_h || flag_m) ? s.tafels : s.tafels * s.rondes;
    s.entries.assign(static_cast<std::size_t>(s.tafels) * s.rondes, SchemaEntry{});
    int k = 0;
    while (k < needed) {
        SchemaEntry e;
        for (int place = 0; place < 3; ++place) {
            char kind;
            do {
                kind = t.next(number, c);
            } while (kind == 'e' || (kind == 'c' && !std::isalpha(static_cast<unsigned char>(c))));
            if (kind == 0) {
                say(st, kex::format("need %d, found %d: not enough data!\n", needed, k));
                parse_error(st, t, s.paren, s.rondes, k, place);
                return std::nullopt;
            }
            if (place < 2) {
                if (kind != 'n') {
                    parse_error(st, t, s.paren, s.rondes, k, place);
                    return std::nullopt;
                }
                (place == 0 ? e.ns : e.ew) = number;
                continue;
            }
            if (kind == 'n') {
                if (!s.getallen && number != 0) {
                    s.getallen = true;
                    for (int q = 0; q < k; ++q) s.entries[q].set = 0;
                }
                if (s.getallen) e.set = static_cast<unsigned char>(std::min(number, 255));
                else e.set = '0';
            } else {
                if (flag_g) {
                    parse_error(st, t, s.paren, s.rondes, k, place);
                    return std::nullopt;
                }
                e.set = static_cast<unsigned char>(c);
            }
        }
        s.entries[k++] = e;
    }
    return s;
}

}  // namespace

bool lees_schemafile(kex::KexState& st, const std::string& file) {
    OptimiserState& o = st.optimiser;
    o.schema.reset();
    o.schema_paren = 0;
    if (file.empty()) kex::raise_error(st, "geen schema opgegeven");
    std::FILE* f = kex::open_file(file, "r");
    if (!f) {
        o.schemafile.clear();
        kex::raise_error(st, kex::format("schemafile %s niet te vinden, of niet leesbaar", file.c_str()));
    }
    bool flag_h = false, flag_m = false;
    std::optional<Schema> s = lees_schema_data(st, f, flag_h, flag_m);
    std::fclose(f);
    if (!s) return false;
    if (s->paren < 0) {
        say(st, "ERROR: number of pairs must be positive\n");
        return false;
    }
    if (s->rondes < 0) {
        say(st, "ERROR: number of rounds must be positive\n");
        return false;
    }
    if (s->spelgroepen < 0) {
        say(st, "ERROR: number of board sets must be positive\n");
        return false;
    }
    if (s->paren % 2) say(st, "WARNING: number of pairs is odd\n");
    const int T = s->tafels, R = s->rondes;
    if (flag_h || flag_m) {
        auto next_set = [&](unsigned char b) -> unsigned char {
            if (s->getallen) return static_cast<unsigned char>(b >= R ? 1 : b + 1);
            if (b >= 'A' && b < 'A' + R) return static_cast<unsigned char>(b + 1 >= 'A' + R ? 'A' : b + 1);
            return b;
        };
        for (int r = 1; r < R; ++r)
            for (int t = 0; t < T; ++t) {
                const SchemaEntry& prev = s->entries[static_cast<std::size_t>(r - 1) * T + t];
                SchemaEntry e;
                if (flag_h) {
                    auto rot = [&](int p) { return (p >= 1 && p <= R) ? (p == R ? 1 : p + 1) : p; };
                    e.ns = rot(prev.ns);
                    e.ew = rot(prev.ew);
                } else {
                    e.ns = prev.ns;
                    e.ew = s->entries[static_cast<std::size_t>(r - 1) * T + (t + T - 1) % T].ew;
                }
                e.set = next_set(prev.set);
                s->entries[static_cast<std::size_t>(r) * T + t] = e;
            }
    }
    for (const auto& e : s->entries)
        for (int p : {e.ns, e.ew})
            if (p < 0 || p > s->paren) {
                say(st, kex::format("illegal pair: %d\n", p));
                return false;
            }
    o.schema = std::move(s);
    o.schema_paren = o.schema->paren;
    return true;
}

// ---------------------------------------------------------------- checks

void wis_spelgroepen(OptimiserState& o) { o.spelgroep_letters.clear(); }

int spelgroep_index(kex::KexState& st, unsigned char c) {
    OptimiserState& o = st.optimiser;
    const Schema& s = *o.schema;
    const int S = s.spelgroepen;
    if (o.spelgroep_letters.empty()) {
        for (const auto& e : s.entries) {
            if (e.ns == 0) continue;
            if (o.spelgroep_letters.find(static_cast<char>(e.set)) != std::string::npos) continue;
            if (static_cast<int>(o.spelgroep_letters.size()) >= S ||
                static_cast<int>(o.spelgroep_letters.size()) >= MAX_SETS) {
                kex::print_text(st, kex::format("noord=%d zuid=%d bord=%x b=%d Nb=%d\n", e.ns, e.ew, e.set, S,
                                                static_cast<int>(o.spelgroep_letters.size())));
                kex::print_text(st, "fout in schema: te veel spelgroepen!!\n");
                return -1;
            }
            o.spelgroep_letters.push_back(static_cast<char>(e.set));
        }
    }
    const std::size_t at = o.spelgroep_letters.find(static_cast<char>(c));
    if (at != std::string::npos) return static_cast<int>(at);
    kex::print_text(st, kex::format("letter niet gevonden: '%c' %2x\n", c, c));
    kex::print_text(st, "herkende letters zijn:\n");
    for (char l : o.spelgroep_letters)
        kex::print_text(st, kex::format("'%c' %2x\n", l, static_cast<unsigned char>(l)));
    return -1;
}

void controleer_schema(kex::KexState& st) {
    OptimiserState& o = st.optimiser;
    const Schema& s = *o.schema;
    const int P = s.paren, S = s.spelgroepen, h = o.rustnummer;
    std::vector<int> sets(static_cast<std::size_t>(P + 1) * (S + 1), 0);
    std::vector<int> meet(static_cast<std::size_t>(P + 1) * (P + 1), 0);
    for (const auto& e : s.entries) {
        if (e.ns < 1) continue;
        const int g = spelgroep_index(st, e.set);
        if (g < 0 || g >= S) kex::raise_error(st, "te veel spelgroepen of ongeldige spelgroep");
        if (e.ew == 0 || h == e.ns || h == e.ew) continue;
        ++sets[static_cast<std::size_t>(e.ns) * (S + 1) + g];
        ++sets[static_cast<std::size_t>(e.ew) * (S + 1) + g];
        ++meet[static_cast<std::size_t>(e.ns) * (P + 1) + e.ew];
        ++meet[static_cast<std::size_t>(e.ew) * (P + 1) + e.ns];
    }
    int twice = 0, doubles = 0;
    for (int p = 1; p <= P; ++p) {
        for (int g = 0; g < S; ++g)
            if (sets[static_cast<std::size_t>(p) * (S + 1) + g] >= 2) twice = p;
        for (int q = 1; q < p; ++q)
            if (meet[static_cast<std::size_t>(p) * (P + 1) + q] > 1) ++doubles;
    }
    if (doubles) kex::print_text(st, "WAARSCHUWING!! zelfde paren spelen twee keer tegen elkaar\n");
    if (twice) kex::raise_error(st, kex::format("Fout in schema: paar %d speelt zelfde spellen 2 keer", twice));
    o.h_min = min_vergelijkingen(st);
}

int controleer_indeling(kex::KexState& st) {
    OptimiserState& o = st.optimiser;
    const int P = o.schema ? o.schema->paren : o.schema_paren;
    const int N = o.aantal_paren;
    const int n = N + o.aantal_invallers;
    std::string report = "!!??Fout in indeling:\n";
    int errors = 0, seated = 0;
    if (N <= 0) {
        report = "Commando Paren niet uitgevoerd??\n";
        errors = 1;
    } else {
        std::vector<int> count(static_cast<std::size_t>(n) + 1, 0);
        for (int p = 1; p <= P; ++p) {
            const int x = o.index_per_nummer[p];
            if (x >= 0) {
                if (x + 1 > n) {
                    report += kex::format("Paarindex %d te groot\n", x + 1);
                    ++errors;
                } else {
                    ++count[x + 1];
                }
                ++seated;
            } else if (p != o.rustnummer) {
                report += "ongeldig paarnummer 0\n";
                ++errors;
            }
        }
        for (int i = 1; i <= n; ++i) {
            if (count[i] > 1) {
                report += kex::format("Paar %d %d keer ingedeeld\n", i, count[i]);
                ++errors;
            } else if (count[i] == 0 && !o.afwezig[i - 1] && !o.mix_eerste[i - 1]) {
                report += kex::format("Paar %d ontbreekt\n", i);
                ++errors;
            }
        }
        for (int i = 1; i <= n; ++i)
            if (o.andere_lijn[i - 1] != 0 && !o.afwezig[i - 1]) {
                report += kex::format("Paar %d speelt in andere lijn, maar is niet absent in deze lijn\n", i);
                ++errors;
            }
    }
    if (!errors) return seated;
    std::string line = "foute indeling: ";
    for (int p = 1; p <= P; ++p) line += kex::format(" p%d", o.index_per_nummer[p] + 1);
    kex::print_text(st, line + "\n");
    if (report.size() > 1023) report.resize(1023);
    kex::raise_error(st, report);
}

}  // namespace optimiser
