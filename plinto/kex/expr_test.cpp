/*
 * Checks the expression evaluator, the number reader, rounding, dollar substitution and the status
 * messages. The fixture object is built anew for each test, so a value stored by one test cannot
 * reach another. Evaluation and substitution run through tables whose failure messages name the
 * input, while the assignment test is a sequence in which later checks build on values stored
 * earlier.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kex/test_support.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace expr_test {

namespace {

using kex::Status;

// When error_bits is not 0, value is ignored and one shared bit in the status is enough to pass.
struct ExprCase {
    const char* text;
    double value;
    std::uint32_t error_bits;  // 0: a value is expected
};

class Expressions : public ::testing::Test {
protected:
    kex_test::CapturedState cs;
    void SetUp() override {
        cs.st.level = 1;
        auto add = [&](const char* decl, char letter) {
            kex::VarPtr v;
            bool reused = false;
            // ASSERT_EQ leaves only the lambda, so the later declarations still run; the fatal
            // failure then keeps the test body from starting.
            ASSERT_EQ(kex::declare_var(cs.st, decl, letter, 0, v, reused), 0) << decl;
        };
        add("n", 'i');
        add("x=2.5", 'd');
        add("a[5]", 'i');
        add("t1=abc", 'c');
    }
    Status eval(const std::string& text, double& value) {
        std::int32_t i = 0;
        return kex::evaluate_text(cs.st, text, value, i);
    }
};

TEST_F(Expressions, EvaluateStrictlyLeftToRight) {
    // Operators have no precedence: 2+3*4 is (2+3)*4 = 20. The 0.1+0.2 row needs an equality with
    // some tolerance, since the two doubles differ in their last bits. The suffix k multiplies by
    // 1024, so 1.5k is 1536.
    const ExprCase cases[] = {
        {"2+3*4", 20, 0},
        {"2+(3*4)", 14, 0},
        {"1/3*3 == 1", 1, 0},
        {"0.1+0.2 == 0.3", 1, 0},
        {"0x10", 16, 0},
        {"0xFFFFFFFF", -1, 0},
        {"1.5k", 1536, 0},
        {"4k", 4096, 0},
        {"2e3", 2000, 0},
        {"2.5E-3", 0.0025, 0},
        {".5", 0.5, 0},
        {"2*-3", -6, 0},
        {"2--3", 5, 0},
        {"-(2+1)", -3, 0},
        {"2**10", 1024, 0},
        {"3 < 4", 1, 0},
        {"4 <= 3", 0, 0},
        {"3 != 3", 0, 0},
        {"x*2", 5, 0},
        {"sin(0)", 0, 0},
        {"s(0)", 0, 0},
        {"sq(16)", 4, 0},
        {"a[1.4]", 0, 0},
        {"1e400", 0, kex::B_NUMERICAL},
        {"sqrt(-1)", 0, kex::B_NUMERICAL},
        {"1/0", 0, kex::B_NUMERICAL},
        {"(1+2", 0, kex::B_SYNTAX},
        {"1+2)", 0, kex::B_BRACKET},
        {"a", 0, kex::B_SUBSCRIPT},
        {"a[5]", 0, kex::B_OUT_OF_RANGE},
        {"a[-1]", 0, kex::B_OUT_OF_RANGE},
        {"t1[0]", 0, kex::B_BAD_NAME},
        {"x + 1 := 5", 0, kex::B_ILLEGAL_OPERAND},
        {"2 = 3", 0, kex::B_ILLEGAL_OPERAND},
        {"1 2", 0, kex::B_SYNTAX},
        {"2+", 0, kex::B_SYNTAX},
        {"0x", 0, kex::B_SYNTAX},
        {"nosuch+1", 0, kex::B_TERMINATOR},
    };
    for (const auto& c : cases) {
        // No row expects -999, so a success that leaves the value unset is caught.
        double v = -999;
        const Status s = eval(c.text, v);
        if (c.error_bits == 0) {
            EXPECT_GE(s, 0) << c.text;
            EXPECT_NEAR(v, c.value, 1e-9) << c.text;
        } else {
            EXPECT_LT(s, 0) << c.text;
            EXPECT_TRUE(static_cast<std::uint32_t>(s) & c.error_bits) << c.text << " status " << std::hex << s;
        }
    }
}

TEST_F(Expressions, AssignmentsStoreIntoTheLastVariableOperand) {
    double v = 0;
    EXPECT_GE(eval("n := 2.6", v), 0);
    EXPECT_DOUBLE_EQ(v, 2.6);  // the expression keeps its own value
    EXPECT_EQ(kex::find_variable(cs.st, "n")->get(0), 3);
    // Rounding on the way into an int variable is a warning: the bit is set, yet the status stays
    // non-negative, as the first check shows.
    EXPECT_TRUE(eval("n := 2.6", v) & kex::B_NOT_WHOLE);
    // Halves round away from zero, so -2.5 is stored as -3 and the += below gives -2.
    eval("n := -2.5", v);
    EXPECT_EQ(kex::find_variable(cs.st, "n")->get(0), -3);
    eval("n += 1", v);
    EXPECT_EQ(kex::find_variable(cs.st, "n")->get(0), -2);
    // The target is x, the operand just before the sign; the 3 in front adds nothing to the
    // result.
    eval("3 + x := 5", v);
    EXPECT_DOUBLE_EQ(v, 5);
    EXPECT_DOUBLE_EQ(kex::find_variable(cs.st, "x")->get(0), 5);
    eval("a[2] := 7", v);
    eval("a[3] := a[2]*2", v);
    EXPECT_EQ(kex::find_variable(cs.st, "a")->get(3), 14);
}

TEST_F(Expressions, NumberReaderEdges) {
    std::int32_t i = 0;
    double r = 0;
    int term = 0;
    std::size_t pos = 0;
    // Nine hex digits exceed 32 bits: the result is clamped and the status is 1, the not-whole
    // bit, not an error.
    std::string t = "0xFFFFFFFFF";
    EXPECT_EQ(kex::read_number(t, t.size(), pos, i, r, term), 1);
    EXPECT_EQ(i, 2147483647);
    pos = 0;
    t = "00x1F,";
    EXPECT_EQ(kex::read_number(t, t.size(), pos, i, r, term), 0);
    EXPECT_EQ(i, 31);
    EXPECT_EQ(term, ',');
    EXPECT_EQ(kex::round_to_int(-2.5), -3);
    EXPECT_EQ(kex::round_to_int(3e9), 2147483647);
    EXPECT_EQ(kex::round_to_int(-3e9), INT32_MIN);
}

TEST_F(Expressions, DollarSubstitution) {
    // The field is a plain function pointer, so this lambda can't capture anything.
    cs.st.getenv_fn = [](const std::string& n) { return n == "HOME" ? std::string("/home/club") : std::string(); };
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"$HOME/x", "/home/club/x"},
        {"$NOPE/x", "$NOPE/x"},
        {"[$t1]", "[abc]"},
        {"$(3/4)", "0.75 "},
        {"$(3/4,%4.2f)", "0.75"},
        {"$(x*2,%3.0f)!", "  5!"},
        {"$(1,%s)", "$(1,%s)"},  // only a number format is taken
        {"$(1,%n%f)", "$(1,%n%f)"},
        {"$()", "$()"},
    };
    for (const auto& c : cases) {
        std::string t = c.in;
        EXPECT_GE(kex::substitute(cs.st, t, 1024), 0) << c.in;
        EXPECT_EQ(t, c.out) << c.in;
    }
}

TEST_F(Expressions, SelfReferringTextIsSubstitutedABoundedNumberOfTimes) {
    kex::VarPtr v;
    bool reused = false;
    // Each round replaces $loop by <$loop>, so the text would grow without end if nothing limited
    // the rounds.
    ASSERT_EQ(kex::declare_var(cs.st, "loop=<$loop>", 'c', 0, v, reused), 0);
    std::string t = "$loop";
    kex::substitute(cs.st, t, 1024);
    EXPECT_LT(t.size(), 1024u);
    EXPECT_EQ(t.substr(0, 3), "<<<");
}

TEST_F(Expressions, StatusTextJoinsTheMessagesInTableOrder) {
    // The expected order follows neither the order of the arguments nor that of the bit values:
    // 0x2 comes before 0x4 here, but 0x1000 before 0x400 below.
    EXPECT_EQ(kex::status_text(cs.st, kex::st_err(kex::B_NUMBER_EXPECTED | kex::B_EMPTY)),
              "number expected! empty string! ");
    EXPECT_EQ(kex::status_text(cs.st, kex::st_err(kex::B_OUT_OF_RANGE | kex::B_FILE | kex::B_CONFLICT)),
              "name or type conflict! file error! out of range! ");
}

}  // namespace

}  // namespace expr_test
