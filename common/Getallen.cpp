#include "Getallen.h"

#include <QLocale>
#include <charconv>
#include <locale.h>
#include <stdlib.h>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <algorithm>

namespace tlm {

namespace {

// A plain decimal ("12", "-3.5", ".25") of at most 15 digits, read without the general
// path: the digits as a whole number divided by a power of ten, both exact in a double,
// give the correctly rounded value, the same as strtod. False for any other text.
bool EenvoudigDecimaal(const QString& tekst, double& uit) {
    static constexpr double kMachten[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype n = tekst.size();
    if (n == 0 || n > 17) return false;
    const QChar* d = tekst.constData();
    qsizetype i = 0;
    const bool negatief = d[0] == u'-';
    if (d[0] == u'-' || d[0] == u'+') ++i;
    long long m = 0;
    int cijfers = 0, decimalen = 0;
    bool punt = false;
    for (; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c >= u'0' && c <= u'9') {
            m = m * 10 + (c - u'0');
            ++cijfers;
            if (punt) ++decimalen;
        } else if (c == u'.' && !punt) {
            punt = true;
        } else {
            return false;
        }
    }
    if (cijfers == 0 || cijfers > 15) return false;
    const double v = static_cast<double>(m) / kMachten[decimalen];
    uit = negatief ? -v : v;
    return true;
}

// The number text `num` (sign, digits, a point, an exponent "e"), always with a point as the
// decimal sign: a file's number reads the same whatever the machine's language (strtod
// follows the locale and takes "5.43275e18" for 5 under a Dutch one). Beyond the range of a
// double it gives infinity with the number's sign, below it zero, as strtod does.
double LeesGetalTekst(const std::string& num) {
    const char* begin = num.data();
    const char* eind = begin + num.size();
    if (begin != eind && *begin == '+') ++begin;   // from_chars takes no plus sign
    double v = 0;
    const auto r = std::from_chars(begin, eind, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Rare: let the C library say whether it is too large or too small, in the C locale.
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        return c ? strtod_l(num.c_str(), nullptr, c) : 0.0;
    }
    return r.ec == std::errc() ? v : 0.0;
}

}  // namespace

double Val(const QString& tekst) {
    double snel;
    if (EenvoudigDecimaal(tekst, snel)) return snel;
    std::string s;
    s.reserve(tekst.size());
    for (QChar c : tekst) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;  // blanks are ignored
        s.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01');
    }
    if (s.size() >= 2 && s[0] == '&') {
        const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        int grondtal = k == 'H' ? 16 : (k == 'O' ? 8 : 0);
        if (grondtal != 0) {
            long long v = 0;
            bool iets = false;
            for (size_t i = 2; i < s.size(); ++i) {
                const int d = std::isdigit(static_cast<unsigned char>(s[i]))
                                  ? s[i] - '0'
                                  : (std::isxdigit(static_cast<unsigned char>(s[i]))
                                         ? std::toupper(static_cast<unsigned char>(s[i])) - 'A' + 10
                                         : 99);
                if (d >= grondtal) break;
                // More digits than a whole number holds: no number.
                if (v > (std::numeric_limits<long long>::max() - d) / grondtal) return 0;
                v = v * grondtal + d;
                iets = true;
            }
            if (!iets) return 0;
            if (grondtal == 16 && v <= 0xFFFF && v > 0x7FFF) v -= 0x10000;  // &HFFFF is -1
            return static_cast<double>(v);
        }
    }
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    bool cijfers = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { num.push_back(s[i++]); cijfers = true; }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { num.push_back(s[i++]); cijfers = true; }
    }
    if (!cijfers) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        bool expCijfers = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { exp.push_back(s[j++]); expCijfers = true; }
        if (expCijfers) num += exp;
    }
    return LeesGetalTekst(num);
}

long long RondHalfEven(double v) {
    if (!std::isfinite(v)) return 0;
    const double r = std::nearbyint(v);
    if (r >= 9.2e18) return std::numeric_limits<long long>::max();
    if (r <= -9.2e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

double RondHalfEven(double v, int decimalen) {
    const double f = std::pow(10.0, decimalen);
    const double x = v * f;
    double r = std::nearbyint(x);
    // Not a real half in binary: round to nearest as the value is.
    if (std::fabs(std::fabs(x - std::trunc(x)) - 0.5) > 1e-9) r = std::round(x);
    return r / f;
}

std::optional<int> NaarInt16(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<int> NaarInt32(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int>(r);
}

int GeheelDeel(double v) {
    if (!std::isfinite(v) || v <= -2147483649.0 || v >= 2147483648.0) return 0;
    return static_cast<int>(v);
}

long long GeheelDeel64(double v) {
    if (!std::isfinite(v) || v <= -9223372036854775808.0 || v >= 9223372036854775808.0) return 0;
    return static_cast<long long>(v);
}

int RondGeheel(double v) {
    if (!std::isfinite(v)) return 0;
    return GeheelDeel(std::nearbyint(v));
}

std::optional<int> LeesAantal(const QString& tekst, int hoogste) {
    const QString t = tekst.trimmed();
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int n = t.toInt();
    if (n > hoogste) return std::nullopt;
    return n;
}

double LeesDecimaal(const QString& tekst) {
    QString t = tekst;
    t.replace(u',', u'.');
    return Val(t);
}

namespace {

// The digits of to_chars' scientific form (without point and sign) and the place among them
// of the first digit dropped at `decimalen` places (below 0: before the first digit).
struct Cijfers {
    std::string cijfers;
    long long eersteWeg = 0;
};
Cijfers CijfersVan(std::string_view t, int decimalen) {
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    const size_t e = t.find('e');
    Cijfers c;
    for (char ch : t.substr(0, e))
        if (ch != '.') c.cijfers.push_back(ch);
    int exponent = 0;
    std::from_chars(t.data() + e + 1 + (t[e + 1] == '+' ? 1 : 0), t.data() + t.size(), exponent);
    c.eersteWeg = static_cast<long long>(exponent) + 1 + decimalen;
    return c;
}

// The fixed text of a number in to_chars' scientific form ("-5.98250000000000e+01"), rounded
// to `decimalen` places on those digits with a half away from zero, "." as decimal point.
QString VastUitWetenschappelijk(std::string_view t, int decimalen) {
    const bool negatief = !t.empty() && t.front() == '-';
    const Cijfers c = CijfersVan(t, decimalen);
    const std::string& cijfers = c.cijfers;
    // The digits kept: the whole number v * 10^decimalen, and the first digit dropped.
    const long long houd = c.eersteWeg;
    std::string geheel;
    char eerstWeg = '0';
    if (houd > 0) {
        geheel = cijfers.substr(0, static_cast<size_t>(std::min<long long>(houd, static_cast<long long>(cijfers.size()))));
        if (static_cast<long long>(geheel.size()) < houd) geheel.append(static_cast<size_t>(houd) - geheel.size(), '0');
        if (houd < static_cast<long long>(cijfers.size())) eerstWeg = cijfers[static_cast<size_t>(houd)];
    } else if (houd == 0) {
        eerstWeg = cijfers.front();
    }
    if (eerstWeg >= '5') {
        size_t i = geheel.size();
        while (i > 0 && geheel[i - 1] == '9') geheel[--i] = '0';
        if (i == 0) geheel.insert(geheel.begin(), '1');
        else ++geheel[i - 1];
    }
    const size_t nul = std::min(geheel.find_first_not_of('0'), geheel.size());
    geheel.erase(0, nul);
    if (geheel.size() < static_cast<size_t>(decimalen) + 1)
        geheel.insert(0, static_cast<size_t>(decimalen) + 1 - geheel.size(), '0');
    if (decimalen > 0) geheel.insert(geheel.size() - static_cast<size_t>(decimalen), 1, '.');
    const bool nulWaarde = geheel.find_first_not_of("0.") == std::string::npos;
    QString s = QString::fromLatin1(geheel.data(), static_cast<qsizetype>(geheel.size()));
    return negatief && !nulWaarde ? u'-' + s : s;  // no "-0,00"
}

QString MetTeken(QString s, QChar decimaalTeken) {
    if (decimaalTeken != u'.') s.replace(u'.', decimaalTeken);
    return s;
}

}  // namespace

QString FormatVast(double v, int decimalen, QChar decimaalTeken) {
    if (!std::isfinite(v) || decimalen < 0 || decimalen > 30) return FormatVastHalfEven(v, decimalen, decimaalTeken);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    return MetTeken(VastUitWetenschappelijk(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), decimalen),
                    decimaalTeken);
}

QString FormatVast(float v, int decimalen, QChar decimaalTeken) {
    if (!std::isfinite(v) || decimalen < 0 || decimalen > 30)
        return FormatVastHalfEven(static_cast<double>(v), decimalen, decimaalTeken);
    // The 7 digits a single holds, nothing beyond them.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    return MetTeken(VastUitWetenschappelijk(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), decimalen),
                    decimaalTeken);
}

QString FormatVastHalfEven(double v, int decimalen, QChar decimaalTeken) {
    QString s = QString::number(RondHalfEven(v, decimalen), 'f', decimalen);
    if (s.startsWith(u'-') && s.mid(1).count(u'0') + (decimalen > 0 ? 1 : 0) == s.size() - 1) s.remove(0, 1);  // no "-0,00"
    return MetTeken(s, decimaalTeken);
}

QChar SysteemDecimaalTeken() {
    // The default locale is the system's, unless a test sets another one for its process.
    const QString p = QLocale().decimalPoint();
    return p.isEmpty() ? QChar(u'.') : p.front();
}

QString MetNullen(long long v, int breedte) {
    if (v < 0) return u'-' + QString::number(-v).rightJustified(breedte, u'0');
    return QString::number(v).rightJustified(breedte, u'0');
}

}  // namespace tlm
