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
        // Blanks go before the items are cut: "3 4" is 34, above the last board.
        {"3 4", "", {"34" + bereik}},
        {"2 4", "-24-", {}},
        // Letters are dropped, a missing end counts as 0, a second hyphen ends the range: read
        // so, and said how.
        {"a7", "-07-", {"a7 (gelezen als 7)"}},
        {"a1b,2", "-01--02-", {"a1b (gelezen als 1)"}},
        {"-4", "-01--02--03--04-", {"-4 (gelezen als 1-4)"}},
        {"4-", "-01--02--03--04-", {"4- (gelezen als 1-4)"}},
        {"3-5-7", "-03--04--05-", {"3-5-7 (gelezen als 3-5)"}},
        // A range past the last board gives the boards up to it, without a word.
        {"20-99999999999", "-20--21--22--23--24-", {}},
    };
    for (const Geval& g : gevallen) {
        const tlm::Spelnummerkeuze k = tlm::LeesSpelnummers(QString::fromUtf8(g.getypt), 24);
        EXPECT_EQ(k.gekozen, QString::fromUtf8(g.gekozen)) << g.getypt;
        EXPECT_EQ(k.overgeslagen, g.overgeslagen) << g.getypt;
    }
    EXPECT_EQ(tlm::OvergeslagenRegels(tlm::LeesSpelnummers("3,99,abc", 24)),
              "  99 (deze lijn heeft de spellen 1 t/m 24)\r\n  abc (geen spelnummer)");
    EXPECT_EQ(tlm::OvergeslagenRegels(tlm::LeesSpelnummers("3", 24)), "");
    // 100 boards: at least two digits, not exactly two.
    EXPECT_EQ(tlm::LeesSpelnummers("100", 100).gekozen, "-100-");
}

}  // namespace spelnummers_test
