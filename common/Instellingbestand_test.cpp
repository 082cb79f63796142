#include "Instellingbestand.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace instellingbestand_test {

using namespace tlm;

TEST(Instellingbestand, SleutelOpHoofdletterbegin) {
    EXPECT_EQ("BC Zuid", *SleutelWaarde("clubn=BC Zuid", "CLUBN="));
    EXPECT_EQ("a=b", *SleutelWaarde("X=a=b", "X="));
    EXPECT_FALSE(SleutelWaarde("CLUB=1", "CLUBN=").has_value());
    EXPECT_EQ("2", *ZoekInstelling({"A=1", "B=2", "B=3"}, "B="));
    EXPECT_FALSE(ZoekInstelling({"A=1"}, "C=").has_value());
}

}  // namespace instellingbestand_test
