#include "Spelnummers.h"

#include <gtest/gtest.h>

namespace spelnummers_test {

// The board box read as the frequency windows read it, against 24 boards, and what is said
// about the items that are not used as typed.
TEST(Spelnummers, GekozenEnOvergeslagen) {
    struct Geval {
        const char* getypt;
        const char* gekozen;
        QStringList overgeslagen;
    };
    const QString bereik = QStringLiteral(" (deze lijn heeft de spellen 1 t/m 24)");
    const Geval gevallen[] = {
        {"3,2,5-9,12", "-03--02--05--06--07--08--09--12-", {}},
        {"9-5", "-05--06--07--08--09-", {}},
        {"5,5,3-6", "-05--03--04--06-", {}},
        {"12,3,", "-12--03-", {}},
        {"", "", {}},
        // A board beyond the line's last and an item that is no number: passed over, and said.
        {"3,99,abc", "-03-", {"99" + bereik, "abc (geen spelnummer)"}},
        {"0,30", "", {"0" + bereik, "30" + bereik}},
        {"30-40", "", {"30-40" + bereik}},
        {"-", "", {"- (geen spelnummer)"}},
        // An item is read as typed or not at all: a blank between digits, letters, a range
        // without one of its ends or with two hyphens give no board (before, "2 4" gave 24,
        // "a7" 7, "-4" 1 to 4 and "3-5-7" 3 to 5: boards that were never typed).
        {"3 4", "", {"3 4 (geen spelnummer)"}},
        {"2 4", "", {"2 4 (geen spelnummer)"}},
        {"a7", "", {"a7 (geen spelnummer)"}},
        {"a1b,2", "-02-", {"a1b (geen spelnummer)"}},
        {"-4", "", {"-4 (geen spelnummer)"}},
        {"4-", "", {"4- (geen spelnummer)"}},
        {"3-5-7", "", {"3-5-7 (geen spelnummer)"}},
        {"5.6", "", {"5.6 (geen spelnummer)"}},
        // Blanks around an item and around a range's hyphen, a semicolon between items and
        // the dash a word processor makes of a hyphen: read as typed.
        {"3, 2 ,5 - 9;12", "-03--02--05--06--07--08--09--12-", {}},
        {" 7 ;; 1\u2013 3 ", "-07--01--02--03-", {}},
        // A range past the last board gives the boards up to it, and names those that are not
        // in the line.
        {"20-99999999999", "-20--21--22--23--24-", {"20-99999999999: de spellen 25 t/m 99999999999 horen niet bij de lijn" + bereik}},
        {"22-25", "-22--23--24-", {"22-25: spel 25 hoort niet bij de lijn" + bereik}},
        {"0-2", "-01--02-", {"0-2: spel 0 hoort niet bij de lijn" + bereik}},
    };
    for (const Geval& g : gevallen) {
        const tlm::Spelnummerkeuze k = tlm::LeesSpelnummers(QString::fromUtf8(g.getypt), 24);
        EXPECT_EQ(k.gekozen, QString::fromUtf8(g.gekozen)) << g.getypt;
        EXPECT_EQ(k.overgeslagen, g.overgeslagen) << g.getypt;
    }
    EXPECT_EQ(tlm::OvergeslagenRegels(tlm::LeesSpelnummers("3,99,abc", 24)),
              "  99 (deze lijn heeft de spellen 1 t/m 24)\r\n  abc (geen spelnummer)");
    EXPECT_EQ(tlm::OvergeslagenRegels(tlm::LeesSpelnummers("3", 24)), "");
    // A line of 21 boards: "5-9;12" is 5 to 9 and 12, never 5 to 21 (as "5-912").
    EXPECT_EQ(tlm::LeesSpelnummers("3, 2 ,5 - 9;12", 21).gekozen, "-03--02--05--06--07--08--09--12-");
    EXPECT_EQ(tlm::LeesSpelnummers("3, 2 ,5 - 9;12", 21).overgeslagen, QStringList{});
    // 100 boards: at least two digits, not exactly two.
    EXPECT_EQ(tlm::LeesSpelnummers("100", 100).gekozen, "-100-");
}

}  // namespace spelnummers_test
