/*
 * Turns session entries into a ranked championship table. BerekenKampioenschap gathers the entries
 * in KampPaarTabel, one row per partnership with a text cell per session such as "52,350_24"
 * (percentage, boards), then sorts the rows that reach their line's minimum and copies them to
 * UitslagTabel. The rank functions rely on that sorted order, and NullenAlsStreep works last on
 * the copied cells. Percentages travel as fixed-width text, so the checks for zero and for ties
 * are plain text comparisons.
 */
#include "modBereken.h"

#include "Getallen.h"
#include "Staat.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace modBereken {

namespace {

// Six characters cover the "00,000" in front of the "_"; "100,000_24" yields "100,00" and so is
// not taken for zero.
bool IsNulCel(const QString& cel) { return cel.left(6) == QLatin1String("00,000"); }

// The letter is the index: "A" has code 65 and gives 1, so slot 0 of Minima is not used here. An
// empty line, or one beyond the list, has minimum 1.
int Minimum(const primavo::Staat& st, const QString& lijn) {
    const int n = lijn.isEmpty() ? 0 : lijn.at(0).unicode() - 64;
    if (n < 1 || n >= static_cast<int>(st.Minima.size())) return 1;
    return tlm::RondGeheel(tlm::Val(st.Minima[static_cast<size_t>(n)]));
}

// Walks the (position, average) rows: equal averages share "(" first position ")".
void GelijkeRangen(std::vector<std::pair<QString, QString>>& rang) {
    size_t i = 1;
    while (i < rang.size()) {
        // Neighbours are compared, so equal averages must already be adjacent: 60, 55,5, 55,5, 50
        // gets the ranks 1, (2), (2), 4.
        if (rang[i].second == rang[i - 1].second) {
            const QString t = u'(' + rang[i - 1].first + u')';
            rang[i - 1].first = t;
            rang[i].first = t;
            size_t j = i + 1;
            while (j < rang.size() && rang[j].second == rang[j - 1].second) rang[j++].first = t;
            i = j;
        } else {
            ++i;
        }
    }
}

// `rijen` must be in ranking order: the place is the position in this list, not the index in
// UitslagTabel.
void Rangschik(primavo::Staat& st, const std::vector<size_t>& rijen) {
    std::vector<std::pair<QString, QString>> rang;
    rang.reserve(rijen.size());
    for (size_t k = 0; k < rijen.size(); ++k)
        rang.emplace_back(QString::number(k + 1), st.UitslagTabel[rijen[k]].gemiddelde);
    GelijkeRangen(rang);
    for (size_t k = 0; k < rijen.size(); ++k) st.UitslagTabel[rijen[k]].rang = rang[k].first;
}

}  // namespace

// Needs a text with three decimals, as VastePerc gives it: "52,35" would become 5235.
float PercNaarDuizendsten(const QString& perc) {
    QString t = perc;
    const qsizetype k = t.indexOf(u',');
    if (k >= 0) t.remove(k, 1);
    return static_cast<float>(tlm::Val(t));
}

QString VastePerc(double perc) {
    QString s = tlm::FormatVast(perc, 3, u',');
    const qsizetype k = s.indexOf(u',');
    const bool min = s.startsWith(u'-');
    // The minus sign is not counted as a digit: "5,500" becomes "05,500" and "-5,500" becomes
    // "-05,500".
    if (k >= 0 && k - (min ? 1 : 0) < 2) s.insert(min ? 1 : 0, QString(2 - (k - (min ? 1 : 0)), u'0'));
    return s;
}

void BerekenKampioenschap(primavo::Staat& st) {
    const int S = st.S();
    const bool alleLijnen = st.GemAlleLijnen != 0;
    st.KampPaarTabel.clear();
    st.UitslagTabel.clear();

    // Collect the entries into one row per partnership (per line, or over all lines: then
    // the row keeps the line of its first entry). A hash on line and pair key finds the row.
    QHash<QString, size_t> rijVan;
    for (primavo::ZittingRegel& e : st.ZittingRegels) {
        if (e.lijn.isEmpty()) continue;
        // With the line in the key, a pair that played in lines A and B gets two rows; without it
        // both entries land in one.
        const QString sleutel = alleLijnen ? e.sleutel : e.lijn + e.sleutel;
        auto it = rijVan.constFind(sleutel);
        size_t p;
        if (it == rijVan.constEnd()) {
            // The hash holds an index, not a pointer, because push_back may move the rows.
            p = st.KampPaarTabel.size();
            rijVan.insert(sleutel, p);
            primavo::KampPaar rij;
            rij.lijn = e.lijn;
            rij.sleutel = e.sleutel;
            rij.laag = std::min(e.sleutelA, e.sleutelB);
            rij.hoog = std::max(e.sleutelA, e.sleutelB);
            rij.cellen.assign(static_cast<size_t>(S), QString());
            st.KampPaarTabel.push_back(std::move(rij));
        } else {
            p = it.value();
        }
        int b = e.spellen;
        if (st.BuiMed == 0 && !e.bum.isEmpty()) {
            // The zero goes into the stored entry itself, since `e` is a reference. Its cell
            // becomes "00,000_00", which counts neither as a session nor in the average.
            e.perc = QStringLiteral("0");
            b = 0;
        }
        // Sessions are numbered through the rounds: with Z = 3, round 2 session 1 is cell 4. A
        // later entry for the same cell replaces the earlier one.
        const int k = (e.ronde - 1) * st.Z + e.zitting;
        if (k < 1 || k > S) continue;
        st.KampPaarTabel[p].cellen[static_cast<size_t>(k - 1)] =
            VastePerc(tlm::LeesDecimaal(e.perc)) + u'_' + tlm::MetNullen(b, 2);
    }

    // Count, minimum, average.
    struct Sorteer {
        int lijn;
        long long v;
        size_t rij;
    };
    std::vector<Sorteer> volgorde;
    for (size_t i = 0; i < st.KampPaarTabel.size(); ++i) {
        primavo::KampPaar& rij = st.KampPaarTabel[i];
        int aantal = 0;
        for (const QString& c : rij.cellen)
            if (!c.isEmpty() && !IsNulCel(c)) ++aantal;
        const int minimum = Minimum(st, rij.lijn);
        // A row below its minimum stays in KampPaarTabel with count "0" but gets no average and no
        // place in the result.
        rij.aantal = QString::number(aantal < minimum ? 0 : aantal);
        if (rij.aantal == QLatin1String("0")) continue;

        float som = 0.0f;
        int n = 0;
        float gewogen = 0.0f;
        int spellen = 0;
        for (const QString& c : rij.cellen) {
            if (c.isEmpty()) continue;
            const qsizetype streep = c.indexOf(u'_');
            const float t = PercNaarDuizendsten(c.left(streep));
            if (!IsNulCel(c)) {
                som += t;
                ++n;
            }
            const int b = tlm::GeheelDeel(tlm::Val(c.mid(streep + 1)));
            // Boards are the weights: 52,35 x 24 + 60 x 20 + 48,1 x 28 = 3803,2 over 72 boards
            // gives 52,822.
            if (t != 0.0f && b != 0) {
                gewogen += static_cast<float>(b) * t;
                spellen += b;
            }
        }
        float gem = 0.0f;
        if (st.GewogenGemiddelde != 0 && spellen > 0)
            gem = (gewogen / 1000.0f) / static_cast<float>(spellen);
        else if (n > 0)   // also the weighted average when no counted session has boards
            gem = (som / 1000.0f) / static_cast<float>(n);
        rij.gemiddelde = VastePerc(gem);
        // Subtracting makes the highest average sort first: 53,483 gives 946517. It is taken from
        // the rounded text, so averages that print alike tie here and end up adjacent for
        // GelijkeRangen.
        const long long v = 1000000 - tlm::RondHalfEven(static_cast<double>(PercNaarDuizendsten(rij.gemiddelde)));
        volgorde.push_back({rij.lijn.at(0).unicode(), v, i});
    }

    // Stable, so pairs that tie fully keep the order of their first entry.
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](const Sorteer& a, const Sorteer& b) {
        if (alleLijnen) {
            if (a.v != b.v) return a.v < b.v;
            return a.lijn < b.lijn;
        }
        if (a.lijn != b.lijn) return a.lijn < b.lijn;
        return a.v < b.v;
    });

    st.UitslagTabel.reserve(volgorde.size());
    for (const Sorteer& s : volgorde) {
        const primavo::KampPaar& k = st.KampPaarTabel[s.rij];
        primavo::UitslagRij u;
        u.lijn = k.lijn;
        u.paar = st.SpelerNaam(k.laag) + QStringLiteral(" - ") + st.SpelerNaam(k.hoog);
        u.aantal = k.aantal;
        u.gemiddelde = k.gemiddelde;
        u.cellen = k.cellen;
        st.UitslagTabel.push_back(std::move(u));
    }
    if (alleLijnen)
        RangAlleLijnen(st);
    else
        RangPerLijn(st);
    NullenAlsStreep(st);
}

void RangPerLijn(primavo::Staat& st) {
    QString lijnen;
    for (const auto& u : st.UitslagTabel)
        if (!lijnen.contains(u.lijn)) lijnen += u.lijn;
    // Takes `lijnen` character by character, so a line must be a single letter.
    for (const QChar l : lijnen) {
        std::vector<size_t> rijen;
        for (size_t i = 0; i < st.UitslagTabel.size(); ++i)
            if (st.UitslagTabel[i].lijn == QString(l)) rijen.push_back(i);
        Rangschik(st, rijen);
    }
}

void RangAlleLijnen(primavo::Staat& st) {
    std::vector<size_t> rijen(st.UitslagTabel.size());
    for (size_t i = 0; i < rijen.size(); ++i) rijen[i] = i;
    Rangschik(st, rijen);
}

void NullenAlsStreep(primavo::Staat& st) {
    for (auto& u : st.UitslagTabel)
        for (QString& c : u.cellen)
            if (IsNulCel(c)) c = QStringLiteral("-");
}

}  // namespace modBereken
