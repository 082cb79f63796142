/*
 * Computes a pair's session score and, for percentage pairs outside the 40 to 60 band, a
 * correction that replaces arbitral boards by the pair's average on its other boards. PaarScore
 * returns the uncorrected score; the correction travels separately, through fields of the shared
 * Staat. ArbCorrGemiddelde rereads the boards from ScoreTabel and does not use the totals given to
 * PaarScore.
 */
#include "modArbCorrGemidd.h"

#include "Staat.h"
#include "modVerzamelstaat.h"

namespace modArbCorrGemidd {

void ArbCorrGemiddelde(talmoro::Staat& st, int lijn, int paar, int top, int /*maximum*/, const QString& code) {
    using modVerzamelstaat::LeesWaarde;
    st.ArbCorrectie = 0;
    const talmoro::ScoreTabelT& t = st.ScoreTabel;
    int b = 0, n = 0;
    float d = 0, a = 0;
    for (int spel = 1; spel <= t.bovenSpel(); ++spel) {
        // An invalid index ends the scan, while a board with fields 2 and 3 both empty is merely
        // skipped.
        if (!t.geldig(lijn, spel, paar)) break;
        if (t(lijn, spel, paar, 2).isEmpty() && t(lijn, spel, paar, 3).isEmpty()) continue;
        if (t(lijn, spel, paar, 5) != u"NG" && t(lijn, spel, paar, 6) != u"NG") ++b;
        const double w = LeesWaarde(t(lijn, spel, paar, 7)) + LeesWaarde(t(lijn, spel, paar, 8));
        d = static_cast<float>(d + w);
        if (t(lijn, spel, paar, 12) == code) {
            a = static_cast<float>(a + w);
            ++n;
        }
    }
    // No board of the code: nothing to replace (and no float residue of b x d / b - d).
    if (n == 0 || b <= n) return;
    // With b=4, n=1, d=220, a=40 the other boards average 60, so the correction is 240 - 220 = 20;
    // at top 100 the percentage becomes 60.
    st.ArbCorrectie = static_cast<float>(b) * (d - a) / static_cast<float>(b - n) - d;
    st.ArbCorrPercentage = (d + st.ArbCorrectie) / (static_cast<float>(b) * static_cast<float>(top)) * 100.0f;
}

double PaarScore(talmoro::Staat& st, int lijn, int paar, float totaal, int gespeeld, int top,
                 bool butler, bool arbitraal, int maximum) {
    double score = 0;
    if (gespeeld > 0) {
        if (butler)
            score = totaal / static_cast<float>(gespeeld);
        else
            score = totaal / static_cast<float>(gespeeld * top) * 100.0f;
    }
    // Scores of exactly 0, 40 or 60 get no correction.
    if (!butler && score > 0 && arbitraal) {
        if (score < 40)
            ArbCorrGemiddelde(st, lijn, paar, top, maximum, QStringLiteral("A40"));
        else if (score > 60)
            ArbCorrGemiddelde(st, lijn, paar, top, maximum, QStringLiteral("A60"));
    }
    return score;
}

}  // namespace modArbCorrGemidd
