// Expression evaluation, strictly from left to right, the "$" substitution
// and the status messages.
#include <cctype>
#include <cmath>
#include <cstdint>

#include "kex/kex.h"

namespace kex {

// Rounds and saturates: 2.5 gives 3, -2.5 gives -3, 3e9 gives INT32_MAX and NaN gives 0. The
// limits are tested before the cast because converting a double outside the range is undefined.
std::int32_t round_to_int(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::round(x);  // halves away from zero
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(r);
}

namespace {

// Repeated squaring: each set bit of the exponent multiplies in one square, so 10 (binary 1010)
// uses base^2 and base^8. A negative exponent divides once at the end, which keeps 10^-2 at 1/100
// instead of a product of inexact tenths.
double power(double base, long long e) {
    const bool inverse = e < 0;
    unsigned long long n = inverse ? static_cast<unsigned long long>(-e) : static_cast<unsigned long long>(e);
    double r = 1, x = base;
    while (n) {
        if (n & 1) r *= x;
        x *= x;
        n >>= 1;
    }
    return inverse ? 1 / r : r;
}

// Gives -1 for a character that is no digit in this base, which ends the digit loops in
// read_number. In base 16 the letter e is a digit, so hexadecimal numbers take no exponent.
int digit_value(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16) {
        const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    }
    return -1;
}

// The tolerance is relative: 3.0000000000001 counts as 3. A value outside the 32-bit range differs
// widely from its saturated integer and so counts as not whole. Zero passes because the test is
// "not greater".
bool whole_enough(double value, std::int32_t i) {
    return !(std::fabs(value - i) > 1e-12 * std::fabs(value));
}

}  // namespace

// Reads one number from pos. The result is 0 for a whole number, 1 for one that is not, 2 if no
// number starts here, 6 at the end of the text, and negative for an error. With 2 and 6 the two
// result variables are left untouched.
Status read_number(const std::string& text, std::size_t len, std::size_t& pos,
                   std::int32_t& iresult, double& rresult, int& terminator) {
    std::size_t p = pos;
    while (p < len && text[p] == ' ') ++p;
    if (p >= len) {
        pos = p;
        terminator = 0;
        return 6;
    }
    const std::size_t start = p;
    bool negative = false, sign = false;
    if (text[p] == '+' || text[p] == '-') {
        negative = text[p] == '-';
        sign = true;
        ++p;
    }
    auto is_digit = [&](std::size_t i) { return i < len && std::isdigit(static_cast<unsigned char>(text[i])); };
    if (!(is_digit(p) || (p < len && text[p] == '.' && is_digit(p + 1)))) {
        // Only the first character is consumed and handed back as terminator. That is how evaluate
        // gets its operators: for "+(3)" it receives '+' and pos is at the bracket.
        terminator = static_cast<unsigned char>(text[start]);
        pos = start + 1;
        (void)sign;
        return 2;
    }
    int base = 10;
    double mantissa = 0;
    long long exponent = 0;
    bool any = false, hex_digits = false;
    while (p < len) {
        const char c = text[p];
        // The x is accepted only once and only after zeros, so "0x1F" switches to base 16 and
        // gives 1 * 16 + 15 = 31, while in "2x" the x ends the number.
        if ((c == 'x' || c == 'X') && base == 10 && any && mantissa == 0) {
            base = 16;
            ++p;
            continue;
        }
        const int d = digit_value(c, base);
        if (d < 0) break;
        mantissa = mantissa * base + d;
        any = true;
        if (base == 16) hex_digits = true;
        ++p;
    }
    if (base == 16 && !hex_digits) {
        pos = p;
        terminator = p < len ? static_cast<unsigned char>(text[p]) : 0;
        return st_err(B_SYNTAX);
    }
    if (p < len && text[p] == '.') {
        ++p;
        while (p < len) {
            const int d = digit_value(text[p], base);
            if (d < 0) break;
            mantissa = mantissa * base + d;
            // Fraction digits go into the same mantissa and are paid back through the exponent:
            // "12.75" becomes 1275 with exponent -2. This works in base 16 too: "0x1.8" is 24 / 16
            // = 1.5.
            --exponent;
            ++p;
        }
    }
    if (base == 10 && p < len && (text[p] == 'e' || text[p] == 'E')) {
        // Looks ahead with q, so that pos is not lost: without digits after the e, as in "2e", the
        // e stays unread and becomes the terminator.
        std::size_t q = p + 1;
        bool eneg = false;
        if (q < len && (text[q] == '+' || text[q] == '-')) {
            eneg = text[q] == '-';
            ++q;
        }
        if (is_digit(q)) {
            long long e = 0;
            while (is_digit(q)) {
                // Further digits are skipped once e reaches 100000, which keeps it from
                // overflowing; by then the power is already far outside the range of a double.
                if (e < 100000) e = e * 10 + (text[q] - '0');
                ++q;
            }
            exponent += eneg ? -e : e;
            p = q;
        }
    }
    double value = mantissa * power(base, exponent);
    std::int32_t ivalue = 0;
    Status status = 0;
    // Hexadecimal values with the top bit set are read as 32-bit two's complement: 0xFFFFFFFF
    // gives -1 and 0x80000000 gives -2147483648. This comes before the minus sign, so -0xFFFFFFFF
    // gives 1.
    if (base == 16 && value >= 2147483648.0 && value <= 4294967295.0) {
        value -= 4294967296.0;
    }
    if (negative) value = -value;
    // More than 32 bits of hexadecimal does not wrap: the integer stays at INT32_MAX, while the
    // real result keeps the full value.
    if (base == 16 && !negative && value > 4294967295.0) {
        ivalue = INT32_MAX;
        status = 1;
    } else {
        ivalue = round_to_int(value);
        status = whole_enough(value, ivalue) ? 0 : 1;
    }
    if (std::isinf(value)) status = st_err(B_NUMERICAL);
    terminator = p < len ? static_cast<unsigned char>(text[p]) : 0;
    // The terminator is consumed as well, so the caller continues after it and must act on the
    // returned character.
    pos = p < len ? p + 1 : p;
    iresult = ivalue;
    rresult = value;
    return status;
}

namespace {

// Counts the nesting of evaluate for as long as it lives; the destructor takes the count back on
// each return and also when an exception passes through.
struct DepthGuard {
    int& d;
    explicit DepthGuard(int& depth) : d(depth) { ++d; }
    ~DepthGuard() { --d; }
};

// Tells the operators that form an assignment with a following '=', such as ":=" and "+=", from
// those where it makes a comparison, such as "<=" or "==".
bool assignment_operator(const std::string& op) {
    return op == ":" || op == "+" || op == "-" || op == "*" || op == "/";
}

}  // namespace

// Each operand is applied to the running value as soon as it is read, without precedence: 2+3*4
// goes 2, 5, 20. Brackets, subscripts and the right side of an assignment are handled by recursion
// on the same text and pos. A negative status is an error; otherwise the bits tell what ended the
// expression.
Status evaluate(KexState& st, const std::string& text, std::size_t len, std::size_t& pos,
                std::int32_t& iresult, double& rresult, int& terminator) {
    DepthGuard guard(st.eval_depth);
    const bool outermost = st.eval_depth == 1;
    if (pos >= len) {
        terminator = 0;
        return 6;
    }
    Status status = 0;
    // State between two rounds: acc is the running value, valid only if have is set, and op is the
    // operator waiting for its right operand. last_var and last_index remember a variable just
    // read, in case an assignment follows; target is where that assignment will store.
    std::string op;
    double acc = 0;
    bool have = false;
    VarPtr last_var, target;
    long last_index = -1, target_index = -1;
    bool assign = false, finished = false;
    terminator = 0;

    // Consumes the character after an operand, as read_number does with its terminator, so that
    // the switch below works the same for all kinds of operand.
    auto following = [&]() -> int {
        if (pos < len) return static_cast<unsigned char>(text[pos++]);
        return 0;
    };
    auto fail = [&](std::uint32_t bits) {
        status |= st_err(bits);
        finished = true;
    };
    // A nested expression that must end with the given bracket.
    auto nested = [&](char close, double& value, bool& ok) {
        std::int32_t ii = 0;
        double rr = 0;
        int tt = 0;
        const Status s = evaluate(st, text, len, pos, ii, rr, tt);
        ok = false;
        if (s < 0) {
            status |= s;
            finished = true;
            return;
        }
        // The inner call stops at either kind of bracket, so the kind is checked here: "(1]" is
        // refused. An empty pair of brackets yields no number and is refused too.
        if (!(s & static_cast<Status>(B_BRACKET)) || tt != close || (s & static_cast<Status>(B_NUMBER_EXPECTED))) {
            fail(B_SYNTAX);
            return;
        }
        value = rr;
        ok = true;
    };

    while (!finished) {
        bool got = false, is_var = false;
        double h = 0;
        int next = 0;
        while (pos < len && text[pos] == ' ') ++pos;
        // The whole right side is evaluated first as an expression of its own, so "a:=b:=3" sets b
        // and then a, and "a+=2*3" with a at 5 gives 11, not 21.
        if (assign) {
            std::int32_t ii = 0;
            double rr = 0;
            int tt = 0;
            const Status s = evaluate(st, text, len, pos, ii, rr, tt);
            if (s < 0) {
                status |= s;
                break;
            }
            if (s & static_cast<Status>(B_NUMBER_EXPECTED)) {
                fail(B_SYNTAX);
                break;
            }
            h = rr;
            got = true;
            // The inner call has consumed what ended the right side. Passing these bits and the
            // terminator on lets "(a:=3)" close its bracket properly.
            status |= s & static_cast<Status>(B_EMPTY | B_BRACKET);
            terminator = tt;
            finished = true;
        } else if (pos >= len) {
            next = 0;
        } else if (text[pos] == '?') {
            ++pos;
            std::string question;
            if (pos < len && text[pos] == '\'') {
                ++pos;
                while (pos < len && text[pos] != '\'') question += text[pos++];
                if (pos < len) ++pos;
            } else {
                while (pos < len && text[pos] != ' ' && text[pos] != ',') question += text[pos++];
            }
            std::string answer;
            const Status a = ask_keyboard(st, question, answer, KEX_LINE);
            if (a < 0) {
                status |= a;
                break;
            }
            double rr = 0;
            std::int32_t ii = 0;
            // The answer may be a full expression with variables, not just a number. It has its
            // own position, so the reading of the current text is not disturbed.
            const Status s = evaluate_text(st, answer, rr, ii);
            if (s < 0) {
                status |= s;
                break;
            }
            if (s & static_cast<Status>(B_NUMBER_EXPECTED)) {
                fail(B_NUMBER_EXPECTED);
                break;
            }
            h = rr;
            got = true;
            next = following();
        } else if (text[pos] == '(') {
            ++pos;
            bool ok = false;
            nested(')', h, ok);
            if (!ok) break;
            got = true;
            next = following();
        } else if (std::isalpha(static_cast<unsigned char>(text[pos]))) {
            const std::size_t p0 = pos;
            std::size_t p = pos;
            while (p < len && std::isalnum(static_cast<unsigned char>(text[p]))) ++p;
            const std::string name = text.substr(p0, p - p0);
            // Variables are tried before functions, so a variable can hide a function of the same
            // name. Names over 8 characters are not looked up.
            VarPtr v = name.size() <= 8 ? find_variable(st, name) : nullptr;
            if (v) {
                const int tchar = p < len ? static_cast<unsigned char>(text[p]) : 0;
                pos = p < len ? p + 1 : p;
                long index = 0;
                if (tchar == '[') {
                    double idx = 0;
                    bool ok = false;
                    nested(']', idx, ok);
                    if (!ok) break;
                    // The subscript is rounded, not cut off: a[1.5] reads element 2. Valid values
                    // run from 0 to count() - 1, as tested below.
                    index = round_to_int(idx);
                    next = following();
                } else {
                    // Without a subscript only a variable with a single element has one clear
                    // value.
                    if (v->count() != 1) {
                        fail(B_SUBSCRIPT);
                        break;
                    }
                    next = tchar;
                }
                if (index < 0 || static_cast<std::size_t>(index) >= v->count()) {
                    fail(B_OUT_OF_RANGE);
                    break;
                }
                if (v->type != 'i' && v->type != 'd' && v->type != 'f') {
                    fail(B_BAD_NAME);
                    break;
                }
                h = v->get(static_cast<std::size_t>(index));
                got = true;
                is_var = true;
                last_var = v;
                last_index = index;
            } else {
                // The order of this list fixes the case numbers in the switch below; a function
                // added to one must be added to the other.
                const int f = match_keyword(name, "SQrt/Sin/Cos/Tan/Ln/EXp/ASin/ACos/ATan");
                if (f > 0) {
                    pos = p;
                    while (pos < len && text[pos] == ' ') ++pos;
                    if (pos >= len || text[pos] != '(') {
                        fail(B_SYNTAX);
                        break;
                    }
                    ++pos;
                    double x = 0;
                    bool ok = false;
                    nested(')', x, ok);
                    if (!ok) break;
                    switch (f) {
                        case 1: h = std::sqrt(x); break;
                        case 2: h = std::sin(x); break;
                        case 3: h = std::cos(x); break;
                        case 4: h = std::tan(x); break;
                        case 5: h = std::log(x); break;
                        case 6: h = std::exp(x); break;
                        case 7: h = std::asin(x); break;
                        case 8: h = std::acos(x); break;
                        default: h = std::atan(x); break;
                    }
                    // The mathematical functions report a bad argument through their result: the
                    // root of -1 gives NaN and the logarithm of 0 gives minus infinity.
                    if (!std::isfinite(h)) {
                        fail(B_NUMERICAL);
                        break;
                    }
                    got = true;
                    next = following();
                } else {
                    // An unknown word ends the expression at its first letter, with pos just after
                    // it. The switch then decides what it means, which is how a word starting with
                    // q leads to B_QUIT.
                    next = static_cast<unsigned char>(text[p0]);
                    pos = p0 + 1;
                }
            }
        } else {
            std::int32_t ii = 0;
            double rr = 0;
            int tt = 0;
            const Status s = read_number(text, len, pos, ii, rr, tt);
            if (s < 0) {
                status |= s;
                break;
            }
            if (s == 6) {
                next = 0;
            } else if (s == 2) {
                next = tt;
            } else {
                h = rr;
                got = true;
                next = tt;
                // A k directly after a number multiplies by 1024, so "4k" is 4096; the character
                // after it then takes over as the one that follows.
                if (tt == 'k') {
                    h *= 1024;
                    next = following();
                }
            }
        }

        if (got) {
            // After anything but a variable there is nothing to assign to, so "3+=1" fails at the
            // '='.
            if (!is_var) {
                last_var.reset();
                last_index = -1;
            }
            if (op.empty()) {
                // A second operand without an operator between them, as in "2 3", is an error.
                if (have) {
                    fail(std::isinf(h) ? B_NUMERICAL : B_SYNTAX);
                    break;
                }
                acc = h;
            } else if (!have) {
                // Before the first operand only a minus makes sense: "-a" with a at 4 gives -4. A
                // minus directly before digits is already taken by read_number, so "5--3" gives 8.
                if (op != "-") {
                    fail(B_SYNTAX);
                    break;
                }
                acc = -h;
            } else if (op == ":") {
                acc = h;
            } else if (op == "+") {
                acc = acc + h;
            } else if (op == "-") {
                acc = acc - h;
            } else if (op == "*") {
                acc = acc * h;
            } else if (op == "/") {
                // Dividing a nonzero value by zero gives infinity, which the test on acc further
                // down reports as a numerical error.
                acc = acc / h;
            } else if (op == "**") {
                acc = std::pow(acc, h);
            } else if (op == "<" || op == "<=" || op == ">" || op == ">=" || op == "==" || op == "!=") {
                // Compares the relative difference, so that rounding does not spoil equality:
                // 0.1+0.2==0.3 gives 1. Two zeros are handled apart because they would give 0/0.
                double r = (acc == 0 && h == 0) ? 0 : (acc - h) / (std::fabs(acc) + std::fabs(h));
                if (std::fabs(r) < 1e-12) r = 0;
                bool t = false;
                if (op == "<") t = r < 0;
                else if (op == "<=") t = r <= 0;
                else if (op == ">") t = r > 0;
                else if (op == ">=") t = r >= 0;
                else if (op == "==") t = r == 0;
                else t = r != 0;
                acc = t ? 1 : 0;
            } else {
                // Reached by character pairs that are no operator, such as "+*", and by a single
                // "!" or "=".
                fail(std::isinf(acc) ? B_NUMERICAL : B_ILLEGAL_OPERAND);
                break;
            }
            have = true;
            op.clear();
            if (std::isinf(acc)) {
                fail(B_NUMERICAL);
                break;
            }
            if (target) {
                // Evaluating the right side can do more than compute, for instance ask the
                // keyboard, so the target is checked against the variable list again before it is
                // written.
                if (!var_in_list(st, target) || (target->type != 'i' && target->type != 'd' && target->type != 'f')) {
                    fail(B_SYNTAX);
                    break;
                }
                target->set(static_cast<std::size_t>(target_index), acc);
                target.reset();
                assign = false;
            }
            if (finished) break;
        }

        // what follows the operand
        switch (next) {
            case 0:
                status |= B_EMPTY;
                terminator = 0;
                finished = true;
                break;
            case '\n':
            case '\r':
            case ' ':
                break;
            case ')':
            case ']':
                status |= B_BRACKET;
                terminator = next;
                finished = true;
                break;
            case '=':
                // The '=' arrives in a later round than the character before it. With ":" or an
                // arithmetic sign waiting in op it starts an assignment, and op stays in place to
                // combine the old value with the right side.
                if (assignment_operator(op)) {
                    if (!last_var || target) {
                        fail(B_ILLEGAL_OPERAND);
                        break;
                    }
                    target = last_var;
                    target_index = last_index;
                    assign = true;
                } else if (op.size() < 2) {
                    op += '=';
                } else {
                    fail(B_SYNTAX);
                }
                break;
            case '!':
            case '*':
            case '+':
            case '-':
            case '/':
            case ':':
            case '<':
            case '>':
                // Operators are built one character per round: in "2**3" the first '*' comes with
                // the 2, the second through read_number, and then 3 completes 8. A third character
                // is an error.
                if (op.size() < 2)
                    op += static_cast<char>(next);
                else
                    fail(B_SYNTAX);
                break;
            case 'Q':
            case 'q':
                terminator = next;
                fail(B_QUIT);
                break;
            default:
                terminator = next;
                // Any other character ends the expression. The terminator and the result are still
                // delivered, which substitute_counted relies on for the comma before a number
                // format.
                status |= B_TERMINATOR;
                finished = true;
                break;
        }
    }
    // An operator still waiting here has no right operand, as in "3+".
    if (!op.empty() && status >= 0) status |= st_err(B_SYNTAX);
    if (assign && status >= 0) status |= st_err(B_SYNTAX);
    // The results are written only without an error, so after a failure the caller's variables
    // keep their values. This must come before the error bit for terminators is added, otherwise
    // the value before a comma would be lost.
    if (have && status >= 0) {
        rresult = acc;
        iresult = round_to_int(acc);
        if (!whole_enough(acc, iresult)) status |= B_NOT_WHOLE;
        status &= ~static_cast<Status>(B_NUMBER_EXPECTED);
    } else if (!have) {
        status |= B_NUMBER_EXPECTED;
    }
    // A closing bracket is an error only at the outermost level, where nothing opened it; inner
    // calls return it as a normal end for nested to check.
    if (outermost && (status & static_cast<Status>(B_BRACKET))) status |= static_cast<Status>(ERRBIT);
    if (status & static_cast<Status>(B_TERMINATOR)) status |= static_cast<Status>(ERRBIT);
    return status;
}

// Evaluates a text from its start. Both results are 0 if there was no value, so the status must be
// checked first; consumed may be null if the end position is not needed.
Status evaluate_text(KexState& st, const std::string& text, double& value, std::int32_t& ivalue,
                     std::size_t* consumed) {
    std::size_t pos = 0;
    int term = 0;
    double r = 0;
    std::int32_t i = 0;
    const Status s = evaluate(st, text, text.size(), pos, i, r, term);
    if (consumed) *consumed = pos;
    value = r;
    ivalue = i;
    return s;
}

// ---------------------------------------------------------------- "$" substitution
bool valid_number_format(const std::string& f) {
    // Accepts exactly one conversion of the kinds e, f and g, because vformat_number passes
    // exactly one double. A "%s", a "*" width or a second conversion would make snprintf read
    // arguments that are not there; "%%" takes none and is skipped.
    int conversions = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        if (i + 1 < f.size() && f[i + 1] == '%') {
            ++i;
            continue;
        }
        ++i;
        while (i < f.size() && std::string("-+ #0").find(f[i]) != std::string::npos) ++i;
        std::size_t w = 0;
        while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) ++i, ++w;
        if (i < f.size() && f[i] == '.') {
            ++i;
            while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) ++i, ++w;
        }
        // w counts the digits of width and precision together, so "%10.3f" has 3 of the 6 allowed.
        if (w > 6 || i >= f.size() || std::string("eEfgG").find(f[i]) == std::string::npos) return false;
        ++conversions;
    }
    return conversions == 1;
}

namespace {

// Replaces references in place and scans again from the same position, so references inside a
// value are expanded too. A reference that cannot be resolved stays in the text and the search
// moves past its "$". The budget is shared with the nested calls and so limits the total work.
Status substitute_counted(KexState& st, std::string& text, std::size_t size, int& budget) {
    Status status = 0;
    std::size_t i = 0;
    while ((i = text.find('$', i)) != std::string::npos) {
        // A value that holds its own reference would be substituted forever.
        if (--budget < 0) break;
        const std::size_t j = i + 1;
        std::string value;
        std::size_t end = 0;
        if (j < text.size() && text[j] == '(') {
            // The copy starts at the bracket, and its own references are replaced first, so that
            // the evaluation sees plain text. Starting at pos 1 skips the bracket, which makes the
            // matching one the terminator.
            std::string part = text.substr(j);
            const Status ps = substitute_counted(st, part, size, budget);
            if (ps < 0) status |= ps;
            std::size_t pos = 1;
            std::int32_t ii = 0;
            double rr = 0;
            int term = 0;
            const int saved_depth = st.eval_depth;
            // Evaluation starts here as an outermost expression, even when this runs inside
            // another one; the old depth is put back afterwards.
            st.eval_depth = 0;
            const Status s = evaluate(st, part, part.size(), pos, ii, rr, term);
            st.eval_depth = saved_depth;
            // Ending at ')' or ',' counts as an error for a plain expression but is expected here,
            // so those bits are masked out and only real errors remain.
            const std::uint32_t other = static_cast<std::uint32_t>(s) &
                                        ~(ERRBIT | B_BRACKET | B_TERMINATOR | B_EMPTY | B_NOT_WHOLE | B_NUMBER_EXPECTED);
            if (s < 0 && other != 0) {
                status |= s;
                ++i;
                continue;
            }
            if (s & static_cast<Status>(B_NUMBER_EXPECTED)) {
                ++i;
                continue;
            }
            if (term == ')') {
                // The value is followed by a blank: "$(2*3)" becomes "6 ". The form with a format
                // adds none: "$(1/3,%.2f)" becomes "0.33".
                value = format("%.7g ", rr);
                end = pos;
            } else if (term == ',') {
                const std::size_t close = part.find(')', pos);
                const std::string fmt = close == std::string::npos ? std::string() : part.substr(pos, close - pos);
                if (close == std::string::npos || !valid_number_format(fmt)) {
                    ++i;
                    continue;
                }
                value = vformat_number(fmt, rr);
                end = close + 1;
            } else {
                ++i;
                continue;
            }
            // The rest is taken from part, not from text: the replacements inside part may have
            // changed its length, so end is valid only there.
            std::string rest = part.substr(std::min(end, part.size()));
            if (value.size() > 1023) value.resize(1023);
            text = text.substr(0, i) + value + rest;
        } else {
            // The name runs as far as letters, digits and underscores go; a "$" followed by none
            // of these stays as it is.
            std::size_t k = j;
            while (k < text.size() && (std::isalnum(static_cast<unsigned char>(text[k])) || text[k] == '_')) ++k;
            const std::size_t n = k - j;
            if (n >= 1024) {
                status |= st_err(B_SYNTAX);
                ++i;
                continue;
            }
            if (n == 0) {
                ++i;
                continue;
            }
            const std::string name = text.substr(j, n);
            VarPtr v = n <= 8 ? find_variable(st, name) : nullptr;
            // Only a text variable is used. A numeric variable of that name does not count, and
            // the search goes on in the environment.
            if (v && v->type == 'c') {
                value = v->text();
            } else {
                bool found = false;
                value = st.env(name, &found);
                if (!found) {
                    ++i;
                    continue;
                }
            }
            if (value.size() > 1023) value.resize(1023);
            text = text.substr(0, i) + value + text.substr(k);
        }
        // size includes one place more than the text may use, so the longest result has size - 1
        // characters. Cutting is reported as an error, but the loop goes on with what is left.
        if (text.size() >= size) {
            text.resize(size - 1);
            status |= st_err(B_TRUNCATED);
        }
    }
    return status;
}

}  // namespace

// Call this only with a format that valid_number_format has accepted. A longer result is cut to
// 511 characters by snprintf.
std::string vformat_number(const std::string& fmt, double value) {
    char buf[512];
    // The format was checked: one floating conversion of limited width.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buf, sizeof buf, fmt.c_str(), value);
#pragma GCC diagnostic pop
    return buf;
}

Status substitute(KexState& st, std::string& text, std::size_t size) {
    // Each call from outside gets 256 replacements; when they are used up, the remaining
    // references stay in the text without an error bit.
    int budget = 256;
    return substitute_counted(st, text, size, budget);
}

// ---------------------------------------------------------------- status messages
std::string status_text(KexState& st, Status status) {
    // Messages appear in the order of this table, not of the bit values. Status 6 has bits 0x2 and
    // 0x4 and gives "number expected! empty string! ".
    static const struct {
        std::uint32_t bit;
        const char* text;
    } messages[] = {
        {0x2, "number expected"},     {0x4, "empty string"},      {0x8, "extra ] or )"},
        {0x20, "numerical error"},    {0x40, "syntax error"},     {0x80, "bad variable name"},
        {0x1000, "name or type conflict"}, {0x100, "illegal operand"}, {0x200, "text truncated"},
        {0x800, "file error"},        {0x400, "out of range"},    {0x8000, "subscript missing"},
        {0x10000, "variable undefined"}, {0x20000, "illegal terminator"}, {0x40000, "read error"},
        {0x80000, "write error"},     {0x100000, "error in file format"}, {0x200000, " .. not found"},
    };
    std::string text;
    for (const auto& m : messages)
        if (static_cast<std::uint32_t>(status) & m.bit) text += std::string(m.text) + "! ";
    // Bits without an entry here, such as the one for a value that is not whole, print nothing and
    // leave the text empty.
    if (!text.empty()) {
        print_text(st, text);
        new_line(st);
    }
    return text;
}

// Zero is silent and a positive status prints its messages and returns. A negative one ends the
// program, because raise_error throws; callers must not count on getting control back.
void report_status(KexState& st, Status status) {
    if (status == 0) return;
    if (status < 0) {
        // Quitting is on purpose, so it goes to raise_error without a message text.
        const std::string text = (static_cast<std::uint32_t>(status) & B_QUIT) ? std::string() : status_text(st, status);
        raise_error(st, format(" %s", text.c_str()));
    }
    if (status & static_cast<Status>(B_QUIT)) return;
    status_text(st, status);
}

}  // namespace kex
