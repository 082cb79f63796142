/*
 * Calculates the player and pair rankings, draws rankings as printed pages and writes the player
 * ranking as CSV. The two Bereken methods build one text per row that opens with a nine-character
 * score, sort these ascending into u.sortering and fill u.tabel from the back, so that row 1 holds
 * the highest score. TekenPagina reads u.tabel with the column positions of InitMaten, while
 * CsvRegels cuts the sorted texts apart by position. Score width, separators and column numbers
 * are therefore shared by these methods and have to change together.
 */
#include "modUitvoer.h"

#include "MiddenOfPassend.h"
#include "modAlgemeen.h"

#include "Bestanden.h"
#include "Getal.h"
#include "Getallen.h"
#include "Melding.h"
#include "Naampassing.h"
#include "RankStaat.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "Recordbestand.h"
#include "modRKacties.h"

#include <QSet>

#include <algorithm>

namespace ranking::modUitvoer {

// Gives the place numbers for a list in which equal keys stand next to each other; equal scores
// further apart would not be seen as a tie. Tied rows share the first place of their group in
// brackets and the count runs on behind them: keys 60, 55, 55, 50 give 1, (2), (2), 4. An empty
// list gives an empty result.
QStringList MaakEqos(const QStringList& sleutels) {
    const int n = static_cast<int>(sleutels.size());
    QStringList p;
    for (int i = 1; i <= n; ++i) p << QString::number(i);
    int i = 0;
    while (i < n - 1) {
        if (sleutels[i] != sleutels[i + 1]) {
            ++i;
            continue;
        }
        const QString t = u'(' + p[i] + u')';
        p[i] = t;
        int j = i + 1;
        while (j < n && sleutels[j] == sleutels[j - 1]) p[j++] = t;
        // Continues at the first row after the tied group. p[i] still holds its plain number
        // there, since the inner loop stopped before it.
        i = j;
    }
    return p;
}

int WaardeUit(const QString& perLijn) { return static_cast<int>(LeidendGetal(perLijn.mid(2))); }

// Recognises names that fill a place without being a real player, so that BerekenRankingSpelers
// can leave them out. Upper or lower case makes no difference. Besides names with "partner" in
// them, a seven-character name such as "Rank 07" counts.
bool IsPlaatshouder(const QString& naam) {
    const QString n = naam.toUpper();
    if (n.contains(QStringLiteral("PARTNER"))) return true;
    if (n.contains(QStringLiteral("RANK")) && n.trimmed().size() == 7) {
        const long long v = LeidendGetal(n.trimmed().right(2));
        if (v >= 0 && v <= 99) return true;
    }
    return false;
}

// Text that is not a number comes back unchanged. The five-decimal choice goes before the
// rankDecimalen setting, and a setting outside 0 to 5 leaves the cell as it is stored.
QString GemiddTekst(const QString& cel, bool vijf, int rankDecimalen, QChar dec) {
    if (!IsGetal(cel)) return cel;
    if (vijf) return Formatteer(static_cast<float>(LeesGetal(cel)), 1, 5, dec);
    if (rankDecimalen >= 1 && rankDecimalen <= 5) return Formatteer(static_cast<float>(LeesGetal(cel)), 1, rankDecimalen, dec);
    if (rankDecimalen == 0) return SingleTekst(static_cast<float>(LeesGetal(cel)), dec);
    return cel;
}

// Compares the current average in column 4 with the mean of the scores before the latest one. With
// AantRanks 2, scores 54, 50, 48 from new to old and an average of 52, the earlier mean is 98 / 2
// = 49 and the result is 3.0 with a plus sign. Empty when there are fewer than two scores or no
// difference.
QString PlusMin(const RankStaat& st, int rij) {
    const RankTabel& t = st.Tabel;
    const QStringList leeg = modRKacties::BepaalLegeKolommen(st).leeg.split(u',', Qt::SkipEmptyParts);
    // Starts at the first column that BepaalLegeKolommen lists, or at the last column of the table
    // when it lists none. Empty cells met on the way down are skipped without being counted.
    const int start = leeg.isEmpty() ? t.C() : leeg.first().toInt();
    int aantal = 0;
    float som = 0;
    // The latest score and the N before it: the change of the average over the last N.
    const int n = std::max(1, st.AantRanks);
    for (int c = start; c > VasteKolommen; --c) {
        if (t(rij, c).isEmpty()) continue;
        // Stops once n + 1 scores are counted: the latest, which is left out of the sum, and the n
        // before it.
        if (aantal == n + 1) break;
        ++aantal;
        if (aantal >= 2) som += static_cast<float>(LeesGetal(t(rij, c)));
    }
    if (aantal < 2) return QString();
    // A short history is compared with the earlier scores it has.
    const float d = static_cast<float>(LeesGetal(t(rij, 4))) - som / static_cast<float>(aantal - 1);
    if (d > 0) return u'+' + Formatteer(d, 1, 1, st.dec);
    if (d < 0) return u'-' + Formatteer(-d, 1, 1, st.dec);
    return QString();
}

// Fills u with one row per player and returns false, with LeesFout 1 and a warning, when nobody
// qualifies. With ParenPerGroep 0 members of the group and others are both listed, with 1 just the
// members. u is cleared first, so an earlier result does not survive a failed call.
bool BerekenRankingSpelers(RankStaat& st, const SpelerOpties& o, Uitvoer& u) {
    st.LeesFout = 0;
    u = Uitvoer{};
    u.soort = 1;
    const RankTabel& t = st.Tabel;
    struct Regel {
        QString sleutel;
        int rij;
        QString pm;
    };
    std::vector<Regel> regels;
    for (int r = 1; r <= t.R(); ++r) {
        const QString& key = t(r, 1);
        if (key.isEmpty()) continue;
        if (IsPlaatshouder(t(r, 2))) continue;
        int bonus = 0;
        if (st.ParenPerGroep == 0 || st.ParenPerGroep == 1) {
            bool ok = false;
            const int k = key.toInt(&ok);
            // The key is used as an index into SpelerGroepen, so it must be a number within its
            // size; a key that fails this counts as a non-member.
            const bool lid = ok && k >= 0 && k < static_cast<int>(st.SpelerGroepen.size()) &&
                             st.SpelerGroepen[static_cast<size_t>(k)] == o.groep;
            if (st.ParenPerGroep == 1 && !lid) continue;
            // Lifts members above non-members in the one sorted list: a member with 45 sorts as
            // 345 and stays ahead of a non-member with 60. The displayed average is not touched,
            // because it is read from the table again.
            if (lid) bonus = 300;
        }
        const QString pm = o.plusMin ? PlusMin(st, r) : QString();
        // Three whole digits and five decimals make the score nine characters wide, for instance
        // 052.50000. The leading zeros let a text comparison order the scores as numbers.
        const QString s = Formatteer(LeesGetal(t(r, 4)) + bonus, 3, 5, st.dec);
        // Fixed layout: score at 0 to 8, table row at 10 to 12, six-digit key at 14 to 19, name
        // from 21 on and the plus/minus text last. The row number also orders equal scores.
        u.sortering << s + u'_' + tlm::MetNullen(r, 3) + u'_' + key + u'_' + t(r, 2) + u'_' + pm;
        regels.push_back({s, r, pm});
    }
    std::stable_sort(u.sortering.begin(), u.sortering.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (u.sortering.isEmpty()) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Er zijn nog geen scores voor deze groep."), st.titel);
        return false;
    }
    QStringList sleutels;
    // Read from the back, so the highest score comes first. The keys include the bonus, which
    // keeps a member and a non-member with the same average from being shown as tied.
    for (qsizetype i = u.sortering.size() - 1; i >= 0; --i) sleutels << u.sortering[i].left(9);
    const QStringList plaatsen = MaakEqos(sleutels);
    const int n = static_cast<int>(sleutels.size());
    const int aantalLaatste = st.AantRanks;
    // One extra element, because the rows of tabel count from 1.
    u.tabel.assign(static_cast<size_t>(n) + 1, {});
    for (int j = 1; j <= n; ++j) {
        const QString& e = u.sortering[n - j];
        const QStringList d = e.split(u'_');
        // The row number stands ahead of the name and the plus/minus text is the last part, so a
        // "_" inside the name disturbs neither.
        const int r = d.value(1).toInt();
        auto& rij = u.tabel[static_cast<size_t>(j)];
        // A score below 300 carries no bonus, which marks a non-member. The "--" replaces the
        // place number and is also the sign by which TekenPagina puts in the heading for
        // non-members.
        rij[1] = LeesGetal(e.left(9)) < 300 && (st.ParenPerGroep == 0) ? QStringLiteral("--") : plaatsen[j - 1];
        rij[2] = t(r, 2);
        rij[3] = t(r, 4);
        rij[4] = d.last();
        int k = 0;
        for (int c = t.C(); c > VasteKolommen && k < aantalLaatste; --c) {
            if (t(r, c).isEmpty()) continue;
            ++k;
            // Scores go in from the right: the latest in column 11, the one before in 10, and with
            // AantRanks 6 the oldest in 6. This matches the headings "1e" to "6e" of InitMaten.
            if (12 - k >= 1) rij[static_cast<size_t>(12 - k)] = Formatteer(LeesGetal(t(r, c)), 1, 1, st.dec);
        }
    }
    return true;
}

// Ranks the fixed pairs by the sum of both averages. Pairs are skipped without a message when a
// key is invalid, a player is outside the group or an average is missing; a warning follows when
// no pair at all is left. Just columns 1, 3 and 5 of tabel are filled.
bool BerekenRankingParen(RankStaat& st, const QString& vaste, const QString& groep, Uitvoer& u) {
    st.LeesFout = 0;
    u = Uitvoer{};
    u.soort = 2;
    if (vaste.isEmpty()) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Er zijn nog geen parengegevens voorhanden."), st.titel);
        return false;
    }
    const RankTabel& t = st.Tabel;
    // No value means that the key is not in the table, an empty text that the player is there
    // without an average. Both lead to the pair being skipped.
    const auto gemidd = [&](const QString& key) -> std::optional<QString> {
        for (int r = 1; r <= t.R(); ++r)
            if (t(r, 1) == key) return t(r, 4);
        return std::nullopt;
    };
    // Gives the key as an index, or -1 when it is not a number from 0 to MaxSleutel.
    const auto slot = [&](const QString& key) -> int {
        bool ok = false;
        const int k = key.toInt(&ok);
        return ok && k >= 0 && k <= MaxSleutel ? k : -1;
    };
    QStringList ruw;
    QStringList stukken = vaste.split(u'#');
    // Each pair has to end in "#", which leaves a last piece behind the final one that is dropped
    // here. AlleParen writes its list in this form.
    stukken.removeLast();
    for (const QString& stuk : stukken) {
        const QString p = stuk.trimmed();
        if (p.size() != 13) continue;
        const QString k1 = p.left(6), k2 = p.right(6);
        const int s1 = slot(k1), s2 = slot(k2);
        if (s1 < 0 || s2 < 0) continue;
        // The larger of the two keys is checked against the size first, since either one is then
        // used as an index.
        if (st.ParenPerGroep == 1 &&
            (st.SpelerGroepen.size() <= static_cast<size_t>(std::max(s1, s2)) ||
             st.SpelerGroepen[static_cast<size_t>(s1)] != groep || st.SpelerGroepen[static_cast<size_t>(s2)] != groep))
            continue;
        const QString n1 = st.naam(s1), n2 = st.naam(s2);
        const bool p1 = n1.toUpper().contains(QStringLiteral("PARTNER")), p2 = n2.toUpper().contains(QStringLiteral("PARTNER"));
        QString g1, g2;
        if (!p1) {
            const auto g = gemidd(k1);
            if (!g) continue;
            g1 = *g;
        }
        if (!p2) {
            const auto g = gemidd(k2);
            if (!g) continue;
            g2 = *g;
        }
        // A placeholder takes over the average of the real player, so 52.5 with a partner counts
        // as 105. When both are placeholders both texts stay empty and the next test drops the
        // pair.
        if (p1) g1 = g2;
        if (p2) g2 = g1;
        if (g1.isEmpty() || g2.isEmpty()) continue;
        const double a1 = LeesGetal(g1), a2 = LeesGetal(g2);
        // Score of nine characters, "_", the 13-character pair and another "_" make 24, which is
        // where the text for column 5 starts below. The " + " between the names is what
        // TekenPagina later splits on.
        ruw << Formatteer(a1 + a2, 3, 5, st.dec) + u'_' + p + u'_' + n1 + QStringLiteral(" (") + Formatteer(a1, 1, 1, st.dec) +
                   QStringLiteral(") + ") + n2 + QStringLiteral(" (") + Formatteer(a2, 1, 1, st.dec) + u')';
    }
    if (ruw.isEmpty()) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Er zijn nog geen scores van deze groep."), st.titel);
        return false;
    }
    std::stable_sort(ruw.begin(), ruw.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& e : ruw)
        if (u.sortering.isEmpty() || u.sortering.last() != e) u.sortering << e;
    const int n = static_cast<int>(u.sortering.size());
    QStringList sleutels;
    for (int i = n - 1; i >= 0; --i) sleutels << u.sortering[i].left(9);
    const QStringList plaatsen = MaakEqos(sleutels);
    u.tabel.assign(static_cast<size_t>(n) + 1, {});
    for (int j = 1; j <= n; ++j) {
        const QString& e = u.sortering[n - j];
        auto& rij = u.tabel[static_cast<size_t>(j)];
        rij[1] = plaatsen[j - 1];
        rij[3] = Formatteer(LeesGetal(e.left(9)), 1, 5, st.dec);
        rij[5] = e.mid(24);
    }
    return true;
}

// Lists the different pairs as "key-key#" in the order of the file. No value means that the file
// could not be read, with the reason in fout; an empty text means that there are no pairs. The
// same players in reverse order count as another pair.
std::optional<QString> AlleParen(const QString& pad, QString* fout) {
    // No file yet: no pairs.
    if (!tlm::BestaatBestand(pad)) return QString();
    const auto recs = LeesRankZitPa(pad, fout);
    if (!recs) return std::nullopt;
    QSet<QString> gezien;
    QString r;
    for (const ZitPaar& z : *recs) {
        const QString k1 = z.paar.left(6), k2 = z.paar.right(6);
        if (z.paar.isEmpty() || k1 == u"000000" || k2 == u"000000") continue;
        const QString paar = k1 + u'-' + k2;
        if (gezien.contains(paar)) continue;
        gezien.insert(paar);
        r += paar + u'#';
    }
    return r;
}

QColor LijnKleur(int lijn, int tint) {
    static const int rgb[7][4][3] = {
        {{241, 140, 142}, {244, 160, 162}, {248, 198, 199}, {251, 224, 224}},
        {{143, 211, 245}, {179, 223, 249}, {213, 237, 249}, {233, 244, 253}},
        {{252, 244, 0}, {252, 244, 64}, {252, 252, 124}, {252, 252, 184}},
        {{245, 194, 113}, {250, 209, 146}, {251, 217, 165}, {253, 232, 202}},
        {{181, 206, 75}, {201, 219, 127}, {214, 228, 162}, {230, 237, 197}},
        {{228, 124, 176}, {233, 143, 187}, {248, 198, 221}, {251, 225, 238}},
        {{218, 220, 59}, {229, 231, 133}, {232, 234, 148}, {238, 239, 181}},
    };
    const int l = std::clamp(lijn, 1, 7) - 1, t = std::clamp(tint, 1, 4) - 1;
    return QColor(rgb[l][t][0], rgb[l][t][1], rgb[l][t][2]);
}

// Divides n rows over a lines and gives a colour per row, both counted from 1. The last row of
// each line but the final one is a boundary: white in colour mode, grey on white without colour.
// Towards a boundary the tint fades in three rows and behind it grows back in three.
Kleuren KleurRegels(int a, int n, bool kleur) {
    Kleuren k;
    a = std::clamp(a, 1, 7);
    k.grenzen.assign(static_cast<size_t>(a), 0);
    // Whole-number division spreads the remainder: 40 rows over 3 lines give boundaries at 13 and
    // 26, so lines of 13, 13 and 14 rows. Element 0 is not a boundary.
    for (int i = 1; i < a; ++i) k.grenzen[static_cast<size_t>(i)] = i * n / a;
    k.regels.assign(static_cast<size_t>(n) + 1, QColor());
    const auto g = [&](int i) { return k.grenzen[static_cast<size_t>(i)]; };
    if (!kleur) {
        for (int i = 1; i <= n; ++i) k.regels[static_cast<size_t>(i)] = Qt::white;
        for (int i = 1; i < a; ++i)
            if (g(i) >= 1) k.regels[static_cast<size_t>(g(i))] = QColor(200, 200, 200);
        return k;
    }
    if (a == 1) {
        for (int i = 1; i <= n; ++i) k.regels[static_cast<size_t>(i)] = LijnKleur(1, 1);
        return k;
    }
    // L is the line the loop is in and moves on at a boundary row. With boundaries 13 and 26, rows
    // 1 to 9 get tint 1, rows 10 to 12 tints 2, 3 and 4, row 13 is white, and rows 14 to 16 go
    // back through 4, 3 and 2.
    int L = 1;
    for (int i = 1; i <= n; ++i) {
        QColor& c = k.regels[static_cast<size_t>(i)];
        if (L < a && i == g(L)) {
            c = Qt::white;
            L = std::min(L + 1, 7);
        } else if (i <= g(1) - 4) {
            c = LijnKleur(L, 1);
        } else if (i >= g(1) - 3 && i <= g(1) - 1) {
            c = LijnKleur(L, 2 + (i - (g(1) - 3)));
        } else if (L >= 2 && L < a && g(L - 1) + 3 < i && i < g(L) - 3) {
            c = LijnKleur(L, 1);
        } else if (L >= 2 && L < a && i >= g(L - 1) + 1 && i <= g(L - 1) + 3) {
            c = LijnKleur(L, 4 - (i - g(L - 1) - 1));
        } else if (L >= 2 && L < a && i >= g(L) - 3 && i <= g(L) - 1) {
            c = LijnKleur(L, 2 + (i - (g(L) - 3)));
        } else {
            // The last line has no boundary behind it, so it just fades in: with B = 26, rows 27
            // to 29 get tints 4, 3 and 2 and later rows tint 1. A row that fits no branch keeps an
            // invalid colour, which TekenPagina paints white.
            const int B = g(a - 1);
            if (i > B + 3) c = LijnKleur(L, 1);
            else if (i >= B + 1 && i <= B + 3) c = LijnKleur(L, 4 - (i - B - 1));
        }
    }
    return k;
}

// Gives column edges and headings for one kind of table. kolPos[j] is the left edge of column j
// and kolPos[j + 1] its right edge; the two zeros at the start make this hold from column 1 on.
// Columns that are not shown keep a width of 0, so that column numbers stay equal to those in
// tabel.
Maten InitMaten(int soort, bool plusMin, int n) {
    Maten m;
    m.kolPos = {0, 0};
    std::vector<double> breedtes;
    if (soort == 1) {
        // Both sets add up to 170: without the plus/minus column its 11 mm go to the name, 9, and
        // the average, 2.
        breedtes = plusMin ? std::vector<double>{13, 46, 22, 11, 0, 13, 13, 13, 13, 13, 13}
                           : std::vector<double>{13, 55, 24, 0, 0, 13, 13, 13, 13, 13, 13};
        m.kolKop = {QString(), QStringLiteral("Rang"), QStringLiteral("Speler"), QStringLiteral("Ranking"),
                    plusMin ? QStringLiteral("+/-") : QString(), QString()};
        // Six headings for columns 6 to 11. With n = 5 the first stays blank, as the oldest score
        // then stands in column 7; with other values than 5 and 6 the headings are empty.
        QStringList laatste(6);
        if (n == 5) laatste = {QString(), "5e", "4e", "3e", "2e", "1e"};
        if (n == 6) laatste = {"6e", "5e", "4e", "3e", "2e", "1e"};
        m.kolKop += laatste;
    } else {
        breedtes = soort == 2 ? std::vector<double>{13, 0, 22, 0, 130} : std::vector<double>{13, 0, 23, 21, 110};
        m.kolKop = {QString(), QStringLiteral("Rang"), QString(), QStringLiteral("Ranking"),
                    soort == 2 ? QString() : QStringLiteral("gespeeld"),
                    soort == 3 ? QStringLiteral("Speler") : QStringLiteral("Paar")};
    }
    for (double b : breedtes) m.kolPos.push_back(m.kolPos.back() + b);
    // The pair table adds up to 165 and the championship tables to 167, so their last column is
    // stretched until the table is as wide as that of the players.
    if (soort != 1 && m.kolPos.back() < 170) m.kolPos.back() = 170;
    return m;
}

// Searches back from the newest tooltip for one of more than five characters and gives its first
// 11. Empty when there is none.
QString LaatsteZitDag(const RankStaat& st) {
    for (qsizetype i = st.lstToolTips.size() - 1; i >= 0; --i)
        if (st.lstToolTips[i].size() > 5) return st.lstToolTips[i].left(11);
    return QString();
}

// Draws page blad, counted from 1, of a ranking already in u. Heading and column band come first;
// then championship, pair and player tables each have their own way of drawing rows. Font and
// colour are state of the drawing surface and text is measured in the current font, so a step that
// changes them has to set them back before the next text.
void TekenPagina(tlm::Tekenvlak& v, const RankStaat& st, const Uitvoer& u, int blad, const TekenOpties& o) {
    const Maten m = InitMaten(u.soort, o.plusMin, st.AantRanks);
    const double l = m.linkerMarge, b = m.tabelBreedte();
    const auto midden = [&](double y, const QString& s) { v.tekst(l + (b - v.tekstBreedte(s)) / 2, y, s); };
    const auto rechts = [&](double y, const QString& s) { v.tekst(l + b - v.tekstBreedte(s), y, s); };
    const auto inKolom = [&](int j, double y, const QString& s) {
        const double w = v.tekstBreedte(s);
        v.tekst(l + m.kolPos[static_cast<size_t>(j)] + (m.kolPos[static_cast<size_t>(j) + 1] - m.kolPos[static_cast<size_t>(j)] - w) / 2, y, s);
    };
    // Page heading. Every part has its own room: the session's name fitted to the table's
    // width; on the bottom line the group at the left, the date or the span of sessions at
    // the right and the club's name in the room between them.
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    tlm::TekenPassend(v, l, b, m.bovenMarge + 1, QStringLiteral("Ranking-sessie:  ") + st.SessieNaam, {},
                      tlm::Uitlijning::Midden);
    v.zetLettertype({QStringLiteral("Arial"), 12, true});
    const bool paren = u.soort == 2;
    const bool kampioen = u.soort == 3 || u.soort == 4;
    if (kampioen)
        midden(m.bovenMarge + 8.5, u.soort == 3 ? QStringLiteral("INDIVIDUEEL-kampioenschap.") : QStringLiteral("PAREN-kampioenschap."));
    else
        midden(m.bovenMarge + 8.5, QStringLiteral("Rankingpunten per %1 op basis van de laatste %2 scores.")
                                       .arg(paren ? QStringLiteral("PAAR") : QStringLiteral("SPELER"))
                                       .arg(st.AantRanks));
    double punten = 12;
    QString onderTitel;
    if (kampioen) onderTitel = CriteriaRegel(st, u.soort, o.minimum, o.verval);
    if (paren) onderTitel = QStringLiteral("(dit is de basis voor de volgende zittingindeling)");
    if (!onderTitel.isEmpty() || st.ParenPerGroep == 1) punten = 10;
    v.zetLettertype({QStringLiteral("Arial"), punten});
    // The right-hand texts take at most this much of the width, the group at most a quarter.
    const double rechtsRuimte = 0.45 * b, tussen = 2.0;
    const auto rechtsPassend = [&](double y, const QString& s) {
        const auto plan = tlm::TekenPassend(v, l + b - rechtsRuimte, rechtsRuimte, y, s, {}, tlm::Uitlijning::Rechts);
        return l + b - tlm::Breedte(v, plan);   // the left edge of what was drawn
    };
    double vanLinks = l + b;   // the left edge of "Van: ..." under the criteria line
    if (kampioen) vanLinks = rechtsPassend(m.bovenMarge + 15.5, QStringLiteral("Van: ") + st.Kamp.VanZitting);
    if (!onderTitel.isEmpty()) {
        v.zetLettertype({QStringLiteral("Arial"), 10});
        // Centred on the table when it clears "Van: ...", else in the room left of it.
        MiddenOfPassend(v, l, b, l, vanLinks - tussen, m.bovenMarge + 13, onderTitel, tlm::Uitlijning::Links);
        v.zetLettertype({QStringLiteral("Arial"), punten});
    }
    double links = l;
    if (st.ParenPerGroep == 1) {
        v.zetLettertype({QStringLiteral("Arial"), 10});
        const QString g = st.LedenGroepNaam;
        const auto plan = tlm::TekenPassend(
            v, l, b / 4, m.bovenMarge + 19.5,
            g.size() <= 5 ? QStringLiteral("(Groep: ") + g + u')'
                          : QStringLiteral("(Groep:") + g.left(5) + QStringLiteral("  Subgroep:") + g.mid(5) + u')');
        links = l + tlm::Breedte(v, plan) + tussen;
        v.zetLettertype({QStringLiteral("Arial"), punten});
    }
    const double rechtsGrens = (kampioen ? rechtsPassend(m.bovenMarge + 19.5, QStringLiteral("(over %1 zittingen) Tot: ")
                                                                              .arg(st.Kamp.AantalGekozenZittingen) +
                                                                          st.Kamp.TotZitting)
                                    : rechtsPassend(m.bovenMarge + 19.5, QStringLiteral("Stand: ") + o.laatsteZitDag)) -
                          tussen;
    // The club's name centred on the table when it clears both, else in the room between.
    MiddenOfPassend(v, l, b, links, rechtsGrens, m.bovenMarge + 19.5, st.ClubNaam, tlm::Uitlijning::Links, 1.0);
    // Column-heading band.
    const double y0 = m.bovenMarge + m.kopHoogte;
    v.vulRechthoek(l, y0, b, m.kolomKopHoogte, QColor(200, 200, 200));
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    inKolom(3, y0 + 0.5, QStringLiteral("Gemidd."));
    if (u.soort == 1) {
        v.tekst(l + m.kolPos[7], y0 + 0.5, QStringLiteral("Laatste %1 rankings").arg(st.AantRanks));
        v.zetLettertype({QStringLiteral("Arial"), 8});
        v.tekst(l + b - v.tekstBreedte(QStringLiteral("(Nieuwste)")) - 0.3, y0 + 2.5, QStringLiteral("(Nieuwste)"));
        v.zetLettertype({QStringLiteral("Arial"), 10, true});
    } else if (!m.kolKop.value(4).isEmpty()) {
        v.tekst(l + m.kolPos[4] + (m.kolPos[5] - m.kolPos[4] - v.tekstBreedte(QStringLiteral("Aantal"))) / 2, y0 + 1,
                QStringLiteral("Aantal"));
    }
    for (int j = 1; j <= (u.soort == 1 ? 11 : 5); ++j) {
        if (kampioen && j == 5)
            v.tekst(l + m.kolPos[5] + 2, y0 + 5, m.kolKop.value(5));
        else
            inKolom(j, y0 + 5, m.kolKop.value(j));
    }
    if (kampioen) {
        v.zetLettertype({QStringLiteral("Arial"), 14, true});
        const bool alle = u.soort == 3 || st.KampioenAlleLijnen == 1;
        // GekozenLijn counts from 1 in the list of stored lines. Outside that list the letter is
        // derived from the number itself: 3 gives C, and 0 or less gives A.
        const int g = st.Kamp.GekozenLijn;
        const QString lijn = g >= 1 && g <= st.LijnenInRankZitPa.size() ? QString(st.LijnenInRankZitPa.at(g - 1))
                                                                          : QString(QChar(u'A' + std::max(g, 1) - 1));
        v.tekst(l + m.kolPos[5] + 40, y0 + 2, alle ? QStringLiteral("Over alle lijnen") : QStringLiteral("Lijn: ") + lijn);
        v.zetLettertype({QStringLiteral("Arial"), 10, true});
    }
    // Rows.
    const double eerste = y0 + m.kolomKopHoogte;
    // Page 2 starts right after the last row of page 1, and the min cuts the final page off at the
    // last filled row.
    const int van = (blad - 1) * RegelsPerBlad + 1;
    const int tot = std::min(blad * RegelsPerBlad, u.aantalRegels());
    if (kampioen) {
        v.zetLettertype({QStringLiteral("Arial"), 10});
        const double offset = (m.regelHoogte - v.tekstHoogte()) / 2;
        for (int i = van; i <= tot; ++i) {
            const auto& rij = u.tabel[static_cast<size_t>(i)];
            const double y = eerste + (i - van) * m.regelHoogte;
            // Counted per page, so the striping starts with a plain row on each page.
            const int slot = i - van + 1;
            if (o.kleur && slot % 2 == 0) v.vulRechthoek(l, y, b, m.regelHoogte, QColor(192, 255, 192));
            v.zetKleur(QColor(80, 80, 80));
            v.rechthoek(l, y, b, m.regelHoogte);
            for (int j = 1; j <= 6; ++j)
                v.lijn(l + m.kolPos[static_cast<size_t>(j)], y, l + m.kolPos[static_cast<size_t>(j)], y + m.regelHoogte);
            v.zetKleur(Qt::black);
            const QString gem = GemiddTekst(rij[3], o.vijfDecimalen, st.RankDecimalen, st.dec).trimmed();
            v.zetVet(true);
            v.tekst(l + m.kolPos[3] + (m.kolPos[4] - m.kolPos[3] - v.tekstBreedte(gem)) / 2, y + offset, gem);
            v.zetVet(false);
            if (!m.kolKop.value(4).isEmpty()) inKolom(4, y + offset, QString::number(LeidendGetal(rij[4])));
            // The player or the pair fits the table: each player of a pair cut to half the room.
            tlm::TekenPassend(v, l + m.kolPos[5] + 1, m.kolPos[6] - m.kolPos[5] - 2, y + offset, rij[5], tlm::Passing{.naam = true});
            inKolom(1, y + offset, rij[1]);
            inKolom(2, y + offset, rij[2]);
        }
        return;
    }
    if (paren) {
        const QColor lijn(80, 80, 80);
        const Kleuren k = KleurRegels(o.aantalLijnen, u.aantalRegels(), o.kleur);
        const tlm::Lettertype nootLetter{QStringLiteral("Arial"), 7, true};
        // The note on the last row of a fictitious line; empty on the other rows.
        const auto noot = [&](int i) {
            for (size_t g = 1; g < k.grenzen.size(); ++g)
                if (k.grenzen[g] == i)
                    return QStringLiteral("Fictieve scheiding van lijn %1 en %2")
                        .arg(QChar(u'A' + static_cast<int>(g) - 1))
                        .arg(QChar(u'A' + static_cast<int>(g)));
            return QString();
        };
        // Fills go first, then the grid, then the texts, because a later fill would cover part of
        // the lines and texts of its own row.
        for (int i = van; i <= tot; ++i) {
            const double y = eerste + (i - van) * m.regelHoogte;
            const QColor kleur = k.regels[static_cast<size_t>(i)].isValid() ? k.regels[static_cast<size_t>(i)] : QColor(Qt::white);
            v.vulRechthoek(l, y, b, m.regelHoogte, kleur);
            const QString n = noot(i);
            if (!n.isEmpty()) {
                v.zetLettertype(nootLetter);
                v.tekst(l + b - v.tekstBreedte(n) - 1, y + m.regelHoogte - 3.7, n);
            }
        }
        v.zetKleur(lijn);
        // One line more than there are rows, to close the bottom of the table.
        for (int i = van; i <= tot + 1; ++i) {
            const double y = eerste + (i - van) * m.regelHoogte;
            v.lijn(l, y, l + b, y);
        }
        for (int j = 1; j <= 6; ++j)
            v.lijn(l + m.kolPos[static_cast<size_t>(j)], eerste, l + m.kolPos[static_cast<size_t>(j)],
                   eerste + (tot - van + 1) * m.regelHoogte);
        v.zetKleur(Qt::black);
        v.zetLettertype({QStringLiteral("Arial"), 10});
        const double offset = (m.regelHoogte - v.tekstHoogte()) / 2;
        for (int i = van; i <= tot; ++i) {
            const auto& rij = u.tabel[static_cast<size_t>(i)];
            const double y = eerste + (i - van) * m.regelHoogte + offset;
            inKolom(1, y, rij[1]);
            const QString gem = GemiddTekst(rij[3], o.vijfDecimalen, st.RankDecimalen, st.dec);
            const double w = v.tekstBreedte(gem.trimmed());
            v.zetVet(true);
            v.tekst(l + m.kolPos[3] + (m.kolPos[4] - m.kolPos[3] - w) / 2, y, gem.trimmed());
            v.zetVet(false);
            // The first player from the column's start, the second from 56 mm on, each in
            // his own room; on a line's last row the room of both ends before the note.
            const qsizetype plus = rij[5].indexOf(u'+');
            const QString n = noot(i);
            const double start = l + m.kolPos[5] + 1;
            // The note was drawn in its own small font, so its width is asked for in that font
            // while the current one is 10 points. The names stop 2 mm before it.
            const double eind = n.isEmpty() ? l + b - 1 : l + b - 1 - v.tekstBreedte(nootLetter, n) - 2;
            double tweede = l + m.kolPos[5] + 56;
            if (plus >= 0) {
                // A first player too long for his room: the second right after him when both
                // fit, else the room shared as their lengths are.
                const double w1 = v.tekstBreedte(rij[5].left(plus).trimmed()), w2 = v.tekstBreedte(rij[5].mid(plus).trimmed());
                // The fixed start at 56 mm is given up when the first name needs more than its 54
                // mm, or when a note leaves the second less room than the first. Where both do not
                // fit, the room is shared by length: 100 mm for names of 90 and 60 mm puts the
                // second at 100 * 90 / 150 = 60 mm.
                if (w1 > tweede - start - 1 || eind - tweede < tweede - start)
                    tweede = w1 + 2 + w2 <= eind - start ? start + w1 + 2 : start + (eind - start) * w1 / (w1 + w2);
            }
            if (plus < 0) {
                tlm::TekenPassend(v, start, eind - start, y, rij[5].trimmed(), tlm::Passing{.naam = true});
            } else {
                tlm::TekenPassend(v, start, tweede - start - 1, y, rij[5].left(plus).trimmed(), tlm::Passing{.naam = true});
                // The second part keeps its "+", since the text is cut at that sign and not behind
                // it.
                tlm::TekenPassend(v, tweede, eind - tweede, y, rij[5].mid(plus).trimmed(), tlm::Passing{.naam = true});
            }
        }
        return;
    }
    v.zetLettertype({QStringLiteral("Arial"), 10});
    const double offset = (m.regelHoogte - v.tekstHoogte()) / 2;
    const QColor lijn(80, 80, 80);
    // Local to the call, so the heading for non-members comes back on each page that lists them.
    bool kopNietLeden = true;
    int s = 0;
    // Takes the next row position, draws its top and column lines and returns its y. s counts
    // positions and not players, because the extra heading also takes one. With band false the row
    // stays without stripe.
    const auto slot = [&](bool band) {
        ++s;
        const double y = eerste + (s - 1) * m.regelHoogte;
        if (band && o.kleur && s % 2 == 0) v.vulRechthoek(l, y, b, m.regelHoogte, QColor(192, 255, 255));
        v.zetKleur(lijn);
        v.lijn(l, y, l + b, y);
        for (int j = 1; j <= 12; ++j) v.lijn(l + m.kolPos[static_cast<size_t>(j)], y, l + m.kolPos[static_cast<size_t>(j)], y + m.regelHoogte);
        v.zetKleur(Qt::black);
        return y;
    };
    for (int i = van; i <= tot; ++i) {
        const auto& rij = u.tabel[static_cast<size_t>(i)];
        double y = slot(true);
        if (rij[1] == u"--" && kopNietLeden) {
            v.zetVet(true);
            v.tekst(l + m.kolPos[2] + 15, y + offset, QStringLiteral("Niet-Clubleden"));
            v.zetVet(false);
            kopNietLeden = false;
            // The position taken first now holds the heading, so the player moves to a new one. A
            // page with this heading is thus one row longer than its number of players.
            y = slot(false);
        }
        for (int j = 1; j <= 11; ++j) {
            QString tekst = rij[static_cast<size_t>(j)] == u"--" ? QString() : rij[static_cast<size_t>(j)];
            if (j == 3) {
                tekst = GemiddTekst(tekst, o.vijfDecimalen, st.RankDecimalen, st.dec);
                const double w = v.tekstBreedte(tekst.trimmed());
                v.zetVet(true);
                v.tekst(l + m.kolPos[3] + (m.kolPos[4] - m.kolPos[3] - w) / 2, y + offset, tekst.trimmed());
                v.zetVet(false);
            } else if (j == 2) {
                // The name fits its column, left of the average.
                tlm::TekenPassend(v, l + m.kolPos[2] + 1, m.kolPos[3] - m.kolPos[2] - 2, y + offset, tekst,
                                  tlm::Passing{.naam = true});
            } else if (!tekst.isEmpty()) {
                inKolom(j, y + offset, tekst);
            }
        }
    }
    v.zetKleur(lijn);
    // slot draws just the top line of a row, so the table is closed here, below the last position
    // used.
    v.lijn(l, eerste + s * m.regelHoogte, l + b, eerste + s * m.regelHoogte);
    v.zetKleur(Qt::black);
}

// Turns the sorted texts of a player ranking into number, key, points and name, joined by "_". It
// relies on the positions set in BerekenRankingSpelers, so it does not suit a pair ranking. The
// order is that of sortering, which numbers the lowest score 1.
QStringList CsvRegels(const Uitvoer& u) {
    QStringList r;
    int i = 0;
    for (const QString& e : u.sortering) {
        ++i;
        const QString key = e.mid(14, 6);
        const double s = LeesGetal(e.left(9));
        // Only members carry the bonus of 300 in their score key.
        const double punten = s >= 300 ? s - 300 : s;
        // Brings the points to eight characters where that costs no digits: 102,50000 loses a
        // zero, 5,00000 gains one, and 102,12345 stays at nine.
        QString t = Formatteer(punten, 1, 5, u',');
        while (t.endsWith(u'0') && t.size() > 8) t.chop(1);
        if (t.size() > 8 && t.endsWith(u',')) t.chop(1);
        while (t.size() < 8) t += u'0';
        // The name runs to the "_" before the plus/minus text, which holds none: a name with a
        // "_" of its own (a comma typed into the member register) is written whole.
        const qsizetype eind = e.lastIndexOf(u'_');
        r << tlm::MetNullen(i, 3) + u'_' + key + u'_' + t + u'_' + e.mid(21, eind < 21 ? -1 : eind - 21);
    }
    return r;
}

// Saves the player ranking in a subfolder of the documents folder and reports success or failure
// to the user. From the folder step on, fout alone decides which of the two: a failure without a
// reason gets a general text, as an empty fout would be taken for success.
bool SchrijfCsv(RankStaat& st, const Uitvoer& u) {
    if (st.DocumentenMap.isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van de CSV-data!\r\nDe map Documenten is niet bekend "
                                                 "(WINMAP in Mappen.ini)."),
                                  st.titel);
        return false;
    }
    const QString map = tlm::PadIn(st.DocumentenMap, QStringLiteral("NBB4-Diversen"));
    const QString pad = tlm::PadIn(map, QStringLiteral("RankpuntenIndiv.csv"));
    QStringList regels = CsvRegels(u);
    regels << QString();
    QString fout;
    // A folder that cannot be made is named with its reason; the file is then not tried.
    if (!modAlgemeen::MaakMapAlsNodig(map, &fout)) {
        if (fout.isEmpty()) fout = QStringLiteral("de map kan niet worden gemaakt");
    } else if (!tlm::SchrijfRegelsAtomair(tlm::ZoekPad(pad), regels, &fout) && fout.isEmpty()) {
        fout = QStringLiteral("het bestand kan niet worden geschreven");
    }
    if (!fout.isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van de CSV-data in '") + tlm::ZoekPad(pad) +
                                      QStringLiteral("':\r\n") + fout,
                                  st.titel);
        return false;
    }
    st.meldingen.informatie(QStringLiteral("De CSV-data (nr-TLMkey-Rankpunten-Naam) is opgeslagen in de volgende map: \r\n\r\n") +
                                tlm::ZoekPad(map),
                            st.titel);
    return true;
}

// Describes the conditions of a championship, or gives an empty text when one score is enough and
// none are dropped. For kind 4 the arguments are ignored and the values of the chosen line are
// used. A minimum of 3 with 1 dropped gives both parts, a minimum of 3 with 0 dropped just the
// first.
QString CriteriaRegel(const RankStaat& st, int soort, int minimum, int verval) {
    int m = minimum, d = verval;
    QString wat = QStringLiteral("scores");
    if (soort == 4) {
        const int g = st.Kamp.GekozenLijn;
        m = WaardeUit(st.Kamp.MinScoresPerLijn.value(g));
        d = WaardeUit(st.Kamp.VervalPerLijn.value(g));
        wat = QStringLiteral("gezamelijke scores");
    }
    if (m == 1 && d == 0) return QString();
    QString r = QStringLiteral("(minimaal vereiste aantal %1: %2").arg(wat).arg(m);
    if (d != 0) r += QStringLiteral(",  aantal vervallen laagste scores: %1").arg(d);
    return r + u')';
}

QString PdfNaam(int soort, int gekozenLijn) {
    const int n = soort == 4 ? gekozenLijn + 3 : soort;
    return QStringLiteral("Rank%1.pdf").arg(n);
}

}  // namespace ranking::modUitvoer
