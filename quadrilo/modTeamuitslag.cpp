/*
 * Turns the entries of a scoring database into display rows for a pair and compares scores in
 * IMPs. Uitslagen::Lees loads the table and the constructor indexes it twice, by North-South and
 * by East-West pair. The two LeesBWS functions pick entries from that index by round or by board
 * and hand them to TuRijen, which translates and scores them. Scores in the rows are seen from the
 * pair that was asked for, which is why the IMP functions add two scores instead of subtracting
 * them.
 */
#include "modTeamuitslag.h"

#include "AccessBestand.h"
#include "Arbitraal.h"
#include "BwsBestand.h"
#include "Contractscore.h"
#include "Getallen.h"
#include "Terminalinvoer.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace quadrilo::modTeamuitslag {

namespace {
int TuGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

// One shared empty list lets alsNZ and alsOW return a reference even for a pair without entries.
const std::vector<Invoer>& TuLeeg() {
    static const std::vector<Invoer> leeg;
    return leeg;
}

// Rows of one pair from its entries (one per board, as the table last entered it).
Paarrijen TuRijen(const std::vector<Invoer>& alsNZ, const std::vector<Invoer>& alsOW,
                  const std::function<bool(const Invoer&)>& houd) {
    Paarrijen p;
    // These pointers lead into the caller's lists, which must stay unchanged until the rows are
    // built.
    std::vector<const Invoer*> gekozen;
    for (const Invoer& i : alsNZ)
        if (houd(i)) gekozen.push_back(&i);
    p.richting = gekozen.empty() ? QString() : QStringLiteral("NZ");
    // East-West entries count only when no North-South entry passes the filter, so one result
    // never mixes directions.
    if (gekozen.empty()) {
        for (const Invoer& i : alsOW)
            if (houd(i)) gekozen.push_back(&i);
        if (!gekozen.empty()) p.richting = QStringLiteral("OW");
    }
    if (gekozen.empty()) return p;
    const bool nz = p.richting == u"NZ";
    // The opponent of the first chosen entry is used for all rows.
    const QString tegen = QString::number(nz ? gekozen.front()->ow : gekozen.front()->ns);
    for (const Invoer* i : gekozen) {
        Rij r;
        r.tegen = tegen;
        r.leider = i->leider;
        // Must happen before scoring: IsKwetsbaar and the side test below know Z and O, not S and
        // E.
        r.leider.replace(u'S', u'Z').replace(u'E', u'O');
        r.spel = QString::number(i->spel);
        if (i->contract == u"PASS") {
            r.contract = QStringLiteral("PAS");
        } else if (tlm::IsWissing(i->opmerking)) {
            r.contract = QStringLiteral("NG");
            r.leider.clear();
            // The score stays empty, which Bepaal_Imp answers with "?".
            p.rijen.push_back(r);
            continue;
        } else if (i->contract.isEmpty()) {
            if (i->opmerking.contains(u'%')) {
                r.contract = QStringLiteral("ARBS");
                r.leider.clear();
                // The pair's own share of "60%-40%", "100%-0%"; a remark without two shares is
                // not scored.
                const auto arb = tlm::LeesArbitraleScore(i->opmerking);
                r.score = arb ? QString::number(nz ? arb->nz : arb->ow) + u'%' : QStringLiteral("?");
            }
            // Without a percentage in the remark, the row goes out with an empty contract and no
            // score.
            p.rijen.push_back(r);
            continue;
        } else {
            r.contract = NaarNederlands(i->contract);
        }
        // ScoreUitBWS accepts "C" for a contract just made and would refuse "=".
        r.resultaat = i->resultaat == u"=" ? QStringLiteral("C") : i->resultaat;
        const auto s = ScoreUitBWS(i->spel, r.contract, r.resultaat, r.leider);
        if (!s) {
            r.score = QStringLiteral("?");   // a contract text that cannot be read is not scored
        } else {
            // The score belongs to the declaring side, so defenders get it negated: 420 for
            // declarer O becomes -420 for a North-South pair. A passed board has no side to find
            // and scores 0 either way.
            const bool eigenKant = r.leider.isEmpty() || p.richting.contains(r.leider.toUpper());
            r.score = QString::number(eigenKant ? *s : -*s);
        }
        p.rijen.push_back(r);
    }
    return p;
}
}  // namespace

Uitslagen::Uitslagen(const platform::AccessTabel& t) {
    const int cS = t.kolom(QStringLiteral("Section")), cR = t.kolom(QStringLiteral("Round")),
              cN = t.kolom(QStringLiteral("PairNS")), cO = t.kolom(QStringLiteral("PairEW")),
              cB = t.kolom(QStringLiteral("Board")), cL = t.kolom(QStringLiteral("NS/EW")),
              cC = t.kolom(QStringLiteral("Contract")), cU = t.kolom(QStringLiteral("Result")),
              cM = t.kolom(QStringLiteral("Remarks"));
    // A negative column index gives empty text instead of reading from the row.
    auto veld = [](const QStringList& rij, int k) { return k < 0 ? QString() : rij.value(k); };
    // What each table last entered for a board: a correction stands in place of what it
    // corrects, a result sent again counts once, and a board whose last entry is an erasure
    // is shown as erased.
    const tlm::StaandeInvoer staand = tlm::LaatsteInvoer(t);
    std::vector<std::size_t> rijen = staand.rijen;
    rijen.insert(rijen.end(), staand.gewist.begin(), staand.gewist.end());
    // Standing and erased entries come from two lists; sorting the row numbers restores table
    // order, which the stable sorts below keep for entries with equal board and round.
    std::sort(rijen.begin(), rijen.end());
    for (const std::size_t r : rijen) {
        const QStringList& rij = t.rijen[r];
        Invoer i;
        i.sectie = TuGetal(veld(rij, cS));
        i.ronde = TuGetal(veld(rij, cR));
        i.ns = TuGetal(veld(rij, cN));
        i.ow = TuGetal(veld(rij, cO));
        i.spel = TuGetal(veld(rij, cB));
        i.leider = veld(rij, cL).trimmed();
        i.contract = veld(rij, cC).trimmed();
        i.resultaat = veld(rij, cU).trimmed();
        i.opmerking = veld(rij, cM).trimmed();
        m_ns[{i.sectie, i.ns}].push_back(i);
        // The copy into m_ns has to come first, because this move empties the texts of i.
        m_ow[{i.sectie, i.ow}].push_back(std::move(i));
    }
    auto orde = [](const Invoer& a, const Invoer& b) { return a.spel != b.spel ? a.spel < b.spel : a.ronde < b.ronde; };
    for (auto& [k, v] : m_ns) std::stable_sort(v.begin(), v.end(), orde);
    for (auto& [k, v] : m_ow) std::stable_sort(v.begin(), v.end(), orde);
}

// The reason is written only when fout is given; a failure to open the file is left to
// OpenBwsBestand to explain.
std::optional<Uitslagen> Uitslagen::Lees(const QString& pad, QString* fout) {
    const auto db = platform::OpenBwsBestand(pad, fout);
    if (!db) return std::nullopt;
    const auto t = db->leesTabel(QStringLiteral("ReceivedData"));
    if (!t) {
        // A table read in part would make slips of the entries before the damage.
        if (fout)
            *fout = t.beschadigd() ? t.reden()
                                   : QStringLiteral("Het BWS-bestand '") + pad + QStringLiteral("' heeft geen tabel ReceivedData.");
        return std::nullopt;
    }
    return Uitslagen(*t);
}

const std::vector<Invoer>& Uitslagen::alsNZ(int sectie, int paar) const {
    // Looks up with find, so asking for an unknown pair adds nothing to the index. The returned
    // list lives as long as this object.
    const auto it = m_ns.find({sectie, paar});
    return it == m_ns.end() ? TuLeeg() : it->second;
}

const std::vector<Invoer>& Uitslagen::alsOW(int sectie, int paar) const {
    const auto it = m_ow.find({sectie, paar});
    return it == m_ow.end() ? TuLeeg() : it->second;
}

Paarrijen LeesBWSSpelTabel(const Uitslagen& u, int lijn, int ronde, int paar) {
    // The stored lists are ordered by board, so the rows of a round come out in board order.
    return TuRijen(u.alsNZ(lijn, paar), u.alsOW(lijn, paar), [ronde](const Invoer& i) { return i.ronde == ronde; });
}

Paarrijen LeesBWSNevenpaar(const Uitslagen& u, int lijn, int nevenpaar, int spel) {
    // A board met in several rounds gives several rows, in order of round.
    return TuRijen(u.alsNZ(lijn, nevenpaar), u.alsOW(lijn, nevenpaar), [spel](const Invoer& i) { return i.spel == spel; });
}

QString NaarNederlands(const QString& contract) {
    QString c = contract;
    // Text already in Dutch letters passes through unchanged, as K, R and SA contain nothing that
    // is replaced.
    return c.replace(u'C', u'K').replace(u'D', u'R').replace(QStringLiteral("NT"), QStringLiteral("SA"));
}

std::optional<int> ScoreUitBWS(int spel, const QString& contract, const QString& resultaat, const QString& leider) {
    if (contract == u"PAS") return 0;
    const QString c = contract.trimmed();
    if (c.isEmpty() || !c[0].isDigit()) return std::nullopt;
    const int niveau = c[0].digitValue();
    const QString rest = c.mid(1).trimmed();
    // Takes two characters, so a one-letter suit needs a space before the doubling: "4 S x" splits
    // into 4, "S" and "x", while "4 Sx" gives the unknown suit "Sx" and no score.
    QString kleur = rest.left(2).trimmed();
    if (kleur == u"D") kleur = QStringLiteral("R");
    else if (kleur == u"C") kleur = QStringLiteral("K");
    else if (kleur == u"NT") kleur = QStringLiteral("SA");
    const QString x = rest.mid(2).trimmed();
    static const QStringList kleuren{QStringLiteral("S"), QStringLiteral("H"), QStringLiteral("R"), QStringLiteral("K"), QStringLiteral("SA")};
    if (niveau < 1 || niveau > 7 || !kleuren.contains(kleur)) return std::nullopt;
    int doublet = 0;
    if (x == u"x" || x == u"X") doublet = 1;
    else if (x == u"xx" || x == u"XX") doublet = 2;
    else if (!x.isEmpty()) return std::nullopt;
    const QString r = resultaat.trimmed();
    // Allows "C" or a sign with a number above zero, so "+0", "=" and an empty result give no
    // score. It also ensures that r[0] exists below.
    if (r != u"C" && !(r.size() >= 2 && (r[0] == u'+' || r[0] == u'-') && r.mid(1).toInt() > 0)) return std::nullopt;
    const int kw = IsKwetsbaar(spel, leider);
    if (r == u"C" || r[0] == u'+') return tlm::ContractScore(niveau, kleur, doublet, r, kw);
    return tlm::DownScore(r, doublet, kw);
}

int IsKwetsbaar(int spel, const QString& leider) {
    const QString l = leider.toUpper();
    // Needed before the tests below, because an empty text counts as contained in "NZ" and would
    // be taken for North-South.
    if (l.isEmpty()) return 0;
    if (QStringLiteral("NZ").contains(l)) return tlm::IsKwetsbaar(spel, QStringLiteral("NZ"));
    if (QStringLiteral("OW").contains(l)) return tlm::IsKwetsbaar(spel, QStringLiteral("OW"));
    return 0;
}

int ImpTelling(int verschil, const std::vector<int>& ImpSchaal) {
    const int d = std::abs(verschil);
    // Entry k is the highest difference worth k - 1 IMPs, so the bounds must rise and entry 0 is
    // not read. With bounds 10, 40 and 80 at 1 to 3, a difference of 50 stops at k = 3 and gives
    // 2. The sign is dropped here and put back by the callers.
    for (int k = 1; k <= 25 && k < static_cast<int>(ImpSchaal.size()); ++k)
        if (ImpSchaal[static_cast<size_t>(k)] >= d) return k - 1;
    return 0;   // above the last bound
}

QString Bepaal_Imp(const QString& s1, const QString& s2, const std::vector<int>& ImpSchaal) {
    for (const QString& s : {s1, s2})
        if (s.isEmpty() || s == u"NG" || s == u"?") return QStringLiteral("?");
    // Each score is from its own pair's side, so the sum is the team's difference: 420 at one
    // table and -170 at the other make 250.
    const int d = TuGetal(s1) + TuGetal(s2);
    const int n = ImpTelling(d, ImpSchaal);
    if (n == 0) return QStringLiteral("0");
    return (d > 0 ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(n);
}

QString ImpBijArb(const QString& s1, const QString& s2, const std::vector<int>& ImpSchaal) {
    // A share of 60% is worth 3 IMPs and 40% costs 3; other percentages, such as 50%, count 0.
    auto waarde = [](const QString& p) { return p == u"60%" ? 3 : (p == u"40%" ? -3 : 0); };
    const bool p1 = s1.endsWith(u'%'), p2 = s2.endsWith(u'%');
    int r = 0;
    if (p1 && p2) {
        // Two shares simply add up: 60% twice gives "+6", 60% with 40% gives "0".
        r = waarde(s1) + waarde(s2);
    } else if (p1 || p2) {
        const QString score = p1 ? s2 : s1;
        if (score.isEmpty() || score == u"NG" || score == u"?") return QStringLiteral("?");
        const int s = TuGetal(score);
        const int n = ImpTelling(s, ImpSchaal);
        // The played score is converted on its own, with its sign, before the share is added. If
        // -50 is worth 2 IMPs on the scale, then with 60% the result is -2 + 3, or "+1".
        r = (s < 0 ? -n : n) + waarde(p1 ? s1 : s2);
    } else {
        // Empty text tells the caller that neither score is a percentage; Bepaal_Imp handles two
        // plain scores.
        return QString();
    }
    return r > 0 ? u'+' + QString::number(r) : QString::number(r);
}

}  // namespace quadrilo::modTeamuitslag
