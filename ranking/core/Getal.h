#pragma once
// Numbers as the ranking program writes and reads them: the club's decimal comma,
// fixed formats with leading zeros, single precision where the calculation keeps it.

#include <QChar>
#include <QString>

#include <type_traits>

namespace ranking {

// True when the trimmed text is a decimal number ("63,5", "63.5", "-2", ",5").
bool IsGetal(const QString& tekst);
// The number of a text, comma or point as decimal sign; 0 when it holds none.
double LeesGetal(const QString& tekst);
// The whole number at the start of a text (blanks skipped); 0 without one.
long long LeidendGetal(const QString& tekst);
// A format such as "000.00000": at least `heel` integer digits and `decimalen` decimals,
// rounded half away from zero as the old format function does, a half judged from the
// value's decimal text (tlm::FormatVast): a single-precision value by its own digits.
QString Formatteer(double v, int heel, int decimalen, QChar dec = u',');
QString Formatteer(float v, int heel, int decimalen, QChar dec = u',');
template <typename T>
    requires std::is_integral_v<T>
QString Formatteer(T v, int heel, int decimalen, QChar dec = u',') {
    return Formatteer(static_cast<double>(v), heel, decimalen, dec);
}
// A single-precision value in its shortest regional form (63,5; 2; 0).
QString SingleTekst(float v, QChar dec = u',');

}  // namespace ranking
