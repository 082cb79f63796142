/*
 * Draws bridge score cards, one per board, with a row for each pair or, in an individual schedule,
 * for two players. A line choice and the fixed measures go into BerekenIndeling, whose row count
 * and card height then drive both the placing of the cards and the drawing of one card. The two
 * document makers share that path: the preview puts the cards on a single page as high as they
 * need, the print version spreads them over A4 pages. Nothing here changes the session state; it
 * is read through const references while drawing. Within a card the order of painting matters,
 * since later fills cover earlier ones.
 */
#include "ScorekaartTekening.h"

#include "Document.h"
#include "Getallen.h"
#include "Naampassing.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modBerekenCtr.h"

#include <algorithm>
#include <cmath>

namespace Scorekaarten {

namespace {

// Table fields are text, so numbers pass through here. Anything not finite or beyond a million
// either way becomes 0, which keeps the later int products and loop bounds small.
int Geheel(const QString& t) {
    const double v = tlm::Val(t);
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return 0;
    return tlm::RondGeheel(v);
}

QChar LijnLetter(int lijn) { return QChar(char16_t(64 + std::clamp(lijn, 1, 26))); }

const QColor kKopGrijs(230, 230, 230);
const QColor kKwetsbaar(170, 170, 170);

bool IsCombiLijn(const Staat& st, int lijn) {
    return lijn >= 0 && lijn < st.CombiTafelLijnen.size() && !st.CombiTafelLijnen[lijn].isEmpty();
}

QString CTveld(const Staat& st, int lijn, int rij, int veld) {
    if (lijn < 0 || lijn >= static_cast<int>(st.CTspecsTabel.size())) return QString();
    return st.CTspecsTabel[static_cast<size_t>(lijn)].waarde(rij, veld);
}

}  // namespace

// Column c runs from x[c] to x[c + 1], with c from 1 to 8; x[0] is a filler that keeps the indices
// equal to the column numbers, and x[9] closes the last column.
Maten InitMaten() {
    Maten m;
    m.x = {0, 0, 6, 12.5, 19, 23.7, 30.7, 37.7, 42.4, 47.1};
    return m;
}

Keuze KeuzeUitStaat(const Staat& st) {
    Keuze k;
    k.lijn = st.UitvLijn;
    k.topIntegraal = st.chkUitslag_TI != 0;
    return k;
}

// Works out rows, boards and page fit from the tables, before anything is drawn. A top-integral
// group takes its rows from the pairs in ScoreTabel, a single line from its field 3.
Indeling BerekenIndeling(const Staat& st, const Keuze& keuze, const Maten& m) {
    Indeling ind;
    const int L = keuze.lijn;
    ind.aantalSpellen = Geheel(st.LijnTabel.waarde(L, 5)) * Geheel(st.LijnTabel.waarde(L, 6));
    int n = keuze.topIntegraal ? std::max(st.ScoreTabel.bovenPaar(), 0) : Geheel(st.LijnTabel.waarde(L, 3));
    // Two players share a row here, after the variant's 1 or 2 has been taken off: 17 with variant
    // 1 gives (17 - 1) / 2 = 8 rows.
    if (st.IndivSchema == 1) {
        const int af = st.IndivVariant == 1 ? 1 : st.IndivVariant == 2 ? 2 : 0;
        n = tlm::RondGeheel((n - af) / 2.0);
    }
    ind.rijen = std::max(n, 0);
    ind.eersteSpel = 1;
    ind.laatsteSpel = ind.aantalSpellen;
    // A combined line takes its board range from the first row of its own table, and its count is
    // fixed at 4 instead of the product of fields 5 and 6.
    if (IsCombiLijn(st, L)) {
        ind.eersteSpel = Geheel(CTveld(st, L, 1, 9));
        ind.laatsteSpel = Geheel(CTveld(st, L, 1, 10));
        ind.aantalSpellen = 4;
    }
    ind.kaartHoogte = m.rij * (ind.rijen + m.kopRijen);
    // Rounds up: with 4 cards abreast, 8 boards give 7 / 4 + 1 = 2 rows and 9 give 3. Without
    // boards the max keeps it at one row, so the sheet height stays sensible.
    ind.kaartRijen = std::max(ind.aantalSpellen - 1, 0) / m.naast + 1;
    ind.vlakHoogte = m.boven + ind.kaartRijen * ind.kaartHoogte + (ind.kaartRijen - 1) * m.tussenOnder + m.onder;
    const double ruimte = m.paginaHoogte - m.boven - m.onder - 3.0;
    // The gap below a card is counted for the last row as well. A card too high for the page makes
    // this 0, which MaakPrintDocument raises to 1.
    ind.kaartenPerPagina = static_cast<int>(std::floor(ruimte / (ind.kaartHoogte + m.tussenOnder))) * m.naast;
    return ind;
}

// i counts from 1 and fills a row from left to right before going down. The preview passes the
// card's overall number, the print version its number on the page.
void PositieKaart(const Maten& m, const Indeling& ind, int i, double* X, double* Y) {
    const int c = (i - 1) % m.naast;
    const int k = (i - 1) / m.naast;
    *X = m.links + c * (m.kaartBreedte() + m.tussenNaast);
    *Y = m.boven + k * (ind.kaartHoogte + m.tussenOnder);
}

// Paints from back to front: header, vulnerability, line bands, split groups, then grid and texts.
// Moving a full-width fill behind the grid step would wipe out the lines.
void TekenScorekaart(tlm::Tekenvlak& v, const Staat& st, const Keuze& keuze, const Maten& m,
                     const Indeling& ind, int lijn, int spel, double X, double Y) {
    const auto& x = m.x;
    const double h = m.rij;
    const double B = m.kaartBreedte();
    const double kopOnder = Y + h * m.kopRijen;
    const double kaartOnder = Y + h * (ind.rijen + m.kopRijen);
    const bool ti = keuze.topIntegraal;
    const bool imp = st.chkImpScores != 0;
    const bool vt = st.chkVTimps != 0;
    // Row 1 starts at Y + 5h, directly under a header of five rows. The grid below uses fixed
    // offsets up to 15 for that same header, so the row height, the header rows and those offsets
    // have to change together.
    auto rijBoven = [&](int r) { return Y + h * (r + 4); };

    // 1. header
    v.zetKleur(Qt::black);
    v.vulRechthoek(X, Y, B, h * m.kopRijen, kKopGrijs);
    v.rechthoek(X, Y, B, h * m.kopRijen);
    // 2. vulnerability
    if (modBerekenCtr::IsKwetsbaar(st, spel, QStringLiteral("NZ")) == 1)
        v.vulRechthoek(X + x[2], Y + 4 * h, x[3] - x[2], h, kKwetsbaar);
    if (modBerekenCtr::IsKwetsbaar(st, spel, QStringLiteral("OW")) == 1)
        v.vulRechthoek(X + x[3], Y + 4 * h, x[4] - x[3], h, kKwetsbaar);
    // 3. line bands of a top-integral group
    if (ti) {
        // A line outside the table counts as having no pairs, so its band draws nothing and does
        // not move the start of the next one.
        auto perLijn = [&](int l) {
            return l >= 0 && l < static_cast<int>(st.TIparenPerLijn.size()) ? st.TIparenPerLijn[static_cast<size_t>(l)] : 0;
        };
        int begin = 0;
        // Bands stack from the top in the order of the calls, and begin carries the row reached so
        // far. With 6 pairs in the first line and 4 in the second, the second band covers rows 7
        // to 10.
        auto band = [&](int l, bool grijs) {
            const int n = perLijn(l);
            if (n > 0)
                v.vulRechthoek(X, kopOnder + h * begin, B, h * n, grijs ? kKopGrijs : QColor(Qt::white));
            begin += n;
        };
        if (keuze.List2Aantal > 0) {
            int k = 0;
            for (const QString& e : keuze.List2Aangevinkt) {
                if (e.isEmpty()) continue;
                ++k;
                // The first character of a ticked entry is its line letter, in either case: 'b'
                // becomes 'B', 66 - 64 = 2. The shade alternates over the ticked lines, not over
                // the line numbers.
                band(e.at(0).toUpper().unicode() - 64, k % 2 == 0);
            }
        } else {
            for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) band(l, l % 2 == 0);
        }
    }
    // 4. split board
    const QString sleutel = QString(LijnLetter(lijn)) + tlm::MetNullen(spel, 2);
    QString splits;
    for (int i = 1; i < st.SplitsRegels.size(); ++i)
        if (st.SplitsRegels[i].left(3) == sleutel) {
            splits = st.SplitsRegels[i];
            break;
        }
    if (!splits.isEmpty()) {
        const QStringList el = splits.split(u'_');
        // The third character of the second part is the number of groups. A missing part gives 0
        // and a non-digit -1, and in both cases no row is coloured.
        const int n = el.size() > 1 && el[1].size() > 2 ? el[1].at(2).digitValue() : 0;
        // Group 1 keeps the background it had. Group 2 reads its pairs from parts 6 and 7, group 3
        // from 9 and 10; value() yields an empty string for a part that does not exist.
        for (int g = 2; g <= n && g < static_cast<int>(st.GroepKleuren.size()); ++g) {
            const QString nz = el.value(3 * g);
            const QString ow = el.value(3 * g + 1);
            for (int r = 1; r <= ind.rijen; ++r) {
                // The commas on both sides keep pair 1 from matching inside ",11,", so the lists
                // must also begin and end with a comma.
                const QString p = u',' + QString::number(r) + u',';
                if (nz.contains(p) || ow.contains(p))
                    v.vulRechthoek(X, rijBoven(r), B, h, st.GroepKleuren[static_cast<size_t>(g)]);
            }
        }
        v.zetLettertype({QStringLiteral("Arial"), 6, true});
        v.zetKleur(QColor(255, 0, 0));
        v.tekst(X, kaartOnder, QStringLiteral("Spel gesplitst"));
        v.zetKleur(Qt::black);
        v.zetVet(false);
    }
    // 5. grid
    v.zetKleur(Qt::black);
    for (double dy : {3.0, 6.0, 9.0, 15.0}) v.lijn(X, Y + dy, X + B, Y + dy);
    // The rule between header rows 4 and 5 skips the pair and result columns, because their titles
    // are broken over both rows.
    v.lijn(X + x[2], Y + 12, X + x[4], Y + 12);
    v.lijn(X + x[5], Y + 12, X + x[9], Y + 12);
    v.lijn(X + x[6], Y + 3, X + x[6], Y + 9);
    for (int i : {2, 4, 5, 7}) v.lijn(X + x[i], Y + 9, X + x[i], Y + 15);
    // These dividers start halfway, as the titles above them ("Contract", "Scores", the imp
    // heading) span two columns.
    for (int i : {3, 6, 8}) v.lijn(X + x[i], Y + 12, X + x[i], Y + 15);
    for (int i = 1; i <= 9; ++i) v.lijn(X + x[i], kopOnder, X + x[i], kaartOnder);
    for (int r = 1; r <= ind.rijen; ++r) v.lijn(X, rijBoven(r) + h, X + B, rijBoven(r) + h);

    // 6. header texts
    v.zetLettertype({QStringLiteral("Arial"), 6, true});
    auto kopTekst = [&](int rij, double xl, const QString& s) { v.tekst(xl, v.midden(Y + h * (rij - 1), h), s); };
    auto kopMidden = [&](int rij, int van, int tot, const QString& s) {
        v.tekstInKolom(X + x[van], x[tot] - x[van], v.midden(Y + h * (rij - 1), h), s);
    };
    // The session's name fits the card's width: narrower, smaller, then cut with a mark.
    tlm::TekenPassend(v, X + 0.5, B - 1.0, v.midden(Y, h), QStringLiteral("Bridgedrive: ") + st.ZittingTitel);
    kopTekst(2, X + 0.5, QStringLiteral("Datum: ") + st.ZittingDatum);
    kopTekst(2, X + x[6] + 0.5, ti ? QStringLiteral(" Lijn:  ") : QStringLiteral(" Lijn:     ") + LijnLetter(lijn));
    if (ti) kopMidden(3, 1, 6, QStringLiteral("TOPINT ") + st.TIlijnen);
    kopTekst(3, X + x[6] + 0.5, QStringLiteral("Spelnr:  ") + QString::number(spel));
    const bool indiv = st.IndivSchema == 1;
    kopMidden(4, 1, 2, indiv ? QStringLiteral("Spe-") : QStringLiteral("Paar"));
    kopMidden(5, 1, 2, indiv ? QStringLiteral("lers") : QStringLiteral("nr:"));
    kopMidden(4, 2, 4, QStringLiteral("Contract"));
    kopMidden(5, 2, 3, QStringLiteral("NZ"));
    kopMidden(5, 3, 4, QStringLiteral("OW"));
    kopMidden(4, 4, 5, QStringLiteral("Re-"));
    kopMidden(5, 4, 5, QStringLiteral("sult"));
    kopMidden(4, 5, 7, QStringLiteral("Scores"));
    kopMidden(5, 5, 6, QStringLiteral("NZ"));
    kopMidden(5, 6, 7, QStringLiteral("OW"));
    if (imp) kopMidden(4, 7, 9, vt ? QStringLiteral("Viertallen") : QStringLiteral("BUTLER"));
    const QString mp = imp ? QStringLiteral("IMP") : QStringLiteral("MP");
    kopMidden(5, 7, 8, mp);
    kopMidden(5, 8, 9, mp);

    // 7./8. pair rows
    v.zetVet(false);
    const int L = ti ? 1 : lijn;
    const bool combi = st.LijnTabel.waarde(lijn, 7) == QLatin1String("1");
    const int afwezig = Geheel(st.LijnTabel.waarde(lijn, 15));
    for (int r = 1; r <= ind.rijen; ++r) {
        const double yr = rijBoven(r);
        auto veld = [&](int f) { return st.ScoreTabel.waarde(L, spel, r, f); };
        if (veld(9).startsWith(u'C'))
            v.vulRechthoek(X + x[1] + 0.3, yr + 0.3, x[2] - x[1] - 0.6, h - 0.6, QColor(128, 255, 255));
        std::array<QString, 9> t;
        if (ti) {
            // An entry is line x 100 + pair, so 203 prints as "B3". Row numbers beyond the list
            // fall back to 0.
            const int e = r < static_cast<int>(st.TIparen.size()) ? st.TIparen[static_cast<size_t>(r)] : 0;
            t[1] = QString(LijnLetter(e / 100)) + QString::number(e % 100);
            for (int c = 2; c <= 8; ++c) t[c] = veld(c);
            // The absent pair is marked per line, and just where the contract column is still
            // empty; in a single line the mark replaces whatever stood there.
            if (t[2].isEmpty() && e > 0 && e % 100 == Geheel(st.LijnTabel.waarde(e / 100, 15)))
                t[2] = QStringLiteral("Afwez");
        } else {
            t[1] = veld(1);
            if (combi) {
                // Two rows belong to one row of the combination table: rows 3 and 4 both give k =
                // 2, the odd one taking fields 3 and 5, the even one 4 and 6.
                const int k = (r + 1) / 2;
                t[1] = r % 2 == 1 ? CTveld(st, lijn, k, 3) + CTveld(st, lijn, k, 5)
                                  : CTveld(st, lijn, k, 4) + CTveld(st, lijn, k, 6);
            }
            for (int c = 2; c <= 8; ++c) t[c] = veld(c);
            if (afwezig > 0 && r == afwezig) t[2] = QStringLiteral("Afwez");
        }
        for (int c = 1; c <= 8; ++c) {
            QColor balk;
            if (t[c] == QLatin1String("NG")) balk = QColor(255, 0, 0);
            else if (t[c] == QLatin1String("A60") || t[c] == QLatin1String("A40")) balk = QColor(0, 0, 255);
            else if (t[c] == QLatin1String("Afwez")) balk = QColor(0, 255, 0);
            // The bar is painted before the text and inset by 0.2, so it hides neither the text
            // nor the grid line.
            if (balk.isValid()) v.vulRechthoek(X + x[c] + 0.2, yr + 0.2, 1.0, 2.6, balk);
            if (!t[c].isEmpty()) v.tekstInKolom(X + x[c], x[c + 1] - x[c], v.midden(yr, h), t[c]);
        }
    }
    // 9. datum scores
    if (imp && !vt) {
        // This line lies below the card and is not part of kaartHoogte; its room comes from the
        // gap between card rows or the bottom margin.
        const double yd = v.midden(kaartOnder, h);
        v.tekst(X + x[3] - 1.5, yd, QStringLiteral("Datumscores:"));
        const QString d = spel >= 0 && spel < st.DatumScores.size() ? st.DatumScores[spel] : QString();
        // Both scores are stored as one text, "420_-420" for instance, cut at the first
        // underscore. Without one, the whole text goes in the NZ column.
        const qsizetype s = d.indexOf(u'_');
        v.tekstInKolom(X + x[5], x[6] - x[5], yd, s >= 0 ? d.left(s) : d);
        v.tekstInKolom(X + x[6], x[7] - x[6], yd, s >= 0 ? d.mid(s + 1) : QString());
    }
}

std::unique_ptr<tlm::Document> MaakVoorbeeldDocument(const Staat& st, const Keuze& keuze) {
    const Maten m = InitMaten();
    const Indeling ind = BerekenIndeling(st, keuze, m);
    return std::make_unique<tlm::FunctieDocument>(
        1, tlm::Paginaformaat{m.paginaBreedte, ind.vlakHoogte, {}},
        [&st, keuze, m, ind](tlm::Tekenvlak& v, int) {
            // The function holds st by reference and the other values as copies, so st must
            // outlive the document.
            for (int i = 1; i <= ind.aantalKaarten(); ++i) {
                double X = 0, Y = 0;
                PositieKaart(m, ind, i, &X, &Y);
                TekenScorekaart(v, st, keuze, m, ind, keuze.lijn, ind.eersteSpel + i - 1, X, Y);
            }
        });
}

std::unique_ptr<tlm::Document> MaakPrintDocument(const Staat& st, const Keuze& keuze) {
    const Maten m = InitMaten();
    const Indeling ind = BerekenIndeling(st, keuze, m);
    // A card higher than the page still gets a page of its own.
    const int perPagina = std::max(ind.kaartenPerPagina, 1);
    return std::make_unique<tlm::StroomDocument>(
        tlm::Paginaformaat::A4(), [&st, keuze, m, ind, perPagina](tlm::Tekenvlak& v) {
            v.zorgVoorPagina();
            int j = 0;
            for (int i = 1; i <= ind.aantalKaarten(); ++i) {
                // i picks the board and j the place on the page. With 8 per page, card 9 makes j
                // 9, which starts a new page and resets j to 1, while the board goes on as
                // eersteSpel + 8.
                if (++j > perPagina) {
                    v.nieuwePagina();
                    j = 1;
                }
                double X = 0, Y = 0;
                PositieKaart(m, ind, j, &X, &Y);
                TekenScorekaart(v, st, keuze, m, ind, keuze.lijn, ind.eersteSpel + i - 1, X, Y);
            }
        });
}

}  // namespace Scorekaarten
