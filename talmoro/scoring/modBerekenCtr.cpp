/*
 * Answers questions about a session's lines and vulnerability from its tables. The Staat overloads
 * only pass on the table or cycle text they need, so the real work also runs without a Staat.
 */
#include "modBerekenCtr.h"

#include "Getallen.h"
#include "Staat.h"

namespace modBerekenCtr {

int IsKwetsbaar(const Staat& st, int spel, const QString& kant) {
    return IsKwetsbaar(spel, kant, st.KwetsbaarheidCyclus);
}

int AantalSpellenLijn(const talmoro::TekstTabel& LijnTabel, int lijn) {
    const double groepen = tlm::LeesDecimaal(LijnTabel.waarde(lijn, 5));
    const double perGroep = tlm::LeesDecimaal(LijnTabel.waarde(lijn, 6));
    // Rounded once, after the product; a product without an int32 result counts as 0 boards.
    return tlm::NaarInt32(groepen * perGroep).value_or(0);
}

int AantalSpellenLijn(const Staat& st, int lijn) { return AantalSpellenLijn(st.LijnTabel, lijn); }

// Stops at the first match; an empty table skips the loop and gives 0.
int HeeftCoronaSchema(const talmoro::TekstTabel& LijnTabel) {
    for (int lijn = 1; lijn <= LijnTabel.bovenRij(); ++lijn) {
        const double schema = tlm::Val(LijnTabel.waarde(lijn, 12));
        if (schema >= 801 && schema <= 810) return 1;
    }
    return 0;
}

int HeeftCoronaSchema(const Staat& st) { return HeeftCoronaSchema(st.LijnTabel); }

}  // namespace modBerekenCtr
