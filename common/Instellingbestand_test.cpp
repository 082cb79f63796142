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

TEST(Instellingbestand, EigenRegelsOpHunPlaats) {
    // Own keys in place (any case), a second line of a key goes, the others stay in order,
    // a key the file lacks goes at the end.
    EXPECT_EQ(VervangEigenRegels({"; opmerking", "speeld=3", "ZOOM=0", "SPEELD=4", "", "X=1"}, {"SPEELD=9", "GEENVS=1"}),
              QStringList({"; opmerking", "SPEELD=9", "ZOOM=0", "", "X=1", "GEENVS=1"}));
    EXPECT_EQ(VervangEigenRegels({}, {"A=1", "B="}), QStringList({"A=1", "B="}));
    // "AB=" is another key than "A=".
    EXPECT_EQ(VervangEigenRegels({"AB=5", "A=0"}, {"A=1"}), QStringList({"AB=5", "A=1"}));
}

}  // namespace instellingbestand_test
