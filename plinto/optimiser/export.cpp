// The export script, the updated pairs file and the seating lists.
#include <cctype>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "kex/kex.h"
#include "optimiser/optimiser_internal.h"

namespace optimiser {

// A line name may name folders ("Winter_Ronde2/B"), but it stays inside the
// folder it is joined to: no ".." part and no absolute path.
bool geldige_lijnnaam(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    std::size_t i = 0;
    while (i <= name.size()) {
        std::size_t j = name.find_first_of("/\\", i);
        if (j == std::string::npos) j = name.size();
        if (name.compare(i, j - i, "..") == 0) return false;
        i = j + 1;
    }
    return true;
}

std::string lijnnaam_fout(const std::string& name) {
    return kex::format("ongeldige lijnnaam %s: geen \"..\" of volledig pad in een lijnnaam", name.c_str());
}

namespace {

bool file_exists(const std::string& name) {
    struct stat sb {};
    return ::stat(kex::os_path(name).c_str(), &sb) == 0;
}

void write(std::FILE* f, const std::string& s) { std::fwrite(s.data(), 1, s.size(), f); }

}  // namespace

void schrijf_export(kex::KexState& st) {
    OptimiserState& o = st.optimiser;
    if (o.lijn.empty()) kex::raise_error(st, "export: geef eerst commando LIJN");
    if (o.parenfile.empty()) kex::raise_error(st, "export: naam parenfile ontbreekt");
    if (o.exportfile.empty()) kex::raise_error(st, "export filenaam ontbreekt!");
    if (!geldige_lijnnaam(o.lijn)) kex::raise_error(st, lijnnaam_fout(o.lijn));
    const int P = o.sessie >= 1 ? o.schema_paren : 0;
    if (o.sessie >= 1 && P > 0 && (o.indeling_nodig || !o.schema)) kex::raise_error(st, "Maak eerst een indeling :-)");
    std::string name = o.exportfile;
    if (name.find('.') == std::string::npos) name += ".pro";
    if (file_exists(name)) kex::raise_error(st, kex::format("export file %s bestaat al, kies een andere naam", name.c_str()));
    std::FILE* f = kex::open_file(name, "w");
    if (!f) kex::raise_error(st, kex::format("maken van export file %s mislukt!?\n", name.c_str()));
    kex::print_text(st, kex::format("export file is %s\n", name.c_str()));
    const int s = o.sessie;
    const int N = o.aantal_paren, n = N + o.aantal_invallers;
    if (s <= 1) {
        write(f, kex::format("Lijn %s;\n", o.lijn.c_str()));
        write(f, kex::format("Paren %s;\n", o.parenfile.c_str()));
    }
    if (s == 0) {
        std::fclose(f);
        return;
    }
    if (s >= 2 && !o.laatste_import.empty()) write(f, kex::format("LGO -w %s;\n", o.laatste_import.c_str()));
    write(f, kex::format("SESSION %d;\n", s));
    if (!o.schemafile.empty()) write(f, kex::format("Schema %s;\n", o.schemafile.c_str()));
    write(f, kex::format("Present %d;\n", o.present));
    for (int i = N; i < n; ++i) write(f, kex::format("Invallers %s;\n", o.naam[i].c_str()));
    if (o.aantal_afwezig > 0) {
        write(f, kex::format("Absent %d, \n", o.aantal_afwezig));
        bool any = false;
        for (int i = 0; i < n; ++i)
            if (o.afwezig[i] && !o.mix_eerste[i]) {
                write(f, kex::format(" %d", i + 1));
                any = true;
            }
        if (any) write(f, ";\n");
    }
    for (int i = 0; i < N; ++i) {
        if (!o.andere_lijn[i]) continue;
        write(f, kex::format("AndereLijn %d;#%s\n", i + 1, o.naam[i].c_str()));
        if (o.andere_lijn[i] == -2) write(f, kex::format("RAL %d;#Rusttafel %s\n", i + 1, o.naam[i].c_str()));
    }
    if (P > 0) {
        if (o.aantal_mix > 0)
            for (int i = 0; i < n; ++i)
                if (o.mix_partner[i]) write(f, kex::format("Mix %d %d;\n", i + 1, o.mix_partner[i]));
        // only real pair indices: the rest or combination place is written
        // by its own line below
        for (int num = 1; num <= P; ++num)
            if (o.vaste_paar[num] >= 1) write(f, kex::format("Fix %d %d;\n", o.vaste_paar[num], num));
        if (o.combinummer) write(f, kex::format("Combitafel %d;\n", o.combinummer));
        else if (o.rustnummer) write(f, kex::format("Rusttafel %d;\n", o.rustnummer));
        std::string line = "Indeling";
        for (int num = 1; num <= P; ++num) line += kex::format(" %d", o.index_per_nummer[num] + 1);
        write(f, line + ";\n");
        for (int num = 1; num <= P; ++num) {
            const int x = o.index_per_nummer[num];
            if (x < 0) {
                write(f, kex::format("#%2d --\n", num));
                continue;
            }
            std::string c = kex::format("#%2d (%2d) %s", num, x + 1, o.naam[x].c_str());
            if (o.mix_partner[x]) c += kex::format(" + %s", o.naam[o.mix_partner[x] - 1].c_str());
            write(f, c + "\n");
        }
    }
    write(f, "\n");
    std::fclose(f);

    // the seating list of the line
    // the folders of a line name such as "Winter_Ronde2/B" are made too
    const std::string list = "Indeling/Indeling_" + o.lijn + ".txt";
    for (std::size_t sep = list.find_first_of("/\\"); sep != std::string::npos; sep = list.find_first_of("/\\", sep + 1))
        kex::maak_map(st, list.substr(0, sep));
    std::FILE* l = kex::open_file(list, "w");
    if (!l) kex::raise_error(st, kex::format("maken van file %s mislukt!?\n", list.c_str()));
    kex::print_text(st, kex::format("\nuitvoerfile is %s\nDeze en andere indelingen kunt u bekijken en afdrukken via commando \"UITVoer\"\n\n",
                                    list.c_str()));
    int number = 0;
    std::string text;
    const bool show_rest = zoek_in_ini(st, "uitvoer", "Rust", number, text) != 0;
    write(l, kex::format("\nLIJN %s\n\n", o.lijn.c_str()));
    for (int num = 1; num <= P; ++num) {
        const int x = o.index_per_nummer[num];
        if (x < 0) {
            write(l, num == o.combinummer ? kex::format("%4d (Combitafel)\n", num) : kex::format("%4d (Rusttafel)\n", num));
        } else if (x >= N) {
            write(l, kex::format("%4d Invallers: %s\n", num, o.naam[x].c_str()));
        } else {
            std::string c = kex::format("%4d %s", num, o.naam[x].c_str());
            if (o.mix_partner[x]) c += kex::format(" + %s", o.naam[o.mix_partner[x] - 1].c_str());
            if (show_rest) c += kex::format("\t(%d)", o.rust[x]);
            write(l, c + "\n");
        }
    }
    std::fclose(l);
}

int schrijf_upd_file(kex::KexState& st) {
    OptimiserState& o = st.optimiser;
    if (o.aantal_paren <= 0) kex::raise_error(st, "geen paren aanwezig");
    std::string name = o.parenfile;
    const std::size_t sep = name.find_last_of("/\\");
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) name.resize(dot);
    name += "_upd.txt";
    std::FILE* f = kex::open_file(name, "w");
    if (!f) {
        kex::print_text(st, kex::format("maken van file %s mislukt\n", name.c_str()));
        return -1;
    }
    kex::print_text(st, kex::format("nieuwe parenfile is %s\n", name.c_str()));
    write(f, "Rusttafels bijgewerkt\n");
    write(f, "Deze gegevens NIET verwerken in de parenfile\n");
    write(f, "tenzij u vervolgens een nieuwe competitieronde begint bij zitting 1!!\n");
    write(f, kex::format("%d\n", o.aantal_paren));
    write(f, "Ident\tRust\tAanw\tNamen\n");
    for (int i = 0; i < o.aantal_paren; ++i)
        write(f, kex::format("%3s\t%2d\t%2d\t%s\n", o.ident[i].substr(0, 4).c_str(), o.rust[i], o.aanw[i], o.naam[i].c_str()));
    std::fclose(f);
    return 0;
}

}  // namespace optimiser
