#include "modBerekenCtr.h"

#include "Getallen.h"
#include "Staat.h"

#include <algorithm>
#include <cstdlib>

namespace modBerekenCtr {

namespace {

// The whole-number value of a result text ("+2" gives 2, "-3" gives -3, "C" gives 0),
// held to -13..13: no deal has more tricks, and the arithmetic below stays in range.
int ResultaatWaarde(const QString& resultaat) {
    const double v = tlm::Val(resultaat);
    if (!(v > -13.0)) return -13;  // also not-a-number
    if (v > 13.0) return 13;
    return static_cast<int>(tlm::RondHalfEven(v));
}

int SlagWaarde(const QString& kleur) {
    if (kleur == u"K" || kleur == u"R") return 20;
    if (kleur == u"H" || kleur == u"S" || kleur == u"SA") return 30;
    return 0;
}

int DoubletFactor(int doublet) { return doublet == kGedoubleerd ? 2 : (doublet == kGeredoubleerd ? 4 : 1); }

}  // namespace

QString StandaardKwetsbaarheid() {
    return QStringLiteral("----NZ--OW--NZOWNZ--OW--NZOW----OW--NZOW----NZ--NZOW----NZ--OW--");
}

int ContractScore(int niveau, const QString& kleur, int doublet, const QString& resultaat,
                  int kwetsbaar) {
    int overslagen = resultaat == u"C" ? 0 : ResultaatWaarde(resultaat);
    if (overslagen < 0) overslagen = 0;

    const int basis = SlagWaarde(kleur);
    const int slag = basis * DoubletFactor(doublet);
    int eersteSlag = 0;
    if (kleur == u"SA") eersteSlag = 10 * DoubletFactor(doublet);

    niveau = std::clamp(niveau, 0, 7);
    const int contractPunten = niveau * slag + eersteSlag;
    int score = contractPunten;
    if (contractPunten < 100)
        score += 50;
    else
        score += kwetsbaar == 1 ? 500 : 300;

    if (doublet == kGedoubleerd) score += 50;
    if (doublet == kGeredoubleerd) score += 100;

    if (doublet == kGedoubleerd)
        score += overslagen * (kwetsbaar == 1 ? 200 : 100);
    else if (doublet == kGeredoubleerd)
        score += overslagen * (kwetsbaar == 1 ? 400 : 200);
    else
        score += overslagen * basis;

    if (niveau == 6) score += kwetsbaar == 1 ? 750 : 500;
    if (niveau == 7) score += kwetsbaar == 1 ? 1500 : 1000;
    return score;
}

int DownScore(const QString& resultaat, int doublet, int kwetsbaar) {
    const int n = std::abs(ResultaatWaarde(resultaat));
    int totaal = 0;
    if (kwetsbaar == 1) {
        static constexpr int eerste[3] = {100, 200, 400};
        static constexpr int volgende[3] = {100, 300, 600};
        const int d = (doublet == kGedoubleerd || doublet == kGeredoubleerd) ? doublet : 0;
        totaal = eerste[d];
        if (n > 1) totaal += (n - 1) * volgende[d];
    } else {
        static constexpr int eerste[3] = {50, 100, 200};
        static constexpr int volgende[3] = {50, 200, 400};
        static constexpr int vanafVierde[3] = {0, 100, 200};
        const int d = (doublet == kGedoubleerd || doublet == kGeredoubleerd) ? doublet : 0;
        totaal = eerste[d];
        if (n > 1) totaal += (n - 1) * volgende[d];
        if (n > 3) totaal += (n - 3) * vanafVierde[d];
    }
    return -totaal;
}

int IsKwetsbaar(int spel, const QString& kant, const QString& cyclus) {
    if (spel < 1) return 0;
    if (kant != u"NZ" && kant != u"OW") return 0;
    const QString vier = cyclus.mid(((spel - 1) % 16) * 4, 4);
    return vier.contains(kant) ? 1 : 0;
}

int IsKwetsbaar(const Staat& st, int spel, const QString& kant) {
    return IsKwetsbaar(spel, kant, st.KwetsbaarheidCyclus);
}

int AantalSpellenLijn(const talmoro::TekstTabel& LijnTabel, int lijn) {
    const double groepen = tlm::LeesDecimaal(LijnTabel.waarde(lijn, 5));
    const double perGroep = tlm::LeesDecimaal(LijnTabel.waarde(lijn, 6));
    return tlm::NaarInt32(groepen * perGroep).value_or(0);
}

int AantalSpellenLijn(const Staat& st, int lijn) { return AantalSpellenLijn(st.LijnTabel, lijn); }

int HeeftCoronaSchema(const talmoro::TekstTabel& LijnTabel) {
    for (int lijn = 1; lijn <= LijnTabel.bovenRij(); ++lijn) {
        const double schema = tlm::Val(LijnTabel.waarde(lijn, 12));
        if (schema >= 801 && schema <= 810) return 1;
    }
    return 0;
}

int HeeftCoronaSchema(const Staat& st) { return HeeftCoronaSchema(st.LijnTabel); }

}  // namespace modBerekenCtr
