/*
 * Carries out the typed commands that prepare and produce a seating of pairs. Each handler reads
 * its arguments through kex, checks them and stores them in st.optimiser, where later commands
 * find them. The order is enforced by flags there: a line with pairs, then SESSION, then PRESENT,
 * then the seating commands. These load the schema when needed, call start_optimalisatie and clear
 * indeling_nodig; commands that alter the input set it again, and NUMTAB and MATRICES refuse to
 * run while it is set. Pair indices are typed from 1 but stored from 0 in index_per_nummer, while
 * schema numbers run from 1.
 */
#include "optimiser/optimiser_commands.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

#include "kex/kex.h"
#include "optimiser/optimiser_internal.h"

namespace optimiser {

namespace {


// With keep false an empty answer becomes INT_MIN and the result is 0, so a caller's test for
// values below 1 also catches a missing number. With keep true the value passed in serves as the
// default.
int read_int(kex::KexState& st, const std::string& prompt, int& value, bool keep) {
    std::int32_t v = value;
    const kex::Status s = kex::get_int(st, prompt, v, keep);
    if (s == kex::S_NOTHING && !keep) {
        value = INT_MIN;
        return 0;
    }
    value = v;
    return 1;
}

// Guard for commands that depend on the number of pairs present. SESSION and LIJN set the flag
// again through wis_zitting, so PRESENT is needed anew in each session.
void need_present(kex::KexState& st) {
    if (st.optimiser.geen_present) kex::raise_error(st, "Geef eerst commando PRESENT");
}

// Guard for commands that need a session number; only do_session clears this flag, and wis_lijn
// sets it.
void need_session(kex::KexState& st) {
    if (st.optimiser.geen_sessie) kex::raise_error(st, "Geef eerst commando SESSION");
}

// Turns the result of lees_parenfile into an error message: -1 means the file was not found,
// anything lower that it holds too few pairs. Zero and up is accepted.
void read_pairs(kex::KexState& st, int list) {
    const int r = lees_parenfile(st, list);
    if (r == -1) kex::raise_error(st, kex::format("Parenfile %s niet gevonden", st.optimiser.parenfile.c_str()));
    if (r < -1) kex::raise_error(st, kex::format("FOUT in parenfile %s, te weinig paren", st.optimiser.parenfile.c_str()));
}

// The state becomes 0 only after a successful read, so after a failure a nonzero state stays and
// the next seating command tries again. The failure text is the caller's.
void load_schema(kex::KexState& st, const char* failure) {
    OptimiserState& o = st.optimiser;
    if (!lees_schemafile(st, o.schemafile)) kex::raise_error(st, failure);
    o.schema_toestand = 0;
}

// The movement for the seating commands.
void seating_schema(kex::KexState& st, const char* failure) {
    OptimiserState& o = st.optimiser;
    need_present(st);
    // Reads the file only if the state says it is pending or no schema is held, so repeated
    // seating commands reuse the loaded one.
    if (o.schema_toestand != 0 || !o.schema) load_schema(st, failure);
    // Schema numbers index arrays that have room for 1 to MAX_PAIRS, so a larger schema must stop
    // here, before a seating is made.
    if (o.schema->paren > MAX_PAIRS) kex::raise_error(st, failure);
}

// Integers from the rest of the command, separated by blanks.
std::vector<int> lees_getallenlijst(kex::KexState& st, int k, const std::string& prompt) {
    std::string text;
    kex::get_rest(st, prompt, text, kex::KEX_LINE, false);
    // The list always has k places, and those not typed keep INT_MIN. With k = 3 and the text "4
    // 9" the result is 4, 9, INT_MIN, which do_absent reports as too few.
    std::vector<int> list(static_cast<std::size_t>(std::max(k, 0)), INT_MIN);
    std::size_t i = 0;
    int count = 0;
    for (;;) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) break;
        const char c = text[i];
        if (std::isalpha(static_cast<unsigned char>(c)))
            kex::report_status(st, kex::st_err(kex::B_NUMBER_EXPECTED));
        // Any other character, such as a comma, ends the list quietly; the caller notices through
        // the places left unfilled.
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+') break;
        std::size_t j = i + 1;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (count >= k) kex::raise_error(st, kex::format("te veel getallen: %s", text.substr(i).c_str()));
        long long v = 0;  // INT_MIN stands for a place not filled
        // The lower bound is one above INT_MIN, so that a typed number can never pass for an
        // unfilled place.
        if (!number_in_range(text.substr(i, j - i), INT_MIN + 1, INT_MAX, v))
            kex::raise_error(st, kex::format("%s ongeldig in absentenlijst", text.substr(i, j - i).c_str()));
        list[count++] = static_cast<int>(v);
        i = j;
    }
    return list;
}

}  // namespace

// Forgets what belongs to one session but leaves sessie, the pair list and the stored seatings of
// earlier sessions alone. Because schemafile is cleared too, a SCHEMA command counts only when
// given after SESSION.
void wis_zitting(OptimiserState& o) {
    o.vaste_paar.fill(0);
    o.afwezig.fill(0);
    o.mix_partner.fill(0);
    o.mix_eerste.fill(0);
    // Empty is -1 here, because 0 is the index of the first pair.
    o.index_per_nummer.fill(-1);
    o.andere_lijn.fill(0);
    o.aantal_invallers = 0;
    o.aantal_mix = 0;
    o.aantal_afwezig = 0;
    o.rustnummer = o.combinummer = 0;
    o.indeling_nodig = true;
    o.geen_present = true;
    // Any nonzero state makes seating_schema load the schema before use; it must not be 87, which
    // do_present takes as a file chosen by SCHEMA.
    o.schema_toestand = 1;
    o.schemafile.clear();
    wis_spelgroepen(o);
    o.present = 0;
    o.schema_paren = 0;
}

// Starts a line from nothing. With sessie back at 0, do_session accepts only session 1 next, and
// with aantal_paren at 0 it accepts none until pairs have been read.
void wis_lijn(OptimiserState& o) {
    o.aantal_paren = 0;
    o.lijn.clear();
    o.geen_sessie = true;
    o.sessie = 0;
    o.rust.fill(0);
    o.rust_gelezen.fill(0);
    o.aanw_gelezen.fill(0);
    wis_zitting(o);
}

// ---------------------------------------------------------------- line commands

int do_lijn(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    // Done before the name is read, so a missing or refused name leaves no line and no session in
    // force.
    wis_lijn(o);
    std::string name;
    kex::get_word(st, "Lijn:", name, 259, false);
    if (name.empty()) kex::raise_error(st, "dit commando verwacht string Lijn");
    // refused before any work is done on the line
    if (!geldige_lijnnaam(name)) kex::raise_error(st, lijnnaam_fout(name));
    o.lijn = name;
    int number = 0;
    std::string text;
    // Without an entry in the ini file the command still succeeds, with a warning; the pairs must
    // then come from PAREN, which offers the parenfile name still held as its default.
    if (zoek_in_ini(st, "paren", o.lijn, number, text)) {
        o.parenfile = text;
        read_pairs(st, 0);
    } else {
        kex::print_text(st, kex::format("Waarschuwing!! in plinto.ini geen parenfile opgegeven voor lijn %s\n", o.lijn.c_str()));
    }
    return 0;
}

// The current parenfile is the default, so an empty answer reads the same file again.
int do_paren(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    std::string name = o.parenfile;
    kex::get_word(st, "Parenfile:", name, 259, true);
    o.parenfile = name;
    read_pairs(st, 1);
    return 0;
}

// Sessions may be repeated but not skipped: after session 2, the numbers 1, 2 and 3 are accepted
// and 4 is refused. An empty answer arrives as INT_MIN and fails the test for values below 1.
int do_session(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    if (o.aantal_paren <= 0) kex::raise_error(st, "Geef eerst commando's LIJN en PAREN");
    int s = 0;
    read_int(st, "Session:", s, false);
    if (s > o.sessie + 1) kex::raise_error(st, kex::format("u slaat session over, de laatste was %d\n", o.sessie));
    if (s < 1) kex::raise_error(st, kex::format("session nr ontbreekt of is ongeldig %d\n", o.sessie));
    // Comes after both checks, so a wrong number leaves the running session untouched.
    wis_zitting(o);
    o.sessie = s;
    o.geen_sessie = false;
    kex::print_text(st, kex::format("\n\nSESSION %d\n", s));
    return 0;
}

// Before PRESENT only the name is kept, and state 87 tells do_present to load this file instead of
// looking one up in the ini file. After PRESENT the file is loaded at once.
int do_schema(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    std::string name = o.schemafile;
    kex::get_word(st, "Schemafile:", name, 259, true);
    o.schemafile = name;
    o.indeling_nodig = true;
    if (o.geen_present) {
        o.schema_toestand = 87;
        return 0;
    }
    load_schema(st, "fout in schemafile 2");
    return 0;
}

// Sets the number of pairs present and finds a schema for it: the file named by SCHEMA if the
// state is 87, otherwise one from the ini file. It wipes fixed numbers, absences, mixed pairs and
// substitutes, so FIX, ABSENT, MIXED and INVALLERS belong after it.
int do_present(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    need_session(st);
    int n = o.present;
    read_int(st, "Aantal paren:", n, true);
    if (n < 0) kex::raise_error(st, kex::format("ongeldig aantal paren %d", n));
    if (n > o.aantal_paren) {
        if (o.aantal_paren <= 0) kex::raise_error(st, "Geef eerst commando PAREN");
        // Only a warning, since do_invallers can add pairs that are not in the file.
        kex::print_text(st, kex::format("Waarschuwing: In parenbestand maar %d paren.\n", o.aantal_paren));
    }
    // Must come before n is stored, because later code uses present as a bound for arrays of
    // MAX_PAIRS + 1 places.
    if (n > MAX_PAIRS) kex::raise_error(st, kex::format("Te veel paren (%d), maximum voor deze versie is %d", n, MAX_PAIRS));
    o.present = n;
    o.vaste_paar.fill(0);
    o.afwezig.fill(0);
    o.mix_partner.fill(0);
    o.mix_eerste.fill(0);
    o.rustnummer = o.combinummer = 0;
    o.aantal_afwezig = o.aantal_invallers = o.aantal_mix = 0;
    o.indeling_nodig = true;
    if (n == 0) {
        for (int i = 0; i < MAX_PAIRS; ++i) o.afwezig[i] = 1;
        // A session without players still gets a record, an empty one, so the tables that walk all
        // sessions find no seating from an earlier run of the same session. The range test keeps
        // sessie within those arrays.
        if (o.sessie >= 1 && o.sessie < MAX_SESSIONS) {
            o.zitting_aantal[o.sessie] = 0;
            o.zitting_indeling[o.sessie].fill(-1);
            o.frequenties[o.sessie].fill(0);
        }
        if (o.schema_toestand != 87) {
            o.schema_paren = 0;
            ++o.schema_toestand;
            o.geen_present = false;
            return 0;
        }
    } else if (o.schema_toestand != 87) {
        int number = n;
        std::string text;
        int found = zoek_in_ini(st, "schema", o.lijn, number, text);
        if (!found) {
            // Rounds up to an even number for the second search: 7 gives 6 / 2 * 2 + 2 = 8, and 8
            // gives 7 / 2 * 2 + 2 = 8 as well.
            number = (n - 1) / 2 * 2 + 2;
            found = zoek_in_ini(st, "schema", o.lijn, number, text);
        }
        if (found) {
            o.schemafile = text;
            load_schema(st, "fout in schemafile 4");
        } else {
            // No file is known yet, and that is not an error here. Dropping the old schema and
            // raising the state make the next seating command load one, which leaves time for a
            // SCHEMA command.
            o.schema.reset();
            o.schema_paren = number;
            ++o.schema_toestand;
            if (n != number) o.rustnummer = number;
            o.geen_present = false;
            return 0;
        }
    }
    if (o.schema_toestand == 87) load_schema(st, "fout in schemafile 3");
    o.geen_present = false;
    if (n == o.schema_paren) return 0;
    // The schema has a number more than there are pairs, so its highest number becomes the rest
    // number. The -1 in vaste_paar marks it as having no pair.
    o.rustnummer = o.schema_paren;
    if (o.rustnummer >= 1 && o.rustnummer <= MAX_PAIRS) o.vaste_paar[o.rustnummer] = -1;
    // Only one spare number is allowed: 7 present fits a schema for 8, since (7 + 1) / 2 * 2 = 8,
    // but 6 present gives 6 and is refused with a schema for 8.
    if (o.schema_paren != (n + 1) / 2 * 2)
        kex::raise_error(st, kex::format("Niet consistent:\nPresent %d, schema voor %d paren", n, o.schema_paren));
    return 0;
}

// Replaces the whole list of absentees rather than adding to it. The proposed count is the pairs
// in the file less those present, so 30 pairs with 26 present proposes 4.
int do_absent(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    need_present(st);
    o.afwezig.fill(0);
    int k = o.aantal_paren - o.present;
    read_int(st, "Aantal afwezige paren van deze lijn:", k, true);
    if (k < 0 || k > MAX_PAIRS) kex::raise_error(st, kex::format("%d ongeldig in absentenlijst", k));
    kex::print_text(st, "Geef de paar-index van de afwezige paren, alle op 1 regel\n");
    const std::vector<int> list = k > 0 ? lees_getallenlijst(st, k, "paar-indices:") : std::vector<int>();
    // Substitutes are numbered on from the pairs in the file, so they can be reported absent too.
    const int n = o.aantal_paren + o.aantal_invallers;
    for (int v : list) {
        if (v == INT_MIN) kex::raise_error(st, "??te weinig in absentenlijst!");
        if (v < 1 || v > n) kex::raise_error(st, kex::format("%d ongeldig in absentenlijst", v));
        if (o.afwezig[v - 1]) kex::raise_error(st, kex::format("??dubbele %d in absentenlijst?", v));
        o.afwezig[v - 1] = 1;
    }
    o.aantal_afwezig = k;
    if (o.verbose >= 1) kex::print_text(st, kex::format("Absent: %d paren\n", k));
    if (o.verbose == 2)
        for (int i = 0; i < n; ++i)
            if (o.afwezig[i]) kex::print_text(st, kex::format("%2ld %s\n", static_cast<long>(i + 1), o.naam[i].c_str()));
    o.indeling_nodig = true;
    return 0;
}

// Ties a pair to a schema number. A number above present gives a warning only, but the entry in
// vaste_paar does not survive a later PRESENT.
int do_fix(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    int index = 0, number = 0;
    read_int(st, "paarindex (in parenlijst):", index, false);
    read_int(st, "paarnummer (in schema):", number, false);
    if (index < 1 || number < 1) kex::raise_error(st, "ongeldig paarnummer of paarindex");
    const int n = o.aantal_paren + o.aantal_invallers;
    if (index > n) {
        if (o.aantal_paren <= 0) kex::raise_error(st, "Geef eerst commando PAREN");
        kex::raise_error(st, kex::format("In parenbestand maar %d paren.", n));
    }
    if (number > MAX_PAIRS) kex::raise_error(st, "ongeldig paarnummer of paarindex");
    if (number > o.present) {
        if (o.present <= 0) kex::print_text(st, "*** Waarschuwing: commando SCHEMA nog niet gegeven\n");
        else kex::print_text(st, kex::format("*** Waarschuwing: in schema maar %d paren.\n", o.present));
    }
    // The two arrays count differently: pair 5 on number 3 stores 5 in vaste_paar[3] and 4 in
    // index_per_nummer[3]. In vaste_paar 0 means free, so the index from 1 is needed there.
    o.vaste_paar[number] = index;
    o.index_per_nummer[number] = index - 1;
    kex::print_text(st, kex::format("vast paarnummer %ld voor %s\n", static_cast<long>(number), o.naam[index - 1].c_str()));
    o.indeling_nodig = true;
    return 0;
}

// Joins two pairs that take one place. The link is stored both ways, and the second pair is then
// barred from a place of its own: do_indeling refuses any index with mix_eerste set.
int do_mixed(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    need_present(st);
    int a = 0, b = 0;
    read_int(st, "paarindex eerste paar:", a, false);
    read_int(st, "paarindex tweede paar:", b, false);
    const int n = o.aantal_paren + o.aantal_invallers;
    if (a < 1 || b < 1 || a > n || b > n || a == b) kex::raise_error(st, "ongeldig paarnummer of paarindex");
    kex::print_text(st, kex::format("%s + %s <-- mixed paar\n", o.naam[a - 1].c_str(), o.naam[b - 1].c_str()));
    // Both tests stand before the link is stored, so an absent pair never becomes half of a mixed
    // one by this command.
    if (o.afwezig[b - 1]) kex::raise_error(st, kex::format("Dat kan niet! Paar %d is al als absent opgegeven", b));
    if (o.afwezig[a - 1]) kex::raise_error(st, kex::format("Dat kan niet! Paar %d is al als absent opgegeven", a));
    o.mix_partner[a - 1] = b;
    o.mix_eerste[b - 1] = a;
    ++o.aantal_mix;
    o.indeling_nodig = true;
    return 0;
}

// Adds a pair that is not in the pair file, in the first slot after the file's pairs and earlier
// substitutes. With 30 pairs in the file the first one gets slot 30 and is shown as p31, the index
// to type in other commands.
int do_invallers(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    need_present(st);
    std::string name;
    kex::get_rest(st, "Paar buiten mededinging:", name, 80, false);
    const int i = o.aantal_paren + o.aantal_invallers;
    if (i >= MAX_PAIRS) kex::raise_error(st, kex::format("Te veel paren (%d), maximum voor deze versie is %d", i + 1, MAX_PAIRS));
    o.naam[i] = name.substr(0, 79);
    o.ident[i] = "  0";
    o.rust_gelezen[i] = o.aanw_gelezen[i] = 0;
    ++o.aantal_invallers;
    kex::print_text(st, kex::format("Invallers: p%-2d, %s\n", i + 1, o.naam[i].c_str()));
    o.indeling_nodig = true;
    return 0;
}

namespace {

// Frees the old rest number before marking the new one; otherwise two numbers would carry -1. The
// caller must have checked that number lies in 1 to MAX_PAIRS, as it is used as an index
// unchecked.
void set_rest_number(OptimiserState& o, int number) {
    if (o.rustnummer >= 1 && o.rustnummer <= MAX_PAIRS) o.vaste_paar[o.rustnummer] = 0;
    o.rustnummer = number;
    o.vaste_paar[number] = -1;
    o.indeling_nodig = true;
}

}  // namespace

int do_rusttafel(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    need_present(st);
    int number = 0;
    read_int(st, "Ontbrekend paarnummer (in schema):", number, false);
    if (number < 1 || number > o.schema_paren || number > MAX_PAIRS)
        kex::raise_error(st, kex::format("Rusttafel: fout paarnummer %d", number == INT_MIN ? 0 : number));
    // A plain rest table and a combined one exclude each other, so the combined number is dropped.
    o.combinummer = 0;
    set_rest_number(o, number);
    return 0;
}

// Makes sense only when the schema has a number to spare, hence the refusal when it equals
// present. With 7 pairs in a schema for 8, number 8 is the default.
int do_combitafel(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    need_present(st);
    if (o.schema_paren == o.present) kex::raise_error(st, kex::format("aantal paren (%d) is even!", o.schema_paren));
    int number = o.schema_paren;
    read_int(st, "", number, true);
    if (number < 1 || number > o.schema_paren || number > MAX_PAIRS)
        kex::raise_error(st, kex::format("ongeldig paarnummer %d", number));
    // The same number is recorded as combinummer and as rest number, so the rest of the code keeps
    // it free of an ordinary pair.
    o.combinummer = number;
    set_rest_number(o, number);
    return 0;
}

// andere_lijn holds 0 for a pair not playing elsewhere, -1 once this command has named it, and -2
// after do_ral. The test for nonzero keeps attendance from being counted twice in a session.
int do_anderelijn(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    need_session(st);
    int i = 0;
    read_int(st, "Paarindex:", i, true);
    if (i < 1 || i > o.aantal_paren) kex::raise_error(st, kex::format("illegaal paarnummer %d", i));
    if (o.andere_lijn[i - 1]) kex::raise_error(st, kex::format("%s spelen al in anderelijn", o.naam[i - 1].c_str()));
    o.andere_lijn[i - 1] = -1;
    ++o.aanw_gelezen[i - 1];
    ++o.aanw[i - 1];
    kex::print_text(st, kex::format("paar in andere lijn: %s\n", o.naam[i - 1].c_str()));
    o.indeling_nodig = true;
    return 0;
}

// Follows do_anderelijn: the pair must stand at -1 and goes to -2, so its rest table is counted
// once at most. At 0 or -2 the command is refused.
int do_ral(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    need_session(st);
    int i = 0;
    read_int(st, "paarindex:", i, true);
    if (i < 1 || i > o.aantal_paren) kex::raise_error(st, kex::format("illegaal paarnummer %d", i));
    if (o.andere_lijn[i - 1] == 0) kex::raise_error(st, kex::format("%s spelen niet in anderelijn", o.naam[i - 1].c_str()));
    if (o.andere_lijn[i - 1] == -2)
        kex::raise_error(st, kex::format("%s hebben al rusttafel in anderelijn", o.naam[i - 1].c_str()));
    o.andere_lijn[i - 1] = -2;
    ++o.rust_gelezen[i - 1];
    ++o.rust[i - 1];
    kex::print_text(st, kex::format("Rusttafel in andere lijn: %s\n", o.naam[i - 1].c_str()));
    o.indeling_nodig = true;
    return 0;
}

// The old value is the default, zero is allowed, and a negative number is refused before samples
// changes.
int do_samples(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    std::int32_t v = o.samples;
    kex::get_int_shown(st, "Aantal samples:", v, true);
    if (v < 0) kex::raise_error(st, kex::format("ongeldig aantal samples %d", v));
    o.samples = v;
    kex::line_number(st, "Aantal samples:", o.samples, 5);
    kex::end_line(st);
    return 0;
}

// Takes any number. In this code the level matters at 1 and up for the count of absentees, and at
// exactly 2 for their names.
int do_verbose(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    std::int32_t v = o.verbose;
    kex::get_int(st, "niveau:", v, true);
    o.verbose = v;
    return 0;
}

// Shows the state without changing it. Values are judged by the flags as well as by their
// contents, since present is 0 both after a reset and when nobody came.
int do_info(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    auto p = [&](const std::string& s) { kex::print_text(st, s); };
    p(o.lijn.empty() ? std::string("LIJN    nog niet vastgesteld\n") : kex::format("LIJN    %s\n", o.lijn.c_str()));
    p(o.parenfile.empty() ? std::string("PAREN   nog niet vastgesteld\n")
                          : kex::format("PAREN   %s, %d paren\n", o.parenfile.c_str(), o.aantal_paren));
    p(o.geen_sessie ? std::string("SESSION nog niet vastgesteld\n") : kex::format("SESSION %d\n", o.sessie));
    p(o.present < 0 || o.geen_present ? std::string("PRESENT nog niet vastgesteld\n") : kex::format("PRESENT %d\n", o.present));
    p(o.schemafile.empty() ? std::string("SCHEMA  nog niet vastgesteld\n")
                           : kex::format("SCHEMA  %s, %d paren\n", o.schemafile.c_str(), o.schema_paren));
    p(o.indeling_nodig ? "Indeling  nog niet vastgesteld\n" : "Indeling  vastgesteld\n");
    p(kex::format("SAMPLES %d\n", o.samples));
    p(kex::format("Verbose %d\n", o.verbose));
    return 0;
}

int do_tune(kex::KexState& st, int) {
    kex::print_text(st, "commando TUNE is obsoleet\n");
    return 0;
}

// IMPort runs a script exactly as LGO does and remembers its name.
int do_import(kex::KexState& st, int) {
    kex::do_load(st, 1);
    // Taken after the load, when st.load.file has been set by it.
    st.optimiser.laatste_import = st.load.file;
    return 0;
}

// ---------------------------------------------------------------- seating commands

int do_seq(kex::KexState& st, int) {
    seating_schema(st, "FOUT in schemafile");
    // The second argument is -1 here and 1 in do_random. Both pass 0 first, unlike the callers
    // that start from a seating already in index_per_nummer, which pass 1 and 0.
    start_optimalisatie(st, 0, -1, 0);
    // Cleared last, so that an error thrown during the work leaves the seating marked as still to
    // be made.
    st.optimiser.indeling_nodig = false;
    return 0;
}

int do_random(kex::KexState& st, int) {
    seating_schema(st, "FOUT in schemafile");
    start_optimalisatie(st, 0, 1, 0);
    st.optimiser.indeling_nodig = false;
    return 0;
}

// Sets the goal, 0 for the first keyword and 1 for any other result, and then optimises. If a
// valid seating exists it goes on from that one; otherwise it starts as do_random does.
int do_optimal(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    const int sel = kex::iselect(st, "Ontmoetingen/Competitie", false);
    o.doel = sel == 1 ? 0 : 1;
    seating_schema(st, "FOUT in schemafile");
    if (o.indeling_nodig) start_optimalisatie(st, 0, 1, 1);
    else start_optimalisatie(st, 1, 0, 1);
    o.indeling_nodig = false;
    return 0;
}

namespace {

// Seats by a renumbering of an earlier seating: the pair that sat at
// number j goes to number table[j].
void renumber(kex::KexState& st, const std::array<int, MAX_PAIRS + 1>& from, const std::vector<int>& table) {
    OptimiserState& o = st.optimiser;
    const int p = o.present;
    std::array<int, MAX_PAIRS + 1> to{};
    // A number that no table entry points to stays at -1, meaning empty. Example with 4 pairs and
    // table 2, 3, 1, 4: the pair from number 1 goes to 2, from 2 to 3, from 3 to 1, and 4 stays.
    to.fill(-1);
    for (int j = 1; j <= p; ++j) to[table[j - 1]] = from[j];
    for (int i = 1; i <= p; ++i) o.index_per_nummer[i] = to[i];
}

// Derives a seating from an earlier one. Option 1 builds the table from an increment, the others
// read it; option 3 starts from the seating of session 1 and the rest from vorige_indeling.
void cyclisch(kex::KexState& st, int option) {
    OptimiserState& o = st.optimiser;
    seating_schema(st, "FOUT in schemafile");
    const int p = o.present;
    // At least two pairs are needed, since the increment works modulo p - 1 and one pair would
    // mean dividing by zero.
    if (p < 2 || p > MAX_PAIRS) kex::raise_error(st, "Ongeldig paarnummer of te weinig paren in vernummeringstabel");
    if (option == 1) {
        int k = 0;
        read_int(st, "Increment:", k, false);
        if (k == INT_MIN || k < -(p - 1) || k > 2 * (p - 1) - 1)
            kex::raise_error(st, kex::format("ongeldige increment %d", k == INT_MIN ? 0 : k));
        const int m = p - 1;
        std::vector<int> table(static_cast<std::size_t>(p));
        // Rotates numbers 1 to p - 1 while p keeps its pair. With p = 8 and k = 3, number 6
        // becomes (5 + 3) % 7 + 1 = 2. The extra + m is for negative steps, as % keeps the sign: k
        // = -2 takes number 1 to (-2 + 7) % 7 + 1 = 6.
        for (int j = 1; j <= m; ++j) table[j - 1] = ((j - 1 + k) % m + m) % m + 1;
        table[p - 1] = p;
        renumber(st, o.vorige_indeling, table);
    } else {
        std::vector<int> table(static_cast<std::size_t>(p));
        for (int j = 0; j < p; ++j) {
            int v = 0;
            read_int(st, j == 0 ? "tabel:" : "", v, false);
            // The check protects renumber, which uses each entry as an index; an empty answer
            // comes in as INT_MIN and fails as well.
            if (v < 1 || v > p) kex::raise_error(st, "Ongeldig paarnummer of te weinig paren in vernummeringstabel");
            table[j] = v;
        }
        renumber(st, option == 3 ? o.zitting_indeling[1] : o.vorige_indeling, table);
    }
    start_optimalisatie(st, 1, 0, 0);
    o.indeling_nodig = false;
}

}  // namespace

int do_cyclisch(kex::KexState& st, int) {
    std::string answer;
    const kex::Status s = kex::get_word(st, "Increment/Tabel/Numtab:", answer, 12, false);
    if (s < 0) kex::raise_error(st, "iselect: input error\n");
    // The place of the keyword in the list is the option number that cyclisch expects, so the
    // order of the words matters.
    const int option = kex::match_keyword(answer, "Increment/Tabel/Numtab");
    if (option < 1) kex::raise_error(st, kex::format("commando vereist optie, %s", answer.c_str()));
    cyclisch(st, option);
    return 0;
}

// Shorthand for CYCLISCH with the Numtab option.
int do_vernum(kex::KexState& st, int) {
    cyclisch(st, 3);
    return 0;
}

// Takes a seating typed by hand, number by number, with the present occupant as default. After the
// checks it is passed on as a finished seating, and a table of all sessions so far is printed.
int do_indeling(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    seating_schema(st, "fout in schemafile 5");
    const int P = o.schema->paren, h = o.rustnummer;
    auto place = [&](int num, int v) {
        const int f = o.vaste_paar[num];
        // Zero is a free number and -1 the rest number, so only a positive entry is a real FIX
        // that can clash.
        if (f > 0 && f != v) {
            kex::print_text(st, kex::format("\nfix[%ld] is %d, maar p%ld ingedeeld op die plek\n", static_cast<long>(num), f,
                                            static_cast<long>(v)));
            kex::raise_error(st, "indeling in conflict met FIX");
        }
        if (v >= 1 && v <= MAX_PAIRS && o.mix_eerste[v - 1])
            kex::raise_error(st, kex::format("Paar %d niet afzonderlijk opgeven, zie Mix", v));
        if (v >= 1 && v <= MAX_PAIRS && o.afwezig[v - 1])
            kex::raise_error(st, kex::format("Paar %d al als absent opgegeven", v));
        // Anything below 1 is stored as empty, and a very large index is capped at MAX_PAIRS.
        // Storing v - 1 keeps to the count from 0.
        o.index_per_nummer[num] = v >= 1 ? std::min(v, MAX_PAIRS + 1) - 1 : -1;
    };
    for (int num = 1; num <= P; ++num) {
        int v = o.index_per_nummer[num] + 1;
        if (v < 0) v = 0;
        read_int(st, num == 1 ? "Paren (index):" : "", v, true);
        // The rest number may be typed as 0 or left out. If a pair is given here, it belongs to
        // the next number: with rest number 3 and input 5 2 7, pair 7 lands on number 4. At the
        // last number there is no next one, hence the error.
        if (num == h) {
            o.index_per_nummer[num] = -1;
            if (v <= 0) continue;
            if (num == P) {
                kex::print_text(st, kex::format("\npaarnummer %ld is afwezig paar, maar p%ld ingedeeld op die plek\n",
                                                static_cast<long>(num), static_cast<long>(v)));
                kex::raise_error(st, "indeling inconsistent");
            }
            ++num;
        }
        place(num, v);
    }
    // Catches pairs too few or too many before the seating is used; the loop above looks at one
    // number at a time.
    if (controleer_indeling(st) != o.present)
        kex::raise_error(st, kex::format("aantal paren %d klopt niet met aantal aanwezige", o.present));
    start_optimalisatie(st, 1, 0, 0);
    o.indeling_nodig = false;
    int longest = 0;
    const int last = std::min(o.sessie, MAX_SESSIONS - 1);
    for (int s = 1; s <= last; ++s) longest = std::max(longest, o.zitting_aantal[s]);
    // The padding lines the second heading up with its column. For 8 numbers a row takes 3 + 8 * 3
    // = 27 characters, and the heading 12 + 5 * 3 = 27.
    kex::print_text(st, "    Indeling" + std::string(static_cast<std::size_t>(std::max(0, longest - 3)) * 3, ' ') +
                            "   Opp. frequenties\n");
    for (int s = 1; s <= last; ++s) {
        std::string l = kex::format("z%ld:", static_cast<long>(s));
        for (int num = 1; num <= longest; ++num) l += kex::format("%2d ", o.zitting_indeling[s][num] + 1);
        // Finds the highest value that occurs, so the row stops there. Zeros below it print as
        // blanks to keep the columns; with no frequencies top stays -1 and nothing is added.
        int top = -1;
        for (int v = 0; v < 256; ++v)
            if (o.frequenties[s][v]) top = v;
        for (int v = 0; v <= top; ++v)
            l += o.frequenties[s][v] ? kex::format("%5d", o.frequenties[s][v]) : std::string(5, ' ');
        kex::print_text(st, l + "\n");
    }
    return 0;
}

// Prints the seatings the other way round from INDELING: per session one column for each pair,
// holding the schema number it had.
int do_numtab(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    if (o.indeling_nodig || !o.schema) kex::raise_error(st, "Maak eerst een indeling :-)");
    if (controleer_indeling(st) != o.present) kex::raise_error(st, "Indeling klopt niet!");
    const int verbose = o.verbose;
    // Silences the run, which is repeated here only to bring the stored tables up to date; the
    // user's level is put back afterwards.
    o.verbose = 0;
    start_optimalisatie(st, 1, 0, 0);
    o.verbose = verbose;
    kex::print_text(st, kex::format("Vernummeringstabel voor schema= %s\n", o.schemafile.c_str()));
    const int n = o.aantal_paren + o.aantal_invallers;
    for (int s = 1; s <= std::min(o.sessie, MAX_SESSIONS - 1); ++s) {
        std::string l = kex::format("z%ld:", static_cast<long>(s));
        for (int i = 0; i < n; ++i) {
            // Stays 0 for a pair that had no place in that session.
            long number = 0;
            for (int p = 1; p <= o.zitting_aantal[s]; ++p)
                if (o.zitting_indeling[s][p] == i) number = p;
            l += kex::format(" %2ld", number);
        }
        kex::print_text(st, l + "\n");
    }
    return 0;
}

// Shows the full report by running the existing seating at level 2, then the rest tables and
// attendance. The user's own level is put back also when the command is refused or the run throws.
int do_matrices(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    const int verbose = o.verbose;
    o.verbose = 2;
    kex::print_text(st, "\nEIGENSCHAPPEN VAN DE INDELING\n");
    if (o.indeling_nodig || !o.schema) {
        // Must come before raise_error, which does not return here.
        o.verbose = verbose;
        kex::raise_error(st, "Maak eerst een indeling :-)");
    }
    try {
        start_optimalisatie(st, 1, 0, 0);
    } catch (...) {
        o.verbose = verbose;
        throw;
    }
    kex::print_text(st, "\n    RUSTTAFELS en OPKOMST\n");
    kex::print_text(st, kex::format("%-48s %4s %4s\n", " ", "Rust", "Aanw"));
    // Substitutes lie beyond aantal_paren and are left out, as are pairs that have not attended at
    // all.
    for (int i = 0; i < o.aantal_paren; ++i)
        if (o.aanw[i] >= 1)
            kex::print_text(st, kex::format("%3d %-44s %4d %4d\n", i + 1, o.naam[i].substr(0, 44).c_str(), o.rust[i], o.aanw[i]));
    o.verbose = verbose;
    return 0;
}

// A name starting with a dash is an option: -p writes the update file and anything else is
// refused. Other names are kept in exportfile, and the export follows.
int do_export(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    std::string name;
    kex::get_word(st, "export file:", name, 259, false);
    if (!name.empty() && name[0] == '-') {
        if (name.size() > 1 && name[1] == 'p') {
            // A file that cannot be made is said there ("maken van file ... mislukt").
            static_cast<void>(schrijf_upd_file(st));
            return 0;
        }
        kex::raise_error(st, kex::format("ongeldige optie %s", name.c_str()));
    }
    o.exportfile = name;
    schrijf_export(st);
    return 0;
}

// Joins the seating files of several lines into one and opens it in the user's editor, or vi if
// none is set. Names are read until an empty one.
int do_uitvoer(kex::KexState& st, int) {
    OptimiserState& o = st.optimiser;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string collected = "Indeling/Indelingen.txt";
    std::FILE* out = nullptr;
    bool first = true;
    for (;;) {
        std::string name;
        kex::get_word(st, first ? "lijst van lijnen: " : "", name, 259, false);
        if (name.empty()) break;
        // Checked before the name is built into a path. The output file may be open by now, so it
        // is closed before raise_error leaves the function.
        if (!geldige_lijnnaam(name)) {
            if (out) std::fclose(out);
            kex::raise_error(st, lijnnaam_fout(name));
        }
        // The collected file is made only at the first valid name, so a command without names does
        // not overwrite the previous collection.
        if (first) {
            kex::maak_map(st, "Indeling");
            out = kex::open_file(collected, "w");
            if (!out) kex::raise_error(st, "maken van file Indeling/Indelingen.txt mislukt!");
            const std::string date = kex::format("%02ld/%02ld/%04ld\n", static_cast<long>(local.tm_mday),
                                                 static_cast<long>(local.tm_mon + 1), static_cast<long>(local.tm_year + 1900));
            std::fputs(date.c_str(), out);
            first = false;
        }
        const std::string file = "Indeling/Indeling_" + name + ".txt";
        struct stat sb {};
        if (::stat(kex::os_path(file).c_str(), &sb) == 0) {
            // A file 4 days old gives 345600 / 86400 = 4 and a warning, but is still included. A
            // failing stat is passed over, as the open below reports a missing file.
            const double days = std::difftime(now, sb.st_mtime) / 86400.0;
            if (days > 3) kex::print_text(st, kex::format("*** Waarschuwing: %s is %1.0lf dagen oud\n", file.c_str(), days));
        }
        std::FILE* in = kex::open_file(file, "r");
        if (!in) {
            std::fclose(out);
            kex::raise_error(st, kex::format("File %s niet gevonden", file.c_str()));
        }
        char buf[4096];
        std::size_t got;
        while ((got = std::fread(buf, 1, sizeof buf, in)) > 0) std::fwrite(buf, 1, got, out);
        std::fclose(in);
    }
    // No name was given, so out was never opened and there is nothing to close.
    if (first) kex::raise_error(st, "dit commando verwacht lijst van lijnen");
    // Closing first writes out what is still buffered, so the editor sees the whole text.
    std::fclose(out);
    kex::toon_met_programma(st, collected, "XEDITOR", o.editor.empty() ? "vi" : o.editor);
    return 0;
}

}  // namespace optimiser
