/*
 * Checks the number layout, the 80-column output line, the command table listing and the line ends
 * in the log. The output tests write through a CapturedState, whose console is a temporary file,
 * and compare what is read back. Pending text must be flushed before output() is called, because
 * it returns only what has reached that file.
 */
#include <gtest/gtest.h>

#include "kex/test_support.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace textout_test {

namespace {

TEST(NumberLayout, FormatsByPrecision) {
    struct {
        double x;
        int p;
        const char* out;
    } cases[] = {
        {2.5, 3, "2.50"}, {1234.5678, 4, "1235"}, {0.001234, 4, "0.0012"}, {2000000, 4, " 2.0000e+06"},
        {0, 4, " 0"}, {7, 0, " 7"}, {3, 4, " 3"}, {-2.5, 3, "-2.50"},
    };
    for (const auto& c : cases) EXPECT_EQ(kex::format_number(c.x, c.p), c.out) << c.x << " p" << c.p;
}

TEST(NumberLayout, OutputLineWrapsAtEightyColumns) {
    kex_test::CapturedState cs;
    // Each value appends " 1.50", five characters. The sixteenth would reach 80, so the lines hold
    // 15 values and 75 characters.
    for (int i = 0; i < 30; ++i) kex::line_number(cs.st, " ", 1.5, 3);
    kex::flush_line(cs.st);
    const std::string out = cs.output();
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t e = out.find('\n', start);
        ASSERT_NE(e, std::string::npos);
        EXPECT_LT(e - start, 80u);
        start = e + 1;
    }
    // Each value contains a single 5, so 30 of them show that no value was lost or split off at a
    // line break.
    EXPECT_EQ(std::count(out.begin(), out.end(), '5'), 30);
}

TEST(Output, CommandTableListing) {
    kex_test::CapturedState cs;
    kex::print_command_table(cs.st, kex::command_table());
    const std::string out = cs.output();
    const std::string title = "======================  kex program flow  ";
    ASSERT_EQ(out.rfind(title, 0), 0u);
    const std::string first_line = out.substr(0, out.find('\n'));
    EXPECT_EQ(first_line.size(), 70u);
    EXPECT_EQ(first_line, title + std::string(70 - title.size(), '='));
    EXPECT_TRUE(kex_test::in_order(out, {"\nIF          ENDIF       WHile       ENDWhile    REPeat      ENDRep      \n",
                                         "DO          ENDDo       \n======================  kex program handling"}));
}

TEST(Output, LogLinesEndInCrLf) {
    kex_test::CapturedState cs;
    cs.st.log = std::tmpfile();
    cs.st.log_on = true;
    kex::print_text(cs.st, "a\nb\n");
    std::rewind(cs.st.log);
    char buf[16] = {};
    const std::size_t n = std::fread(buf, 1, sizeof buf, cs.st.log);
    EXPECT_EQ(std::string(buf, n), "a\r\nb\r\n");
    std::fclose(cs.st.log);
    cs.st.log = nullptr;
}

}  // namespace

}  // namespace textout_test
