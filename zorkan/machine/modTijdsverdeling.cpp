/*
 * Turns the time trace in Staat (TVtick with the times, TVaktie with the texts) into strokes,
 * circles and labels, and leaves the drawing itself to the caller. TekenGrafiekPerKaart goes
 * through the whole trace for each of 52 cards and measures from one recognised phase to the next.
 * ToonTVperKrt follows the trace in its own order from one card's first entry on. Both find a card
 * through HoortBijKaart, and both read the trace from index 1, as entry 0 is a placeholder.
 */
#include "modTijdsverdeling.h"

#include "Getallen.h"
#include "Staat.h"
#include "modGrafieken.h"

namespace modTijdsverdeling {

namespace {

const QString kTvdCrLf = QStringLiteral("\r\n");

// Packs to 0xRRGGBB, so (255, 0, 255) gives 0xff00ff; each part has to be 0 to 255, or it runs
// into its neighbour.
constexpr unsigned TvdRgb(int r, int g, int b) {
    return (static_cast<unsigned>(r) << 16) | (static_cast<unsigned>(g) << 8) | static_cast<unsigned>(b);
}

// The chart's keywords in their order, with the start of their bar (ms) and its colour.
struct TvdSleutel {
    const char* woord;
    int begin;
    unsigned kleur;
};
// The position in this table also sets the height of the bar within a card's row. The words are in
// capitals because they are sought in upper-cased texts.
const TvdSleutel kTvdSleutels[5] = {{"LEESCAMERA: BEGIN", 0, TvdRgb(0, 0, 0)},
                                    {"LEESCAMERA: EINDE", 0, TvdRgb(255, 0, 0)},
                                    {"LDR3", 200, TvdRgb(0, 0, 255)},
                                    {"OPEN", 1000, TvdRgb(255, 0, 255)},
                                    {"SLUIT", 1800, TvdRgb(0, 0, 255)}};

QString TvdKop() { return QStringLiteral("Regel\tTick\tVerschil\tAktie") + kTvdCrLf; }

}  // namespace

bool HoortBijKaart(const QString& aktie, int kaart) {
    // The brackets belong to the search: without them card 1 would also match the text of card 17.
    return aktie.contains(u'(' + QString::number(kaart) + u')');
}

int KaartnummerUitTekst(const QString& tekst) {
    const double w = tlm::Val(tekst.trimmed());
    // Written as a negation so that a value that is not a number is refused too, and done before
    // the conversion to an integer, which a huge value would overflow.
    if (!(w > -1e9 && w < 1e9)) return 0;
    const long long n = tlm::RondHalfEven(w);
    // The range is tested after rounding, so 7.4 gives 7 and 52.4 is still accepted as 52.
    return n >= 1 && n <= 52 ? static_cast<int>(n) : 0;
}

GrafiekPerKaart TekenGrafiekPerKaart(const zorkan::Staat& st, int breedte) {
    GrafiekPerKaart g;
    // 2000 ms have to fit in the width less 50 pixels of margin: a width of 2050 gives exactly 1
    // pixel per millisecond.
    const double d = (breedte - 50) / 2000.0;
    g.d = d;
    const double x0 = 20, y0 = 30, hoog = 460;
    g.koppen = {{x0, 0, QStringLiteral("Tijdsverdeling  per speelkaart (100 msec lijnen)")},
                {x0, 14, QStringLiteral("Lees")},
                {200 * d + x0, 14, QStringLiteral("Tot LDR3")},
                {1000 * d + x0, 14, QStringLiteral("Looptijd vak:")},
                {1800 * d + x0, 14, QStringLiteral("Houdtijd")}};
    for (int t = 100; t <= 2000; t += 100) g.raster.push_back({x0 + t * d, y0, x0 + t * d, y0 + hoog, TvdRgb(210, 210, 210)});
    for (int t : {200, 1000, 1800}) g.raster.push_back({x0 + t * d, y0, x0 + t * d, y0 + hoog, TvdRgb(70, 70, 70)});
    for (int k = 1; k <= 4; ++k) {
        // The planned opening is counted from LDR3, so it is measured from 1000, where the OPEN
        // bars start. With 330 ms planned at 1 pixel per millisecond the line stands at 20 + 1330
        // = 1350.
        const double x = x0 + (1000 + modGrafieken::GeplandeOpening(st, k)) * d;
        g.raster.push_back({x, y0, x, y0 + hoog, TvdRgb(255, 0, 255)});
        g.lblH[static_cast<size_t>(k - 1)] = {x - 4, y0, QString::number(k)};
    }
    for (int i = 0; i <= 10; ++i) {
        const int c = 5 * (i + 1);
        g.LblV[static_cast<size_t>(i)] = {0, 8.0 * c + 26, QString::number(c)};
        g.raster.push_back({x0, 8.0 * c + 32, x0 + 2000 * d, 8.0 * c + 32, TvdRgb(210, 210, 210)});
    }
    g.raster.push_back({x0, y0, x0 + 2000 * d, y0, 0});
    g.raster.push_back({x0, y0, x0, y0 + hoog, 0});

    // The trace is bounded by TVtick alone, so TVaktie must be at least as long. The grid and the
    // scale are already filled at this point, so an empty trace still gives a chart with axes.
    const int n = static_cast<int>(st.TVtick.size()) - 1;
    if (n < 1) {
        g.tekst = QStringLiteral("Er is niets te tonen");
        return g;
    }
    g.leeg = false;
    const QString scheiding = QString(100, u'-') + kTvdCrLf;
    QString t = TvdKop();
    // Upper-cased once beforehand, because the loop below passes every entry 52 times.
    std::vector<QString> hoofd(static_cast<size_t>(n) + 1);
    for (int l = 1; l <= n; ++l) hoofd[static_cast<size_t>(l)] = st.TVaktie[l].toUpper();
    for (int j = 1; j <= 52; ++j) {
        int teller = 0;
        qint64 vorig = 0;
        for (int l = 1; l <= n; ++l) {
            const QString& a = hoofd[static_cast<size_t>(l)];
            if (!HoortBijKaart(a, j)) continue;
            const qint64 tik = st.TVtick[static_cast<size_t>(l)];
            for (int m = 1; m <= 5; ++m) {
                const TvdSleutel& s = kTvdSleutels[m - 1];
                // An entry without a keyword leaves vorig alone, so the next difference runs
                // across it.
                if (!a.contains(QLatin1String(s.woord))) continue;
                ++teller;
                // The first recognised entry of a card has nothing before it to measure from: it
                // gets a text line but no bar.
                if (teller == 1) {
                    t += scheiding + QStringLiteral("1\t") + QString::number(tik) + QStringLiteral("\t\t") + st.TVaktie[l] + kTvdCrLf;
                } else {
                    const qint64 verschil = tik - vorig;
                    t += QString::number(teller) + u'\t' + QString::number(tik) + u'\t' + QString::number(verschil) + u'\t' +
                         st.TVaktie[l] + kTvdCrLf;
                    // A bar starts at the fixed place of its column, not at its real time; only
                    // its length is measured. For card 7, LDR3 at 1200 and OPEN at 1560 give 360
                    // ms from x = 1020 at y = 56 + 30 + 4 = 90, when d is 1.
                    const double x = x0 + s.begin * d, y = 8.0 * j + y0 + m;
                    g.balken.push_back({x, y, x + static_cast<double>(verschil) * d, y, s.kleur});
                    if (a.contains(u"VAK-") && a.contains(u"OPEN") && a.size() >= 5) {
                        // Index 4 is the character after "VAK-" at the start of the text. The size
                        // test above guards this access, and a character that is no digit gives
                        // -1, which the range test drops.
                        const int vak = a.at(4).digitValue();
                        if (vak >= 1 && vak <= 4 && a.contains(QStringLiteral("VAK-%1 OPEN").arg(vak))) {
                            // Actual minus planned: 360 - 330 = 30 ms late gives a radius of 1,
                            // while 10 ms late gives no circle.
                            const double r =
                                modGrafieken::LaatheidStraal(static_cast<double>(verschil) - modGrafieken::GeplandeOpening(st, vak));
                            if (r > 0) g.cirkels.push_back({x, y, r});
                        }
                    }
                }
                vorig = tik;
            }
        }
    }
    g.tekst = t;
    return g;
}

Details ToonTVperKrt(const zorkan::Staat& st, int kaart, int breedte) {
    Details u;
    const double a = (breedte - 40) / 1500.0;
    u.a = a;
    const double x0 = 20, y0 = 43;
    for (int t = 0; t <= 1500; t += 50) {
        int lengte = 2;
        unsigned kleur = TvdRgb(180, 180, 180);
        // The coarsest step is tested first, because 1000 is also a multiple of 500 and of 100 and
        // would otherwise get the shorter mark.
        if (t % 1000 == 0) {
            lengte = 8;
            kleur = 0;
        } else if (t % 500 == 0) {
            lengte = 6;
            kleur = TvdRgb(125, 125, 125);
        } else if (t % 100 == 0) {
            lengte = 4;
            kleur = TvdRgb(150, 150, 150);
        }
        const double x = x0 + a * t;
        // Each step adds its grid line first and its mark second, so step i sits at 2 * i and 2 *
        // i + 1; the tests look them up that way.
        u.schaal.push_back({x, y0, x, y0 + 220, kleur});
        u.schaal.push_back({x, y0, x, y0 - lengte, 0});
    }
    u.schaal.push_back({x0, y0, x0 + 1500 * a, y0, 0});
    u.schaal.push_back({x0, y0, x0, y0 + 50, 0});
    for (int t = 0; t <= 1500; t += 100) u.lblS.push_back({x0 + a * t - 12, 25, QString::number(t)});

    const int n = static_cast<int>(st.TVtick.size()) - 1;
    for (int l = 1; l <= n && u.eerste == 0; ++l)
        if (HoortBijKaart(st.TVaktie[l], kaart)) u.eerste = l;
    if (u.eerste == 0) return u;
    double x = x0, y = y0;
    // Starting from the first entry's own time gives the first stroke length 0 and puts that entry
    // at the zero of the scale.
    qint64 vorig = st.TVtick[static_cast<size_t>(u.eerste)];
    // From here on entries of other cards are drawn too; the staircase shows what the machine did
    // after the card's first entry, not the card alone.
    for (int j = u.eerste; j <= u.eerste + 150 && j <= n; ++j) {
        const QString h = st.TVaktie[j].toUpper();
        unsigned kleur = 0;
        if (h.contains(u"LEESCAMERA: EINDE")) kleur = TvdRgb(255, 0, 0);
        if (h.contains(u"VAK-1 OPEN") || h.contains(u"VAK-2 OPEN") || h.contains(u"VAK-3 OPEN") || h.contains(u"VAK-4 OPEN"))
            kleur = TvdRgb(255, 0, 255);
        // A later test overrides an earlier one, so a text that also holds LDR3 ends up cyan.
        if (h.contains(u"LDR3")) kleur = TvdRgb(0, 255, 255);
        const qint64 tik = st.TVtick[static_cast<size_t>(j)];
        // Unlike the bars per card, these strokes join up: x2 becomes the next start, so the
        // horizontal place is the time since the first entry. An entry 900 ms later ends at 920
        // when a is 1.
        const double x2 = x + static_cast<double>(tik - vorig) * a;
        u.trap.push_back({x, y, x2, y, kleur});
        u.trap.push_back({x2, y, x2, y + 1, 0});
        x = x2;
        y += 1;
        vorig = tik;
    }
    return u;
}

}  // namespace modTijdsverdeling
