/*
 * Picks the card letters for a holding and collects the distinct results of one board. The
 * collector walks the rows of the score table, leaves out what may not count, drops scores already
 * seen and notes each remaining result from both sides before sorting.
 */
#include "modFQSthuis.h"

#include "Tekenvlak.h"
#include "modAlgemeen_Spellen.h"

#include <algorithm>
#include <cmath>

namespace modFQSthuis {

// The Dutch branch translates as well: "AKQT" comes back as "AHV10".
QString VertaalKaartTekens(const QString& tekst, bool engels) {
    return engels ? NaarEngelseKaarten(tekst) : modAlgemeen::VertaalKaartLetters(tekst);
}

}  // namespace modFQSthuis

#include "Staat.h"
#include "Getallen.h"

namespace modFQSthuis {

namespace {

long long FqtGetal(const QString& t) { return tlm::GeheelDeel64(tlm::Val(t)); }

// "420" becomes "+420"; "-50" and "0" stay as they are.
QString FqtMetTeken(const QString& t) { return FqtGetal(t) > 0 ? u'+' + t : t; }

}  // namespace

std::vector<ThuisUitslag> VerzamelUitslagen(const talmoro::Staat& st, int spel, bool dblUitsluiten,
                                            bool redblUitsluiten) {
    const auto& t = st.ScoreTabel;
    const int L = st.RekenLijn;
    QStringList nzLijst, owLijst;
    std::vector<ThuisUitslag> gevonden;
    for (int i = 1; i <= t.bovenPaar(); ++i) {
        // The first row that fails this test ends the board; later rows are not looked at.
        if (!t.geldig(L, spel, i, 0)) break;
        const QString f2 = t(L, spel, i, 2), f3 = t(L, spel, i, 3), f4 = t(L, spel, i, 4);
        bool nz = false, pas = false;
        QString contract, score;
        if (f4.toUpper() == u"PAS" && t(L, spel, i, 5) == u"0") {
            nz = pas = true;
            score = QStringLiteral("0");
        } else if (f4.toUpper() == u"PAS" && t(L, spel, i, 6) == u"0") {
            pas = true;
            score = QStringLiteral("0");
        } else {
            // A leading '-' refers to the opposing pair instead of naming a contract. Skipping it
            // takes each table from the declaring side's row only.
            if (f2.startsWith(u'-') || f3.startsWith(u'-')) continue;
            if (!f2.isEmpty()) {
                nz = true;
                contract = f2;
                score = t(L, spel, i, 5);
            } else if (!f3.isEmpty()) {
                contract = f3;
                score = t(L, spel, i, 6);
            } else {
                continue;
            }
            // With only redblUitsluiten set, "4Hx" stays and "4Hxx" goes. With dblUitsluiten both
            // go, since "xx" also ends in "x".
            if ((contract.endsWith(QLatin1String("xx")) && redblUitsluiten) ||
                (contract.endsWith(u'x') && dblUitsluiten) || score.endsWith(u'%'))
                continue;
            if ((contract == u"?" && score == u"?") || score == u"NG") continue;
        }
        const QString m = QString::number(-FqtGetal(score));
        if (nz) {
            // The same result can be reached from either side: after an NS score of "-100", an EW
            // score of "100" has m "-100", is found in nzLijst and is dropped. The contract met
            // first is the one kept.
            if (nzLijst.contains(score) || owLijst.contains(m)) continue;
            nzLijst << score;
        } else {
            if (owLijst.contains(score) || nzLijst.contains(m)) continue;
            owLijst << score;
        }
        // Slots 1 and 2 take the contract of NS or EW, 3 the text of field 4, and 4 and 5 the
        // scores of NS and EW.
        ThuisUitslag u;
        u[3] = pas ? QString() : f4;
        if (nz) {
            u[1] = contract;
            u[4] = score;
            u[5] = m;
        } else {
            u[2] = contract;
            u[5] = score;
            u[4] = m;
        }
        // The plus sign comes last, because the lists above compare scores without it.
        u[4] = FqtMetTeken(u[4]);
        u[5] = FqtMetTeken(u[5]);
        // The text is tested besides the number, so a score that merely evaluates to zero does not
        // become a PAS entry.
        if (FqtGetal(score) == 0 && score.trimmed() == u"0") {
            u[1] = u[2] = QStringLiteral("PAS");
            u[4] = u[5] = QStringLiteral("0");
        }
        gevonden.push_back(u);
    }
    // Highest NS score first; equal scores were merged above.
    SorteerUitslagen(gevonden);
    return gevonden;
}

}  // namespace modFQSthuis
