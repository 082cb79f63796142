/*
 * Shuffles pairs over the places of their lines on a working copy of the board. REnaarHusselen
 * builds that copy from BordTabel, HusselLijn shuffles within one line, and MengLijnen first
 * exchanges blocks between lines; HusselenNaarRe writes the outcome back. Throughout, a place
 * keeps its letter and pair number while the players and their origin move, and that origin is
 * what finds the old board row again at the end. Mixing relies on an empty pair being the last of
 * its line, which ControleerLegeParen tests beforehand.
 */
#include "modHusselen.h"

#include "Staat.h"
#include "modAlgemeen.h"

#include <algorithm>

namespace seatora::modHusselen {

namespace {

// Both cells must agree: two zeros or two blanks make an empty pair, while one filled cell makes
// it a real one.
bool HsLeeg(const QString& a, const QString& b) { return (a == u"0" && b == u"0") || (a.isEmpty() && b.isEmpty()); }

QString HsId(const Staat& st, const QString& cel) {
    const int n = modAlgemeen::LabelNummer(cel);
    if (n < 1 || n >= static_cast<int>(st.lblN.size())) return QString();
    return QString::number(modAlgemeen::HaalIdUitTekst(st.lblN[static_cast<size_t>(n)].tekst));
}

QString HsNaam(const Staat& st, const QString& id) {
    bool ok = false;
    const int k = id.toInt(&ok);
    return ok && k >= 0 && k < static_cast<int>(st.NaamPerSpeler.size()) ? st.NaamPerSpeler[static_cast<size_t>(k)] : QString();
}

// Leaves letter and paar of the target alone, because those name the place and not the pair
// sitting there.
void HsNeem(Plaats& doel, const Plaats& bron) {
    doel.k1 = bron.k1;
    doel.k2 = bron.k2;
    doel.wasPaar = bron.wasPaar;
    doel.wasLijn = bron.wasLijn;
}

// A line of 7 places with an empty pair has 6 real ones.
int HsEchteParen(const Lijnen& l, int n) {
    return l.legePaar[static_cast<size_t>(n)] > 0 ? l.paren[static_cast<size_t>(n)] - 1 : l.paren[static_cast<size_t>(n)];
}

}  // namespace

Lijnen REnaarHusselen(const Staat& st) {
    Lijnen l;
    const int L = static_cast<int>(st.lstLijn.size());
    if (L == 0) return l;
    l.paren.assign(static_cast<size_t>(L + 1), 0);
    l.legePaar.assign(static_cast<size_t>(L + 1), 0);
    // Counting comes first because the longest line sets the width of the grid; shorter lines keep
    // blank places at their end, recognisable by an empty letter and paar.
    for (int n = 1; n <= L; ++n)
        for (int r = 1; r <= st.BordTabel.N(); ++r)
            if (st.BordTabel(r, 1).startsWith(QChar(64 + n))) ++l.paren[static_cast<size_t>(n)];
    const int M = *std::max_element(l.paren.begin(), l.paren.end());
    l.lijnPa.assign(static_cast<size_t>(L + 1), std::vector<Plaats>(static_cast<size_t>(M + 1)));
    int vorige = 0, j = 0;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        const QString c1 = st.BordTabel(r, 1);
        if (c1.isEmpty()) continue;
        const int n = c1.front().unicode() - 64;
        // The place is the position within a run of rows of the same line, so the rows of a line
        // must stand together. Rows without a label are skipped and do not restart the count.
        j = n == vorige ? j + 1 : 1;
        vorige = n;
        if (n < 1 || n > L || j > M) continue;
        Plaats& p = l.lijnPa[static_cast<size_t>(n)][static_cast<size_t>(j)];
        p.letter = c1.left(1);
        p.paar = QString::number(c1.mid(1).toInt());
        const QString a = st.BordTabel(r, 3), b = st.BordTabel(r, 5);
        if (a.startsWith(QStringLiteral("lbl")) && b.startsWith(QStringLiteral("lbl"))) {
            p.k1 = HsId(st, a);
            p.k2 = HsId(st, b);
        } else if (a.contains(st.NaamOntbreekt) && b.contains(st.NaamOntbreekt)) {
            p.k1 = p.k2 = QString::number(st.OntbrekendId);
        }
        // Stores the place in the line, not the printed pair number. If a line has several empty
        // pairs, the last one counts.
        if (HsLeeg(a, b)) l.legePaar[static_cast<size_t>(n)] = j;
        p.wasPaar = p.paar;
        p.wasLijn = QString::number(n);
    }
    return l;
}

std::vector<int> Generate(int n, std::mt19937& toeval) {
    std::vector<int> v(static_cast<size_t>(std::max(n, 0) + 1));
    for (int i = 1; i <= n; ++i) v[static_cast<size_t>(i)] = i;
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = n; i >= 2; --i) {
        // A draw of 0.5 with n = 6 gives 3 + 1 = 4. The upper limit catches a product that rounds
        // up to n, which would index past the end.
        const int r = std::min(static_cast<int>(u(toeval) * n) + 1, n);
        std::swap(v[static_cast<size_t>(r)], v[static_cast<size_t>(i)]);
    }
    return v;
}

// `org` must be a different object from `lijnen`, since places already overwritten would otherwise
// be read as source. Drawing from `org` also means that a repeated shuffle starts afresh instead
// of building on the last one.
void HusselLijn(Lijnen& lijnen, const Lijnen& org, int n, std::mt19937& toeval) {
    const int c = lijnen.paren[static_cast<size_t>(n)];
    std::vector<int> v = Generate(c, toeval);
    const int s = lijnen.legePaar[static_cast<size_t>(n)];
    if (s > 0) {
        // Takes the empty place out of the draw: the slot that drew s gets the number drawn for
        // slot s, and slot s becomes 0. With s = 5, the order 3 5 1 4 2 becomes 3 2 1 4 0. The
        // search always succeeds, as v holds every number from 1 to c.
        const auto p = std::find(v.begin() + 1, v.end(), s);
        *p = v[static_cast<size_t>(s)];
        v[static_cast<size_t>(s)] = 0;
    }
    auto& lijn = lijnen.lijnPa[static_cast<size_t>(n)];
    const auto& bron = org.lijnPa[static_cast<size_t>(n)];
    for (int j = 1; j <= c; ++j) {
        const int k = v[static_cast<size_t>(j)];
        // A 0 clears the keys and the origin of the empty place; HusselenNaarRe then falls back on
        // the place's own label.
        HsNeem(lijn[static_cast<size_t>(j)], k > 0 ? bron[static_cast<size_t>(k)] : Plaats{});
    }
}

QString ControleerLegeParen(const Lijnen& lijnen, const std::vector<int>& gekozen) {
    for (int n : gekozen) {
        const int s = lijnen.legePaar[static_cast<size_t>(n)], c = lijnen.paren[static_cast<size_t>(n)];
        if (s >= 1 && s < c)
            return QStringLiteral("Als een lijn een oneven aantal paren heeft dan moet het hoogste paarnummer leegblijven!\r\n\r\nIn lijn ") +
                   QChar(64 + n) + QStringLiteral(" is dat het geval met paar ") + QString::number(s) +
                   QStringLiteral(", wijzig dit in paar ") + QString::number(c);
    }
    return QString();
}

// With 3 lines of which the smallest has 8 real pairs, d = 8 / 3 = 2 and e = 8 / 2 = 4, so there
// can be more blocks than lines. No chosen lines, or fewer pairs than lines, give 0 for both.
void Blokken(const Lijnen& lijnen, const std::vector<int>& gekozen, int& d, int& e) {
    int b = 100;
    for (int n : gekozen) b = std::min(b, HsEchteParen(lijnen, n));
    const int k = static_cast<int>(gekozen.size());
    d = k > 0 ? b / k : 0;
    e = d > 0 ? b / d : 0;
}

bool MengLijnen(Lijnen& lijnen, const std::vector<int>& gekozen, std::mt19937& toeval) {
    int d = 0, e = 0;
    Blokken(lijnen, gekozen, d, e);
    if (d == 0) return false;
    const int k = static_cast<int>(gekozen.size());
    const Lijnen voor = lijnen;
    Lijnen meng = lijnen;
    for (int p = 1; p <= k; ++p)
        for (int t = 1; t <= e; ++t) {
            const int q = ((p - 1) + (t - 1)) % k + 1;
            if (q == p) continue;
            const int doel = gekozen[static_cast<size_t>(p - 1)], bron = gekozen[static_cast<size_t>(q - 1)];
            // Blocks keep their position: with d = 3, block 2 covers places 4 to 6 in both source
            // and target.
            for (int j = (t - 1) * d + 1; j <= t * d; ++j) {
                Plaats& m = meng.lijnPa[static_cast<size_t>(doel)][static_cast<size_t>(j)];
                const Plaats& b = voor.lijnPa[static_cast<size_t>(bron)][static_cast<size_t>(j)];
                m.k1 = b.k1;
                m.k2 = b.k2;
                m.wasPaar = b.wasPaar;
                m.wasLijn = QString::number(bron);
            }
        }
    // Places beyond the last whole block were not exchanged but do take part in this shuffle. The
    // empty pair is left out because the loop stops at the real pairs, which holds only if it has
    // the highest place.
    for (int n : gekozen) {
        const int r = HsEchteParen(lijnen, n);
        const std::vector<int> v = Generate(r, toeval);
        for (int j = 1; j <= r; ++j)
            HsNeem(lijnen.lijnPa[static_cast<size_t>(n)][static_cast<size_t>(j)],
                   meng.lijnPa[static_cast<size_t>(n)][static_cast<size_t>(v[static_cast<size_t>(j)])]);
    }
    return true;
}

QString ToonLijnPa(const Staat& st, const Lijnen& lijnen) {
    QString t = QStringLiteral("Paar\tIDsp1\tIDsp2\twas\r\n");
    for (int n = 1; n <= lijnen.L(); ++n) {
        t += QStringLiteral("\r\n");
        for (size_t j = 1; j < lijnen.lijnPa[static_cast<size_t>(n)].size(); ++j) {
            const Plaats& p = lijnen.lijnPa[static_cast<size_t>(n)][j];
            // Skips the blank places that fill up shorter lines.
            if (p.letter.isEmpty()) continue;
            if (p.k1.isEmpty()) {
                t += p.letter + p.paar + QStringLiteral("\t\t\r\n");
                continue;
            }
            t += p.letter + p.paar + u'\t' + HsNaam(st, p.k1).left(7) + u'\t' + HsNaam(st, p.k2).left(7) + u'\t' +
                 QChar(64 + p.wasLijn.toInt()) + p.wasPaar + QStringLiteral("\r\n");
        }
    }
    return t;
}

void HusselenNaarRe(Staat& st, const Lijnen& lijnen) {
    // The copy is needed because the board is refilled from the top while old rows are still being
    // looked up.
    const BordTabelT oud = st.BordTabel;
    int nodig = 0;
    for (int n = 1; n <= lijnen.L(); ++n) nodig += lijnen.paren[static_cast<size_t>(n)] + 1;
    // Room for all places plus one blank row per line, and never fewer rows than the board had.
    st.BordTabel.maak(std::max(oud.N(), nodig));
    int r = 0;
    for (int n = 1; n <= lijnen.L(); ++n) {
        for (size_t j = 1; j < lijnen.lijnPa[static_cast<size_t>(n)].size(); ++j) {
            const Plaats& p = lijnen.lijnPa[static_cast<size_t>(n)][j];
            if (p.paar.isEmpty()) continue;
            ++r;
            // The label under which the pair stood on the old board: wasLijn 2 with wasPaar 5
            // gives "B5". Columns 2 to 5 of that row move along, while column 1 and the row number
            // belong to the new place.
            const QString naam = p.wasLijn.isEmpty() ? p.letter + p.paar : QString(QChar(64 + p.wasLijn.toInt())) + p.wasPaar;
            st.BordTabel(r, 1) = p.letter + p.paar;
            st.BordTabel(r, 7) = QString::number(r);
            for (int o = 1; o <= oud.N(); ++o)
                if (oud(o, 1) == naam) {
                    for (int c = 2; c <= 5; ++c) st.BordTabel(r, c) = oud(o, c);
                    break;
                }
        }
        ++r;
        st.BordTabel(r, 7) = QString::number(r);
    }
    for (int rest = r + 1; rest <= st.BordTabel.N(); ++rest) st.BordTabel(rest, 7) = QString::number(rest);
}

QString ContrStilzitHoogstenr(const Staat& st) {
    for (const QString& letter : st.lstLijn) {
        int stilzit = 0, laatste = 0;
        for (int r = 1; r <= st.BordTabel.N(); ++r) {
            if (!st.BordTabel(r, 1).startsWith(letter)) continue;
            laatste = r;
            // Here only two zeros count as a sit-out; blank cells, which HsLeeg also accepts, do
            // not. Row numbers are compared, so the order on the board decides and not the pair
            // number in the label.
            if (st.BordTabel(r, 3) == u"0" && st.BordTabel(r, 5) == u"0") stilzit = r;
        }
        if (stilzit > 0 && stilzit != laatste)
            return QStringLiteral("Om te HUSSELEN moet een stilzit altijd het hoogste paarnummer in de lijn zijn.\r\n\r\nIn lijn ") + letter +
                   QStringLiteral(" is de STILZIT ") + st.BordTabel(stilzit, 1) + QStringLiteral(".\r\nMaak paar ") +
                   st.BordTabel(laatste, 1) + QStringLiteral(" de STILZIT, de stilzit kan na het husselen nog gewijzigd worden.");
    }
    return QString();
}

}  // namespace seatora::modHusselen
