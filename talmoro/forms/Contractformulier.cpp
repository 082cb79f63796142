/*
 * Prepares and draws the contract forms. Maak gathers the entries and pair labels from the state,
 * KolomLayout_Toekennen fixes the measures, and Selectie or AlleFormulieren gives the indices to
 * print. TekenPagina places those indices on the page grid and calls TekenContractFormulier, which
 * reads line, round, table, pairs and first board from fixed positions in the entry. A change to
 * the entry format in Bewegingslijst therefore has to be followed here.
 */
#include "Contractformulier.h"

#include "Kopregel.h"
#include "Bewegingslijst.h"
#include "Contractnotatie.h"
#include "Getallen.h"
#include "Naampassing.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlgemeen_Hulp.h"
#include "modLocaties.h"
#include "modZitDefaults.h"

#include <algorithm>

namespace Contractformulier {

namespace {

int CfGeheel(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

// Each column has an upper and a lower heading text; an empty one is not drawn.
const char* const kKoppenA[7][2] = {{"Spel-", "nummer"}, {"Richting", "leider"}, {"Contract-", "hoogte"},
                                    {"Contract-", "kleur"}, {"x of", "xx"},      {"", "Result"},
                                    {"", "Uitk"}};
const char* const kKoppenB[7][2] = {{"Spel-", "nummer"}, {"", "Contract"}, {"", "Result"}, {"Richting", "leider"},
                                    {"", ""},            {"", "Uitkomst"}, {"", "SCORE"}};

// An unknown line or pair gives an empty text, so the form is still drawn, just without that name.
QString Label(const Gegevens& g, int lijn, int paar) {
    if (lijn < 0 || lijn >= static_cast<int>(g.PaarLabels.size())) return QString();
    return g.PaarLabels[static_cast<size_t>(lijn)].value(paar);
}

}  // namespace

Layout KolomLayout_Toekennen(Optie optie) {
    Layout l;
    l.optie = optie;
    const std::array<double, 7> a = {12, 14, 14, 14, 8, 12, 11};
    const std::array<double, 7> b = {12, 14.5, 14.5, 14.5, 0, 14.5, 14.5};
    const auto& w = optie == Optie::A ? a : b;
    l.KolomGrens[1] = 0;
    // Running sum of the widths: option A ends at 85, B and C at 84.5. In B and C the
    // fourth-from-last width is 0, so rules 5 and 6 fall together at 55.5.
    for (int k = 1; k <= 7; ++k) l.KolomGrens[static_cast<size_t>(k + 1)] = l.KolomGrens[static_cast<size_t>(k)] + w[static_cast<size_t>(k - 1)];
    l.FormBreedte = l.KolomGrens[8];
    // The space left over goes between the forms: for B (210 - 20 - 2 * 84.5) / 1 = 21. The
    // division needs at least two forms a row, as the one for RuimteY needs two a column.
    l.RuimteX = (l.BladBreedte - 2 * l.MargeLinks - l.FormsPerRij * l.FormBreedte) / (l.FormsPerRij - 1);
    l.StapX = l.FormBreedte + l.RuimteX;
    l.MargeBoven = l.MargeOnder = 20;
    // 67 is the height reckoned for a form whatever its number of boards: (297 - 40 - 3 * 67) / 2
    // = 28, a step of 95.
    l.RuimteY = (l.BladHoogte - l.MargeBoven - l.MargeOnder - l.FormsPerKolom * 67) / (l.FormsPerKolom - 1);
    l.StapY = 67 + l.RuimteY;
    return l;
}

PaarLabelTabel NBBzitparenNaarDim(const Staat& st, const QStringList& lijnen, int lijnenBovengrens) {
    const int paren = st.PaarTabel.bovenKolom();
    // Row 0 and pair 0 exist but stay empty, so line and pair numbers serve directly as indices.
    // Each row is filled to the pair bound first, which the assignment below relies on.
    PaarLabelTabel t(static_cast<size_t>(std::max(lijnenBovengrens, 0) + 1), QStringList());
    for (QStringList& r : t)
        for (int j = 0; j <= paren; ++j) r << QString();
    for (const QString& e : lijnen) {
        if (e.isEmpty()) continue;
        const int L = e.front().unicode() - 64;
        if (L < 1 || L >= static_cast<int>(t.size())) continue;
        for (int p = 1; p <= paren; ++p) {
            // A pair without an entry in PaarTabel keeps its empty label.
            if (st.PaarTabel.waarde(L, p).isEmpty()) continue;
            t[static_cast<size_t>(L)][p] = tlm::MetNullen(L, 2) + tlm::MetNullen(p, 2) + QStringLiteral("  ") + e +
                                           QString::number(p) + QStringLiteral("   ") + modZitDefaults::PaarNaam(st, L, p);
        }
    }
    return t;
}

Gegevens Maak(Staat& st) {
    Gegevens g;
    g.List3 = Bewegingslijst::Bouw(st, st.cmbPrL, st.IndivSchema == 1 ? Bewegingslijst::Soort::TafelIndiv
                                                                       : Bewegingslijst::Soort::TafelParen);
    QStringList metParen;
    // The row is taken by position, so entry i of cmbPrL has to be the line of row i + 1.
    for (int i = 0; i < st.cmbPrL.size(); ++i)
        if (CfGeheel(st.LijnTabel.waarde(i + 1, 3)) > 0) metParen << st.cmbPrL.at(i);
    g.PaarLabels = NBBzitparenNaarDim(st, metParen, static_cast<int>(st.cmbPrL.size()));
    return g;
}

// Gives positions in List3 rather than texts, so a full print and a selection go through the same
// paging.
QList<int> AlleFormulieren(const Gegevens& g) {
    QList<int> l;
    for (int i = 0; i < g.List3.size(); ++i) l << i;
    return l;
}

QList<int> Selectie(const Gegevens& g, const QString& lijn, const QString& rondeSelectie) {
    QList<int> l;
    for (int i = 0; i < g.List3.size(); ++i) {
        const QString& e = g.List3.at(i);
        // The round is sought as two characters, "02" in "AR02T03". The dashes in the selection
        // keep neighbours apart: "0102" without them would also contain round 10.
        if (e.left(1) == lijn.left(1) && rondeSelectie.contains(e.mid(2, 2), Qt::CaseInsensitive)) l << i;
    }
    return l;
}

int AantalPaginas(const QList<int>& formulieren, const Layout& lay) {
    const int c = lay.perPagina();
    // Rounds up: 35 forms give 40 / 6 = 6 pages, and no forms give 5 / 6 = 0.
    return (static_cast<int>(formulieren.size()) + c - 1) / c;
}

// In "AR01T03-0308#09" the round is at 2, the table at 5, North-South at 8 and East-West at 10. An
// index outside List3 yields an empty entry and draws nothing.
void TekenContractFormulier(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay, double x,
                            double y, int index) {
    const QString E = g.List3.value(index);
    if (E.isEmpty()) return;
    const QString letter = E.left(1);
    const int L = letter.front().unicode() - 64;
    const int n = std::max(0, CfGeheel(st.LijnTabel.waarde(L, 6)));
    const auto& G = lay.KolomGrens;
    const double T = y + lay.TabelTop;
    // The heading takes one row above the n board rows; with y = 20 and four boards the table runs
    // from 37 to 72.
    const double B = T + (n + 1) * lay.RijHoogte;
    const bool indiv = st.IndivSchema == 1;
    const double W = lay.FormBreedte;
    v.zetKleur(Qt::black);
    v.zetLijndikte(v.opPapier() ? 0.13 : 0.1);

    if (!indiv && g.locatieTonen) {
        const int loc = modLocaties::LocatieNummer(st.TafelLocaties, letter.front(), CfGeheel(E.mid(5, 2)));
        QString tekst;
        // A table without a known location gives no text, and then nothing is drawn above the
        // form.
        if (loc >= 1 && loc <= st.LocatieTekst.bovenRij())
            tekst = st.LocatieTekst.waarde(loc, 1).trimmed() + QStringLiteral("   ") + st.LocatieTekst.waarde(loc, 2).trimmed() +
                    QStringLiteral("   ") + st.LocatieTekst.waarde(loc, 3).trimmed();
        if (!tekst.trimmed().isEmpty()) {
            v.zetLettertype({QStringLiteral("Arial"), 10, true, true});
            v.tekst(x + W, y - 4, tekst, tlm::Uitlijning::Rechts);
        }
    }
    // The form's name and the session each in their own room.
    const tlm::Lettertype schuin{QStringLiteral("Arial"), 8, false, true};
    talmoro::TekenKopregel(v, x, W,
                           {{{QStringLiteral("Contracten-formulier"), schuin, y}, {},
                             {modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel), schuin, y}}});
    v.zetLettertype(schuin);
    v.lijn(x, y + 3.7, x + W, y + 3.7);
    // The list is indexed by line number; a non-empty text marks the line as one with combined
    // tables.
    const bool combiLijn = st.CombiTafelLijnen.size() > 1 && !st.CombiTafelLijnen.value(L).isEmpty();
    v.zetLettertype({QStringLiteral("Arial"), 10, true, true});
    v.tekst(x, y + 4.1, QStringLiteral("Lijn: ") + letter + QStringLiteral("   Ronde: ") +
                            QString::number(CfGeheel(E.mid(2, 2))) + QStringLiteral("   Tafel: ") +
                            QString::number(CfGeheel(E.mid(5, 2))) + (combiLijn ? QStringLiteral(" (CombiT)") : QString()));
    v.zetLettertype({QStringLiteral("Arial"), 8, false, true});
    v.tekst(x + W, y + 4, st.ZittingDatum, tlm::Uitlijning::Rechts);

    auto paartekst = [&](bool nz) -> QString {
        if (!indiv) {
            int lijn = L;
            if (combiLijn) {
                // The first letter is the North-South line, the second the East-West line: with
                // "AB" the names come from A and B. A missing letter leaves the form's own line.
                const QString c = st.CombiTafelLijnen.value(L);
                const QString l2 = nz ? c.mid(0, 1) : c.mid(1, 1);
                if (!l2.isEmpty()) lijn = l2.front().unicode() - 64;
            }
            // Drops the four digits of "0105  A5   Jan - Piet" and keeps the rest.
            return Label(g, lijn, CfGeheel(E.mid(nz ? 8 : 10, 2))).mid(4).trimmed();
        }
        // In "BR01T02-05_0607_08#03" the players stand at 8 and 11, then 13 and 16. Cutting nine
        // characters from a label removes its number part and leaves the name.
        const int a = CfGeheel(E.mid(nz ? 8 : 13, 2)), b = CfGeheel(E.mid(nz ? 11 : 16, 2));
        return letter + QString::number(a) + u',' + QString::number(b) + QStringLiteral("  ") +
               Label(g, L, a).mid(9).trimmed() + QStringLiteral(" - ") + Label(g, L, b).mid(9).trimmed();
    };
    v.zetLettertype({QStringLiteral("Arial"), 8, false});
    v.tekst(x, y + 9, QStringLiteral("NZ: "));
    v.tekst(x, y + 12.5, QStringLiteral("OW: "));
    for (int zijde = 0; zijde < 2; ++zijde) {
        const QString t = paartekst(zijde == 0);
        v.zetLettertype({QStringLiteral("Arial"), 8, false});
        tlm::TekenPassend(v, x + 8, W - 10, zijde == 0 ? y + 9 : y + 12.5, t);
    }
    // n + 2 rules enclose the heading and n rows.
    for (int k = 0; k <= n + 1; ++k) v.lijn(x, T + k * lay.RijHoogte, x + W, T + k * lay.RijHoogte);
    for (int j = 1; j <= 8; ++j) v.lijn(x + G[static_cast<size_t>(j)], T, x + G[static_cast<size_t>(j)], B);
    v.zetLettertype({QStringLiteral("Arial"), 8, false});
    const auto& koppen = lay.optie == Optie::A ? kKoppenA : kKoppenB;
    for (int k = 1; k <= 7; ++k) {
        // Option C shares the widths and headings of B but leaves the last column without a
        // heading.
        if (lay.optie == Optie::C && k == 7) continue;
        const double links = x + G[static_cast<size_t>(k)], breed = G[static_cast<size_t>(k + 1)] - G[static_cast<size_t>(k)];
        for (int r = 0; r < 2; ++r) {
            const QString t = QString::fromLatin1(koppen[k - 1][r]);
            if (!t.isEmpty()) v.tekst(links + (breed - v.tekstBreedte(t)) / 2, r == 0 ? T + 0.2 : T + 3.4, t);
        }
    }
    v.zetLettertype({QStringLiteral("Arial"), 10, false});
    // The first board is the end of the entry: "09" with four boards numbers the rows 9 to 12.
    const int a = CfGeheel(E.right(2));
    for (int i = 1; i <= n; ++i) {
        const QString t = QString::number(a + i - 1);
        // Row 0 is the heading, so board i stands in row i; the 7 is the value of RijHoogte and
        // has to stay equal to it.
        v.tekst(x + G[1] + (G[2] - G[1] - v.tekstBreedte(t)) / 2, T + 7 * i + (7 - v.tekstHoogte()) / 2, t);
    }
    v.zetLettertype({QStringLiteral("Arial Narrow"), 10, true, true});
    v.tekst(x, B, QStringLiteral("Inleveren na afloop van deze ronde."));
    // The initials box hangs under the table from rule 5 to the right edge, which makes the form
    // 31 + 7n deep: 59 for four boards.
    v.rechthoek(x + G[5], B, G[8] - G[5], lay.RijHoogte);
    v.zetLettertype({QStringLiteral("Arial Narrow"), 8, false, true});
    v.tekst(x + G[5] + 0.5, B + 0.3, QStringLiteral("Paraaf"));
    v.tekst(x + G[5] + 0.5, B + 3.3, QStringLiteral("Oost/West:"));
    // These marks use page coordinates, not x and y: 99 and 198 are thirds of the 297 height and
    // 105 is half the width. Every form on a page draws them at the same places.
    for (double yy : {99.0, 198.0}) {
        Contractnotatie::StreepPuntLijn(v, 2, yy, 12, yy);
        Contractnotatie::StreepPuntLijn(v, 195, yy, 205, yy);
    }
    Contractnotatie::StreepPuntLijn(v, 105, 5, 105, 15);
    Contractnotatie::StreepPuntLijn(v, 105, 272, 105, 282);
    v.zetLettertype({QStringLiteral("Arial Narrow"), 8, false});
}

void TekenPagina(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay,
                 const QList<int>& formulieren, int pagina) {
    const int c = lay.perPagina();
    for (int k = 1; k <= c; ++k) {
        // Pages count from 1. Page 6 of 35 forms starts at position 30 and stops after five; page
        // 0 draws nothing.
        const int n = (pagina - 1) * c + k - 1;
        if (n < 0 || n >= formulieren.size()) break;
        // Fills a row before going down: the fourth form gets column 1, row 1, and so starts at y
        // = 95 + 20 = 115.
        const int kol = (k - 1) % lay.FormsPerRij, rij = (k - 1) / lay.FormsPerRij;
        TekenContractFormulier(v, st, g, lay, kol * lay.StapX + lay.MargeLinks, rij * lay.StapY + lay.MargeBoven,
                               formulieren.at(n));
    }
}

}  // namespace Contractformulier
