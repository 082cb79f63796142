#include "modDeleteDir.h"

#include "TestOmgeving.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace moddeletedir_test {

using namespace talmoro;

TEST(StartEnWacht, GestartEnGewacht) {
    TestStaat t;
    EXPECT_TRUE(modDeleteDir::StartEnWacht(t.st, "/opt/Rosterix", {"/TLM2", "/x"}, modDeleteDir::VensterStijl::Verborgen));
    ASSERT_EQ(1u, t.env.processen.starts.size());
    EXPECT_TRUE(t.env.processen.starts[0].wachten);
    EXPECT_TRUE(t.env.processen.starts[0].verborgen);
    EXPECT_EQ(QStringList({"/TLM2", "/x"}), t.env.processen.starts[0].argumenten);
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

// A program that cannot start is reported, and the caller learns it did not run.
TEST(StartEnWacht, MislukteStartGemeld) {
    TestStaat t;
    t.env.processen.ontbrekend << "/opt/weg";
    EXPECT_FALSE(modDeleteDir::StartEnWacht(t.st, "/opt/weg", {"a b"}));
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.startsWith("Error starting task: /opt/weg a b\r\n"));
    EXPECT_EQ("Error", t.env.meldingen.getoond[0].titel);
}

}  // namespace moddeletedir_test
