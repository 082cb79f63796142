/*
 * Draws the deal diagram, its compass square and suit signs, and the contract and lead cells of
 * result tables. Text and suit signs need different fonts, so the functions switch fonts between
 * pieces and use the right edge returned by one piece as the start of the next. The compass square
 * puts font and line width back, while the other drawing functions leave the surface in the font
 * they set last.
 */
#include "Diagramtekens.h"

#include "Kaartnotatie.h"
#include "Naampassing.h"

#include <algorithm>
#include <cmath>

namespace tlm {

// `*k` is written only for a known letter, so callers test the result before they use it.
bool KleurVanLetter(const QString& letter, Kaartkleur* k) {
    if (letter == u"K") *k = Kaartkleur::Klaveren;
    else if (letter == u"R") *k = Kaartkleur::Ruiten;
    else if (letter == u"H") *k = Kaartkleur::Harten;
    else if (letter == u"S") *k = Kaartkleur::Schoppen;
    else return false;
    return true;
}

double PrintSymb(Tekenvlak& v, const QString& letter, double x, double y, double punten, double verhoging,
                 double naPunten) {
    Kaartkleur k;
    double rechts = x;
    if (KleurVanLetter(letter, &k)) {
        v.zetLettertype({QStringLiteral("Symbol"), punten});
        rechts = v.kaartkleur(x, y - verhoging, k);
    }
    // This is done for an unknown letter too, so the caller can write its text next in either
    // case.
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), naPunten});
    return rechts;
}

double PrintSymbSV(Tekenvlak& v, const QString& letter, double x, double y, double basis) {
    if (v.opPapier()) return PrintSymb(v, letter, x + 0.6, y, basis + 2, 1.1, basis);
    return PrintSymb(v, letter, x + 0.5, y, basis + 2, 0.5, basis);
}

// One character goes at a time and the width is measured again, so the font must be set
// beforehand. The test for an empty name ends the loop when `breedte` is 0 or less, where no text
// is narrow enough.
QString NaamInkorten1(const QString& naam, double breedte, const Tekenvlak& v) {
    QString n = naam;
    while (!n.isEmpty() && v.tekstBreedte(n) >= breedte) n.chop(1);
    return n;
}

int WindroosPen(double schaal) {
    const double w = std::nearbyint(0.7 * schaal);   // the default rounding is half to even
    // A scale of 0.5 gives 0.35, which rounds to 0 and is raised to 1, so the outline keeps a
    // width.
    return std::max(1, static_cast<int>(w));
}

void TekenWindroos(Tekenvlak& doel, double x, double y, double schaal) {
    const Lettertype oudeLetter = doel.lettertype();
    const double oudeDikte = doel.lijndikte();

    const double s = kWindroosZijde * schaal;
    // Starts as a copy of the current font, so that its bold setting carries over.
    Lettertype letter = oudeLetter;
    letter.naam = QStringLiteral("Arial");
    letter.punten = 8.0 * schaal;
    doel.zetLettertype(letter);
    doel.zetLijndikte(WindroosPen(schaal) * kWindroosPenMm);

    // The fill comes first, since it would cover the outline and the letters.
    doel.vulRechthoek(x, y, s, s, QColor(224, 224, 224));
    doel.rechthoek(x, y, s, s);

    // Measured after the font is set, because the letter sizes follow the scale.
    const double h = doel.tekstHoogte();
    const auto breedte = [&doel](const char* l) { return doel.tekstBreedte(QLatin1String(l)); };
    doel.tekst(x + (s - breedte("N")) / 2.0 + 0.3, y + 0.2, QStringLiteral("N"));
    doel.tekst(x + (s - breedte("Z")) / 2.0 + 0.3, y + s - h, QStringLiteral("Z"));
    doel.tekst(x + 0.7, y + (s - h) / 2.0 + 0.1, QStringLiteral("W"));
    doel.tekst(x + s - breedte("O") - 0.3, y + (s - h) / 2.0, QStringLiteral("O"));

    doel.zetLettertype(oudeLetter);
    doel.zetLijndikte(oudeDikte);
}

namespace {
void DiagramTimes(Tekenvlak& v) { v.zetLettertype({QStringLiteral("Times New Roman"), 8}); }
}  // namespace

void TekenSpelverdeling(Tekenvlak& v, TekstTabel& tabel, int spel, double dx, double dy, bool engels) {
    v.zetKleur(QColor(40, 40, 40));
    v.rechthoek(dx, dy, 41.0, 33.3);
    v.zetKleur(Qt::black);
    // Deals exist for the boards of the table only: another board gets no diagram.
    if (spel < 0 || spel > tabel.bovenRij() || tabel.bovenKolom() < 22) return;
    TekenWindroos(v, dx + 16.0, dy + 12.4, 0.8);
    v.zetLettertype({QStringLiteral("Arial"), 7});
    const QString gever = tabel.waarde(spel, 2);
    if (!gever.isEmpty()) v.tekst(dx + 0.5, dy + 0.5, gever);
    static const char* const kKleuren[4] = {"S", "H", "R", "K"};
    // Seats: first field of the holdings, first hand line, symbol x, narrow font when long.
    struct Zit { int veld; int regel; double x; bool smal; };
    const Zit zitten[4] = {{4, 0, 15.5, false}, {9, 4, 25.5, true}, {14, 8, 15.5, false}, {19, 4, 0.5, true}};
    for (const Zit& z : zitten) {
        for (int k = 0; k < 4; ++k) {
            const int i = z.regel + k;
            QString& cel = tabel(spel, z.veld + k);
            if (cel.isEmpty()) cel = QStringLiteral("-");
            PrintSymb(v, QLatin1String(kKleuren[k]), dx + z.x, dy + 0.8 + 2.7 * i);
            const QString kaarten = engels ? NaarEngelseKaarten(cel) : VertaalKaartLetters(cel);
            // The length is counted in characters after translation, so a "10" counts as two:
            // "AHVB10987" has nine and stays in Arial, "AHVB109876" has ten and goes narrow.
            v.zetLettertype({z.smal && kaarten.size() > 9 ? QStringLiteral("Arial Narrow") : QStringLiteral("Arial"), 7});
            if (z.smal) {
                v.tekst(dx + z.x + 3.0, dy + 0.5 + 2.7 * i, kaarten);
            } else {
                // North's and South's long suits keep clear of East's suit signs beside them:
                // narrower, then smaller.
                Passing p;
                p.minPunten = 4.0;
                // The room ends just before East's signs at 25.5: 25.5 - 15.5 - 3.0 - 0.4 = 6.6
                // mm.
                TekenPassend(v, dx + z.x + 3.0, 25.5 - z.x - 3.0 - 0.4, dy + 0.5 + 2.7 * i, kaarten, p);
            }
        }
    }
}

void PrintContract(Tekenvlak& v, const QString& tekst, double x, double y, bool symbolen) {
    QString t = tekst;
    qsizetype p = -1;
    QString kleur;
    // Both words hold an S that would otherwise be taken for spades.
    if (t != u"ArbS" && t != u"PAS") {
        const qsizetype sa = t.toUpper().indexOf(QLatin1String("SA"));
        if (sa >= 0) {
            // "SA" is handled before the suits because its S would match spades. `p` stays -1, so
            // the text is drawn whole.
            t.replace(sa, 2, QStringLiteral("N"));
        } else {
            for (const char* k : {"K", "R", "H", "S"}) {
                p = t.indexOf(QLatin1String(k));
                if (p >= 0) {
                    kleur = QLatin1String(k);
                    break;
                }
            }
        }
    }
    DiagramTimes(v);
    Kaartkleur k;
    // `k` has a value only when the last test succeeds, so it is used in this branch alone.
    if (symbolen && p >= 0 && KleurVanLetter(kleur, &k)) {
        const double eind = v.tekst(x, y, t.left(p));
        v.zetLettertype({QStringLiteral("Symbol"), 9});
        const double na = v.kaartkleur(eind - 0.2, y - 0.7, k);
        DiagramTimes(v);
        QString rest = t.mid(p + 1);
        // A blank parts the sign from what follows: "4H+1" is drawn as "4", the heart and " +1". A
        // small "x" stays right behind the sign.
        if (!rest.startsWith(u' ') && !rest.startsWith(u'x')) rest.prepend(u' ');
        v.tekst(na, y, rest);
    } else {
        v.tekst(x, y, t);
    }
}

void PrintUitkomst(Tekenvlak& v, const QString& tekst, double x, double y, bool symbolen) {
    Kaartkleur k;
    DiagramTimes(v);
    // "HB" becomes a heart followed by "B". An empty cell has no first letter, fails the test and
    // is drawn as plain text.
    if (symbolen && KleurVanLetter(tekst.left(1), &k)) {
        v.zetLettertype({QStringLiteral("Symbol"), 9});
        const double na = v.kaartkleur(x, y - 0.7, k);
        DiagramTimes(v);
        v.tekst(na, y, tekst.mid(1));
    } else {
        v.tekst(x, y, tekst);
    }
}

}  // namespace tlm
