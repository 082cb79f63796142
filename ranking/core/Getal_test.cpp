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
        // A half in the place dropped goes away from zero, as read from the decimal digits.
        {59.825, 1, 2, "59,83"},    {41.425, 1, 2, "41,43"},   {179.475 / 3, 2, 2, "59,83"},
        {-0.05, 1, 1, "-0,1"},      {0.5, 0, 0, "1"},          {0.25, 0, 1, ",3"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Formatteer(g.v, g.heel, g.dec).toStdString(), g.uit) << g.v;
    // The average of the lists is read into single precision: 41,425 is 41.42499923 there.
    EXPECT_EQ(Formatteer(static_cast<float>(LeesGetal("41,42500")), 1, 2), "41,43");
    EXPECT_EQ(Formatteer(static_cast<float>(LeesGetal("56,72500")), 1, 2), "56,73");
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
