#pragma once
// Numbers as the suite reads and writes them.

#include <QChar>
#include <QString>
#include <optional>
#include <type_traits>

namespace tlm {

// Lenient reading: blanks are ignored, the longest numeric prefix is taken with "."
// as the decimal point (an exponent "E" or "D" may follow), "&H" and "&O" give hex
// and octal; a text without a number gives 0.
double Val(const QString& tekst);

// Rounds to a whole number, halves to the even number (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
long long RondHalfEven(double v);
// Rounds to `decimalen` places, halves to the even digit where the value is exact.
double RondHalfEven(double v, int decimalen);
// As a 16-bit integer; empty when the rounded value lies outside -32768..32767.
std::optional<int> NaarInt16(double v);
// As a 32-bit integer; empty when the rounded value lies outside the range.
std::optional<int> NaarInt32(double v);

// The whole part of a number read from a file (cut toward zero, as a cast does); 0 when it
// is no number or no 32-bit integer holds it.
int GeheelDeel(double v);
// The same for a 64-bit integer.
long long GeheelDeel64(double v);
// Rounded half to even to a whole number; 0 when it is no number or no 32-bit integer holds it.
int RondGeheel(double v);
// A count read from a file: the text (blanks around it aside) is a whole number of digits
// from 0 to `hoogste`; empty otherwise.
std::optional<int> LeesAantal(const QString& tekst, int hoogste);

// Reads a decimal number in which a comma or a point marks the decimals
// ("1,5" and "1.5" are both 1.5). Lenient like Val.
double LeesDecimaal(const QString& tekst);

// Fixed number of decimals with the given decimal sign ("57,12346"), as a sheet or a window
// prints a figure: a half in the first place dropped goes away from zero (59.825 prints
// 59,83 at two decimals, as a calculator shows it). Whether it is a half is read from the
// value's decimal text, not from its binary value (59.825 is 59.8249999... in binary): 15
// significant digits of a double, the 7 digits a single-precision value holds (41.425f is
// 41.4249992... in binary, 41.42500 in 7 digits; nothing is shown beyond those 7 digits).
QString FormatVast(double v, int decimalen, QChar decimaalTeken);
QString FormatVast(float v, int decimalen, QChar decimaalTeken);
template <typename T>
    requires std::is_integral_v<T>
QString FormatVast(T v, int decimalen, QChar decimaalTeken) {
    return FormatVast(static_cast<double>(v), decimalen, decimaalTeken);
}
// The same with the documented form of numbers in files and sort keys: a value that is
// exactly a half in binary goes to the even digit (RondHalfEven).
QString FormatVastHalfEven(double v, int decimalen, QChar decimaalTeken);

// The decimal sign of the system's number settings.
QChar SysteemDecimaalTeken();

// Whole number with leading zeros to the given width ("07").
QString MetNullen(long long v, int breedte);

}  // namespace tlm
