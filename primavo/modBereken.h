#pragma once
// The championship: pairs that played at least the minimum of sessions of their line,
// ranked by their average session percentage, per line or over all lines together.
#include <QString>

namespace primavo {
struct Staat;
}

namespace modBereken {

// Thousandths of a percentage text: the first "," is removed and the rest read as a
// number ("52,350" gives 52350); the empty text gives 0.
float PercNaarDuizendsten(const QString& perc);

// A percentage in the fixed form of two integer digits, a comma and three decimals.
QString VastePerc(double perc);

// Fills KampPaarTabel and UitslagTabel from ZittingRegels.
void BerekenKampioenschap(primavo::Staat& st);

// Ranks: the position within the line (or over the whole table); equal averages all show
// the first position of their group in brackets.
void RangPerLijn(primavo::Staat& st);
void RangAlleLijnen(primavo::Staat& st);

// Zero session cells become "-".
void NullenAlsStreep(primavo::Staat& st);

}  // namespace modBereken
