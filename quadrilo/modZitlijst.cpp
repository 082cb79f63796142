/*
 * Gathers the participants of a session into a Zitlijst and draws them as a paged list, one block
 * per line. MaakZitlijst combines the pair lists with the seats from the session table; the
 * drawing then walks LijnenReeks and places a block for each line that has teams. TelBladen and
 * TekenZitlijst use the same block height and the same overflow test, and these must change
 * together or the page numbers stop matching. The drawing also reads pair counts, team names and
 * the kind of line from Staat, so a list belongs with the Staat it was made from.
 */
#include "modZitlijst.h"

#include "Getallen.h"
#include "Naampassing.h"
#include "Namen.h"
#include "Tekenvlak.h"

namespace quadrilo::modZitlijst {

namespace {
constexpr double kZlBladHoogte = 297.0;
constexpr double kZlLijstX = 13.0;
constexpr double kZlLijstBreedte = 184.0;
constexpr double kZlLijstY = 15.0;
constexpr double kZlPaginaKop = 19.5;
constexpr double kZlStartY = kZlLijstY + kZlPaginaKop;
constexpr double kZlLijnKop = 11.0;
constexpr double kZlRij = 4.7;
constexpr double kZlBlokMarge = 7.0;
constexpr double kZlOnderMarge = 17.0;

// Height that a block takes from the page: two rows per team, the grey band and the gap below.
// Eight teams give 8 * 4.7 * 2 + 11 + 7 = 93.2 mm. Five pairs count as two teams; the fifth row of
// 4.7 mm then falls in the 7 mm gap.
double ZlBlokHoogte(const Zitlijst& z, int l) { return TeamsPerLijn(z, l) * kZlRij * 2 + kZlLijnKop + kZlBlokMarge; }

QString ZlTwee(int n) { return n < 10 && n >= 0 ? u'0' + QString::number(n) : QString::number(n); }

// The lines of LijnenReeks in order.
std::vector<int> ZlLijnen(const Zitlijst& z) {
    std::vector<int> l;
    // Two digits per line, so "010203" gives 1, 2, 3; a single digit left at the end is ignored.
    for (int i = 0; i + 1 < z.LijnenReeks.size(); i += 2) l.push_back(z.LijnenReeks.mid(i, 2).toInt());
    return l;
}

void ZlKop(tlm::Tekenvlak& v, const Staat& st) {
    const double x0 = kZlLijstX, y0 = kZlLijstY;
    v.vulRechthoek(x0, y0 + kZlPaginaKop - 7.3 - 0.4, kZlLijstBreedte, 0.4, Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    double eind = v.tekst(x0 + 1, y0, QStringLiteral("Zittingdeelnemers en Tafelbezetting"));
    // Starts at 120 mm from the left edge of the list, or 3 mm past the title when that reaches
    // further.
    if (st.BekerWedstrijd == 1) eind = v.tekst(std::max(x0 + 120, eind + 3), y0, QStringLiteral("Bekerwedstrijd"));
    // The club in what the title leaves at the right; the competition line over the width.
    // An empty competition name, date or club prints no placeholder.
    v.zetLettertype({QStringLiteral("Arial"), 8});
    const double clubLinks = eind + 3;
    tlm::TekenPassend(v, clubLinks, x0 + kZlLijstBreedte - clubLinks, y0 + 2, st.ZitKopTabel.value(3), {}, tlm::Uitlijning::Rechts);
    v.zetLettertype({QStringLiteral("Arial"), 11});
    QStringList delen;
    if (!st.ZitKopTabel.value(1).isEmpty()) delen << st.ZitKopTabel.value(1);
    delen << QStringLiteral("Zitting ") + st.ZitKopTabel.value(6);
    if (!st.ZitKopTabel.value(2).isEmpty()) delen << u'(' + st.ZitKopTabel.value(2) + u')';
    tlm::TekenPassend(v, x0, kZlLijstBreedte, y0 + 7 - 0.3, delen.join(QStringLiteral("   ")), {}, tlm::Uitlijning::Midden);
}

void ZlLijnKop(tlm::Tekenvlak& v, const Staat& st, const Zitlijst& z, int l, double y0, bool twee) {
    v.vulRechthoek(kZlLijstX, y0, kZlLijstBreedte, kZlLijnKop, QColor(192, 192, 192));
    v.zetLettertype({QStringLiteral("Arial"), 16, true});
    QString titel = QStringLiteral("Lijn ") + QChar(64 + l);
    if (twee && st.LijnInfoTabel.waarde(l, 6).toUpper() == u"DRIEHOEK") titel += QStringLiteral(" (driehoek)");
    v.tekst(90, twee ? y0 : y0 + 2, titel);
    if (twee) {
        v.zetLettertype({QStringLiteral("Arial"), 12, true});
        v.tekst(kZlLijstX + 40, y0 + kZlLijnKop - 7.5, QStringLiteral("Wedstr ") + QString::number(z.EersteWedNr));
        v.tekst(kZlLijstX + 94 + 40, y0 + kZlLijnKop - 7.5, QStringLiteral("Wedstr ") + QString::number(z.EersteWedNr + 1));
    }
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    const double y = y0 + kZlLijnKop - 4.5;
    v.tekst(kZlLijstX, y, QStringLiteral("Pnr"));
    v.tekst(kZlLijstX + (twee ? 8 : 12), y, QStringLiteral("Ta-Ri"));
    if (twee) {
        v.tekst(kZlLijstX + 94, y, QStringLiteral("Pnr"));
        v.tekst(kZlLijstX + 94 + 8, y, QStringLiteral("Ta-Ri"));
    }
    v.lijn(kZlLijstX, y0 + kZlLijnKop, kZlLijstX + kZlLijstBreedte, y0 + kZlLijnKop);
}

// Draws one row per pair number up to the highest of the line, with a rule after each even number
// to close the team. An absent pair keeps its empty row, so the teams below it stay in place.
void ZlRegels(tlm::Tekenvlak& v, const Staat& st, const Zitlijst& z, int l, double y0, bool twee, double offset) {
    v.zetLettertype({twee ? QStringLiteral("Arial Narrow") : QStringLiteral("Arial"), 10});
    double y = y0 + kZlLijnKop + offset;
    const int paren = st.AantalParen[static_cast<size_t>(l)];
    for (int k = 1; k <= paren; ++k) {
        const bool oneven = k % 2 == 1;
        // In range because MaakZitlijst sized the rows to the highest AantalParen. If Staat is
        // read again with more pairs, the list has to be made again first.
        const Deelnemer& d1 = z.wed1[static_cast<size_t>(l)][static_cast<size_t>(k)];
        // Moves the two rows of a team 0.5 mm towards each other. The shift is taken back after
        // drawing, under the same condition, so it does not add up down the page.
        const double verschuif = oneven ? 0.3 : -0.2;
        if (!d1.label.isEmpty()) {
            y += verschuif;
            v.tekst(kZlLijstX, y, d1.label);
            v.tekst(kZlLijstX + (twee ? 8 : 12), y, d1.plaats);
        }
        // The team at the right edge; each name stops short of what follows it.
        const Deelnemer& d2 = z.wed2[static_cast<size_t>(l)][static_cast<size_t>(k)];
        const bool tweede = twee && !d2.label.isEmpty();
        const QString team = !d1.label.isEmpty() && tlm::HeeftPaarStreep(d1.naam) ? st.ParenXML(l, k, 1) : QString();
        // Right limit for the names: the edge of the list, or 2 mm before the team name when there
        // is one.
        const double teamLinks = kZlLijstX + kZlLijstBreedte - (team.isEmpty() ? 0.0 : v.tekstBreedte(team) + 2);
        if (!d1.label.isEmpty()) {
            const double links = kZlLijstX + (twee ? 22 : 32);
            // A pair's name fitted to its column, cut per player with a mark so both show.
            tlm::TekenPassend(v, links, (twee ? std::min(70.0, kZlLijstX + 94 - 1 - links) : teamLinks - links), y, d1.naam);
            if (!team.isEmpty()) v.tekst(kZlLijstX + kZlLijstBreedte, y, team, tlm::Uitlijning::Rechts);
        }
        if (tweede) {
            v.tekst(kZlLijstX + 94, y, d2.label);
            v.tekst(kZlLijstX + 102, y, d2.plaats);
            tlm::TekenPassend(v, kZlLijstX + 115, std::min(70.0, teamLinks - (kZlLijstX + 115)), y, d2.naam);
        }
        if (!d1.label.isEmpty()) y -= verschuif;
        if (oneven) {
            y += kZlRij;
        } else {
            const double r = y + kZlRij - offset;
            v.lijn(kZlLijstX, r, kZlLijstX + kZlLijstBreedte, r);
            y = r;
        }
    }
}

}  // namespace

Zitlijst MaakZitlijst(const Staat& st) {
    Zitlijst z;
    z.lijnen = st.AantalLijnen;
    z.paren = 0;
    for (int l = 0; l <= 26; ++l) z.paren = std::max(z.paren, st.AantalParen[static_cast<size_t>(l)]);
    z.paren = std::max(z.paren, st.Zitspec.paren());
    // Index 0 stays empty, as lines and pairs count from 1.
    const auto leeg = std::vector<Deelnemer>(static_cast<size_t>(z.paren + 1));
    z.wed1.assign(static_cast<size_t>(z.lijnen + 1), leeg);
    z.wed2.assign(static_cast<size_t>(z.lijnen + 1), leeg);
    auto vul = [&](const std::vector<PaarRegel>& lijst, std::vector<std::vector<Deelnemer>>& doel, int wed) {
        for (const PaarRegel& e : lijst) {
            const int l = e[0].at(0).unicode() - 64;
            const int p = e[1].toInt();
            if (l < 1 || l > z.lijnen || p < 1 || p > z.paren) continue;
            // The first round of the match gives the seat: a cell "3;6;NZ;..." has the table in
            // field 1 and the direction in field 2, and becomes "T06-NZ".
            const QStringList cel = st.Zitspec.cel(l, p, wed, 1).split(u';');
            doel[static_cast<size_t>(l)][static_cast<size_t>(p)] = {
                e[0] + e[1], QStringLiteral("T") + ZlTwee(tlm::RondGeheel(tlm::Val(cel.value(1)))) + u'-' + cel.value(2),
                e[3]};
        }
    };
    vul(st.List2, z.wed1, 1);
    vul(st.List3, z.wed2, 2);
    // Lines without pairs are listed too: A and C alone give "010203". The page walk skips B
    // because it has no teams.
    if (!st.List2.empty())
        for (int l = 1; l <= z.lijnen; ++l) z.LijnenReeks += ZlTwee(l);
    if (st.List2.size() >= 2) z.EersteWedNr = st.List2[1].value(4).toInt();
    return z;
}

int TeamsPerLijn(const Zitlijst& z, int lijn) {
    if (lijn < 1 || lijn > z.lijnen) return 0;
    int n = 0;
    for (const Deelnemer& d : z.wed1[static_cast<size_t>(lijn)])
        if (!d.label.isEmpty()) ++n;
    return tlm::RondGeheel(n / 2.0);
}

int TelBladen(const Zitlijst& z) {
    int bladen = 1;
    double y = kZlStartY;
    for (int l : ZlLijnen(z)) {
        if (TeamsPerLijn(z, l) == 0) continue;
        const double h = ZlBlokHoogte(z, l);
        // Compared as float, so the small errors of adding doubles do not push a block that just
        // fits to the next page. With blocks of 93.2 mm the second ends at 220.9 mm and the third
        // would need 331.1 mm, so two fit. The largest line, 32 pairs, takes 168.4 mm and fits
        // below the heading.
        if (static_cast<float>(h + y + kZlOnderMarge) > static_cast<float>(kZlBladHoogte)) {
            ++bladen;
            y = kZlStartY;
        }
        y += h;
    }
    return bladen;
}

void TekenZitlijst(tlm::Tekenvlak& v, const Staat& st, const Zitlijst& z, int van, int tot) {
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    const double offset = (kZlRij - v.tekstHoogte()) / 2;
    double y = kZlStartY;
    int blad = 1;
    bool kopNodig = true;
    for (int l : ZlLijnen(z)) {
        if (TeamsPerLijn(z, l) == 0) continue;
        const double h = ZlBlokHoogte(z, l);
        if (static_cast<float>(h + y + kZlOnderMarge) > static_cast<float>(kZlBladHoogte)) {
            // A new page is opened just between two drawn pages. For pages 2 to 3 the step from 1
            // to 2 opens none, the step from 2 to 3 opens one, and the step past 3 opens none.
            if (blad >= van && blad < tot) v.nieuwePagina();
            ++blad;
            kopNodig = true;
            y = kZlStartY;
        }
        // Pages before the range are still measured, as their blocks decide where the later breaks
        // fall.
        if (blad < van) {
            y += h;
            continue;
        }
        if (blad > tot) break;
        if (kopNodig) {
            ZlKop(v, st);
            kopNodig = false;
        }
        const QString soort = st.LijnInfoTabel.waarde(l, 5);
        // A line of another kind is not drawn but keeps its height, so the breaks stay equal to
        // those of TelBladen.
        if (soort == u"1" || soort == u"2") {
            const bool twee = soort == u"2";
            ZlLijnKop(v, st, z, l, y, twee);
            ZlRegels(v, st, z, l, y, twee, offset);
        }
        y += h;
    }
}

}  // namespace quadrilo::modZitlijst
