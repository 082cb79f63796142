#pragma once
// Correction of arbitral scores by the pair's own average.

#include <QString>

namespace talmoro {
struct Staat;
}

namespace modArbCorrGemidd {

// Over the boards of ScoreTabel that the pair row played: b boards played (no "NG"),
// d the sum of its board results, and of the boards whose field 12 equals `code` ("A40"
// or "A60") their count n and the sum a of their results. Sets ArbCorrectie to
// b x (d - a) / (b - n) - d and ArbCorrPercentage to (d + ArbCorrectie) / (b x top) x 100;
// with no board of that code, or only such boards, there is no correction (ArbCorrectie 0).
// `maximum` is not used.
void ArbCorrGemiddelde(talmoro::Staat& st, int lijn, int paar, int top, int maximum, const QString& code);

// A pair's session score from `totaal`, the sum of its board results over the `gespeeld`
// boards it played: the imp average (Butler) or the percentage of the tops (0 when nothing
// was played). A percentage pair with arbitral boards that scores below 40 or above 60 gets
// the correction by its own average (ArbCorrectie, ArbCorrPercentage).
double PaarScore(talmoro::Staat& st, int lijn, int paar, float totaal, int gespeeld, int top,
                 bool butler, bool arbitraal, int maximum);

}  // namespace modArbCorrGemidd
