/*
 * Turns the recorded events of a run into pixel positions and texts, without drawing anything.
 * BerekenOpenerGrafiek works on OpenerRegels, the two listings on TVtick and TVaktie side by side,
 * and the last two functions on single values. The recorded lists count from 1, with element 0 as
 * filler. All functions only read the Staat they are given.
 */
#include "modGrafieken.h"

#include "Getallen.h"
#include "Staat.h"

#include <cmath>

namespace modGrafieken {

namespace {
int GrafRond(double v) { return tlm::RondGeheel(v); }
const QString kGrafCrLf = QStringLiteral("\r\n");
}  // namespace

OpenerGrafiek BerekenOpenerGrafiek(const Staat& st, int breedte, int hoogte, QChar decimaalTeken) {
    OpenerGrafiek g;
    const int n = st.AantalOpenerRegels();
    // A surface of 700 x 400 gives a = 370, b = 68 as the height of one band and c = 660 as the
    // width of the time axis.
    g.a = hoogte - 30;
    g.b = GrafRond((g.a - 30) / 5.0);
    g.c = breedte - 40;
    if (n < 1) return g;
    const qint64 t1 = st.OpenerRegels[1].tik;
    g.tijdspanne = st.OpenerRegels[static_cast<size_t>(n)].tik - t1;
    // Leaves before q is worked out: a span of 0 would make q 0, and x() divides by it. The result
    // keeps leeg true.
    if (g.tijdspanne == 0) return g;
    g.leeg = false;
    g.q = static_cast<float>(static_cast<double>(g.tijdspanne) / g.c);
    // Time 0 falls on pixel 20 and the end of the span on 20 + c, leaving 20 pixels free on either
    // side.
    auto x = [&](qint64 t) { return 20 + GrafRond(static_cast<double>(t) / g.q); };
    for (qint64 t = 0; t <= g.tijdspanne; t += 100) {
        // Whole seconds are tested first, since they are multiples of 500 too. The mark for time t
        // has index t / 100.
        if (t % 1000 == 0) g.merken.push_back({x(t), 1});
        else if (t % 500 == 0) g.merken.push_back({x(t), 2});
        else g.merken.push_back({x(t), 3});
    }
    std::array<int, 5> tellers{};
    qint64 laatsteOpen = 0;
    for (int m = 5; m >= 1; --m) {
        // Row 1 only sets time zero and is never drawn.
        for (int r = 2; r <= n; ++r) {
            const zorkan::OpenerRij& rij = st.OpenerRegels[static_cast<size_t>(r)];
            if (rij.vakcode != m || rij.tik == 0) continue;
            if (rij.stand == 1) {
                laatsteOpen = rij.tik;
                continue;
            }
            // A closing row makes the bar, from the stored opening to its own tick. With q = 5000
            // / 660, start 1000, opening 1200 and closing 1500 on track 4, x is 46, the width 40
            // and the height 4 * 68 = 272.
            g.balken.push_back({m, x(laatsteOpen - t1), GrafRond(static_cast<double>(rij.tik - laatsteOpen) / g.q), m * g.b});
            if (m <= 4) ++tellers[static_cast<size_t>(m)];
        }
    }
    // Tracks run against the compartment numbers: compartment v is counted under 5 - v. The camera
    // band has no count.
    g.bandnamen = {QStringLiteral("vak 1 (%1)").arg(tellers[4]), QStringLiteral("vak 2 (%1)").arg(tellers[3]),
                   QStringLiteral("vak 3 (%1)").arg(tellers[2]), QStringLiteral("vak 4 (%1)").arg(tellers[1]),
                   QStringLiteral("KaartLeestijd")};
    for (qint64 t = 1000; t <= g.tijdspanne; t += 1000)
        g.seconden.push_back({x(t), tlm::FormatVast(static_cast<double>(t) / 1000.0, 1, decimaalTeken) + u's'});
    g.kop = QStringLiteral("Theoretische open- en sluittijden van de 4 vakken.") + QStringLiteral("  (Totaal aantal open's: ") +
            QString::number(tellers[1] + tellers[2] + tellers[3] + tellers[4]) + u')';
    return g;
}

namespace {
QString GrafKop() { return QStringLiteral("Regel\tTick\tVerschil\tAktie") + kGrafCrLf + QString(100, u'-') + kGrafCrLf; }
}  // namespace

QString ToonAlleRegels(const Staat& st, bool nozw) {
    const int n = static_cast<int>(st.TVtick.size()) - 1;
    if (n < 1) return QStringLiteral("Er is niets te tonen");
    QString t = GrafKop() + QStringLiteral("1\t") + QString::number(st.TVtick[1]) + QStringLiteral("\t\t") + st.TVaktie[1] + kGrafCrLf;
    for (int i = 2; i <= n; ++i) {
        // Upper case serves the comparison only; the listing shows the text as recorded.
        const QString a = st.TVaktie[i].toUpper();
        // A left-out entry still uses up its number, and the next difference is measured from it.
        // With ticks 100, 105 and 130 and entry 2 left out, entry 3 shows 25. Entry 1 is written
        // before the loop and so is always listed.
        if (!nozw && (a.startsWith(u"DOE_NOZW: BEGIN") || a.startsWith(u"RELAISAFVAL: BEGIN"))) continue;
        t += QString::number(i) + u'\t' + QString::number(st.TVtick[static_cast<size_t>(i)]) + u'\t' +
             QString::number(st.TVtick[static_cast<size_t>(i)] - st.TVtick[static_cast<size_t>(i - 1)]) + u'\t' + st.TVaktie[i] +
             kGrafCrLf;
    }
    return t;
}

QString ToonSelectieRegels(const Staat& st, const QStringList& woorden) {
    const int n = static_cast<int>(st.TVtick.size()) - 1;
    QStringList w;
    for (const QString& s : woorden)
        if (!s.isEmpty()) w << s;
    if (n < 1 || w.isEmpty()) return QStringLiteral("Er is niets te tonen");
    QString t = GrafKop();
    int regel = 0;
    qint64 vorig = 0;
    for (int j = 1; j <= n; ++j) {
        const QString a = st.TVaktie[j].toUpper();
        for (const QString& s : w) {
            // An entry is listed once for each word it contains, the repeat with difference 0.
            // Numbers and differences count within the selection, not the full trace. The words
            // must already be in upper case, as the entry is.
            if (!a.contains(s)) continue;
            ++regel;
            const qint64 tik = st.TVtick[static_cast<size_t>(j)];
            t += QString::number(regel) + u'\t' + QString::number(tik) + u'\t' + (regel == 1 ? QString() : QString::number(tik - vorig)) +
                 u'\t' + st.TVaktie[j] + kGrafCrLf;
            vorig = tik;
        }
    }
    return t;
}

double GeplandeOpening(const Staat& st, int vak) {
    const size_t k = static_cast<size_t>(vak);
    // A correction lengthens the delay and the deduction shortens it: 200 with deduction 50 and
    // correction 10 gives 160.
    return static_cast<float>(static_cast<double>(st.Looptijden[k]) - (st.Looptijdaftrek - st.Correcties[k]));
}

double LaatheidStraal(double laat) {
    // Rounded to whole milliseconds before the limit is applied, so 10.4 still gives 0; 30 gives
    // 1.0 and 50 gives 2.0.
    const double l = static_cast<double>(tlm::RondHalfEven(laat));
    return l > 10 ? (l - 10) / 20.0 : 0;
}

}  // namespace modGrafieken
