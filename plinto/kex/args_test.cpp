/*
 * Checks the code that turns typed text into choices, command numbers, words and values. The
 * matching tests expect a position counted from 1, with 0 for an empty word and -1 for no match.
 * The reader tests work on a captured state that supplies keyboard text and gathers the prompts. A
 * reader takes what is left on the current input level first and turns to the keyboard once that
 * level has been made fresh.
 */
#include <gtest/gtest.h>

#include "kex/test_support.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace args_test {

namespace {

// Capitals in a choice are the part that has to be typed: "o" is enough for Ontmoetingen but not
// for OFF, which needs three letters. Letters beyond the word spoil the match ("yess"), yet
// "on.txt" still finds ON in the list that ends with a colon.
TEST(Keywords, MinimumAbbreviationTable) {
    struct {
        const char* answer;
        const char* choices;
        int expected;
    } cases[] = {
        {"o", "Ontmoetingen/Competitie", 1}, {"ONT", "Ontmoetingen/Competitie", 1},
        {"ontmoet", "Ontmoetingen/Competitie", 1}, {"c", "Ontmoetingen/Competitie", 2},
        {"x", "Ontmoetingen/Competitie", -1}, {"n", "No/Yes", 1}, {"y", "No/Yes", 2},
        {"ye", "No/Yes", 2}, {"yess", "No/Yes", -1}, {"", "No/Yes", 0},
        {"on.txt", "OFF/ON:", 2}, {"off", "OFF/ON:", 1}, {"o", "OFF/ON:", -1},
        {"b", "a//b", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(kex::match_keyword(c.answer, c.choices), c.expected) << c.answer << " in " << c.choices;
}

TEST(Keywords, CommandLookup) {
    const auto& table = kex::command_table();
    // The lookup counts from 1, so row r - 1 holds the name. Misses come back as the text "-1" or
    // "0", which lets hits and misses be compared alike.
    auto name = [&](const char* w) {
        const int r = kex::lookup_command(w, table);
        return r > 0 ? std::string(table[static_cast<std::size_t>(r - 1)].name) : std::to_string(r);
    };
    EXPECT_EQ(name("lijn"), "LIJN");
    EXPECT_EQ(name("Pa"), "PAren");
    EXPECT_EQ(name("imp"), "IMPort");
    EXPECT_EQ(name("exp"), "EXPort");
    EXPECT_EQ(name("opt"), "OPTimal");
    EXPECT_EQ(name("ex"), "EXit");
    EXPECT_EQ(name("pr"), "PRint");
    EXPECT_EQ(name("printx"), "PRINTX");
    EXPECT_EQ(name("q"), "Quit");
    EXPECT_EQ(name("h"), "History");
    EXPECT_EQ(name("VERNUM"), "VERNUM");
    // VERNUM is written in capitals throughout, so five of its six letters are too few.
    EXPECT_EQ(name("vernu"), "-1");
    EXPECT_EQ(name("LIJNA"), "-1");
    EXPECT_EQ(name("p"), "-1");
    EXPECT_EQ(name("e"), "-1");
    EXPECT_EQ(name("kex variables"), "-1");  // a group title never matches
    EXPECT_EQ(name(""), "0");
    EXPECT_EQ(table.size(), 89u);  // 88 rows and the closing one
}

TEST(Readers, YesNoAnswers) {
    // An answer that is neither no nor yes gives the default: "nee" keeps 1 and "ja" keeps 0,
    // while "yesterday" counts as yes because it begins with it.
    struct {
        const char* answer;
        int def;
        int expected;
    } cases[] = {{"no", 1, 0}, {"N", 1, 0}, {"yes", 0, 1}, {"yesterday", 0, 1}, {"nee", 1, 1}, {"ja", 0, 0}, {"", 1, 1}};
    for (const auto& c : cases) {
        kex_test::CapturedState cs(std::string(c.answer) + "\n");
        EXPECT_EQ(kex::ask_yes_no(cs.st, "enable STEP?", c.def), c.expected) << c.answer;
        EXPECT_EQ(cs.output(), c.def ? "enable STEP?[Yes]:" : "enable STEP?[No]:");
    }
}

TEST(Readers, WordsQuotesAndDefaults) {
    // Two keyboard lines for three prompted reads: the empty line gives S_NOTHING, "1k" gives
    // 1024, and the third read meets the end of the input.
    kex_test::CapturedState cs("\n1k\n");
    kex::KexState& st = cs.st;
    st.cur.line = "'a b';c, d";
    st.cur.pos = 0;
    st.cur.eol = false;
    std::string w;
    EXPECT_EQ(kex::get_word(st, "", w, 100), 0);
    EXPECT_EQ(w, "a b");
    std::int32_t n = 200;
    EXPECT_EQ(kex::get_int_shown(st, "Aantal samples:", n, true), kex::S_NOTHING);  // ';' ends the command
    EXPECT_EQ(n, 200);
    // Drops the unread "c, d"; otherwise the next read would take its value from there instead of
    // from the keyboard.
    st.cur = kex::InputLevel{};
    EXPECT_EQ(kex::get_int(st, "n:", n, false), kex::S_NOTHING);  // Enter at the prompt
    EXPECT_EQ(n, INT32_MIN);
    EXPECT_EQ(kex::get_int(st, "n:", n, false), 0);
    EXPECT_EQ(n, 1024);
    st.cur = kex::InputLevel{};
    EXPECT_EQ(kex::get_word(st, "w:", w, 100), kex::S_END_OF_INPUT);
}

TEST(Readers, FileLinesEndInAnyStyle) {
    std::FILE* f = std::tmpfile();
    // CR LF and LF CR count as one line end, but LF LF as two, which gives the empty line after d.
    // The last line has no end and comes back without "\n".
    std::fputs("a\r\nb\n\rc\rd\n\ne", f);
    std::rewind(f);
    std::vector<std::string> lines;
    std::string l;
    while (kex::read_file_line(f, l, 80, false)) lines.push_back(l);
    std::fclose(f);
    const std::vector<std::string> expected = {"a\n", "b\n", "c\n", "d\n", "\n", "e"};
    EXPECT_EQ(lines, expected);
}

}  // namespace

}  // namespace args_test
