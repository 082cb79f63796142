#include "Getal.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace getal_test {

using namespace ranking;

TEST(Getal, FormatenMetNullenEnKomma) {
    struct Geval {
        double v;
        int heel, dec;
        const char* uit;
    } gevallen[] = {
        {52.34, 3, 5, "052,34000"}, {98.5, 3, 5, "098,50000"}, {50, 2, 5, "50,00000"},
        {0.04, 1, 1, "0,0"},        {-1.5, 1, 2, "-1,50"},     {3, 2, 0, "03"},
        {1.1666666269302368, 1, 6, "1,166667"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Formatteer(g.v, g.heel, g.dec).toStdString(), g.uit) << g.v;
}

TEST(Getal, SingleTekstEnLezen) {
    EXPECT_EQ(SingleTekst(63.5f), "63,5");
    EXPECT_EQ(SingleTekst(2.0f), "2");
    EXPECT_EQ(SingleTekst(0.0f), "0");
    EXPECT_TRUE(IsGetal(" 94,28571"));
    EXPECT_TRUE(IsGetal("63.5"));
    EXPECT_FALSE(IsGetal(""));
    EXPECT_FALSE(IsGetal("abc"));
    EXPECT_DOUBLE_EQ(LeesGetal(" 94,28571"), 94.28571);
    EXPECT_EQ(LeidendGetal("12abc"), 12);
}

}  // namespace getal_test
