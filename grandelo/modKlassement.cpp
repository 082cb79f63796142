/*
 * Turns the points per player and session into ranked display rows and, on request, ranks them
 * again over named groups of sessions. Rangschik has to run first: it fills SorteerTabel, the row
 * order that Groepeer walks, and it switches grouping off. Groepeer has the typed text checked and
 * converted, sums the points per group from SlemPunten and replaces Klassement. Both finish with
 * MaakExEquo, because the shared-rank table is a copy that goes stale as soon as Klassement
 * changes. KolomTitels follows GroeperenAan, so its titles fit the table that was built last.
 */
#include "modKlassement.h"

#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"

#include <algorithm>

namespace modKlassement {

void Rangschik(grandelo::Staat& st) {
    struct Sorteer {
        int totaal;
        // Index into SlemPunten, kept so that sorting moves only these small records and the
        // points table keeps its order.
        int rij;
    };
    std::vector<Sorteer> lijst;
    for (size_t r = 0; r < st.SlemPunten.size(); ++r) {
        auto& p = st.SlemPunten[r];
        if (p.sleutel == 0) continue;
        long long som = 0;
        for (int v : p.punten) som += v;
        // Points can be negative: -2 and 1 add up to -1, which is stored as 0. The total is
        // written back before the filter below, so a player left out of the ranking has a fresh
        // one too.
        p.totaal = static_cast<int>(std::max<long long>(som, 0));
        if (st.NulTonen != 1 && p.totaal < 1) continue;
        lijst.push_back({p.totaal, static_cast<int>(r)});
    }
    std::sort(lijst.begin(), lijst.end(), [](const Sorteer& a, const Sorteer& b) {
        return a.totaal != b.totaal ? a.totaal > b.totaal : a.rij > b.rij;
    });
    st.SorteerTabel.clear();
    st.Klassement.clear();
    for (size_t i = 0; i < lijst.size(); ++i) {
        const auto& p = st.SlemPunten[static_cast<size_t>(lijst[i].rij)];
        // Klassement and SorteerTabel grow together, so row i of the one belongs to entry i of the
        // other until Groepeer replaces Klassement.
        st.SorteerTabel.push_back(lijst[i].rij);
        grandelo::KlassementRij rij{QString::number(i + 1), st.Naam(p.sleutel), QString::number(p.totaal)};
        for (int v : p.punten) rij << QString::number(v);
        st.Klassement.push_back(rij);
    }
    st.GroepRegels.clear();
    // One line per session, in the form ControleerGroepering delivers: session 1 gives "1:-01-".
    for (qsizetype s = 1; s <= st.Zfiles.size(); ++s)
        st.GroepRegels << QString::number(s) + QStringLiteral(":-") + tlm::MetNullen(s, 2) + u'-';
    st.GroeperenAan = 0;
    MaakExEquo(st);
}

void MaakExEquo(grandelo::Staat& st) {
    st.KlassementExEquo = st.Klassement;
    auto& t = st.KlassementExEquo;
    size_t i = 1;
    // Totals 12, 8, 8, 8, 3: at i = 1 the totals differ, at i = 2 a run starts with the row before
    // it, so rows 1 to 3 all become "(2)" and i ends at 4. Starting at 1 leaves a table of no rows
    // or one row as it is.
    while (i < t.size()) {
        if (t[i].value(2) != t[i - 1].value(2)) {
            ++i;
            continue;
        }
        // Taken before the first row of the run is overwritten; read afterwards it would get a
        // second pair of brackets.
        const QString rang = u'(' + t[i - 1].value(0) + u')';
        t[i - 1][0] = rang;
        while (i < t.size() && t[i].value(2) == t[i - 1].value(2)) {
            t[i][0] = rang;
            ++i;
        }
    }
}

QStringList KolomTitels(const grandelo::Staat& st) {
    if (st.GroeperenAan != 1) return st.ZitKolomLabels;
    QStringList t;
    for (const QString& g : st.GroepRegels) t << g.left(g.indexOf(u':') < 0 ? 0 : g.indexOf(u':'));
    return t;
}

}  // namespace modKlassement

namespace modGroeperenJa {

namespace {

QString GroepFout(int n, const QString& regel, const QString& slot) {
    return QStringLiteral("Bij Groeperen: Typefout in regel ") + QString::number(n) + QStringLiteral("   (") + regel +
           QStringLiteral(")\r\n\r\n") + slot;
}

}  // namespace

std::optional<QStringList> ControleerGroepering(grandelo::Staat& st, const QString& tekst, int aantalZittingen) {
    st.FoutVlag = 0;
    QStringList regels;
    for (const QString& r : QString(tekst).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n')) {
        const QString t = r.trimmed();
        if (!t.isEmpty()) regels << t;
    }
    for (qsizetype i = 0; i < regels.size(); ++i)
        if (!regels[i].contains(u':')) {
            st.meldingen.waarschuwing(GroepFout(static_cast<int>(i + 1), regels[i],
                                                QStringLiteral("Het teken ':' ontbreekt. Lees de toelichting.")));
            st.FoutVlag = 1;
            return std::nullopt;
        }
    // The loop overwrites regels[i] with the converted line, while the last message below has to
    // quote what the user typed.
    const QStringList getypt = regels;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        // Spaces go from the label as well: "Ronde 1 : 1 - 3" becomes "Ronde1:1-3". After the
        // first colon only digits, commas and hyphens survive, so "1a-3" is read as "1-3".
        const QString zonder = QString(regels[i]).remove(u' ');
        const qsizetype dp = zonder.indexOf(u':');
        const QString label = zonder.left(dp + 1);
        QString lijst;
        for (QChar c : zonder.mid(dp + 1))
            if (QStringLiteral("0123456789,-").contains(c)) lijst += c;
        QString zittingen;
        bool teGroot = false;
        // Adds a session as "-05", silently skipping numbers outside 1 to aantalZittingen and
        // numbers already present. The closing hyphen added on both sides makes the search compare
        // whole tokens, the last one included.
        const auto voegToe = [&](long long k) {
            if (k < 1 || k > aantalZittingen) return;
            const QString token = u'-' + tlm::MetNullen(k, 2);
            if (!(zittingen + u'-').contains(token + u'-')) zittingen += token;
        };
        for (const QString& item : lijst.split(u',')) {
            if (item.isEmpty()) continue;
            const qsizetype streep = item.indexOf(u'-');
            if (streep < 0) {
                const auto v = tlm::NaarInt16(tlm::Val(item));
                if (!v) teGroot = true;
                else voegToe(*v);
                continue;
            }
            const auto van = tlm::NaarInt16(tlm::Val(item.left(streep)));
            const auto tot = tlm::NaarInt16(tlm::Val(item.mid(streep + 1)));
            if (!van || !tot) {
                teGroot = true;
                continue;
            }
            // A range may be typed backwards: "3-1" gives 1, 2, 3. Its ends are cut to the
            // existing sessions before the loop, so "13-18" with 15 sessions gives 13, 14, 15.
            const int a = std::min(*van, *tot), b = std::max(*van, *tot);
            for (int k = std::max(a, 1); k <= std::min(b, aantalZittingen); ++k) voegToe(k);
        }
        if (teGroot) {
            st.meldingen.waarschuwing(GroepFout(static_cast<int>(i + 1), regels[i], QStringLiteral("Lees de toelichting.")));
            st.FoutVlag = 1;
            return std::nullopt;
        }
        regels[i] = label + zittingen + u'-';
        if (zittingen.isEmpty()) {
            st.meldingen.waarschuwing(GroepFout(static_cast<int>(i + 1), getypt[i],
                                                QStringLiteral("Geen geldige zittingnummer(s) opgegeven!. Lees de toelichting.")));
            st.FoutVlag = 1;
            return std::nullopt;
        }
    }
    return regels;
}

bool Groepeer(grandelo::Staat& st, const QString& tekst, int aantalZittingen) {
    if (st.SorteerTabel.empty()) return false;
    // A blank text is refused only when there are too many sessions for the columns. With fewer it
    // passes the check as zero groups, and the ranking comes out empty.
    if (st.Zfiles.size() - 1 > grandelo::kMaxZitKolommen && tekst.trimmed().isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("U moet eerst opgeven wat gegroepeerd moet worden!"));
        return false;
    }
    // The check comes before the first write to the ranking, which is what keeps the old tables
    // intact on a typing error.
    const auto regels = ControleerGroepering(st, tekst, aantalZittingen);
    if (!regels) return false;
    // The sums per group, over the sessions whose label the group names.
    struct GroepRij {
        int positie;
        QString naam;
        int totaal;
        std::vector<int> sommen;
    };
    std::vector<GroepRij> tabel;
    for (size_t i = 0; i < st.SorteerTabel.size(); ++i) {
        const auto& p = st.SlemPunten[static_cast<size_t>(st.SorteerTabel[i])];
        GroepRij g{static_cast<int>(i + 1), st.Naam(p.sleutel), 0, {}};
        for (const QString& regel : *regels) {
            const QString lijst = regel.mid(regel.indexOf(u':') + 1);
            int som = 0;
            // A session counts when its label stands between hyphens in the line, so the labels
            // must have the same two-digit form as the tokens: "01" is found in "-01-02-". A
            // session named in two groups is added to both sums and therefore twice to the total.
            for (size_t s = 0; s < p.punten.size(); ++s)
                if (lijst.contains(u'-' + st.ZitKolomLabels.value(static_cast<qsizetype>(s)) + u'-')) som += p.punten[s];
            g.sommen.push_back(som);
            g.totaal += som;
        }
        tabel.push_back(g);
    }
    std::vector<size_t> volgorde;
    // A group total of exactly 0 drops the player; a negative one stays, ranks as 0 and is shown
    // as "0".
    for (size_t i = 0; i < tabel.size(); ++i)
        if (tabel[i].totaal != 0) volgorde.push_back(i);
    const auto telt = [&](size_t i) { return std::max(tabel[i].totaal, 0); };
    std::sort(volgorde.begin(), volgorde.end(), [&](size_t a, size_t b) {
        // Of equal totals the row that stood lower in the ungrouped ranking comes first.
        return telt(a) != telt(b) ? telt(a) > telt(b) : a > b;
    });
    const auto cel = [](int v) { return v == 0 ? QString() : QString::number(v); };
    st.Klassement.clear();
    for (size_t j = 0; j < volgorde.size(); ++j) {
        const GroepRij& g = tabel[volgorde[j]];
        grandelo::KlassementRij rij{QString::number(j + 1), g.naam, g.totaal < 0 ? QStringLiteral("0") : cel(g.totaal)};
        for (int v : g.sommen) rij << cel(v);
        st.Klassement.push_back(rij);
    }
    // The lines and the flag change together, because KolomTitels reads its titles from these
    // lines once the flag is 1. SorteerTabel keeps the ungrouped order, so a next grouping starts
    // from the same rows.
    st.GroepRegels = *regels;
    st.GroeperenAan = 1;
    modKlassement::MaakExEquo(st);
    return true;
}

}  // namespace modGroeperenJa
