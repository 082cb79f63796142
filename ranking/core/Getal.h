#pragma once
// Numbers as the ranking program writes and reads them: the club's decimal comma,
// fixed formats with leading zeros, single precision where the calculation keeps it.

#include <QChar>
#include <QString>

namespace ranking {

// True when the trimmed text is a decimal number ("63,5", "63.5", "-2", ",5").
bool IsGetal(const QString& tekst);
// The number of a text, comma or point as decimal sign; 0 when it holds none.
double LeesGetal(const QString& tekst);
// The whole number at the start of a text (blanks skipped); 0 without one.
long long LeidendGetal(const QString& tekst);
// A format such as "000.00000": at least `heel` integer digits and `decimalen` decimals,
// rounded half away from zero as the old format function does.
QString Formatteer(double v, int heel, int decimalen, QChar dec = u',');
// A single-precision value in its shortest regional form (63,5; 2; 0).
QString SingleTekst(float v, QChar dec = u',');

}  // namespace ranking
