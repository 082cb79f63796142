/*
 * Draws the teams of a session, block by block, on a surface measured in millimetres. TekenUitslag
 * leads: it takes the measures from ZetOpmaak, draws the page head and hands each team to the long
 * or the short block function. The height h travels by reference through those functions and comes
 * back as the bottom of the block; zero means that a page still needs its head. In the ranked list
 * the columns 1 to L + 1 hold members (the last one the rest pair), L + 2 the result and L + 3 the
 * team number. Font and colour stay set on the surface between calls, so measuring depends on the
 * font set last.
 */
#include "ZitTeamsTekening.h"

#include "Getallen.h"
#include "Naampassing.h"
#include "Tekenvlak.h"
#include "modZitTeams.h"

#include <cmath>

namespace modZitTeams {

namespace {

// The grey of the block and column lines; ztLijn sets it for one line at a time.
const QColor kZtGrijs(110, 110, 110);

void ztLijn(tlm::Tekenvlak& v, double x1, double y1, double x2, double y2) {
    // The colour belongs to the surface, so the old one is put back after the line; without that
    // the next text would come out grey.
    const QColor oud = v.kleur();
    v.zetKleur(kZtGrijs);
    v.lijn(x1, y1, x2, y2);
    v.zetKleur(oud);
}

void ztLetter(tlm::Tekenvlak& v, double punten, bool vet, const QString& naam = QStringLiteral("Arial")) {
    v.zetLettertype({naam, punten, vet});
}

// Centred in [a, b] from the margin.
void ztMidden(tlm::Tekenvlak& v, const TeamsOpmaak& o, double a, double b, double y, const QString& s) {
    // The surface wants a left edge and a width, while the callers give two column edges counted
    // from the margin. Edges 10 and 20 with margin 10 become a column from 20, 10 wide.
    v.tekstInKolom(o.M + a, b - a, y, s);
}

// A member text "A1  name - name (57.96)" in the column from `x`, `breedte` wide: the pair's
// name fitted (narrower, smaller, then each player cut to half the room with the mark), its
// score in brackets after it whole.
void ztLidPassend(tlm::Tekenvlak& v, double x, double breedte, double y, const QString& tekst) {
    QString naam = tekst, achter;
    // The last " (" is taken, so that brackets inside a name stay with the name. A text that does
    // not end in ")" has no score, and the whole of it is fitted as a name.
    const qsizetype haak = tekst.lastIndexOf(QStringLiteral(" ("));
    if (haak > 0 && tekst.endsWith(u')')) {
        naam = tekst.left(haak);
        achter = tekst.mid(haak);
    }
    // The width of the score is taken off the room first; the score then follows at the width the
    // fitted name really got, so it stands close behind a short name and still inside the column
    // after a long one.
    const auto plan = tlm::TekenPassend(v, x, breedte - v.tekstBreedte(achter), y, naam);
    if (achter.isEmpty()) return;
    v.tekst(x + tlm::Breedte(v, plan), y, achter);
}

QString ztNotitie(const ZitTeams& z, int team, const QString& letter, bool lang) {
    // Gives an empty text when rest pairs are not reckoned or when the team number falls outside
    // RestScore. Index 0 is refused too, which also catches a team number that could not be read,
    // as toInt gives 0 for it.
    if (z.RestRekenwijze == 0 || team < 1 || team >= static_cast<int>(z.RestScore.size())) return QString();
    const QString merk = z.RestRekenwijze == 1 ? (lang ? QStringLiteral("-gemiddeld%=") : QStringLiteral("-Gem="))
                                               : (lang ? QStringLiteral("-hoogste%=") : QStringLiteral("-Ho="));
    // For letter A, way 1 and a score of 57.5 the short form gives "  (A-Gem=57.5)".
    // QString::number writes a full stop whatever the machine's locale is.
    return QStringLiteral("  (") + letter + merk + QString::number(z.RestScore[static_cast<size_t>(team)]) + u')';
}

// Everything hangs on the top t: with t = 15 the black rule lies at 26.3 and the session name at
// 22. The fonts are set just before the texts that use them, because the club name is placed by
// its right edge.
void ztTitel(tlm::Tekenvlak& v, const ZitTeams& z, const TeamsOpmaak& o, const TeamsPagina& p, double t) {
    v.vulRechthoek(o.M, t + 15 - 3.3 - 0.4, o.x8, 0.4, Qt::black);
    ztLetter(v, 14, true);
    v.tekst(o.M + 1, t, z.ToonUitslag == 0    ? QStringLiteral("Zitting-Teams")
                        : z.TopIntegraal ? QStringLiteral("Zittinguitslag van de Teams (TopInt)")
                                         : QStringLiteral("Zittinguitslag van de Teams"));
    ztLetter(v, 10, false);
    v.tekstInKolom(o.M, o.x8, t + 7, p.Zitting);
    ztLetter(v, 8, false);
    v.tekst(o.M + o.x8 - 1, t + 2, p.Club, tlm::Uitlijning::Rechts);
    v.tekst(o.M + 1, t + 7.5, QStringLiteral("(uit TLM)"));
    if (z.RestProbleem == 1) {
        ztLetter(v, 14, true);
        // Measured in the bold 14 points set just above, the font it is written in; the extra 4
        // leave 2 mm on either side of the text. The colour goes back to black afterwards, or the
        // column heads would turn red.
        const double b = v.tekstBreedte(z.RestMelding) + 4;
        v.zetKleur(Qt::red);
        // Above the title, clear of it (the old place, 7 to 15.5 mm, ran into its capitals).
        v.rechthoek((210 - b) / 2, t - 9, b, 8.5);
        v.tekst((210 - b) / 2 + 2, t - 7.8, z.RestMelding);
        v.zetKleur(Qt::black);
    }
}

// Writes two rows of heads, 3.7 mm apart, inside a grey band of 8 mm. The band comes first, since
// it would otherwise cover the texts.
void ztKoppen(tlm::Tekenvlak& v, const ZitTeams& z, const TeamsOpmaak& o, double b) {
    v.vulRechthoek(o.M, b, o.x8, 8, QColor(220, 220, 220));
    ztLetter(v, 10, true);
    const QString uitleg = QStringLiteral("Team-1 bestaat uit paar A1, B1, enz. Team-2 uit A2, B2, enz.");
    if (z.ToonUitslag == 0) {
        ztMidden(v, o, o.x1, o.x2, b, QStringLiteral("TEAM"));
        v.tekst(o.M + o.x2 + 1, b, uitleg);
        ztMidden(v, o, o.x1, o.x2, b + 3.7, QStringLiteral("nr"));
        v.tekst(o.M + o.x2 + 1, b + 3.7, QStringLiteral("Paren"));
    } else {
        ztMidden(v, o, o.x2, o.x3, b, QStringLiteral("TEAM"));
        v.tekst(o.M + o.x3 + 1, b, uitleg);
        ztMidden(v, o, o.x8 - 17, o.x8, b, QStringLiteral("Gemidd."));
        ztMidden(v, o, o.x1, o.x2, b + 3.7, QStringLiteral("Rang"));
        ztMidden(v, o, o.x2, o.x3, b + 3.7, QStringLiteral("nr"));
        v.tekst(o.M + o.x3 + 1, b + 3.7, QStringLiteral("Paren"));
        ztMidden(v, o, o.x8 - 17, o.x8, b + 3.7, QStringLiteral("Perc"));
    }
    ztLetter(v, 8, false);
}

// Returns the height of the first team row: title at 15, heads at 30, a band of 8 to the line at
// 38, and 0.8 below it, so 38.8.
double ztPaginaKop(tlm::Tekenvlak& v, const ZitTeams& z, const TeamsOpmaak& o, const TeamsPagina& p) {
    ztTitel(v, z, o, p, 15);
    ztKoppen(v, z, o, 30);
    ztLijn(v, o.M, 38, o.M + o.x8, 38);
    return 15 + 15 + 8 + 0.8;
}

// The team of row i and its member texts.
int ztTeam(const ZitTeams& z, int i) { return z.ToonUitslag == 0 ? i : z.TeamRangLijst(i, z.AantalLijnen + 3).toInt(); }
QString ztLid(const ZitTeams& z, int i, int c) {
    return (z.ToonUitslag == 0 ? z.TeamLeden(i, c) : z.TeamRangLijst(i, c)).trimmed();
}
// The result as the list holds it, in the machine's decimal sign.
double ztResultaat(const ZitTeams& z, int i) { return tlm::LeesDecimaal(z.TeamRangLijst(i, z.AantalLijnen + 2)); }

// The foot of a team block: a line under it, in the team result also the column lines
// upwards over its rows; `h` ends at the bottom of the block.
void ztBlokEinde(tlm::Tekenvlak& v, const TeamsOpmaak& o, bool uitslag, double y, int rijen,
                 std::initializer_list<double> kolommen, double& h) {
    if (!uitslag) {
        h = y;
        ztLijn(v, o.M, h + 0.4, o.M + o.x8, h + 0.4);
        return;
    }
    h = y + 0.4;
    ztLijn(v, o.M, h, o.M + o.x8, h);
    // The 1.2 extra lets the column lines meet what stands above. First block, three rows of 4.7:
    // it starts at 38.8, its foot line lies at 38.8 + 14.1 + 0.4 = 53.3, and 15.3 upwards is 38,
    // the line under the heads.
    const double lengte = rijen * o.R + 1.2;
    for (double x : kolommen) ztLijn(v, o.M + x, h, o.M + x, h - lengte);
    h -= 0.4;
}

// Gives each member text a row of its own, with the team label and number beside them in the team
// column. Column L + 1, the rest pair, carries the note on its reckoning in the team result; empty
// members take no row.
void ztTeamLang(tlm::Tekenvlak& v, const ZitTeams& z, const TeamsOpmaak& o, const TeamsPagina& p, int i, double& h) {
    const int L = z.AantalLijnen;
    const double r = o.R;
    const bool uitslag = z.ToonUitslag == 1;
    const double kx1 = uitslag ? o.x2 : o.x1, kx2 = uitslag ? o.x3 : o.x2;
    ztLetter(v, uitslag ? 12 : 11, true);
    if (uitslag) {
        ztMidden(v, o, o.x1, o.x2, h, QString::number(i));
        v.tekst(o.M + o.x8 - 0.5, h, ResultaatTekst(ztResultaat(z, i), p.VierDecimalen), tlm::Uitlijning::Rechts);
    }
    ztMidden(v, o, kx1, kx2, h, QStringLiteral("Team"));
    ztLetter(v, 12, true);
    ztMidden(v, o, kx1, kx2, h + r, QString::number(ztTeam(z, i)));
    ztLetter(v, 11, false);
    double y = h;
    int rijen = 0;
    const double naamX = uitslag ? o.x3 : o.x2;
    // The names end before the result column, and on the rest pair's row before its note.
    const double naamEind = o.M + (uitslag ? o.x8 - (p.VierDecimalen ? 22.0 : 17.5) : o.x8) - 1;
    for (int c = 1; c <= L + 1; ++c) {
        const QString lid = ztLid(z, i, c);
        if (lid.isEmpty()) continue;
        double eind = naamEind;
        if (c == L + 1 && uitslag) {
            ztLetter(v, 9, false, QStringLiteral("Arial Narrow"));
            const QString notitie = ztNotitie(z, ztTeam(z, i), lid.left(1), true);
            const double rechts = o.M + o.x4 + o.W - 15;
            v.tekst(rechts, y + 0.4, notitie, tlm::Uitlijning::Rechts);
            // The note is measured while its narrow font is still set, and the name's room then
            // ends 1 mm before it. With two decimals the names otherwise end at 22 + 166 - 17.5 -
            // 1 = 169.5.
            if (!notitie.isEmpty()) eind = std::min(eind, rechts - v.tekstBreedte(notitie) - 1);
            ztLetter(v, 11, false);
        }
        // The first three characters are the pair's number, as in "A1 "; they stay in their own
        // small column so that the names line up.
        v.tekst(o.M + naamX + 1, y, lid.left(3).trimmed());
        ztLidPassend(v, o.M + naamX + 10, eind - (o.M + naamX + 10), y, lid.mid(3).trimmed());
        y += r;
        ++rijen;
    }
    // The label "Team" and the number below it fill two rows, so a block with fewer members is
    // still two rows high and its column lines run along both.
    rijen = std::max(rijen, 2);
    y = std::max(y, h + 2 * r);
    ztBlokEinde(v, o, uitslag, y, rijen, {o.x1, o.x2, o.x3, o.x8 - (p.VierDecimalen ? 22.0 : 17.5), o.x8}, h);
}

// Puts two members on a row: odd columns left, even ones right. With two lines, c = 1 and 2 share
// the first row and the rest pair, c = 3, opens the second, so rijen ends at 2.
void ztTeamKort(tlm::Tekenvlak& v, const ZitTeams& z, const TeamsOpmaak& o, const TeamsPagina& p, int i, double& h) {
    const int L = z.AantalLijnen;
    const double r = o.R;
    const bool uitslag = z.ToonUitslag == 1;
    const double kolom = uitslag ? o.W : o.W - 15;
    ztLetter(v, 10, uitslag);
    if (uitslag) {
        ztMidden(v, o, o.x1, o.x2, h, QString::number(i));
        v.tekst(o.M + o.x8 - 0.5, h, ResultaatTekst(ztResultaat(z, i), p.VierDecimalen), tlm::Uitlijning::Rechts);
        ztLetter(v, 10, false);
        ztMidden(v, o, o.x2, o.x3, h, QString::number(ztTeam(z, i)));
    } else {
        ztMidden(v, o, o.x1, o.x2, h, QString::number(i));
    }
    const double links = uitslag ? o.x3 : o.x2, rechts = uitslag ? o.x4 : o.x3;
    // The right column ends before the result column.
    const double rechtsEind = uitslag ? std::min(rechts + kolom, o.x8 - (p.VierDecimalen ? 18.0 : 14.5)) : rechts + kolom;
    double y = h;
    int rijen = 0;
    for (int c = 1; c <= L + 1; ++c) {
        const QString lid = ztLid(z, i, c);
        if (lid.isEmpty()) continue;
        const bool oneven = c % 2 == 1;
        // The left member already moved y down a row; the right one goes back up to stand beside
        // it. Rows are therefore counted on odd columns alone.
        if (!oneven) y -= r;
        // In the team result with two decimals the left room is 78 - 1 = 77 wide and the right one
        // 175.5 - 98 - 1 = 76.5.
        double breedte = (oneven ? links + kolom : rechtsEind) - (oneven ? links : rechts) - 1;
        if (c == L + 1 && uitslag) {
            ztLetter(v, 8, false, QStringLiteral("Arial Narrow"));
            const QString notitie = ztNotitie(z, ztTeam(z, i), lid.left(1), false);
            v.tekst(o.M + o.x4 + o.W - 1, y + 0.6, notitie, tlm::Uitlijning::Rechts);
            // On the right column's side the note takes the end of the row.
            if (!oneven && !notitie.isEmpty()) breedte -= v.tekstBreedte(notitie) + 1;
        }
        ztLetter(v, 10, false);
        ztLidPassend(v, o.M + (oneven ? links : rechts), breedte, y, lid);
        y += r;
        if (oneven) ++rijen;
    }
    ztLetter(v, 10, false);
    ztBlokEinde(v, o, uitslag, y, rijen, {o.x1, o.x2, o.x8 - (p.VierDecimalen ? 18.0 : 14.5), o.x8}, h);
}

}  // namespace

// The values follow the field order M, W, x1, x2, x3, x4, x8, R. A zero after x1 marks a measure
// that the mode draws nothing with; keep the order when a field is added to the struct.
TeamsOpmaak ZetOpmaak(const ZitTeams& z) {
    TeamsOpmaak o;
    const bool u = z.ToonUitslag == 1;
    if (!z.LayoutLang) {
        o = u ? TeamsOpmaak{10, 78, 0, 10, 20, 98, 190, 4.24} : TeamsOpmaak{18, 94, 0, 15, 94, 0, 174, 4.24};
    } else {
        o = u ? TeamsOpmaak{22, 78, 0, 15, 30, 80, 166, 4.7} : TeamsOpmaak{22, 0, 0, 20, 0, 0, 166, 4.7};
    }
    return o;
}

double SchermHoogte(const ZitTeams& z, const TeamsOpmaak& o) {
    const double L = z.AantalLijnen, T = z.AantalTeams;
    // The rows of every team plus a millimetre between the blocks.
    if (z.LayoutLang) return 55 + (z.AantalParen + T) * o.R + T * 1.5;
    // In the short layout two members share a row. Six teams over two lines give 55 + 5.24 * 6 +
    // 5.24 * 2 = 96.92.
    return 55 + (o.R + 1) * T * L / 2 + (o.R + 1) * (std::floor(L / 2) + 1);
}

void TekenUitslag(tlm::Tekenvlak& v, const ZitTeams& z, const TeamsPagina& p, bool papier) {
    const TeamsOpmaak o = ZetOpmaak(z);
    double h = 0;
    for (int i = 1; i <= z.AantalTeams; ++i) {
        // Zero is the sign for a fresh page, at the start and after each page turn, so the head is
        // drawn right before the first team on it.
        if (h == 0) h = ztPaginaKop(v, z, o, p);
        if (z.LayoutLang)
            ztTeamLang(v, z, o, p, i, h);
        else
            ztTeamKort(v, z, o, p, i, h);
        h += 1;
        // The last team turns no page, or an empty one would follow. With two lines in the short
        // layout, 2 rows of 4.24 are kept free: 297 - 17 - 8.48 = 271.52 is the lowest h that
        // still takes another block.
        if (papier && i < z.AantalTeams && h > 297 - 17 - (std::floor((z.AantalLijnen + 1) / 2.0) + 1) * o.R) {
            v.nieuwePagina();
            h = 0;
        }
    }
}

}  // namespace modZitTeams
