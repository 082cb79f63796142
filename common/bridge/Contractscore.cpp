/*
 * Scores made and defeated contracts, looks up vulnerability in a text of four characters per
 * board, and turns a score difference into IMPs by a table of bounds. Both scoring functions take
 * the result as text through the same bounded conversion, and ContractScore gets its trick points
 * from the helpers for denomination and doubling. Nothing is kept between calls, so they can be
 * made in any order.
 */
#include "Contractscore.h"

#include "Getallen.h"

#include <algorithm>
#include <cstdlib>

namespace tlm {

namespace {

// The whole-number value of a result text ("+2" gives 2, "-3" gives -3, "C" gives 0),
// held to -13..13: no deal has more tricks, and the arithmetic below stays in range.
int ContractscoreResultaat(const QString& resultaat) {
    const double v = Val(resultaat);
    if (!(v > -13.0)) return -13;  // also not-a-number
    if (v > 13.0) return 13;
    return tlm::RondGeheel(v);
}

int ContractscoreSlagWaarde(const QString& kleur) {
    if (kleur == u"K" || kleur == u"R") return 20;
    if (kleur == u"H" || kleur == u"S" || kleur == u"SA") return 30;
    return 0;
}

int ContractscoreFactor(int doublet) { return doublet == kGedoubleerd ? 2 : (doublet == kGeredoubleerd ? 4 : 1); }

constexpr std::array<int, 26> kContractscoreImpGrenzen = {
    0, 10, 40, 80, 120, 160, 210, 260, 310, 360, 420, 490, 590,
    740, 890, 1090, 1290, 1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990, 10000};

}  // namespace

QString StandaardKwetsbaarheid() {
    return QStringLiteral("----NZ--OW--NZOWNZ--OW--NZOW----OW--NZOW----NZ--NZOW----NZ--OW--");
}

int ContractScore(int niveau, const QString& kleur, int doublet, const QString& resultaat, int kwetsbaar) {
    int overslagen = resultaat == u"C" ? 0 : ContractscoreResultaat(resultaat);
    if (overslagen < 0) overslagen = 0;

    const int basis = ContractscoreSlagWaarde(kleur);
    const int slag = basis * ContractscoreFactor(doublet);
    int eersteSlag = 0;
    // Only the first notrump trick is worth 10 more, and the doubling factor applies to it: 7 SA
    // redoubled gives 7 * 120 + 40 = 880.
    if (kleur == u"SA") eersteSlag = 10 * ContractscoreFactor(doublet);

    niveau = std::clamp(niveau, 0, 7);
    const int contractPunten = niveau * slag + eersteSlag;
    int score = contractPunten;
    // The points after doubling decide on game: 2 S doubled makes 120 and earns the game bonus,
    // undoubled it makes 60 and earns 50.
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
    const int n = std::abs(ContractscoreResultaat(resultaat));
    int totaal = 0;
    // Holds any other doubling value to 0, so that d stays inside the three-entry tables.
    const int d = (doublet == kGedoubleerd || doublet == kGeredoubleerd) ? doublet : 0;
    if (kwetsbaar == 1) {
        static constexpr int eerste[3] = {100, 200, 400};
        static constexpr int volgende[3] = {100, 300, 600};
        totaal = eerste[d];
        if (n > 1) totaal += (n - 1) * volgende[d];
    } else {
        static constexpr int eerste[3] = {50, 100, 200};
        static constexpr int volgende[3] = {50, 200, 400};
        static constexpr int vanafVierde[3] = {0, 100, 200};
        totaal = eerste[d];
        if (n > 1) totaal += (n - 1) * volgende[d];
        // From the fourth undertrick on an extra amount is added: four down doubled costs 100 + 3
        // * 200 + 100 = 800.
        if (n > 3) totaal += (n - 3) * vanafVierde[d];
    }
    return -totaal;
}

int IsKwetsbaar(int spel, const QString& kant, const QString& cyclus) {
    if (spel < 1) return 0;
    // An empty side must stop here, since contains() finds an empty text in any group.
    if (kant != u"NZ" && kant != u"OW") return 0;
    const QString vier = cyclus.mid(((spel - 1) % 16) * 4, 4);
    return vier.contains(kant) ? 1 : 0;
}

const std::array<int, 26>& ImpSchaalGrenzen() { return kContractscoreImpGrenzen; }

void VulImpSchaal(std::vector<int>& ImpSchaal) {
    ImpSchaal.assign(kContractscoreImpGrenzen.begin(), kContractscoreImpGrenzen.end());
}

int ImpsVan(int verschil) {
    const int a = std::abs(verschil);
    int imps = 24;  // beyond the last bound the scale stays at its top
    for (int i = 1; i <= 25; ++i) {
        // The bounds are inclusive and ascending, so the first one that reaches a decides: 420
        // stops at entry 10 and gives 9 IMPs, 421 at entry 11 and gives 10.
        if (kContractscoreImpGrenzen[static_cast<size_t>(i)] >= a) {
            imps = i - 1;
            break;
        }
    }
    return verschil < 0 ? -imps : imps;
}

}  // namespace tlm
