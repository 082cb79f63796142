/*
 * Builds and prints a session ranking split into two directions, in which pairs start out by odd
 * or even number and can be switched by hand. VulSorteerlijst turns the score table into a list
 * ordered by NzVoor, and WijzigClub and VoegToe keep that order when a pair changes direction, so
 * the drawing code can number the pairs simply by walking the list. TekenUitslag draws one line
 * letter: page header, odd section, even section and, if asked, the averages. The vertical print
 * position passes from step to step as a return value, and a new sheet starts wherever the next
 * piece would run past the bottom limit.
 */
#include "modUitslagNZ.h"

#include "Getallen.h"
#include "Kopregel.h"
#include "Naampassing.h"
#include "Namen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "VerzamelstaatTekening.h"
#include "modAlgemeen_Hulp.h"
#include "modZitDefaults.h"

#include <algorithm>
#include <cmath>

namespace modUitslagNZ {

namespace {

// Page geometry in mm: margins, row height, table width, band height; the lowest a row or
// the averages block may reach before it goes on the next sheet.
constexpr double kNzL = 20.0, kNzT = 20.0, kNzRij = 5.5, kNzBreedte = 170.0, kNzBand = kNzRij + 4.0;
// With the 20 mm margin this is 277 mm from the top of a sheet 297 mm high.
constexpr double kNzOnder = 297.0 - kNzT;
const QColor kNzGrijs(200, 200, 200);

// The score to six decimals, as the list compares it.
long long NzMicro(float perc) { return std::llround(static_cast<double>(perc) * 1e6); }

// Sort order: line letter, then the nz direction before the other, then higher score first, then
// lower pair number. Scores are compared as whole millionths, so two floats that round to the same
// six decimals count as equal and the pair number decides. Sorting and inserting must both use
// this function, or the binary search in VoegToe finds the wrong place.
bool NzVoor(const Item& a, const Item& b) {
    if (a.lijn != b.lijn) return a.lijn < b.lijn;
    if (a.nz != b.nz) return a.nz;
    const long long pa = NzMicro(a.perc), pb = NzMicro(b.perc);
    if (pa != pb) return pa > pb;
    return a.paar < b.paar;
}

// Line letter and pair number of a pair label such as "B12".
bool NzLabel(const QString& label, QChar* lijn, int* paar) {
    // On an empty label both outputs keep the caller's values, so a caller that goes on after
    // false must set them itself, as VulClubIndeling does.
    if (label.isEmpty()) return false;
    *lijn = label.front();
    *paar = tlm::GeheelDeel(tlm::Val(label.mid(1)));
    return true;
}

QString NzProcent(float v) { return tlm::FormatVast(v, 2, tlm::SysteemDecimaalTeken()) + u'%'; }

// Maps 'A' (code 65) to 1 and 'Z' (code 90) to 26; other characters can fall outside 1..26, so
// array users must check the range.
int NzLijnIndex(QChar lijn) { return lijn.unicode() - 64; }

QString NzSekseTitel(Sekse s) {
    switch (s) {
    case Sekse::Heren: return QStringLiteral("  (beste herenparen)");
    case Sekse::Dames: return QStringLiteral("  (beste damesparen)");
    case Sekse::Gemengd: return QStringLiteral("  (beste gemengde paren)");
    case Sekse::Alle: break;
    }
    return QString();
}

QString NzGeenParen(Sekse s) {
    using Blad = VerzamelstaatTekening::Sekse;
    Blad b = Blad::Alle;
    switch (s) {
    case Sekse::Heren: b = Blad::Heren; break;
    case Sekse::Dames: b = Blad::Dames; break;
    case Sekse::Gemengd: b = Blad::Gemengd; break;
    case Sekse::Alle: break;
    }
    return VerzamelstaatTekening::GeenParenTekst(b, QStringLiteral("deze richting"));
}

void NzPaginaKop(tlm::Tekenvlak& v, const Staat& st, const Weergave& w) {
    v.zetKleur(Qt::black);
    // The rule is 0.4 mm thick and its lower edge lies exactly 12 mm under the top margin.
    v.vulRechthoek(kNzL, kNzT + 12.0 - 0.4, kNzBreedte, 0.4, Qt::black);
    // Each part of the heading gets its own room: the title (with the special list's name)
    // and the club on the first line, the date and the session on the second.
    const QString titel = QStringLiteral("Zittinguitslag") + (w.topIntegraal ? QStringLiteral(" (TopInt)") : QString()) +
                          NzSekseTitel(w.sekse);
    // Starting 1 mm inside the table and taking 1 mm off the width keeps the right edge of the
    // heading level with the table, at 190 mm.
    talmoro::TekenKopregel(v, kNzL + 1.0, kNzBreedte - 1.0,
                           {{{titel, {QStringLiteral("Arial"), 14, true}, kNzT}, {},
                             {st.ClubNaam, {QStringLiteral("Arial"), 8}, kNzT + 2.0}}},
                           4.0);
    talmoro::TekenKopregel(v, kNzL + 1.0, kNzBreedte - 1.0,
                           {{{st.ZittingDatum + QStringLiteral(" (uit TLM)"), {QStringLiteral("Arial"), 10}, kNzT + 7.0},
                             {modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel), {QStringLiteral("Arial"), 10}, kNzT + 7.0},
                             {}}});
    v.zetLettertype({QStringLiteral("Arial"), 8});
}

// The top of the first band of a sheet: below the header's date line.
double NzEersteBand(tlm::Tekenvlak& v) {
    // The font is set before measuring because the text height depends on it; the result does not
    // rely on what was drawn before.
    v.zetLettertype({QStringLiteral("Arial"), 8});
    return kNzT + 7.5 + v.tekstHoogte() + 8.0;
}

// How far the percentage column moves right so that the longest name of the shown line has
// room: the table leaves 32 mm right of the column's heading, which end at 138 mm.
double NzNaamExtra(tlm::Tekenvlak& v, const Staat& st, const Sorteerlijst& lijst, const Weergave& w) {
    // Percentages are measured in bold and names in regular type, the same way the rows print
    // them.
    const tlm::Lettertype arial{QStringLiteral("Arial"), 11}, vet{QStringLiteral("Arial"), 11, true};
    const double ruimte = 133.0 - v.tekstBreedte(vet, NzProcent(100.0f)) - 2.0 - 28.0;
    double nodig = 0;
    // Measures the pairs of both directions and ignores the special-list filter, so the two
    // sections of a line get the same shift and their percentage columns stay aligned.
    for (const Item& it : lijst)
        if (it.lijn == w.lijn) nodig = std::max(nodig, v.tekstBreedte(arial, modZitDefaults::PaarNaam(st, NzLijnIndex(w.lijn), it.paar)));
    // The shift lies between 0 and 32 mm. If the longest name needs 90 mm and 85 mm is free, the
    // column moves 5 mm; a name needing more than the full 32 mm is left to TekenPassend.
    return std::clamp(nodig - ruimte, 0.0, kNzBreedte - 138.0);
}

// The band is 9.5 mm high, with the title at its top and the column headings 5 mm lower. dx must
// be the value used for the rows, or the heading and the percentages drift apart.
void NzSectieKop(tlm::Tekenvlak& v, double top, const QString& titel, double dx) {
    v.vulRechthoek(kNzL, top, kNzBreedte, kNzBand, kNzGrijs);
    v.zetLijndikte(0.2);
    v.lijn(kNzL, top + kNzBand, kNzL + kNzBreedte, top + kNzBand);
    v.zetLettertype({QStringLiteral("Arial"), 16, true});
    v.tekstInKolom(kNzL, kNzBreedte, top, titel);
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    v.tekstInKolom(kNzL, 10.0, top + 5.0, QStringLiteral("Rang"));
    v.tekstInKolom(kNzL + 10.0, 18.0, top + 5.0, QStringLiteral("Nr"));
    v.tekst(kNzL + 28.0, top + 5.0, QStringLiteral("Paar"));
    v.tekst(kNzL + 138.0 + dx, top + 5.0, QStringLiteral("Perc"), tlm::Uitlijning::Rechts);
}

// A new sheet with the page header; returns the top of its first band.
double NzNieuwBlad(tlm::Tekenvlak& v, const Staat& st, const Weergave& w) {
    v.nieuwePagina();
    NzPaginaKop(v, st, w);
    return NzEersteBand(v);
}

// One direction section from band top `top`; returns the print position it leaves.
double NzRichting(tlm::Tekenvlak& v, const Staat& st, const Sorteerlijst& lijst, const Weergave& w, bool nz,
                  double top) {
    const QString titel = QStringLiteral("Lijn ") + w.lijn +
                          (nz ? QStringLiteral("  (Oneven paren)") : QStringLiteral("  (Even paren)"));
    // The free room right of the percentages goes to the names when they need it.
    const double dx = NzNaamExtra(v, st, lijst, w);
    NzSectieKop(v, top, titel, dx);
    // Row k starts at basis + k * 5.5 with k counted from 1, so the first row begins at top + 10,
    // half a millimetre under the band.
    double basis = top + 4.5;
    double positie = basis;
    int rang = 0, k = 0;
    const int lijnIndex = NzLijnIndex(w.lijn);
    for (const Item& it : lijst) {
        if (it.lijn != w.lijn || it.nz != nz || !PastSekse(st, lijnIndex, it.paar, w.sekse)) continue;
        // The rank counts just the pairs that pass the filter and runs on across sheets, unlike k,
        // which restarts. Pairs with equal scores get successive ranks, not a shared one.
        ++rang;
        // k still counts the rows already on this sheet, so the row about to be drawn ends at
        // basis + (k + 2) * 5.5. With a band at 40 mm, basis is 44.5 and 41 rows fit: the last
        // ends at 275.5, and one more would end at 281, past 277.
        if (basis + (k + 2) * kNzRij > kNzOnder) {
            top = NzNieuwBlad(v, st, w);
            NzSectieKop(v, top, titel + QStringLiteral("  (vervolg)"), dx);
            basis = top + 4.5;
            k = 0;
        }
        ++k;
        const double rijTop = basis + k * kNzRij;
        v.zetLijndikte(0.2);
        v.lijn(kNzL, rijTop + kNzRij, kNzL + kNzBreedte, rijTop + kNzRij);
        v.zetLettertype({QStringLiteral("Arial"), 11});
        const double y = v.midden(rijTop, kNzRij);
        v.tekstInKolom(kNzL, 10.0, y, QString::number(rang));
        v.tekstInKolom(kNzL + 10.0, 18.0, y, QString(it.lijn) + tlm::MetNullen(it.paar, 2));
        // The pair's name ends before the widest percentage the column can hold, or before
        // this row's where that leaves more.
        v.zetVet(true);
        const QString perc = NzProcent(it.perc);
        const double naamRuimte = std::max(133.0 - v.tekstBreedte(NzProcent(100.0f)) - 2.0, 133.0 - v.tekstBreedte(perc) - 1.5) + dx - 28.0;
        v.zetVet(false);
        tlm::TekenPassend(v, kNzL + 28.0, naamRuimte, y, modZitDefaults::PaarNaam(st, lijnIndex, it.paar));
        v.zetVet(true);
        v.tekst(kNzL + 133.0 + dx, y, perc, tlm::Uitlijning::Rechts);
        v.zetVet(false);
        positie = y + v.tekstHoogte();
    }
    // With the full list an empty section prints just its band and returns a position inside it;
    // the gaps the callers add, 12 and 10 mm, are enough to clear the band.
    if (rang == 0 && w.sekse != Sekse::Alle) {
        // A special list that no pair of this direction qualifies for says so.
        v.zetLettertype({QStringLiteral("Arial"), 11});
        const double y = v.midden(basis + kNzRij, kNzRij);
        v.tekst(kNzL + 28.0, y, NzGeenParen(w.sekse));
        positie = y + v.tekstHoogte();
    }
    return positie;
}

void NzGemiddeldeRegel(tlm::Tekenvlak& v, double y, QChar lijn, const Gemiddelden& g) {
    v.tekst(kNzL + 25.0, y, QStringLiteral("Lijn ") + lijn + u':');
    v.tekst(kNzL + 45.0, y, GemiddeldeTekst(g.nz));
    v.tekst(kNzL + 75.0, y, GemiddeldeTekst(g.ow));
}

void NzGemiddelden(tlm::Tekenvlak& v, const Staat& st, const Sorteerlijst& lijst, const Weergave& w, double positie) {
    // The font must be set before h is taken, since all line steps and the height check below
    // build on it.
    v.zetLettertype({QStringLiteral("Arial"), 12});
    const double h = v.tekstHoogte();
    std::array<Gemiddelden, 27> perLijn{};
    int regels = 1;
    if (w.totaal) {
        perLijn = BerekenGemiddeldenPerLijn(lijst, w.aangevinkt);
        regels = 0;
        // Counts lines by the same test that the print loop uses to skip them, so the reserved
        // height matches what is printed.
        for (int i = 1; i <= 26; ++i)
            if (perLijn[static_cast<size_t>(i)].nz + perLijn[static_cast<size_t>(i)].ow > 0) ++regels;
    }
    double y = positie + 10.0;
    // Two heading lines plus the line rows, and for the totals another 3 mm and one line. With
    // three lines that is 6h + 3 mm, kept together on one sheet.
    const double hoogte = h * (2 + regels) + (w.totaal ? 3.0 + h : 0.0);
    if (y + hoogte > kNzOnder) {
        y = NzNieuwBlad(v, st, w);
        // The page header leaves a smaller font behind, so the block's own font has to be
        // restored.
        v.zetLettertype({QStringLiteral("Arial"), 12});
    }
    v.tekst(kNzL, y, QStringLiteral("Gemiddelde percentages per richting."));
    y += h;
    v.tekst(kNzL + 45.0, y, QStringLiteral("Oneven paren"));
    v.tekst(kNzL + 75.0, y, QStringLiteral("Even paren"));
    y += h;
    if (!w.totaal) {
        NzGemiddeldeRegel(v, y, w.lijn, BerekenLijnGemiddelden(lijst, w.lijn));
        return;
    }
    for (int i = 1; i <= 26; ++i) {
        const Gemiddelden& g = perLijn[static_cast<size_t>(i)];
        if (g.nz + g.ow <= 0) continue;
        // 64 + i turns the index back into its letter, the reverse of NzLijnIndex.
        NzGemiddeldeRegel(v, y, QChar(static_cast<char16_t>(64 + i)), g);
        y += h;
    }
    y += 3.0;
    const Gemiddelden t = TotaalGemiddelde(perLijn);
    v.tekst(kNzL, y, QStringLiteral("Totaal Gemiddelde:"));
    v.zetVet(true);
    v.tekst(kNzL + 45.0, y, tlm::FormatVast(t.nz, 5, tlm::SysteemDecimaalTeken()) + u'%');
    v.tekst(kNzL + 75.0, y, tlm::FormatVast(t.ow, 5, tlm::SysteemDecimaalTeken()) + u'%');
    v.zetVet(false);
}

}  // namespace

// The score is written as 1000 minus the percentage, so a higher score gives a smaller number: 60
// becomes 940.000000 and 55.5 becomes 944.500000.
QString ItemTekst(const Item& item) {
    return QString(item.lijn) + u' ' + item.richting() + u' ' +
           QStringLiteral("%1").arg(1000.0 - static_cast<double>(item.perc), 10, 'f', 6, u'0') + u' ' +
           tlm::MetNullen(item.paar, 2);
}

// The list must already be ordered by NzVoor. An item equal to existing ones goes in after them.
void VoegToe(Sorteerlijst& lijst, const Item& item) {
    lijst.insert(std::upper_bound(lijst.begin(), lijst.end(), item, NzVoor), item);
}

// Rows without a label are left out, so positions in this list do not match table rows. The
// direction starts from the pair number: odd sets nz, even clears it.
Sorteerlijst VulSorteerlijst(const talmoro::TekstTabel& percZit) {
    Sorteerlijst lijst;
    for (int i = 1; i <= percZit.bovenRij(); ++i) {
        Item it;
        if (!NzLabel(percZit.waarde(i, 3), &it.lijn, &it.paar)) continue;
        it.nz = it.paar % 2 != 0;
        it.perc = static_cast<float>(tlm::LeesDecimaal(percZit.waarde(i, 5)));
        lijst.push_back(it);
    }
    std::stable_sort(lijst.begin(), lijst.end(), NzVoor);
    return lijst;
}

// Entry i belongs to table row i; the empty entry at 0 keeps the two numberings equal. An entry is
// the line letter, two pair digits and a direction code, such as "B0710" for pair 7 of line B. A
// row without a label still gets an entry, with a space and pair 0, so later rows do not shift.
QStringList VulClubIndeling(const talmoro::TekstTabel& percZit) {
    QStringList t{QString()};
    for (int i = 1; i <= percZit.bovenRij(); ++i) {
        QChar lijn;
        int paar = 0;
        if (!NzLabel(percZit.waarde(i, 3), &lijn, &paar)) lijn = u' ';
        t << QString(lijn) + tlm::MetNullen(paar, 2) + (paar % 2 != 0 ? QStringLiteral("10") : QStringLiteral("01"));
    }
    return t;
}

void WijzigClub(QStringList& clubIndeling, Sorteerlijst& lijst, int i, bool clubX) {
    // Index 0 is the filler entry and is refused along with anything past the end.
    if (i < 1 || i >= clubIndeling.size()) return;
    QString& e = clubIndeling[i];
    // Keeps the letter and the two pair digits and replaces just the direction code.
    e = e.left(3) + (clubX ? QStringLiteral("10") : QStringLiteral("01"));
    const QChar lijn = e.front();
    const int paar = e.mid(1, 2).toInt();
    for (auto it = lijst.begin(); it != lijst.end(); ++it) {
        if (it->lijn != lijn || it->paar != paar) continue;
        // The direction is part of the sort key, so the item is copied, removed and inserted again
        // instead of changed in place. Erasing makes the iterator unusable, which is why the
        // function returns straight after the insert.
        Item nieuw = *it;
        nieuw.nz = clubX;
        lijst.erase(it);
        VoegToe(lijst, nieuw);
        return;
    }
}

bool PastSekse(const Staat& st, int lijnIndex, int paar, Sekse sekse) {
    if (sekse == Sekse::Alle) return true;
    // In these two cases the filter is off and all pairs pass, whatever special list was chosen.
    if (st.IndivSchema > 0 || st.BWSimportZitting == 1) return true;
    const QString entry = st.PaarTabel.waarde(lijnIndex, paar);
    if (!tlm::HeeftPaarStreep(entry)) return false;
    const auto [een, twee] = tlm::SplitsPaarNaam(entry);
    // An entry with this value on either side passes any special list, before a gender is looked
    // up.
    if (een == u"230" || twee == u"230") return true;
    bool ok1 = false, ok2 = false;
    const int k1 = een.toInt(&ok1);
    const int k2 = twee.toInt(&ok2);
    // Both halves must be numbers, since they are the keys for the gender lookup.
    if (!ok1 || !ok2) return false;
    const QString g1 = st.SpelerKenmerken(k1, 3), g2 = st.SpelerKenmerken(k2, 3);
    switch (sekse) {
    case Sekse::Heren: return g1 == u"M" && g2 == u"M";
    case Sekse::Dames: return g1 == u"V" && g2 == u"V";
    // Either order counts as mixed. A player whose field holds neither M nor V keeps the pair out
    // of all three special lists.
    case Sekse::Gemengd: return (g1 == u"M" && g2 == u"V") || (g1 == u"V" && g2 == u"M");
    case Sekse::Alle: break;
    }
    return true;
}

// Slot 0 gathers the nz pairs and slot 1 the others. The special-list filter plays no part, so the
// averages cover all pairs of the line. A direction without pairs is never divided by zero and
// keeps the default value of Gemiddelden.
Gemiddelden BerekenLijnGemiddelden(const Sorteerlijst& lijst, QChar lijn) {
    double som[2] = {0, 0};
    int n[2] = {0, 0};
    for (const Item& it : lijst) {
        if (it.lijn != lijn) continue;
        som[it.nz ? 0 : 1] += static_cast<double>(it.perc);
        ++n[it.nz ? 0 : 1];
    }
    Gemiddelden g;
    if (n[0] > 0) g.nz = static_cast<float>(som[0] / n[0]);
    if (n[1] > 0) g.ow = static_cast<float>(som[1] / n[1]);
    return g;
}

// Index 1 to 26 stands for A to Z and index 0 stays unused. Lines that are not ticked keep their
// initial value, and ticks outside A to Z are ignored.
std::array<Gemiddelden, 27> BerekenGemiddeldenPerLijn(const Sorteerlijst& lijst, const QList<QChar>& aangevinkt) {
    std::array<Gemiddelden, 27> uit{};
    for (QChar l : aangevinkt) {
        const int i = NzLijnIndex(l);
        if (i >= 1 && i <= 26) uit[static_cast<size_t>(i)] = BerekenLijnGemiddelden(lijst, l);
    }
    return uit;
}

// Averages the line averages, so a line weighs the same however many pairs it has: 52 over ten
// pairs and 48 over four give 50, not 50.86. Each direction counts its own lines, and a line at
// zero is left out of the sum and the count.
Gemiddelden TotaalGemiddelde(const std::array<Gemiddelden, 27>& perLijn) {
    double som[2] = {0, 0};
    int n[2] = {0, 0};
    for (int i = 1; i <= 26; ++i) {
        const Gemiddelden& g = perLijn[static_cast<size_t>(i)];
        if (g.nz > 0) som[0] += static_cast<double>(g.nz), ++n[0];
        if (g.ow > 0) som[1] += static_cast<double>(g.ow), ++n[1];
    }
    Gemiddelden t;
    if (n[0] > 0) t.nz = static_cast<float>(som[0] / n[0]);
    if (n[1] > 0) t.ow = static_cast<float>(som[1] / n[1]);
    return t;
}

QString GemiddeldeTekst(float gemiddelde) {
    return gemiddelde > 0 ? tlm::FormatVast(gemiddelde, 5, tlm::SysteemDecimaalTeken()) + u'%' : QStringLiteral("---");
}

// Draws its first header on the sheet that v is already on; just the later sheets are started
// here.
void TekenUitslag(tlm::Tekenvlak& v, const Staat& st, const Sorteerlijst& lijst, const Weergave& w) {
    NzPaginaKop(v, st, w);
    double top = NzEersteBand(v);
    const double na = NzRichting(v, st, lijst, w, true, top);
    // The odd section may have moved to a new sheet, so the even section starts from the position
    // it returned. A band top beyond 261.5 mm leaves no room for band and row, and the section
    // then opens a fresh sheet.
    top = na + 12.0;
    // The band and at least one row must fit.
    if (top + 4.5 + 2 * kNzRij > kNzOnder) top = NzNieuwBlad(v, st, w);
    const double positie = NzRichting(v, st, lijst, w, false, top);
    if (w.toonGemiddelden) NzGemiddelden(v, st, lijst, w, positie);
}

}  // namespace modUitslagNZ
