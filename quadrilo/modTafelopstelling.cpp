/*
 * Turns a session's pair counts and seating cells into a grid of tables, then paints that grid on
 * one page. MaakPlan settles rows, columns and scale without a drawing surface; TekenOpstelling
 * derives its positions from the finished Plan, so the plan comes first. The caller also needs the
 * plan's row count to size its list of row colours.
 */
#include "modTafelopstelling.h"

#include "Getallen.h"
#include "Naampassing.h"
#include "Tekenvlak.h"

#include <algorithm>

namespace quadrilo::modTafelopstelling {

namespace {
// An odd pair count lands on a half, so RondGeheel decides: 9 pairs give 4.5 and then 4 tables.
int ToTafels(int paren) { return tlm::RondGeheel(paren / 2.0); }

// Pads to two digits because MaakPlan cuts LijnenReeks back into line numbers two characters at a
// time.
QString ToTwee(int n) { return n < 10 ? u'0' + QString::number(n) : QString::number(n); }

// Set the font before calling: both measurements are taken without naming one.
void ToCentreer(tlm::Tekenvlak& v, double x, double y, const QString& t) {
    v.tekst(x - v.tekstBreedte(t) / 2, y - v.tekstHoogte() / 2, t);
}
}  // namespace

const std::array<QColor, 9>& BoardKleuren() {
    static const std::array<QColor, 9> k = {QColor(230, 230, 230), QColor(255, 0, 0),   QColor(0, 0, 255),
                                            QColor(255, 255, 0),   QColor(255, 165, 0), QColor(0, 255, 0),
                                            QColor(255, 0, 255),   QColor(0, 255, 255), QColor(230, 230, 230)};
    return k;
}

Plan MaakPlan(const Staat& st, int wed, int ronde, bool ruil23, bool eenWedstrijd) {
    Plan plan;
    if (!st.List2.empty())
        for (int l = 1; l <= st.AantalLijnen; ++l) plan.LijnenReeks += ToTwee(l);
    // Indexed directly by line number, so the highest line that fits is 26.
    plan.EersteTafelrij.assign(27, 0);
    for (int i = 0; i + 1 < plan.LijnenReeks.size(); i += 2) {
        const int l = plan.LijnenReeks.mid(i, 2).toInt();
        const int tafels = ToTafels(st.AantalParen[static_cast<size_t>(l)]);
        // Rounds up to rows of four: 5 tables give 4 / 4 + 1 = 2. Without the zero test, no tables
        // would still give -1 / 4 + 1 = 1 row.
        const int rijen = tafels > 0 ? (tafels - 1) / 4 + 1 : 0;
        // Pair counts 10, 0 and 9 give first rows 1, 3 and 3, since a line without tables takes up
        // no row.
        plan.EersteTafelrij[static_cast<size_t>(l)] = plan.AantalTafelrijen + 1;
        plan.AantalTafelrijen += rijen;
        // The rows are already counted here, so a line that does not play this round leaves its
        // rows blank and later lines keep their places.
        if (eenWedstrijd && tlm::GeheelDeel(tlm::Val(st.LijnGegevens.waarde(l, 1))) < ronde) continue;
        std::vector<Tafel> lijn;
        for (int t = 1; t <= tafels; ++t) {
            Tafel tf;
            tf.lijn = l;
            tf.nummer = t;
            for (int p = 1; p <= st.Zitspec.paren(); ++p) {
                const QString cel = st.Zitspec.cel(l, p, wed, ronde);
                if (cel.isEmpty()) continue;
                const QStringList f = cel.split(u';');
                if (tlm::GeheelDeel(tlm::Val(f.value(1))) != t) continue;
                const bool nz = f.value(2) == u"NZ";
                // Field 8 is the pair itself and field 4 its opponent: "1;2;OW;x;4;;9-16;;3;naam"
                // puts pair 4 North-South and pair 3 East-West.
                tf.ns = nz ? f.value(8) : f.value(4);
                tf.ow = nz ? f.value(4) : f.value(8);
                tf.spellen = f.value(6);
                break;   // a table no cell names stays empty
            }
            // The dashes on both sides keep table 1 from matching inside "-11-".
            tf.driehoek = !eenWedstrijd && st.DriehoekTafels.value(l).contains(u'-' + QString::number(t) + u'-');
            tf.kolom = (t - 1) % 4 + 1;
            tf.rij = (t - 1) / 4 + plan.EersteTafelrij[static_cast<size_t>(l)];
            lijn.push_back(tf);
        }
        if (ruil23) {
            // Swap columns 2 and 3 of a row only when both hold a table and neither is a
            // triangle table, so that no two tables share a column and none stays empty.
            for (Tafel& a : lijn) {
                const int kolom = (a.nummer - 1) % 4 + 1;
                if (kolom != 2 && kolom != 3) continue;
                const int ander = kolom == 2 ? a.nummer + 1 : a.nummer - 1;   // the other middle table
                if (ander > static_cast<int>(lijn.size())) continue;
                // Both middle tables run this same test on their numbers, not on the changed
                // columns, so they move together or not at all.
                if (!a.driehoek && !lijn[static_cast<size_t>(ander - 1)].driehoek) a.kolom = kolom == 2 ? 3 : 2;
            }
        }
        plan.tafels.insert(plan.tafels.end(), lijn.begin(), lijn.end());
    }
    const int R = plan.AantalTafelrijen;
    // The width allows 184 / 125 = 1.47, so the cap of 1.2 or the height decides. R rows take 26
    // each with gaps of 7, or 33R - 7: 6 rows keep 1.2, while 7 rows shrink to 260 / 224 = 1.16
    // and end at 280 mm.
    plan.Schaal = std::min({1.2, (210.0 - 2 * 13) / (4 * 26 + 3 * 7), R > 0 ? 260.0 / (33.0 * R - 7) : 1.2});
    return plan;
}

QString WedstrijdTekst(int keuze) {
    switch (keuze) {
    case 1:
    case 2: return QStringLiteral("  Wedstrijd-1");
    case 3: return QStringLiteral("  wedstrijd-2");
    case 4: return QStringLiteral("  Wedstrijd-2");
    default: return QString();
    }
}

// Together with WedstrijdTekst, choices 1 to 4 run through match 1 round 1, match 1 round 2, match
// 2 round 1 and match 2 round 2.
QString RondeTekst(int keuze) { return keuze % 2 == 1 ? QStringLiteral("  Ronde-1") : QStringLiteral("  Ronde-2"); }

void TekenOpstelling(tlm::Tekenvlak& v, const Staat& st, const Plan& plan, const QString& titel,
                     const std::vector<QColor>& rijKleuren, bool eenWedstrijd) {
    // Title
    v.zetLijndikte(0.2);
    v.lijn(13, 13.7, 13 + 184, 13.7);
    v.zetLettertype({QStringLiteral("Arial"), 12, true});
    double eind = v.tekst(14, 9, QStringLiteral("Tafelopstelling"));
    const QString zitting = eenWedstrijd ? titel : QStringLiteral("   Zitting-") + st.ZitKopTabel.value(6) + titel;
    const double zittingX = eenWedstrijd ? 13 + (184 - v.tekstBreedte(titel)) / 2 - 30 : 48;
    // The session text moves right when the heading before it would otherwise run into it.
    eind = v.tekst(std::max(zittingX, eind + 2), 9, zitting);
    // The competition (its right edge at 157) and the club (at the right edge) share what the
    // title leaves: each keeps its place while both fit, else each gets its half.
    const double rechts = eenWedstrijd ? 197 : 196;
    const QString comp = st.ZitKopTabel.value(1), club = st.ZitKopTabel.value(3);
    const double bk = v.tekstBreedte({QStringLiteral("Arial"), 10}, comp), bc = v.tekstBreedte({QStringLiteral("Arial"), 8}, club);
    double compRechts = 157;
    if (eind + 2 + bk > compRechts || compRechts + 2 + bc > rechts) {
        const double ruimte = rechts - eind - 4, helft = ruimte / 2;
        // A name that fits its half leaves the rest to the other. With rechts 196 and eind 90,
        // ruimte is 102: a competition of 80 and a club of 30 get 72 and 30.
        compRechts = eind + 2 + (bk <= helft ? bk : bc <= helft ? ruimte - bc : helft);
    }
    v.zetLettertype({QStringLiteral("Arial"), 10});
    tlm::TekenPassend(v, eind + 2, compRechts - eind - 2, 9.6, comp, {}, tlm::Uitlijning::Rechts);
    v.zetLettertype({QStringLiteral("Arial"), 8});
    tlm::TekenPassend(v, compRechts + 2, rechts - compRechts - 2, 10, club, {}, tlm::Uitlijning::Rechts);
    v.tekst(197, 14.2, st.ZitKopTabel.value(4) + QStringLiteral("   ") + st.ZitKopTabel.value(2), tlm::Uitlijning::Rechts);
    if (plan.AantalTafelrijen == 0) return;   // no table rows: the title only

    const double s = plan.Schaal;
    const double band = (26 - 4.8) / 2 + (eenWedstrijd ? -2.0 : -2.6);   // top of the label band
    const double midden = 13 + (eenWedstrijd ? -2.0 : -2.6);            // centre of the table label
    for (const Tafel& t : plan.tafels) {
        // The step of 33 is a table of 26 plus a gap of 7, both scaled: at 1.2, column 2 starts at
        // 13 + 39.6 = 52.6.
        const double x0 = 13 + (t.kolom - 1) * 33 * s, y0 = 20 + (t.rij - 1) * 33 * s;
        // The row number is the index, so entry 0 is not used and n rows need n + 1 colours.
        const QColor kleur = t.rij >= 1 && t.rij < static_cast<int>(rijKleuren.size()) ? rijKleuren[static_cast<size_t>(t.rij)]
                                                                                       : BoardKleuren()[8];
        // The background goes first, because the border, bands and texts lie on top of it.
        v.vulRechthoek(x0, y0, 26 * s, 26 * s, t.driehoek ? QColor(255, 255, 255) : QColor(210, 210, 210));
        v.zetLijndikte(t.driehoek ? 0.8 : 0.25);
        v.rechthoek(x0, y0, 26 * s, 26 * s);
        v.vulRechthoek(x0 + 2 * s, y0 + band * s, 22 * s, 4.8 * s, QColor(240, 240, 240));
        v.zetLettertype({QStringLiteral("Arial"), 12 * s, true, true});
        ToCentreer(v, x0 + 13 * s, y0 + midden * s, QStringLiteral("Tafel: ") + QChar(64 + t.lijn) + QString::number(t.nummer));
        v.vulRechthoek(x0 + 1 * s, y0 + (band + 4.8) * s, 24 * s, 4.8 * s, kleur);
        const bool wit = kleur == QColor(255, 0, 0) || kleur == QColor(0, 0, 255) || kleur == QColor(255, 0, 255);
        v.zetKleur(wit ? Qt::white : Qt::black);
        v.zetLettertype({QStringLiteral("Arial Narrow"), 12 * 0.98 * s, true});
        ToCentreer(v, x0 + 13 * s, y0 + (midden + 4.8) * s, QStringLiteral("Spellen: ") + t.spellen);
        // Back to black, or the pair numbers and the next table's label would take the band's text
        // colour.
        v.zetKleur(Qt::black);
        if (t.driehoek) {
            v.zetKleur(QColor(255, 0, 0));
            v.zetLettertype({QStringLiteral("Arial"), 8 * s, true});
            ToCentreer(v, x0 + 13 * s, y0 + (midden - 4) * s, QStringLiteral("*** Driehoek ***"));
            v.zetKleur(Qt::black);
        }
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8 * s, true});
        const QChar l(64 + t.lijn);
        if (!t.ns.isEmpty()) v.tekst(x0 + 0.5 * s, y0, l + t.ns + QStringLiteral(" NZ"));
        if (!t.ow.isEmpty())
            v.tekst(x0 + 25.5 * s, y0 + 26 * s - v.tekstHoogte(), l + t.ow + QStringLiteral(" OW"), tlm::Uitlijning::Rechts);
    }
}

}  // namespace quadrilo::modTafelopstelling
