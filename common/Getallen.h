#pragma once
// Numbers as the suite reads and writes them.

#include <QChar>
#include <QString>
#include <optional>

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

// Fixed number of decimals with the given decimal sign ("57,12346").
QString FormatVast(double v, int decimalen, QChar decimaalTeken);

// The decimal sign of the system's number settings.
QChar SysteemDecimaalTeken();

// Whole number with leading zeros to the given width ("07").
QString MetNullen(long long v, int breedte);

}  // namespace tlm
