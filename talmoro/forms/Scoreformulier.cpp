/*
 * Builds and draws the personal score sheets: Maak collects entries and labels from the state,
 * Bladen groups the entries into pages of eight cells, and TekenBlad paints one page through
 * TekenFormulierKop and TekenRondeVak. The caller sets geselecteerd between Maak and Bladen,
 * because an unset choice yields no pages. A Vak holds an index into List1, so that list must stay
 * unchanged until the pages are drawn. The details of a round are cut from fixed character
 * positions: "A01R0102:0102T01#01" is line A, pair 1, round 1, pairs 1 and 2 at NZ and OW, table
 * 1, first board 1.
 */
#include "Scoreformulier.h"

#include "Bewegingslijst.h"
#include "Getallen.h"
#include "Kopregel.h"
#include "Naampassing.h"
#include "Namen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlgemeen_Hulp.h"
#include "modLocaties.h"

#include <algorithm>

namespace Scoreformulier {

namespace {

int SfGeheel(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

// Indexed by Optie, then column 0 to 6, then upper and lower heading line, so the rows must keep
// the order of the enum. Options B, C and D leave the fifth column blank because its width is zero
// in their layout.
const char* const kSfKoppen[4][7][2] = {
    {{"Spel-", "nummer"}, {"Richting", "leider"}, {"Contract-", "hoogte"}, {"Contract-", "kleur"}, {"x of", "xx"}, {"", "Result"}, {"", "Uitk"}},
    {{"Spel-", "nummer"}, {"", "Contract"}, {"", "Result"}, {"Richting", "leider"}, {"", ""}, {"", "Uitkomst"}, {"", "SCORE"}},
    {{"Spel-", "nummer"}, {"", "Contract"}, {"", "Result"}, {"Richting", "leider"}, {"", ""}, {"", "Uitkomst"}, {"", ""}},
    {{"Spel-", "nummer"}, {"", "Contract"}, {"Richting", "Leider"}, {"", "Uitkomst"}, {"", ""}, {"", "Result"}, {"", ""}},
};

// Gives an empty string for a line or number outside the table, so callers can pass 0 or a number
// from a damaged entry without checking it first.
QString SfLabel(const Gegevens& g, int lijn, int nr) {
    if (lijn < 0 || lijn >= static_cast<int>(g.PaarLabels.size())) return QString();
    return g.PaarLabels[static_cast<size_t>(lijn)].value(nr);
}

// A labelled line of the form: the text in Arial from 10 mm after the label, fitted to the
// table less 10 mm (the narrow face, smaller, then cut per player). The own player's part
// of an individual line can be underlined; it stays so when the line had to be cut.
void SfRegel(tlm::Tekenvlak& v, const Layout& lay, double x, double y, const QString& label, const QString& tekst,
             double punten, bool vet, double onderstreeptVan = -1, double onderstreeptLengte = 0) {
    v.zetLettertype({QStringLiteral("Arial"), punten, vet});
    v.tekst(x, y, label);
    const double breedte = lay.FormBreedte - 10;
    // A negative offset means nothing is underlined, and the plain fitted drawing is enough.
    if (onderstreeptVan < 0) {
        tlm::TekenPassend(v, x + 10, breedte, y, tekst);
        return;
    }
    const tlm::PassendeTekst plan = tlm::PasTekst(v, tekst, breedte);
    QString regel = plan.regels.value(0);
    // Both values count characters in the uncut text, not millimetres.
    qsizetype van = static_cast<qsizetype>(onderstreeptVan), lengte = static_cast<qsizetype>(onderstreeptLengte);
    if (plan.ingekort) {
        // The line was cut per player: underline the own player's half as it stands now.
        const auto [a, b] = tlm::SplitsPaarNaam(regel);
        const bool eerste = van == 0;
        // The old offsets no longer fit a shortened line. The first name starts at 0; the second
        // is located from the end, because the text before it may have changed length.
        van = eerste ? 0 : regel.size() - b.size();
        lengte = eerste ? a.size() : b.size();
    }
    // Centres a smaller fitted face on the height of the label's line. It is worked out before the
    // fitted face is set, as the height then belongs to the requested size.
    const double y0 = y + (v.tekstHoogte() - plan.regelHoogte) / 2;
    v.zetLettertype(plan.lettertype);
    const QString voor = regel.left(van), deel = regel.mid(van, lengte), na = regel.mid(van + lengte);
    // Each piece starts at the x returned by the previous one, so the three parts join up as a
    // single line.
    double xx = voor.isEmpty() ? x + 10 : v.tekst(x + 10, y0, voor);
    tlm::Lettertype l = v.lettertype();
    l.onderstreept = true;
    v.zetLettertype(l);
    xx = v.tekst(xx, y0, deel);
    l.onderstreept = false;
    v.zetLettertype(l);
    v.tekst(xx, y0, na);
}

}  // namespace

// Fills KolomGrens from index 1, leaving index 0 unused, so column k runs from KolomGrens[k] to
// KolomGrens[k + 1]. The gap between two forms takes what the page has left: for D, 210 - 2 * 13 -
// 2 * 83 = 18 mm, which makes StapX 101.
Layout KolomLayout_Toekennen(Optie optie) {
    Layout l;
    l.optie = optie;
    const std::array<double, 8> a = {0, 12, 26, 40, 54, 62, 72, 82};
    // The repeated 54 gives column 5 no width, so its two vertical rules coincide.
    const std::array<double, 8> b = {0, 12, 26.5, 39.5, 54, 54, 68.5, 83};
    const auto& k = optie == Optie::A ? a : b;
    for (int i = 1; i <= 8; ++i) l.KolomGrens[static_cast<size_t>(i)] = k[static_cast<size_t>(i - 1)];
    l.FormBreedte = l.KolomGrens[8];
    l.RuimteX = l.BladBreedte - 2 * l.MargeLinks - 2 * l.FormBreedte;
    l.StapX = l.FormBreedte + l.RuimteX;
    return l;
}

Logo LogoOpBlad(const QImage& beeld, double breedteMm, double hoogteMm, double schaal, double links, double boven) {
    Logo l;
    l.beeld = beeld;
    // There are about 56.7 twips in a millimetre (1440 / 25.4), so 2835 twips become 50 mm.
    l.x = links / 56.7;
    l.y = boven / 56.7;
    l.breedte = breedteMm * schaal / 100.0;
    l.hoogte = hoogteMm * schaal / 100.0;
    return l;
}

// Leaves geselecteerd, the special rounds, the borrowed tables and the logos for the caller to
// fill in.
Gegevens Maak(Staat& st) {
    Gegevens g;
    g.List1 = Bewegingslijst::Bouw(st, st.cmbPrL, st.IndivSchema == 1 ? Bewegingslijst::Soort::FormIndiv
                                                                       : Bewegingslijst::Soort::FormParen);
    g.PaarLabels = Contractformulier::NBBzitparenNaarDim(st, st.cmbPrL, static_cast<int>(st.cmbPrL.size()));
    for (const QStringList& lijn : g.PaarLabels)
        for (const QString& label : lijn)
            if (!label.isEmpty()) g.List2 << label;
    std::sort(g.List2.begin(), g.List2.end());
    return g;
}

// Walks List1 once and compares each accepted entry's first three characters with the previous
// one's, so the entries of a sheet must be adjacent, in round order, as sorting puts them.
std::vector<Blad> Bladen(const Staat& st, const Gegevens& g, const QStringList* selectie) {
    std::vector<Blad> bladen;
    const int C = 8;
    QString vorigBlad;
    for (int i = 0; i < g.List1.size(); ++i) {
        const QString& E = g.List1.at(i);
        if (E.size() < 6) continue;
        const QString sleutel = E.left(3);
        if (selectie && !selectie->contains(sleutel, Qt::CaseInsensitive)) continue;
        // 'A' becomes 1, matching the 1-based rows of LijnTabel.
        const int L = E.front().unicode() - 64;
        // With more than one element in CombiTafelLijnen, a line that has text there gets no
        // sheets.
        if (st.CombiTafelLijnen.size() > 1 && !st.CombiTafelLijnen.value(L).isEmpty()) continue;
        const int q = SfGeheel(E.mid(1, 2));
        // The function object is tested before the call, because calling an empty std::function
        // throws.
        if (q < 1 || !g.geselecteerd || !g.geselecteerd(L, q)) continue;
        const int r = SfGeheel(E.mid(4, 2));
        // Maps the round to cell 1 to 8: round 8 gives 8, round 9 gives 1 and round 10 gives 2.
        // Adding C keeps the result in range when the round reads as 0, which gives cell 8.
        const int k = ((r - 1) % C + C) % C + 1;
        // A new sheet begins a page whatever round it starts with; so do rounds 9, 17, ...
        if (bladen.empty() || sleutel != vorigBlad || k == 1) bladen.emplace_back();
        vorigBlad = sleutel;
        bladen.back().vakken << Vak{i, k};
        // Logos need the line's last round to be on this page and at least one cell free after it:
        // six rounds qualify, eight or ten do not.
        if (r == SfGeheel(st.LijnTabel.waarde(L, 14)) && r < C) bladen.back().logos = true;
    }
    return bladen;
}

// Draws above y, from y - 12 down to the rule at y - 3, so the top margin must leave that room. An
// index outside List1 gives an empty entry, and the heading then appears without a name.
void TekenFormulierKop(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay, double x, double y,
                       int index) {
    const QString E = g.List1.value(index);
    const int L = E.isEmpty() ? 0 : E.front().unicode() - 64;
    const double W = lay.BladBreedte;
    v.zetKleur(Qt::black);
    // Each part of the heading in its own room: the form's name with the club beside it, the
    // pair (or player) with the session beside it. Below the rule the first forms' locations
    // stand, so nothing of the heading goes there.
    const tlm::Lettertype acht{QStringLiteral("Arial"), 8, false};
    talmoro::TekenKopregel(
        v, x, W - 2 * x,
        {{{}, {QStringLiteral("Persoonlijk SCOREFORMULIER voor het noteren van contracten. (tevens gidsbriefje)"),
               {QStringLiteral("Arial"), 10, false}, y - 12},
          {st.ClubNaam, acht, y - 11.5}}});
    talmoro::TekenKopregel(
        v, x, W - 2 * x,
        {{{},
          {(st.IndivSchema == 1 ? QStringLiteral("Voor speler:  ") : QStringLiteral("Voor paar:  ")) +
               SfLabel(g, L, SfGeheel(E.mid(1, 2))).mid(4).trimmed(),
           {QStringLiteral("Arial"), 12, true}, y - 8},
          {modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel), acht, y - 7}}},
        4.0);
    v.zetLettertype(acht);
    v.zetLijndikte(v.opPapier() ? 0.13 : 0.1);
    v.lijn(x, y - 3, x + W - 2 * lay.MargeLinks, y - 3);
}

void TekenRondeVak(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay, double x, double y,
                   int index) {
    // An index outside List1 gives an empty string, and the cell stays blank. The check must
    // precede letter.front(), which needs at least one character.
    const QString E = g.List1.value(index);
    if (E.isEmpty()) return;
    const bool indiv = st.IndivSchema == 1;
    const QString letter = E.left(1);
    const int L = letter.front().unicode() - 64;
    const int spellen = std::max(0, SfGeheel(st.LijnTabel.waarde(L, 6)));
    // Individual entries carry four separate seat fields, which moves the table number from
    // position 14 to 20.
    const QString tafel = indiv ? E.mid(20, 2) : E.mid(14, 2);
    const int eigen = SfGeheel(E.mid(1, 2));
    const double W = lay.FormBreedte;
    const auto& G = lay.KolomGrens;
    v.zetKleur(Qt::black);
    v.zetLijndikte(v.opPapier() ? 0.13 : 0.1);

    if (g.locatieVermelden) {
        const int loc = modLocaties::LocatieNummer(st.TafelLocaties, letter.front(), SfGeheel(tafel));
        // A location number outside 1 to 50 prints nothing.
        if (loc >= 1 && loc <= 50) {
            v.zetLettertype({QStringLiteral("Arial"), 9, false, true});
            v.tekst(x, y - 2.5, st.LocatieTekst.waarde(loc, 1).trimmed() + QStringLiteral("   ") +
                                    st.LocatieTekst.waarde(loc, 2).trimmed() + QStringLiteral("   ") +
                                    st.LocatieTekst.waarde(loc, 3).trimmed());
        }
    }
    int soort = 0;
    QString kaart, reeks, tegenLabel, tegenNamen;
    if (!indiv) {
        for (const QString& b : g.BijzondereRondes) {
            // These entries have no 'R' between pair and round, so "A0103" is compared with "A01"
            // + "03" from the movement entry. There is no break: if several match, the last one
            // counts.
            if (b.left(5) != E.left(3) + E.mid(4, 2)) continue;
            soort = SfGeheel(b.mid(7, 2));
            const qsizetype hekje = b.indexOf(u'#');
            // "A01030001- STILZIT -#" gives soort 1 from positions 7 and 8, and the text up to '#'
            // as the card. Without a '#', the length -1 takes the rest of the string.
            kaart = b.mid(9, hekje < 0 ? -1 : hekje - 9).trimmed();
            const QString rest = hekje < 0 ? QString() : b.mid(hekje + 1);
            // After '#' come five characters for the boards, three for the opponents' label, and
            // then their names.
            reeks = rest.left(5);
            tegenLabel = rest.mid(5, 3);
            tegenNamen = rest.mid(8);
        }
    }
    QString kop = QStringLiteral("Lijn: ") + letter + QStringLiteral("   Ronde: ") + QString::number(SfGeheel(E.mid(4, 2)));
    v.zetLettertype({QStringLiteral("Arial"), 12, true, true});
    // Zeros in the second and third seat fields mark a rest round, which gets a heading but no
    // names or table.
    if (indiv && st.IndivVariant > 0 && E.mid(12, 4) == u"0000") {
        v.tekst(x + W, y + 1.2, kop + QStringLiteral("   Rusttafel"), tlm::Uitlijning::Rechts);
        return;
    }
    if (g.tafelTonen) kop += soort == 1 || soort == 2 ? QStringLiteral("   ") + kaart
                                                      : QStringLiteral("   Tafel: ") + QString::number(SfGeheel(tafel));
    v.tekst(x + W, y + 1.2, kop, tlm::Uitlijning::Rechts);

    auto paar = [&](int nr) { return SfLabel(g, L, nr).mid(4).trimmed(); };
    if (soort == 1) {
        v.zetLettertype({QStringLiteral("Arial"), 10, true});
        tlm::TekenPassend(v, x, W, y + 6, paar(eigen));
    } else if (soort == 2) {
        const QString tegen = tegenLabel + QStringLiteral("  ") + tegenNamen.trimmed();
        // The card's ending decides the own pair's side; without "OW" it is placed at NZ.
        if (kaart.endsWith(QLatin1String("OW"))) {
            SfRegel(v, lay, x, y + 5, QStringLiteral("NZ: "), tegen, 8, false);
            SfRegel(v, lay, x, y + 8.4, QStringLiteral("OW: "), paar(eigen), 10, true);
        } else {
            SfRegel(v, lay, x, y + 5, QStringLiteral("NZ: "), paar(eigen), 10, true);
            SfRegel(v, lay, x, y + 9, QStringLiteral("OW: "), tegen, 8, false);
        }
    } else if (!indiv) {
        const int nz = SfGeheel(E.mid(9, 2)), ow = SfGeheel(E.mid(11, 2));
        // The own pair is set bold and larger, so it stands out from its opponents.
        SfRegel(v, lay, x, y + 6, QStringLiteral("NZ: "), paar(nz), eigen == nz ? 9 : 8, eigen == nz);
        if (eigen == ow) SfRegel(v, lay, x, y + 9.4, QStringLiteral("OW: "), paar(ow), 10, true);
        else SfRegel(v, lay, x, y + 9.5, QStringLiteral("OW: "), paar(ow), 8, false);
    } else {
        // The four seat fields: N, S, E, W.
        const int zit[4] = {SfGeheel(E.mid(9, 2)), SfGeheel(E.mid(12, 2)), SfGeheel(E.mid(14, 2)), SfGeheel(E.mid(17, 2))};
        auto speler = [&](int nr) {
            return letter + QString::number(nr) + u' ' + SfLabel(g, L, nr).mid(9).trimmed();
        };
        for (int zijde = 0; zijde < 2; ++zijde) {
            const QString a = speler(zit[2 * zijde]), b = speler(zit[2 * zijde + 1]);
            const QString tekst = a + QStringLiteral(" - ") + b;
            const bool mijn = eigen == zit[2 * zijde] || eigen == zit[2 * zijde + 1];
            // The second player starts after the first name and the three characters of " - ": a
            // first name of 5 characters gives offset 8.
            const double van = !mijn ? -1 : eigen == zit[2 * zijde] ? 0 : a.size() + 3;
            const double lengte = !mijn ? 0 : eigen == zit[2 * zijde] ? a.size() : b.size();
            SfRegel(v, lay, x, y + (zijde == 0 ? 6 : 9.5), zijde == 0 ? QStringLiteral("NZ: ") : QStringLiteral("OW: "),
                    tekst, mijn ? 10 : 8, mijn, van, lengte);
        }
    }
    const double T = y + lay.TabelTop;
    // One heading row plus the boards need spellen + 2 horizontal rules. Five boards give seven
    // rules, the last 42 mm below T and 56 mm below y, within the 66 mm step between cells.
    for (int i = 1; i <= spellen + 2; ++i) v.lijn(x, T + (i - 1) * lay.RijHoogte, x + W, T + (i - 1) * lay.RijHoogte);
    for (int i = 1; i <= 8; ++i)
        v.lijn(x + G[static_cast<size_t>(i)], T, x + G[static_cast<size_t>(i)], T + lay.RijHoogte * (spellen + 1));
    v.zetLettertype({QStringLiteral("Arial"), 8, false});
    const auto& koppen = kSfKoppen[static_cast<int>(lay.optie)];
    for (int k = 1; k <= 7; ++k) {
        // The heading is centred with the width measured in the current face, so the 8-point face
        // has to be set before this loop.
        const double links = x + G[static_cast<size_t>(k)], breed = G[static_cast<size_t>(k + 1)] - G[static_cast<size_t>(k)];
        for (int r = 0; r < 2; ++r) {
            const QString t = QString::fromLatin1(koppen[k - 1][r]);
            if (!t.isEmpty()) v.tekst(links + (breed - v.tekstBreedte(t)) / 2, T + 0.2 + 3.2 * r, t);
        }
    }
    // A sit-out keeps its empty grid but gets no board numbers and no borrowed table.
    if (soort == 1) return;
    // For soort 2 the first board comes from the special round, because the entry's own last two
    // digits do not apply there.
    const int eerste = soort == 2 ? SfGeheel(reeks.left(2)) : SfGeheel(E.right(2));
    v.zetLettertype({QStringLiteral("Arial"), 10, false});
    // Keeps the position of the last number for the line below the table; with no boards it stays
    // at the table's top.
    double laatste = T;
    for (int i = 1; i <= spellen; ++i) {
        const QString t = QString::number(eerste + i - 1);
        laatste = T + i * lay.RijHoogte + (lay.RijHoogte - v.tekstHoogte()) / 2;
        v.tekst(x + G[1] + (G[2] - G[1] - v.tekstBreedte(t)) / 2, laatste, t);
    }
    if (g.leentaTonen && soort == 0) {
        for (const QString& l : g.LeenTafels) {
            // Here the 'R' is part of the key: "A01R0204" matches pair 1 in round 2 and names
            // table 4. The first match ends the search, even when its table is 0 and nothing is
            // printed.
            if (l.left(6) != E.left(6)) continue;
            const int leen = SfGeheel(l.mid(6, 2));
            if (leen > 0) v.tekst(x, laatste + 6, QStringLiteral("Leentafel: ") + QString::number(leen));
            break;
        }
    }
}

void TekenBlad(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay, const Blad& blad) {
    for (const Vak& vak : blad.vakken) {
        // Cells run left to right, then down: cell 4 in layout D is column 1, row 1, so x = 13 +
        // 101 = 114 and y = 21 + 66 = 87.
        const double x = lay.MargeLinks + ((vak.cel - 1) % lay.FormsPerRij) * lay.StapX;
        const double y = lay.MargeBoven + ((vak.cel - 1) / lay.FormsPerRij) * lay.StapY;
        // The heading is drawn once, at the page margins rather than at the cell, because a
        // sheet's first entry need not be in cell 1.
        if (&vak == &blad.vakken.front())
            TekenFormulierKop(v, st, g, lay, lay.MargeLinks, lay.MargeBoven, vak.index);
        TekenRondeVak(v, st, g, lay, x, y, vak.index);
    }
    if (blad.logos)
        for (const Logo& l : g.logos)
            if (!l.beeld.isNull()) v.afbeelding(l.x, l.y, l.breedte, l.hoogte, l.beeld);
}

}  // namespace Scoreformulier
