#include "Getallen.h"
#include "NederlandseTaal.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace getallen_test {

using namespace tlm;

TEST(Getallen, GeheelDeelVanEenGetalUitEenBestand) {
    struct G { double v; int geheel; };
    for (const G& g : std::vector<G>{{12, 12}, {2.9, 2}, {-2.9, -2}, {2147483647.5, 2147483647},
                                     {-2147483648.9, -2147483647 - 1}, {2147483648.0, 0}, {-2147483649.0, 0},
                                     {5.43275e18, 0}, {1e300, 0}, {-1e300, 0},
                                     {std::numeric_limits<double>::infinity(), 0},
                                     {std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(GeheelDeel(g.v), g.geheel) << g.v;
}

TEST(Getallen, AantalUitEenBestand) {
    EXPECT_EQ(LeesAantal(" 12 ", 100), 12);
    EXPECT_EQ(LeesAantal("0", 100), 0);
    EXPECT_EQ(LeesAantal("100", 100), 100);
    for (const char* t : {"101", "1E40", "-1", "1.5", "x", "", "1 2", "9999999999"})
        EXPECT_EQ(LeesAantal(t, 100), std::nullopt) << t;
}

TEST(Getallen, RondGeheelEnGeheelDeel64) {
    struct G { double v; int rond; long long geheel64; };
    for (const G& g : std::vector<G>{{2.5, 2, 2}, {3.5, 4, 3}, {-2.5, -2, -2}, {2147483647.4, 2147483647, 2147483647},
                                     {2147483647.6, 0, 2147483647}, {5.43275e18, 0, 5432750000000000000LL},
                                     {1e22, 0, 0}, {-1e22, 0, 0},
                                     {std::numeric_limits<double>::quiet_NaN(), 0, 0}}) {
        EXPECT_EQ(RondGeheel(g.v), g.rond) << g.v;
        EXPECT_EQ(GeheelDeel64(g.v), g.geheel64) << g.v;
    }
}

TEST(Getallen, ValIsRuimhartig) {
    struct G { const char* t; double v; };
    for (const G& g : std::vector<G>{{"12", 12}, {" 1 2 ", 12}, {"3.5abc", 3.5}, {"abc", 0}, {"", 0},
                                     {"-2.5", -2.5}, {"1,5", 1}, {"&HFF", 255}, {"1E3", 1000}, {".5", 0.5},
                                     {"07", 7}, {"+4", 4}, {"&O17", 15}, {"&O0006626000222222222222222222222", 0},
                                     {"&H7FFFFFFFFFFFFFFF", 9.223372036854775807e18}, {"&H10000000000000000", 0}}) {
        EXPECT_DOUBLE_EQ(g.v, Val(g.t)) << g.t;
    }
}

// A number of a file or a database reads the same on a Dutch machine as anywhere: the
// file's own form (a point, an exponent) decides, never the machine's decimal comma.
TEST(Getallen, ValLeestGelijkInElkeTaal) {
    struct G { const char* t; double v; };
    const std::vector<G> gevallen{{"5.43275E18", 5.43275e18}, {"6.28288E18", 6.28288e18}, {"-1E300", -1e300},
                                  {"1.5e3", 1500}, {"+2.5E1", 25}, {"3.25D2", 325}, {" 7.5 E 1", 75},
                                  {"1.2345678901234567", 1.2345678901234567}, {"-.5e-1", -0.05}, {"1e-400", 0},
                                  {"1,5E3", 1}, {"12.5x", 12.5}};
    const auto toets = [&](const char* taal) {
        for (const G& g : gevallen) EXPECT_DOUBLE_EQ(g.v, Val(g.t)) << g.t << " (" << taal << ")";
        EXPECT_EQ(std::numeric_limits<double>::infinity(), Val("1E400")) << taal;
        EXPECT_EQ(-std::numeric_limits<double>::infinity(), Val("-1E400")) << taal;
        EXPECT_DOUBLE_EQ(1.5, LeesDecimaal("1,5")) << taal;
        EXPECT_DOUBLE_EQ(1500, LeesDecimaal("1,5E3")) << taal;
    };
    toets("C");
    tlm::toets::NederlandseTaal nl;
    TLM_VEREIS_NEDERLANDSE_TAAL(nl);
    toets("nl_NL");
}

TEST(Getallen, HalfNaarEven) {
    EXPECT_EQ(2, RondHalfEven(2.5));
    EXPECT_EQ(4, RondHalfEven(3.5));
    EXPECT_EQ(-2, RondHalfEven(-2.5));
    EXPECT_EQ(3, RondHalfEven(2.6));
    EXPECT_EQ(0, RondHalfEven(std::nan("")));
    EXPECT_EQ(std::numeric_limits<long long>::max(), RondHalfEven(1e300));
    EXPECT_FALSE(NaarInt16(32768).has_value());
    EXPECT_EQ(-32768, *NaarInt16(-32768));
    EXPECT_DOUBLE_EQ(1.5, LeesDecimaal("1,5"));
    EXPECT_DOUBLE_EQ(-1.5, LeesDecimaal("-1.5"));
}

// A sheet prints a half in the first place dropped away from zero, as a calculator shows it;
// whether it is a half is read from the value's decimal digits, not its binary value
// (179.475 / 3 is 59.8249999... in binary). Figures worked out by hand.
TEST(Getallen, VasteDecimalenHalfVanNulAf) {
    struct Geval {
        double v;
        int decimalen;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {59.825, 2, "59,83"},         {56.725, 2, "56,73"},   {41.425, 2, "41,43"},     {179.475 / 3, 2, "59,83"},
        {(59.75 + 59.90) / 2, 2, "59,83"}, {0.125, 2, "0,13"}, {2.675, 2, "2,68"},      {1.005, 2, "1,01"},
        {-1.005, 2, "-1,01"},         {0.045, 2, "0,05"},     {1.45, 1, "1,5"},         {0.5, 0, "1"},
        {1.5, 0, "2"},                {2.5, 0, "3"},          {-2.5, 0, "-3"},          {99.995, 2, "100,00"},
        {9.9995, 3, "10,000"},        {123456789.125, 2, "123456789,13"}, {57.123456, 5, "57,12346"},
        {1.0 / 3, 5, "0,33333"},      {2.0 / 3, 5, "0,66667"}, {0.0049, 2, "0,00"},     {1e-20, 2, "0,00"},
        {-0.5, 2, "-0,50"},           {-0.001, 2, "0,00"},    {-0.005, 2, "-0,01"},     {0, 2, "0,00"},
        {-0.0, 1, "0,0"},             {1.234, 2, "1,23"},     {100, 0, "100"},          {7, 3, "7,000"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(FormatVast(g.v, g.decimalen, u','), g.tekst) << g.v << " " << g.decimalen;
    // A single-precision value by the 7 digits it holds: 41.425f is 41.42499923... in binary,
    // 41.42500 in 7 digits; 46.124996f (a single-precision result of what is 46.125) is
    // 46.12500; 75.466675f (its shortest text) is 75.4666748... and 75.46667 in 7 digits.
    EXPECT_EQ(FormatVast(46.124996f, 2, u','), "46,13");
    EXPECT_EQ(FormatVast(41.425f, 2, u','), "41,43");
    EXPECT_EQ(FormatVast(56.725f, 2, u','), "56,73");
    EXPECT_EQ(FormatVast(59.825f, 2, u'.'), "59.83");
    EXPECT_EQ(FormatVast(75.466675f, 5, u','), "75,46667");
    EXPECT_EQ(FormatVast(0.1f, 10, u','), "0,1000000000");
    EXPECT_EQ(FormatVast(-0.05f, 1, u','), "-0,1");
    EXPECT_EQ(FormatVast(7, 1, u','), "7,0");
    // Files and sort keys keep halves to the even digit.
    EXPECT_EQ(FormatVastHalfEven(59.825, 2, u','), "59,82");
    EXPECT_EQ(FormatVastHalfEven(0.125, 2, u','), "0,12");
    EXPECT_EQ(FormatVastHalfEven(2.5, 0, u','), "2");
    EXPECT_EQ(FormatVastHalfEven(3.5, 0, u','), "4");
    EXPECT_EQ(FormatVastHalfEven(0.5, 0, u','), "0");
}

TEST(Getallen, VasteDecimalen) {
    EXPECT_EQ("57,12346", FormatVast(57.123456, 5, u','));
    EXPECT_EQ("-0,50", FormatVast(-0.5, 2, u','));
    EXPECT_EQ("0,00", FormatVast(-0.001, 2, u','));
    EXPECT_EQ("1.23", FormatVast(1.234, 2, u'.'));
    EXPECT_EQ("07", MetNullen(7, 2));
    EXPECT_EQ("101", MetNullen(101, 2));
}

}  // namespace getallen_test
