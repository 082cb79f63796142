#include <gtest/gtest.h>

#include "kex/kex.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace history_test {

namespace {

TEST(History, AppendJoinsWordsAndMarks) {
    kex::History h;
    h.append("SAMples");
    h.append("200");
    h.append(",");
    EXPECT_EQ(h.pending, "SAMples 200,");
    h.record_pending();
    EXPECT_EQ(h.pending, "");
    h.add("");
    EXPECT_EQ(h.lines(), std::vector<std::string>{"SAMples 200,"});
}

TEST(History, ShowsOnlyLinesThatWereNotOverwritten) {
    kex::History h;
    // Lines of 100 characters: ten fit, the eleventh wraps to the start.
    std::vector<std::string> all;
    for (int i = 0; i < 12; ++i) {
        std::string line(98, static_cast<char>('a' + i));
        all.push_back(line);
        h.add(line);
    }
    const auto shown = h.lines();
    ASSERT_FALSE(shown.empty());
    for (const auto& s : shown) {
        // Every line shown is one of the lines given, unharmed.
        EXPECT_NE(std::find(all.begin(), all.end(), s), all.end()) << s.substr(0, 10);
    }
    EXPECT_EQ(shown.back(), all.back());
    EXPECT_EQ(shown.front(), all[2]);  // lines 0 and 1 were overwritten
}

TEST(History, LineAtTheStartOfTheBufferHidesTheOneItCovers) {
    kex::History h;
    h.add(std::string(500, 'x'));
    h.add(std::string(515, 'y'));
    h.add("short");  // wraps to the start, over the start of the x line
    const auto shown = h.lines();
    EXPECT_EQ(shown, (std::vector<std::string>{std::string(515, 'y'), "short"}));
}

TEST(History, AtMostSixtyThreeLines) {
    kex::History h;
    for (int i = 0; i < 70; ++i) h.add(std::to_string(i));
    const auto shown = h.lines();
    ASSERT_EQ(shown.size(), 63u);
    EXPECT_EQ(shown.front(), "7");
    EXPECT_EQ(shown.back(), "69");
}

}  // namespace

}  // namespace history_test
