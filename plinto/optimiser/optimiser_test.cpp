// The optimiser's commands, run through the real plintoconsole, and the
// seeded runs of the seating engine in process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>

#include "kex/test_support.h"
#include "optimiser/optimiser_internal.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace optimiser_test {

namespace {

using kex_test::Scratch;

// Closing text expected of a run that stops on an error. Such cases also expect status 255, since
// exit(-1) leaves only the low eight bits of the status.
const std::string FATAL_END = "plintoconsole exit(-1)";

// Text of a pairs file in its simplest form: the count on the first line, then one name per line
// without a column header. Pair i is called "Paar i", so expected output can be written down from
// the index alone.
std::string names(int n, const char* prefix = "Paar ") {
    std::string s = std::to_string(n) + "\n";
    for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + "\n";
    return s;
}

// A cyclic Howell movement in which round r plays board set r at every
// table: every two places meet once, every set is played by all tables.
// Sets "A".."Z", then "a".."z".
std::string howell(int n, bool two_number_header = false) {
    // n must be even: n / 2 tables seat everybody, and n - 1 rounds let each place meet all the
    // others. For n = 8 that is 4 tables, 7 rounds and 28 entries.
    const int m = n - 1, T = n / 2;
    // The short header gives pairs and rounds only, "8 7"; the long one gives pairs, tables,
    // rounds and sets, "8 4 7 7". The number of sets equals the number of rounds because a round
    // uses a single set.
    std::string s = two_number_header ? std::to_string(n) + " " + std::to_string(m) + "\n"
                                      : kex::format("%d %d %d %d\n", n, T, m, m);
    for (int r = 0; r < m; ++r) {
        // With 30 pairs there are 29 rounds, so the letters run past 'Z': round index 25 gives
        // 'Z', 26 gives 'a' and 28 gives 'c'.
        const char set = static_cast<char>(r < 26 ? 'A' + r : 'a' + r - 26);
        // The last place n never moves and meets r + 1 at the first table; the other places turn
        // around it.
        s += kex::format("%d %d %c", n, r + 1, set);
        // The opponents lie i steps to either side of r, counted modulo m. The extra + m is needed
        // because % keeps the sign in C++: for n = 8, r = 0, i = 1 the second number is (-1 + 7) %
        // 7 + 1 = 7, so the table reads "2 7 A". Without it the number would be 0, which means
        // nobody.
        for (int i = 1; i < T; ++i) s += kex::format("  %d %d %c", (r + i) % m + 1, ((r - i) % m + m) % m + 1, set);
        s += "\n";
    }
    return s;
}

// A Howell of n pairs cut to its first rounds.
std::string cut_howell(int n, int rounds) {
    // rounds may not exceed n - 1, since the loop below counts on finding a line end for each
    // round it keeps.
    const std::string h = howell(n);
    const std::size_t body = h.find('\n') + 1;
    std::size_t end = body;
    // end moves to the start of the next line per round, so after the loop [body, end) holds
    // exactly the kept rounds, line ends included.
    for (int r = 0; r < rounds; ++r) end = h.find('\n', end) + 1;
    // The original header is replaced, because its round and set counts no longer hold. As round r
    // uses set r alone, both counts become `rounds`: cut_howell(16, 7) starts with "16 8 7 7".
    return kex::format("%d %d %d %d\n", n, n / 2, rounds, rounds) + h.substr(body, end - body);
}

// Files that are put in the scratch folder before a case adds its own. The `-` entries serve line
// A, which has no entries of its own: nine pairs from paren9.txt and h8.txt as movement for 8.
// Line C has an entry for 10 pairs. s87.txt holds the rounds of h8.txt under the two-number
// header.
const std::map<std::string, std::string>& base_files() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the cases share one copy.
    static const std::map<std::string, std::string> files = {
        {"plinto.ini", "# settings\nPAREN - paren9.txt\nPAREN B paren8.txt\nSCHEMA - 8 h8.txt\nSCHEMA C 10 h10.txt\n"},
        {"paren9.txt", names(9)},
        {"paren8.txt", names(8)},
        {"h8.txt", howell(8)},
        {"h10.txt", howell(10)},
        {"s87.txt", howell(8, true)},
    };
    return files;
}

// One console run with what it must print. The members with defaults stand last, so a case that
// should succeed can stop after expect, while a failing one writes {} for absent to reach status.
struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> expect;       // in this order
    std::vector<std::string> absent = {};  // nowhere in the output
    int status = 0;
    std::map<std::string, std::string> files = {};
};

// Each case gets a new scratch folder, so exports and lists of one case can't influence the next.
// The checks are EXPECT, not ASSERT, so a failing case is reported by name and the remaining cases
// still run.
void run_cases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        Scratch s;
        for (const auto& [name, content] : base_files()) s.write(name, content);
        // Written after the base files so that a case can replace one of them, in particular
        // plinto.ini, by using the same name.
        for (const auto& [name, content] : c.files) s.write(name, content);
        s.write("t.pro", c.script);
        // The script is given as an argument and the input is empty, so nothing is typed; a script
        // without QUIT still has to come to an end.
        const auto r = s.run({"-q", "t.pro"}, "");
        // Receives the first expected text that was not found in order, for the failure message.
        std::string missing;
        EXPECT_TRUE(kex_test::in_order(r.out, c.expect, &missing))
            << c.name << ": missing \"" << missing << "\" in\n" << r.out;
        for (const auto& a : c.absent)
            EXPECT_EQ(r.out.find(a), std::string::npos) << c.name << ": unexpected \"" << a << "\" in\n" << r.out;
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.out;
    }
}

// Start of most scripts. It has no PAren command: line A finds paren9.txt through the `-` entry of
// the settings file, so nine pairs have to be accounted for in what follows.
const std::string SESSION1 = "LIJN A\nSESsion 1\n";

// PRESENT 7 is odd, so a movement for 8 is sought and number 8 becomes the rest number. ABSENT
// takes a count and then that many pair indices. The count check needs present + absent + mixed -
// guests to equal the file's count: 7 + 2 = 9 passes, while 7 present and 1 absent stops the run.
// The index 4294967299 is 2^32 + 3; it must be refused as typed and not come through as pair 3.
TEST(Optimiser, LineSessionAndPresence) {
    run_cases({
        {"PRESENT 7 finds the movement for 8 and rests number 8",
         SESSION1 + "PRESENT 7\nABSENT 2 8 9\nINFO\nSEQ\n",
         {"SCHEMA  h8.txt, 8 paren\n", "Indeling session1: p1 p2 p3 p4 p5 p6 p7 --\n", " 8 (Rusttafel)\n"}},
        {"SCHEMA for 10 before PRESENT 7", SESSION1 + "SCHEMA h10.txt\nPRESENT 7\n",
         {"Niet consistent:\nPresent 7, schema voor 10 paren", FATAL_END}, {}, 255},
        {"only an entry for 10: nothing found, the seating fails", "LIJN C\nSESsion 1\nPRESENT 7\nABSENT 2 8 9\nSEQ\n",
         {"geen schema opgegeven", FATAL_END}, {}, 255,
         {{"plinto.ini", "PAREN - paren9.txt\nSCHEMA C 10 h10.txt\n"}}},
        {"a skipped session", SESSION1 + "SESsion 3\n", {"u slaat session over, de laatste was 1\n", FATAL_END}, {}, 255},
        {"session 1 again after 2", SESSION1 + "SESsion 2\nSESsion 1\nINFO\n", {"SESSION 2", "SESSION 1\n", "SESSION 1\n"}},
        {"session before pairs", "SESsion 1\n", {"Geef eerst commando's LIJN en PAREN", FATAL_END}, {}, 255},
        {"COMBItafel when the movement is full", SESSION1 + "PRESENT 8\nABSENT 1 9\nCOMBItafel\n",
         {"aantal paren (8) is even!", FATAL_END}, {}, 255},
        {"RAL without ANDERElijn", SESSION1 + "RAL 3\n", {"Paar 3 spelen niet in anderelijn", FATAL_END}, {}, 255},
        {"ABSENT with a double index", SESSION1 + "PRESENT 7\nABSENT 2 5 5\n", {"??dubbele 5 in absentenlijst?", FATAL_END}, {}, 255},
        {"ABSENT with too few indices", SESSION1 + "PRESENT 7\nABSENT 2 5;\n", {"??te weinig in absentenlijst!", FATAL_END}, {}, 255},
        {"ABSENT with too many indices", SESSION1 + "PRESENT 7\nABSENT 1 5 6\n", {"te veel getallen: 6", FATAL_END}, {}, 255},
        {"ABSENT with an index beyond any integer", SESSION1 + "PRESENT 7\nABSENT 2 8 4294967299\n",
         {"4294967299 ongeldig in absentenlijst", FATAL_END}, {}, 255},
        {"a negative PRESENT", SESSION1 + "PRESENT -3\n", {"ongeldig aantal paren -3", FATAL_END}, {}, 255},
        {"negative SAMples", "SAMples -5\n", {"ongeldig aantal samples -5", FATAL_END}, {}, 255},
        {"FIX beyond present warns and fixes", SESSION1 + "PRESENT 7\nFIX 2 9\n",
         {"*** Waarschuwing: in schema maar 7 paren.\n", "vast paarnummer 9 voor Paar 2\n"}},
        {"VERBose without a value keeps the level", "VERBose 2; VERBose;\nINFO\n", {"Verbose 2\n"}},
        {"SAMples shows the new number", "SAMples 25\nINFO\nSAMples 1000\n", {"Aantal samples:25\n", "SAMPLES 25\n", "Aantal samples:1000\n"}},
        {"ANDERElijn pair not absent", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nANDERElijn 3\nSEQ\n",
         {"paar in andere lijn: Paar 3\n", "Paar 3 speelt in andere lijn, maar is niet absent in deze lijn\n", FATAL_END}, {}, 255},
        {"count check", SESSION1 + "PRESENT 7\nABSENT 1 9\nSEQ\n",
         {"aantal Present =  7\naantal Absent  =  1\naant. Gastparen=  0\naant. Mixed p. =  0\naantal paren klopt niet met lijst (9)", FATAL_END},
         {}, 255},
    });
}

// An entry names a key, a line or `-` for all lines, and its values; keys and line names match in
// either letter case. SCHEMA 4294967304 is 2^32 + 8 and would pass for the wanted 8 if it wrapped.
// In the long comment the text `PAREN - paren9.txt` begins after 1023 characters, so a reader that
// cut lines there would take it for a setting and choose nine pairs instead of eight.
TEST(Optimiser, SettingsFile) {
    run_cases({
        {"unknown key stops the run", "LIJN A\n", {"fout in plinto.ini, regel: SCHEMA9 - 8 x", FATAL_END}, {}, 255,
         {{"plinto.ini", "SCHEMA9 - 8 x\n"}}},
        {"lower case entry for line A", "LIJN A\nINFO\n", {"PAREN   paren8.txt, 8 paren\n"}, {}, 0,
         {{"plinto.ini", "paren a paren8.txt\nPAREN - paren9.txt\n"}}},
        {"the first entry that counts wins", "LIJN A\nINFO\n", {"PAREN   paren9.txt, 9 paren\n"}, {}, 0,
         {{"plinto.ini", "PAREN - paren9.txt\nPAREN A paren8.txt\n"}}},
        {"INIt reads SAMPLES and lists at verbose 2", "VERBose 2\nINIt\nINFO\n",
         {"SAMPLES        -  3 \n", "SAMPLES 3\n"}, {}, 0, {{"plinto.ini", "SAMPLES - 3\n"}}},
        {"a number beyond any integer", SESSION1 + "PRESENT 8\n", {"fout in plinto.ini, regel: SCHEMA - 4294967304 h8.txt", FATAL_END}, {}, 255,
         {{"plinto.ini", "PAREN - paren9.txt\nSCHEMA - 4294967304 h8.txt\n"}}},
        {"negative samples", "INIt\n", {"ongeldig aantal samples -5", FATAL_END}, {}, 255, {{"plinto.ini", "SAMPLES - -5\n"}}},
        {"a long comment line stays one comment", "LIJN A\nINFO\n", {"PAREN   paren8.txt, 8 paren\n"}, {}, 0,
         {{"plinto.ini", "# " + std::string(1021, 'x') + "PAREN - paren9.txt\nPAREN - paren8.txt\n"}}},
        {"a line too long for a setting", "LIJN A\n", {"fout in plinto.ini, regel langer dan 4095 tekens", FATAL_END}, {}, 255,
         {{"plinto.ini", "PAREN - " + std::string(5000, 'x') + "\n"}}},
    });
}

// Covers the forms of a pairs file: bare names, or a header line that names columns split by tabs
// or semicolons. Lines are read whole up to 4095 characters, and names are cut to 79, as the
// 150-character one shows. The count 4294967299 is 2^32 + 3 and three names follow, so a wrapped
// count would load without complaint; that is why "3 paren" may not appear.
TEST(Optimiser, PairsFile) {
    run_cases({
        {"tab header with Id, Naam and Rust", "LIJN A\nVERBose 2\nPAren p.txt\nSESsion 1\nPRESENT 2\nSEQ\nEXPort -p\n",
         {"Parenfile p.txt, 2 paren\n", "p1 : \n"}, {}, 0,
         {{"p.txt", "2\nId\tNaam\tRust\n123456-1\tJan\t3\nabcd\tPiet\tx\n"}, {"plinto.ini", "SCHEMA - 2 two.txt\n"},
          {"two.txt", "2 1 1 1\n1 2 A\n"}}},
        {"semicolons", "LIJN A\nVERBose 2\nPAren p.txt\n", {"p1 : Jan\n", "p2 : Piet\n"}, {}, 0,
         {{"p.txt", "2\nNamen; Rust;Aanwezig\nJan;1;2\nPiet;0;2\n"}}},
        {"too many pairs", "LIJN A\nPAren p.txt\n", {"Te veel paren (201), maximum voor deze versie is 200", FATAL_END}, {}, 255,
         {{"p.txt", "201\n"}}},
        {"too few pair lines", "LIJN A\nPAren p.txt\n", {"FOUT in parenfile, te weinig paren", "FOUT in parenfile p.txt, te weinig paren", FATAL_END},
         {}, 255, {{"p.txt", "3\na\nb\n"}}},
        {"missing file", "LIJN A\nPAren nope.txt\n", {"file nope.txt niet gevonden of niet leesbaar", "Parenfile nope.txt niet gevonden", FATAL_END},
         {}, 255},
        // a line is read whole: a long name never runs on into the next pair
        {"a name of 79 characters", "LIJN A\nVERBose 2\nPAren p.txt\n", {"p1 : " + std::string(79, 'N') + "\n", "p2 : Jan\n", "p3 : Piet\n"}, {}, 0,
         {{"p.txt", "3\n" + std::string(79, 'N') + "\nJan\nPiet\n"}}},
        {"a long line with columns", "LIJN A\nVERBose 2\nPAren p.txt\nSESsion 1\nPRESENT 2\nSEQ\nMATrices\n",
         {"p1 : " + std::string(79, 'N') + "\n", "p2 : Piet\n", "  1 " + std::string(44, 'N') + "    3    1\n", "  2 Piet"}, {}, 0,
         {{"p.txt", "2\nNamen;Rust\n" + std::string(150, 'N') + ";3\nPiet;0\n"}, {"plinto.ini", "SCHEMA - 2 two.txt\n"},
          {"two.txt", "2 1 1 1\n1 2 A\n"}}},
        {"a line too long for a pairs file", "LIJN A\nPAren p.txt\n",
         {"FOUT in parenfile p.txt, regel 3: regel langer dan 4095 tekens", FATAL_END}, {}, 255,
         {{"p.txt", "2\nJan\n" + std::string(5000, 'x') + "\nPiet\n"}}},
        // numbers out of range are refused, never wrapped
        {"a pairs count beyond any integer", "LIJN A\nPAren p.txt\n",
         {"Te veel paren (4294967299), maximum voor deze versie is 200", FATAL_END}, {"3 paren"}, 255,
         {{"p.txt", "4294967299\na\nb\nc\n"}}},
        {"a rest count beyond any integer", "LIJN A\nPAren p.txt\n",
         {"FOUT in parenfile p.txt, regel 4: Rust 99999999999 buiten bereik (0 tot 9999)", FATAL_END}, {}, 255,
         {{"p.txt", "2\nNamen\tRust\nJan\t1\nPiet\t99999999999\n"}}},
        {"a negative attendance count", "LIJN A\nPAren p.txt\n",
         {"FOUT in parenfile p.txt, regel 3: Aanwezig -1 buiten bereik (0 tot 9999)", FATAL_END}, {}, 255,
         {{"p.txt", "2\nNamen;Aanwezig\nJan;-1\nPiet;2\n"}}},
    });
    // idents and counts reach the updated pairs file
    Scratch s;
    // The first pair starts with 3 rests and 4 attendances. The second has `x` as its rest count,
    // which is read as 0, and 2 attendances.
    s.write("p.txt", "2\nId\tNaam\tRust\tAanw\n123456-1\tJan\t3\t4\nabcd\tPiet\tx\t2\n");
    // Two pairs, one table, one round: nobody rests, so a seating changes the attendance counts
    // and leaves the rest counts alone.
    s.write("two.txt", "2 1 1 1\n1 2 A\n");
    s.write("t.pro", "LIJN A\nPAren p.txt\nSESsion 1\nSCHEMA two.txt\nPRESENT 2\nSEQ\nEXPort -p\n");
    const auto r = s.run({"-q", "t.pro"}, "");
    EXPECT_EQ(r.status, 0) << r.out;
    // The file name is that of the pairs file with `_upd` before the extension. After one session
    // attendance went from 4 to 5 and from 2 to 3, while the rests stay 3 and 0. The ident
    // 123456-1 comes out as its first four characters.
    EXPECT_EQ(s.read("p_upd.txt"),
              "Rusttafels bijgewerkt\nDeze gegevens NIET verwerken in de parenfile\n"
              "tenzij u vervolgens een nieuwe competitieronde begint bij zitting 1!!\n2\nIdent\tRust\tAanw\tNamen\n"
              "1234\t 3\t 5\t\nabcd\t 0\t 3\t\n");
}

TEST(Optimiser, MovementFiles) {
    // The movement is cut off just before round 6, whose first entry is "8 6 F". Five rounds of 4
    // tables remain, which explains the message "need 28, found 20".
    std::string short87 = howell(8, true);
    short87 = short87.substr(0, short87.find("8 6 F"));
    // One round is given and the H asks for the other six by rotation. The opponents are those of
    // howell(8) in round 1, but the four tables play different sets.
    std::string rot = "8 4 7 7 H\n8 1 A 2 7 C 3 6 E 4 5 B\n";
    // Eight places form 8 * 7 / 2 = 28 couples, so "1: 28 maal" proves that every two pairs met
    // once. A wrong movement is not treated alike everywhere: pair 4 playing set C in both rounds
    // stops the run, pairs 1 and 2 meeting twice gives a warning, and a set used at a single table
    // drops the competition matrix but still ends with status 0.
    run_cases({
        {"two-number header: 8 pairs, 4 tables, 7 rounds", SESSION1 + "SCHEMA s87.txt\nPRESENT 8\nABSENT 1 9\nVERBose 2\nSEQ\n",
         {"Indeling session1: p1 p2 p3 p4 p5 p6 p7 p8\n", "z1o    1: 28 maal\n", "z1 Kwaliteitsfactor"}},
        {"28 entries needed", SESSION1 + "SCHEMA s.txt\nPRESENT 8\n", {"need 28, found 20: not enough data!\n", "error in movement\n", "fout in schemafile 3", FATAL_END},
         {}, 255, {{"s.txt", short87}}},
        {"H rotates round 1", SESSION1 + "SCHEMA r.txt\nPRESENT 8\nABSENT 1 9\nVERBose 2\nSEQ\n",
         {"z1o    1: 28 maal\n", "av= "}, {"WAARSCHUWING"}, 0, {{"r.txt", rot}}},
        {"a long comment line is read whole", SESSION1 + "SCHEMA r.txt\nPRESENT 8\nABSENT 1 9\nVERBose 2\nSEQ\n",
         {"z1o    1: 28 maal\n", "av= "}, {"WAARSCHUWING", "error in movement"}, 0,
         {{"r.txt", "8 4 7 7 H\n#" + std::string(2046, 'x') + " 1 2 A 3 4 B\n8 1 A 2 7 C 3 6 E 4 5 B\n"}}},
        {"individual movement", SESSION1 + "SCHEMA i.txt\nPRESENT 8\n", {"This looks like an Individual movement (not implemented)", FATAL_END},
         {}, 255, {{"i.txt", "24 12 8 8 1\n"}}},
        {"illegal pair", SESSION1 + "SCHEMA b.txt\nPRESENT 8\n", {"illegal pair: 9\n", FATAL_END}, {}, 255,
         {{"b.txt", "8 4 1 1\n1 2 A 3 4 A 5 6 A 7 9 A\n"}}},
        {"a set at one table", SESSION1 + "SCHEMA o.txt\nPRESENT 8\nABSENT 1 9\nVERBose 2\nSEQ\n",
         {"ERROR! invalid value of h: 0\n", "competitie matrix niet berekend"}, {}, 0,
         {{"o.txt", "8 4 2 3\n1 2 A 3 4 A 5 6 A 7 8 C\n1 3 B 2 4 B 5 7 B 6 8 B\n"}}},
        {"a pair plays a set twice", SESSION1 + "SCHEMA o.txt\nPRESENT 8\nABSENT 1 9\nSEQ\n",
         {"Fout in schema: paar 4 speelt zelfde spellen 2 keer", FATAL_END}, {}, 255,
         {{"o.txt", "8 4 2 3\n1 2 A 3 4 C 5 6 B 7 8 B\n1 3 B 2 4 C 5 7 A 6 8 C\n"}}},
        {"pairs meeting twice", SESSION1 + "SCHEMA o.txt\nPRESENT 8\nABSENT 1 9\nSEQ\n",
         {"WAARSCHUWING!! zelfde paren spelen twee keer tegen elkaar", "Indeling session1:"}, {}, 0,
         {{"o.txt", "8 4 2 2\n1 2 A 3 4 A 5 6 A 7 8 A\n1 2 B 3 4 B 5 6 B 7 8 B\n"}}},
    });
}

// FIX takes the pair index first and the number second, so FIX 5 1 puts p5 at place 1. CYClisch I
// 1 moves the pairs on places 1 to 7 up by one, place 7 going round to 1, while p8 keeps the last
// place. With place 3 resting, an INDeling of seven indices is shifted around the gap, giving p1
// p2 -- p3. MIXed 2 8 keeps pair 8 at pair 2, so 7 present, 1 absent and 1 mixed again make 9, and
// a combination table yields no rest list. In the full Howell place 8 is empty, so each of the
// other seven rests in one round and p1 to p7 are all listed.
TEST(Optimiser, SeatingCommands) {
    run_cases({
        {"SEQ leaves the absent pair out", SESSION1 + "PRESENT 8\nABSENT 1 3\nSEQ\n", {"Indeling session1: p1 p2 p4 p5 p6 p7 p8 p9\n"}},
        {"CYClisch increment 1", SESSION1 + "PRESENT 8\nABSENT 1 9\nSEQ\nSESsion 2\nPRESENT 8\nABSENT 1 9\nCYClisch I 1\n",
         {"Indeling session2: p7 p1 p2 p3 p4 p5 p6 p8\n"}},
        {"CYClisch tabel", SESSION1 + "PRESENT 8\nABSENT 1 9\nSEQ\nSESsion 2\nPRESENT 8\nABSENT 1 9\nCYClisch T 2 1 3 4 5 6 8 7\n",
         {"Indeling session2: p2 p1 p3 p4 p5 p6 p8 p7\n"}},
        {"CYClisch without an option", SESSION1 + "PRESENT 8\nABSENT 1 9\nCYClisch X\n", {"commando vereist optie, X", FATAL_END}, {}, 255},
        {"INDeling shifts an index typed at the rest number", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nRUSTtafel 3\nINDeling 1 2 3 4 5 6 7\n",
         {"Indeling session1: p1 p2 -- p3 p4 p5 p6 p7\n", "    Indeling", "   Opp. frequenties\n", "z1: 1  2  0  3 "}},
        {"INDeling at the last number", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nINDeling 1 2 3 4 5 6 7 5\n",
         {"paarnummer 8 is afwezig paar, maar p5 ingedeeld op die plek", "indeling inconsistent", FATAL_END}, {}, 255},
        {"INDeling with a pair twice", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nINDeling 1 2 3 4 3 6 7 0\n",
         {"foute indeling:  p1 p2 p3 p4 p3 p6 p7 p0\n", "Paar 3 2 keer ingedeeld\n", "Paar 5 ontbreekt\n", FATAL_END}, {}, 255},
        {"INDeling against FIX", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nFIX 2 1\nINDeling 1 2 3 4 5 6 7 0\n",
         {"fix[1] is 2, maar p1 ingedeeld op die plek", "indeling in conflict met FIX", FATAL_END}, {}, 255},
        {"OPTimal keeps the fixed pair and the rest place", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nFIX 5 1\nSAMples 20\nOPTimal o\n",
         {"Indeling session1: p5 ", " --\n"}},
        {"NUMTAB and MATrices", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nSEQ\nNUMTAB\nMATrices\n",
         {"Vernummeringstabel voor schema= h8.txt\n", "z1:  1  2  3  4  5  6  7  0  0\n", "EIGENSCHAPPEN VAN DE INDELING", "ontmoetingenmatrix",
          "    RUSTTAFELS en OPKOMST\n", "  1 Paar 1"}},
        {"COMBItafel and a mixed pair", SESSION1 + "PRESENT 7\nABSENT 1 9\nMIXed 2 8\nCOMBItafel 5\nVERBose 2\nSEQ\nEXPort c\n",
         {"Paar 2 + Paar 8 <-- mixed paar\n", "Indeling session1: p1 p2 p3 p4 -- p5 p6 p7\n", " 2 Paar 2 + Paar 8 <-- mixed paar\n",
          " 5 (Combitafel)\n", "export file is c.pro"},
         {"Een rusttafel hebben:"}},
        {"MATrices without a seating", SESSION1 + "MATrices\n", {"Maak eerst een indeling :-)", FATAL_END}, {}, 255},
        {"rest list names the pairs that rested", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nVERBose 2\nSEQ\n",
         {"\nEen rusttafel hebben:\np1  Paar 1\n", "p7  Paar 7\n"}},
    });
}

// The steps build on each other in one folder: z1.pro is imported by the script that writes
// z2.pro, z2.pro is replayed by s3.pro, and the seating list left by line A is used by UITVoer
// near the end. Reordering them breaks the later ones.
TEST(Optimiser, ExportChain) {
    Scratch s;
    for (const auto& [name, content] : base_files()) s.write(name, content);
    // The same export name is used twice on purpose: the first writes z1.pro, the second must
    // refuse to overwrite it and stop the run. The file of the first is then still there for the
    // next script.
    s.write("s1.pro", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nFIX 4 2\nSAMples 5\nOPTimal\nEXPort z1\nEXPort z1\n");
    auto r = s.run({"-q", "s1.pro"}, "");
    EXPECT_TRUE(kex_test::in_order(r.out, {"export file is z1.pro\n", "export file z1.pro bestaat al, kies een andere naam", FATAL_END})) << r.out;
    EXPECT_EQ(r.status, 255);
    const std::string z1 = s.read("z1.pro");
    EXPECT_TRUE(kex_test::in_order(z1, {"Lijn A;\nParen paren9.txt;\nSESSION 1;\nSchema h8.txt;\nPresent 7;\nAbsent 2, \n 8 9;\nFix 4 2;\nRusttafel 8;\nIndeling "})) << z1;
    // An empty number is held as -1 in the table of fixed pairs. It has to be exported as
    // `Rusttafel 8` and may not leak out as a Fix command.
    EXPECT_EQ(z1.find("Fix -1"), std::string::npos) << z1;
    // Place 8 closes the commented seating list as an empty place, followed by a blank line.
    EXPECT_NE(z1.find("\n# 8 --\n\n"), std::string::npos) << z1;

    // IMPort brings back the line, its pairs file and session 1, so this script can go straight to
    // session 2 without LIJN or PAren.
    s.write("s2.pro", "IMPort z1.pro\nSESsion 2\nPRESENT 7\nABSENT 2 8 9\nSAMples 5\nOPTimal\nEXPort z2\n");
    r = s.run({"-q", "s2.pro"}, "");
    EXPECT_EQ(r.status, 0) << r.out;
    const std::string z2 = s.read("z2.pro");
    // rfind with position 0 finds the text only at the very start, so this tests a prefix. The
    // export refers to the imported script with LGO and doesn't repeat the line and its pairs
    // file, which is how the chain is formed.
    EXPECT_EQ(z2.rfind("LGO -w z1.pro;\nSESSION 2;\nSchema h8.txt;\n", 0), 0u) << z2;
    EXPECT_EQ(z2.find("Lijn A"), std::string::npos);
    // The match holds iterators into r.out and not a copy of the text. r must therefore stay
    // unchanged until the last use of m2, which is why the replay below stores its result in r3.
    const std::smatch m2 = [&] {
        std::smatch m;
        std::regex_search(r.out, m, std::regex("z2 av= [^\n]*"));
        return m;
    }();
    ASSERT_FALSE(m2.empty()) << r.out;

    // replaying the last export rebuilds the same history
    s.write("s3.pro", "IMPort z2.pro\n");
    // z2.pro runs z1.pro first and both hold the finished seatings as Indeling commands, so no
    // optimising takes place and no random numbers matter.
    const auto r3 = s.run({"-q", "s3.pro"}, "");
    EXPECT_EQ(r3.status, 0) << r3.out;
    // The figures of session 2 depend on the history of session 1 as well, so an equal "z2 av="
    // line shows that both sessions were restored.
    EXPECT_NE(r3.out.find(m2.str()), std::string::npos) << m2.str() << "\n" << r3.out;

    // the seating list of the line
    EXPECT_TRUE(kex_test::in_order(s.read("Indeling/Indeling_A.txt"), {"\nLIJN A\n\n   1 ", "   8 (Rusttafel)\n"}));

    // a mixed pair and a combination table in the export
    s.write("c1.pro", SESSION1 + "PRESENT 7\nABSENT 1 9\nMIXed 2 8\nCOMBItafel 5\nSEQ\nEXPort c\n");
    // UITVOER Rust puts the number of rests in brackets behind a pair in the seating list. The
    // setting is added for this run and taken out again further on.
    s.write("plinto.ini", base_files().at("plinto.ini") + "UITVOER Rust\n");
    r = s.run({"-q", "c1.pro"}, "");
    EXPECT_EQ(r.status, 0) << r.out;
    // Place 5 is written as 0 in the Indeling command, and pair 8 doesn't occur there: it is
    // carried by the Mix line and by the comment at pair 2.
    EXPECT_TRUE(kex_test::in_order(s.read("c.pro"), {"Absent 1, \n 9;\n", "Mix 2 8;\n", "Combitafel 5;\n", "Indeling 1 2 3 4 0 5 6 7;\n",
                                                   "# 2 ( 2) Paar 2 + Paar 8\n", "# 5 --\n"}))
        << s.read("c.pro");
    // The count (0) shows that a combination table doesn't add a rest for the mixed pair.
    EXPECT_TRUE(kex_test::in_order(s.read("Indeling/Indeling_A.txt"), {"   2 Paar 2 + Paar 8\t(0)\n", "   5 (Combitafel)\n"}))
        << s.read("Indeling/Indeling_A.txt");
    s.write("plinto.ini", base_files().at("plinto.ini"));

    // the seating list of the line and UITVoer
    s.write("u.pro", "UITVoer A B\n");
    // XEDITOR is set to `true`, a command that ends at once with success, so the run doesn't wait
    // for an editor. Line A has a seating list from the earlier runs and line B has none.
    const auto ru = s.run({"-q", "u.pro"}, "", {{"XEDITOR", "true"}});
    EXPECT_TRUE(kex_test::in_order(ru.out, {"File Indeling/Indeling_B.txt niet gevonden", FATAL_END})) << ru.out;
    // The run stopped at line B, yet the combined list must already contain line A, which was
    // named first.
    EXPECT_NE(s.read("Indeling/Indelingen.txt").find("\nLIJN A\n"), std::string::npos);
}

// A line name ends up in the name of the seating list, so names that lead out of the folder are
// refused by LIJN itself. The absent text "LIJN:" shows that nothing was done for the line before
// the refusal, and "export file is" that no export followed. The backslash name is quoted in the
// script, and the doubled backslashes are C++ escapes.
TEST(Optimiser, ExportRefusals) {
    run_cases({
        {"a line name with a folder", "LIJN ../x\nPAren paren9.txt\nSESsion 1\nPRESENT 7\nABSENT 2 8 9\nSEQ\nEXPort e\n",
         {"ongeldige lijnnaam ../x", FATAL_END}, {"export file is"}, 255},
        // refused at once, before any work on the line
        {"a line name climbing out of its folder", "LIJN a/../../x\nPAren paren9.txt\n", {"ongeldige lijnnaam a/../../x", FATAL_END},
         {"LIJN:"}, 255},
        {"the same with backslashes", "LIJN 'a\\..\\..\\x'\n", {"ongeldige lijnnaam a\\..\\..\\x", FATAL_END}, {}, 255},
        {"an absolute line name", "LIJN /tmp/x\n", {"ongeldige lijnnaam /tmp/x", FATAL_END}, {}, 255},
        {"a line name with a drive", "LIJN C:x\n", {"ongeldige lijnnaam C:x", FATAL_END}, {}, 255},
        {"export of an unseated session", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nEXPort e\n", {"Maak eerst een indeling :-)", FATAL_END}, {}, 255},
        {"export option", SESSION1 + "EXPort -x\n", {"ongeldige optie -x", FATAL_END}, {}, 255},
    });
    // The commands come from the input this time, with no script to import, so there is no earlier
    // file that an LGO line could name.
    Scratch s;
    for (const auto& [name, content] : base_files()) s.write(name, content);
    // typed, not imported: session 2 starts with its SESSION line
    const auto r = s.run({}, "LIJN A\nSESsion 1\nSESsion 2\nPRESENT 7\nABSENT 2 8 9\nSEQ\nEXPort e\nQUIT\n");
    EXPECT_EQ(r.status, 0) << r.out;
    // Compare the export chain test, where session 2 opens with an LGO line.
    EXPECT_EQ(s.read("e.pro").rfind("SESSION 2;\n", 0), 0u) << s.read("e.pro");
}

// A competition round as the seating program runs it: the line is named
// after its round folder, file names come with backslashes and in another
// letter case than on disk, and the exports form a chain in the line folder.
TEST(Optimiser, CompetitionRoundLine) {
    // Uses a folder of its own without plinto.ini, so the scripts have to name the pairs file and
    // the movement themselves.
    Scratch s;
    s.write("Winter_Ronde2/ParenB.txt", names(9));
    // The scripts ask for `Schema\NBB\h8.txt`. The file is found only if backslashes count as
    // folder separators and letter case is ignored in both the folders and the file name.
    s.write("schema/nbb/H8.TXT", howell(8));
    // Lines end in \r\n and the commands are partly in capitals; the ABSENT list runs on over a
    // line end until its semicolon.
    s.write("Winter_Ronde2/B/C01B.vvv",
            "Lijn Winter_Ronde2/B;\r\nParen Winter_Ronde2/ParenB.txt;\r\nSESSION 1;\r\nSCHEMA Schema\\NBB\\h8.txt;\r\n"
            "SAMPLES 5;\r\nPRESENT 7;\r\nABSENT 2, \r\n 8 9;\r\nOPTIMAL c;\r\nEXPORT Winter_Ronde2\\B\\C01B.pro;\r\nEXPORT -p;\r\n");
    auto r = s.run({"-q", "Winter_Ronde2/B/C01B.vvv", "-f", "plinto.log", "-v", "2"}, "");
    // ASSERT, because the second session imports the export of this one and would fail for a
    // confusing reason without it.
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(s.read("Winter_Ronde2/B/C01B.pro").rfind("Lijn Winter_Ronde2/B;\nParen Winter_Ronde2/ParenB.txt;\nSESSION 1;\n", 0), 0u)
        << s.read("Winter_Ronde2/B/C01B.pro");
    EXPECT_EQ(s.read("Indeling/Indeling_Winter_Ronde2/B.txt").rfind("\nLIJN Winter_Ronde2/B\n\n   1 ", 0), 0u);
    // The updated pairs file is placed beside the pairs file it was made from, not in the working
    // folder.
    EXPECT_EQ(s.read("Winter_Ronde2/ParenB_upd.txt").rfind("Rusttafels bijgewerkt\n", 0), 0u);

    s.write("Winter_Ronde2/B/C02B.vvv",
            "IMPORT Winter_Ronde2\\B\\C01B.pro;\r\nSESSION 2;\r\nSCHEMA Schema\\NBB\\h8.txt;\r\nSAMPLES 5;\r\nPRESENT 7;\r\n"
            "ABSENT 2, \r\n 8 9;\r\nOPTIMAL c;\r\nEXPORT Winter_Ronde2\\B\\C02B.pro;\r\nUITVoer Winter_Ronde2/B;\r\n");
    r = s.run({"-q", "Winter_Ronde2/B/C02B.vvv"}, "", {{"XEDITOR", "true"}});
    ASSERT_EQ(r.status, 0) << r.out;
    // The LGO line repeats the imported name as it was typed, backslashes included, so a replay
    // depends on the same name lookup.
    EXPECT_EQ(s.read("Winter_Ronde2/B/C02B.pro").rfind("LGO -w Winter_Ronde2\\B\\C01B.pro;\nSESSION 2;\n", 0), 0u)
        << s.read("Winter_Ronde2/B/C02B.pro");
    EXPECT_NE(s.read("Indeling/Indelingen.txt").find("\nLIJN Winter_Ronde2/B\n"), std::string::npos);
}

TEST(Optimiser, RestListReaderTakesWholeNumbersAndTheLastBlock) {
    // Session 1 occurs twice with different pairs, and session 12 stands in between, so a search
    // for "SESSION 1" that ignores what follows the number would stop at the wrong block. The
    // lines end in \r\n, as a log may have them.
    const std::string log =
        "\r\n\r\nSESSION 1\r\nEen rusttafel hebben:\r\np7  Seven\r\np8  Eight\r\n\r\n"
        "\r\n\r\nSESSION 12\r\nEen rusttafel hebben:\r\np99 x\r\n"
        "\r\n\r\nSESSION 1\r\nEen rusttafel hebben:\r\np123 Hundred\r\np5  Five\r\n\r\nz1 Kwaliteitsfactor\r\n";
    // Taken from the second block, in the order of the log: 7 and 8 from the first block are gone,
    // and 123 is read with all its digits.
    EXPECT_EQ(optimiser::lees_rusttafels(log, 1), (std::vector<int>{123, 5}));
    EXPECT_EQ(optimiser::lees_rusttafels(log, 12), (std::vector<int>{99}));
    // Session 2 was never logged; the 2 at the end of "SESSION 12" may not count as a match.
    EXPECT_TRUE(optimiser::lees_rusttafels(log, 2).empty());
}

// The seating program's way: log file, verbose 2, the rest list read back
// from the log, also for pair indices of 100 and more.
TEST(Optimiser, RestListInTheLogForLargeIndices) {
    Scratch s;
    s.write("p.txt", names(102));
    // Place 4 will be empty, and it meets 3, 2 and 1 in turn, so each of the three seated pairs
    // rests once and belongs in the list.
    s.write("m.txt", "4 2 3 3\n1 2 A 3 4 A\n1 3 B 2 4 B\n1 4 C 2 3 C\n");
    // The count 99 is followed by the indices 1 to 99. Together with 3 present that makes the 102
    // pairs of the file and leaves 100, 101 and 102 to be seated.
    std::string absent = "ABSENT 99";
    for (int i = 1; i <= 99; ++i) absent += " " + std::to_string(i);
    const std::string session = "SESsion 1\nSCHEMA m.txt\nPRESENT 3\n" + absent + "\nSEQ\n";
    // Session 1 is seated twice in one run, so the log gets two blocks for it and the reader has
    // to cope with that in a real log.
    s.write("t.pro", "LIJN A\nPAren p.txt\n" + session + session);
    const auto r = s.run({"-f", "run.log", "-v", "2", "-q", "t.pro"}, "");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(kex_test::in_order(r.out, {"Een rusttafel hebben:\np100 Paar 100\np101 Paar 101\np102 Paar 102\n"})) << r.out;
    const std::string log = s.read("run.log");
    EXPECT_EQ(optimiser::lees_rusttafels(log, 1), (std::vector<int>{100, 101, 102}));
}

TEST(Optimiser, MatrixCells) {
    // Calls the printing routine directly, so the text can be compared character by character,
    // column widths included.
    kex_test::CapturedState cs;
    // pairs 1..3: (2,1) = -0.5, (3,1) = -1.25, (3,2) = 0.75
    optimiser::toon_reeel_matrix(cs.st, {-0.5, -1.25, 0.75}, 3, nullptr, nullptr);
    // Cells are shortened to fit their width: -0.5 loses its zero, -1.25 becomes -1 and 0.75
    // becomes 0.8. The sums use the full values: row 3 is -1.25 + 0.75 = -0.50, whereas the
    // printed cells would give -0.2.
    EXPECT_EQ(cs.output(),
              "      1   2   3   som\n"
              "   ---------------\n"
              " 1 |  *  -.5 -1  | -1.75\n"
              " 2 | -.5  *  0.8 | 0.25\n"
              " 3 | -1  0.8  *  | -0.50\n"
              "   ---------------\n");
    kex_test::CapturedState ci;
    const int extra[2] = {4, 5};
    // Two pairs have one couple. Its value 0 is printed as a dot, but the row sum does show 0, and
    // the extra values 4 and 5 stand behind it under RT.
    optimiser::toon_int_matrix(ci.st, {0}, 2, extra, "RT");
    EXPECT_EQ(ci.output(), "      1   2   som RT\n   -----------\n 1 |  *   .  |   0  4\n 2 |  .   *  |   0  5\n   -----------\n");
}

// ---------------------------------------------------------------- seeded runs in process

struct InProcess {
    // A run owns its complete state, so two of them can stand side by side in a test without
    // sharing history or random numbers.
    kex_test::CapturedState cs;
    int status = 0;
    InProcess(const std::string& start, std::uint32_t seed, bool reference = false) {
        kex::KexState& st = cs.st;
        // Both the scoring mode and the seed must be in place before the start line runs, because
        // that line carries out the entire script.
        st.optimiser.referentie_scoring = reference;
        st.rng.sgenrand(seed);
        status = kex::run_start_line(st, start);
    }
};

// Runs in a scratch folder as the working folder.
struct InFolder {
    // File names in the scripts are relative, so the process has to stand in the scratch folder.
    // Tests declare this object first: it is then destroyed last, after the runs that use the
    // folder.
    Scratch s;
    std::string old;
    InFolder() {
        char buf[4096];
        old = ::getcwd(buf, sizeof buf) ? buf : ".";
        // A constructor can't use the fatal gtest checks, so a failure is recorded and the test
        // goes on.
        if (::chdir(s.dir().c_str()) != 0) ADD_FAILURE() << "chdir";
    }
    // The body runs before the member s is destroyed, so the process has left the scratch folder
    // by the time s goes.
    ~InFolder() {
        if (::chdir(old.c_str()) != 0) ADD_FAILURE() << "chdir back";
    }
};

// Gives the output lines that begin with start, in order and without their line ends. No match
// gives an empty list, so a comparison of two results says little unless a size is checked as
// well.
std::vector<std::string> lines_with(const std::string& out, const std::string& start) {
    std::vector<std::string> r;
    std::istringstream in(out);
    std::string l;
    while (std::getline(in, l))
        if (l.rfind(start, 0) == 0) r.push_back(l);
    return r;
}

// Session 1 optimises without an option and session 2 with `o`, on top of the history of session
// 1, so both ways of optimising have to repeat themselves.
TEST(Optimiser, FixedSeedGivesTheSameSeating) {
    InFolder f;
    for (const auto& [name, content] : base_files()) f.s.write(name, content);
    f.s.write("t.pro", SESSION1 + "PRESENT 7\nABSENT 2 8 9\nSAMples 30\nOPTimal\nSESsion 2\nPRESENT 7\nABSENT 2 8 9\nOPTimal o\nQUIT\n");
    InProcess a("IMPORT t.pro;", 1234), b("IMPORT t.pro;", 1234);
    EXPECT_EQ(a.status, 0) << a.cs.output();
    const auto la = lines_with(a.cs.output(), "Indeling session"), lb = lines_with(b.cs.output(), "Indeling session");
    // Guards the comparison below: two runs that both printed no seating would also be equal.
    ASSERT_EQ(la.size(), 2u) << a.cs.output();
    EXPECT_EQ(la, lb);
    EXPECT_EQ(lines_with(a.cs.output(), "z2 av="), lines_with(b.cs.output(), "z2 av="));
}

// The fast scoring of single swaps takes the same decisions as scoring
// every swap in full: the same seatings and figures, with and without
// mixed pairs, substitutes, a fixed pair and a rest table, on movements cut to a few
// rounds and on full Howells (every swap moves only competition values).
TEST(Optimiser, FastSwapScoringFollowsTheFullRescoring) {
    InFolder f;
    for (const auto& [name, content] : base_files()) f.s.write(name, content);
    f.s.write("paren16.txt", names(16));
    f.s.write("paren30.txt", names(30));
    f.s.write("h16full.txt", howell(16));
    f.s.write("h16.txt", cut_howell(16, 7));
    f.s.write("h30.txt", howell(30));
    // Numbers the sessions from 1 in the order of the list and puts head in front, which must name
    // the line and its pairs. VERBose 0 comes first, so it holds for the whole script.
    auto sessions = [](const std::string& head, const std::vector<std::string>& each) {
        std::string script = "VERBose 0\n" + head;
        for (std::size_t z = 0; z < each.size(); ++z) script += kex::format("SESsion %d\n", static_cast<int>(z + 1)) + each[z];
        return script + "QUIT\n";
    };
    // The attendance adds up in all scripts. On the nine-pair line session 1 has 7 present and 2
    // absent, session 2 has 7, 1 absent and 1 mixed, and session 3 has 7 and 3 absent, less 1
    // guest. With 16 pairs, 15 present goes with one absent or one mixed pair; with 30 pairs, 29
    // goes with one absent.
    const std::vector<std::string> scripts = {
        "VERBose 0\nSAMples 40\nLIJN A\nPAren paren16.txt\nSESsion 1\nSCHEMA h16.txt\nPRESENT 16\nOPTimal\n"
        "SESsion 2\nSCHEMA h16.txt\nPRESENT 16\nFIX 3 5\nOPTimal\nSESsion 3\nSCHEMA h16.txt\nPRESENT 16\nOPTimal o\nQUIT\n",
        "VERBose 0\nSAMples 40\nLIJN A\nSESsion 1\nPRESENT 7\nABSENT 2 8 9\nOPTimal\nSESsion 2\nPRESENT 7\nABSENT 1 9\nMIXed 2 8\n"
        "OPTimal\nSESsion 3\nPRESENT 7\nINVALlers Gast\nABSENT 3 2 8 9\nOPTimal\nQUIT\n",
        sessions("SAMples 10\nLIJN A\nPAren paren16.txt\n",
                 {"SCHEMA h16full.txt\nPRESENT 16\nOPTimal\n", "SCHEMA h16full.txt\nPRESENT 15\nABSENT 1 16\nOPTimal\n",
                  "SCHEMA h16full.txt\nPRESENT 15\nMIXed 3 9\nOPTimal\n"}),
        // the full 30-pair Howell after a session with a sit-out
        sessions("SAMples 3\nLIJN A\nPAren paren30.txt\n",
                 {"SCHEMA h30.txt\nPRESENT 29\nABSENT 1 30\nSEQ\n", "SCHEMA h30.txt\nPRESENT 30\nOPTimal\n",
                  "SCHEMA h30.txt\nPRESENT 30\nOPTimal\n"}),
    };
    for (const auto& script : scripts) {
        f.s.write("t.pro", script);
        for (std::uint32_t seed : {7u, 8u}) {
            // Same script and same seed, so both runs draw the same swaps as long as they accept
            // the same ones. One decision that differs sends them apart, which the seatings and
            // the figures of session 3 then show.
            InProcess fast("IMPORT t.pro;", seed), full("IMPORT t.pro;", seed, true);
            ASSERT_EQ(fast.status, 0) << fast.cs.output();
            const auto a = lines_with(fast.cs.output(), "Indeling session"), b = lines_with(full.cs.output(), "Indeling session");
            // Each script seats three sessions; without this count two empty lists would pass as
            // equal.
            EXPECT_EQ(a.size(), 3u) << fast.cs.output();
            EXPECT_EQ(a, b) << script;
            EXPECT_EQ(lines_with(fast.cs.output(), "z3 av="), lines_with(full.cs.output(), "z3 av="));
        }
    }
}

// The seatings and figures of fixed seeds stay what they have always been: a
// faster scoring of the swaps must take every decision as before. Session 2
// of a line of 16 and of 30 pairs, on a Howell cut to a few rounds and on the
// full Howell (after a session with a sit-out).
TEST(Optimiser, FixedSeedsKeepTheirSeatingsAndFigures) {
    // No plinto.ini is written here: the scripts name the pairs file and the movement themselves.
    InFolder f;
    f.s.write("paren16.txt", names(16));
    f.s.write("paren30.txt", names(30));
    f.s.write("h16_7.txt", cut_howell(16, 7));
    f.s.write("h16.txt", howell(16));
    f.s.write("h30_8.txt", cut_howell(30, 8));
    f.s.write("h30.txt", howell(30));
    // Local to this test and unrelated to the Case above, which it hides. pairs serves both as the
    // number present in session 2 and as part of the pairs file's name; first is the text after
    // PRESENT in session 1 and may bring its own ABSENT line.
    struct Case {
        std::string pairs, movement, first;
        std::vector<std::string> expected;
    };
    // The av figures can be checked by hand. Two sessions of 7 rounds among 16 pairs give 14 / 15
    // = 0.93. On the full Howell, 105 meetings with one pair out and 120 with all present give 225
    // / 120 = 1.88. The figures Qo and Qc of the last accepted sample return in the "z2 av=" line,
    // such as 93.33 and 44.84.
    const std::vector<Case> cases = {
        {"16", "h16_7.txt", "16",
         {"     0    0.0   55.4   28.6  518.4  65.33  40.37",
          "     0    0.0   16.3    9.5  254.5  85.68  48.14  0 1 1 1",
          "     1    0.0   14.3    9.2  182.5  87.11  51.14  0 1 1 1",
          "     4    0.0    8.1    4.9  363.3  91.70  41.74  0 1 1 0",
          "     9    0.0    8.1    4.9  238.4  91.70  46.67  0 0 0 1",
          "    22    0.0    6.1    3.0  301.7  93.33  44.84  0 1 1 0",
          "Indeling session2: p9 p10 p11 p12 p13 p14 p15 p1 p2 p3 p4 p5 p6 p7 p8 p16",
          "z2 av= 0.93, Sr: 0.00, sdo= 0.25, Qo=93.33, Qc=44.84"}},
        {"16", "h16.txt", "15\nABSENT 1 16",
         {"     0    0.8    8.8    9.1 2507.5  96.98  54.18",
          "     0    0.8    8.8    9.1 1183.4  96.98  60.32  0 0 0 1",
          "     2    0.8    8.8    9.1 1023.9  96.98  61.12  0 0 0 1",
          "Indeling session2: p3 p7 p11 p15 p4 p8 p12 p1 p5 p9 p13 p2 p6 p10 p14 p16",
          "z2 av= 1.88, Sr: 0.77, sdo= 0.33, Qo=96.98, Qc=61.12"}},
        {"30", "h30_8.txt", "30",
         {"     0    0.0  204.2   80.7  475.2  41.38  33.34",
          "     0    0.0   27.8   10.1  143.2  55.17  44.18  0 1 1 1",
          "     2    0.0   27.8   10.1  141.4  55.17  44.18  0 0 0 1",
          "    16    0.0   27.8   10.1  125.2  55.17  47.33  0 0 0 1",
          "Indeling session2: p2 p19 p9 p30 p21 p23 p17 p27 p15 p29 p13 p25 p20 p4 p7 p14 p3 p18 p22 p16 p26 p10 p1 p12 p5 p8 p24 p6 p28 p11",
          "z2 av= 0.55, Sr: 0.00, sdo= 0.50, Qo=55.17, Qc=47.33"}},
        {"30", "h30.txt", "29\nABSENT 1 30",
         {"     0    0.9   22.0   22.4 7741.4  98.36  57.86",
          "     0    0.9   22.0   22.4 5728.7  98.36  60.13  0 0 0 1",
          "     2    0.9   22.0   22.4 5710.3  98.36  60.17  0 0 0 1",
          "     6    0.9   22.0   22.4 5649.0  98.36  60.13  0 0 0 1",
          "    14    0.9   22.0   22.4 5631.4  98.36  60.12  0 0 0 1",
          "Indeling session2: p21 p7 p28 p12 p18 p26 p4 p14 p23 p9 p29 p19 p5 p11 p24 p16 p2 p8 p20 p30 p25 p6 p17 p13 p1 p22 p10 p3 p15 p27",
          "z2 av= 1.93, Sr: 0.87, sdo= 0.25, Qo=98.36, Qc=60.12"}},
    };
    // the accepted samples, the seating and its figures
    const std::regex iteration("^ +[0-9]+ ");
    for (const Case& c : cases) {
        // Session 1 is seated with SEQ, so its history is the same for any seed and the random
        // numbers matter only to session 2.
        f.s.write("t.pro", "VERBose 0\nSAMples 25\nLIJN A\nPAren paren" + c.pairs + ".txt\nSESsion 1\nSCHEMA " + c.movement +
                               "\nPRESENT " + c.first + "\nSEQ\nSESsion 2\nSCHEMA " + c.movement + "\nPRESENT " + c.pairs +
                               "\nOPTimal\nQUIT\n");
        InProcess run("IMPORT t.pro;", 12345);
        ASSERT_EQ(run.status, 0) << run.cs.output();
        // Everything up to the heading of session 2 is dropped, so the lines of session 1 can't
        // get into the comparison. The status check above comes first because substr throws when
        // the heading isn't there.
        const std::string out = run.cs.output(), session2 = out.substr(out.find("SESSION 2"));
        std::vector<std::string> got;
        std::istringstream in(session2);
        std::string l;
        while (std::getline(in, l))
            if (std::regex_search(l, iteration) || l.rfind("Indeling session2", 0) == 0 || l.rfind("z2 av=", 0) == 0)
                got.push_back(l);
        EXPECT_EQ(got, c.expected) << c.movement;
    }
}

// name must include everything up to the number, such as "Qo=" or "Sr: ". atof stops at the first
// character that doesn't fit, so "93.33, Qc=44.84" gives 93.33. A line without the name gives -1.
double figure(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(name);
    return at == std::string::npos ? -1 : std::atof(line.c_str() + at + name.size());
}

TEST(Optimiser, OptimisedSeatingsBalanceBetterThanSequentialAndRandom) {
    InFolder f;
    f.s.write("paren14.txt", names(14));
    // six of the thirteen rounds: every pair meets six others per session
    std::string h14 = howell(14);
    // Only the header changes. The text still holds 13 rounds, but the header promises 6 rounds of
    // 7 tables, so 42 entries are used. Six rounds leave seven opponents unmet per session, which
    // gives the optimiser something to balance; in the full Howell the meetings would be equal for
    // any seating.
    h14 = "14 7 6 6\n" + h14.substr(h14.find('\n') + 1);
    f.s.write("h14.txt", h14);
    // With both entries in the settings file the script needs no PAren or SCHEMA command.
    f.s.write("plinto.ini", "PAREN - paren14.txt\nSCHEMA - 14 h14.txt\n");
    auto script = [](const std::string& cmd) {
        std::string s = "VERBose 0\nSAMples 20\nLIJN A\n";
        // Six sessions give a pair 36 meetings over 13 opponents. SEQ seats the pairs in the same
        // order each time, so a pair meets the same six opponents six times over.
        for (int z = 1; z <= 6; ++z) s += kex::format("SESsion %d\nPRESENT 14\n%s\n", z, cmd.c_str());
        return s + "QUIT\n";
    };
    std::map<std::string, std::pair<double, double>> result;
    for (const char* cmd : {"SEQ", "RANdom", "OPTimal o"}) {
        f.s.write("t.pro", script(cmd));
        InProcess run("IMPORT t.pro;", 99);
        ASSERT_EQ(run.status, 0) << run.cs.output();
        // The figures are built on the history so far, so the line of session 6 judges the whole
        // round and not one evening.
        const auto l = lines_with(run.cs.output(), "z6 av=");
        ASSERT_EQ(l.size(), 1u);
        result[cmd] = {figure(l[0], "Qo="), figure(l[0], "Sr: ")};
        std::printf("%-10s Qo=%.2f Sr=%.2f\n", cmd, result[cmd].first, result[cmd].second);
    }
    // Qo must be strictly higher for the optimised seatings, whereas for Sr, where lower is
    // better, a tie is accepted.
    EXPECT_GT(result["OPTimal o"].first, result["SEQ"].first);
    EXPECT_GT(result["OPTimal o"].first, result["RANdom"].first);
    EXPECT_LE(result["OPTimal o"].second, result["SEQ"].second);
    EXPECT_LE(result["OPTimal o"].second, result["RANdom"].second);
}

}  // namespace

}  // namespace optimiser_test
