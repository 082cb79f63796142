/*
 * Builds the competition standings from the correction table and lays them out on A4 pages or as
 * plain text for an editor. VulStandTabel filters, sorts and ranks the pairs into a StandLijst,
 * which holds what the drawing needs, so TekenPagina never looks at the state. The page format,
 * the rows per page and the range of sessions are derived from that list by small functions that
 * page counting and drawing share, which keeps the two in step. CompStandBronnen offers the result
 * as a document for kind 'E'.
 */
#include "modCompStandLijst.h"

#include "Kopregel.h"
#include "Naampassing.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Staat.h"
#include "Tekst.h"
#include "Tekenvlak.h"
#include "modComp.h"
#include "modCompstand.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace modCompStandLijst {

namespace {

// Page constants in millimetres.
constexpr double kStandMarge = 15, kStandTitel = 19.5, kStandKop = 9, kStandRij = 4.8, kStandOnder = 10;
constexpr double kStandTabel = kStandMarge + kStandTitel;  // 34.5
constexpr int kStandZitPerPagina = 13;
// Measured from the left margin. A full landscape page ends at 15 + 111 + 13 * 12 = 282 mm,
// exactly 15 mm short of the 297 of the paper.
constexpr double kStandZitLinks = 111, kStandZitBreedte = 12;

QString standNaam(const Staat& st, const QString& sleutel) {
    QString s = sleutel;
    return modZitDefaults::SpelersNaarNamen(st, s);
}

// "5sep" from a session date "05-09-2026" (any other text as it is).
QString standDatum(const QString& tekst) {
    static const char* const maanden[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                          "jul", "aug", "sep", "okt", "nov", "dec"};
    // The first form that gives a valid date wins. A text that fits none of them is printed
    // trimmed, so a free remark in the place of a date survives.
    for (const char* vorm : {"dd-MM-yyyy", "d-M-yyyy", "yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(tekst.trimmed(), QLatin1String(vorm));
        if (d.isValid()) return QString::number(d.day()) + QLatin1String(maanden[d.month() - 1]);
    }
    return tekst.trimmed();
}

double standRechts(const StandLijst& l, const Opties& o) {
    // The count can be negative: with 7 sessions and range 2 the first is 14 and the last 7. The
    // clamp then leaves a table without session columns.
    const int n = LaatsteZitting(l, o) - EersteZitting(l, o) + 1;
    return kStandMarge + kStandZitLinks + kStandZitBreedte * std::clamp(n, 0, kStandZitPerPagina);
}

// The room the pairs take beyond their own column: where the table leaves the page's right
// margin free (few sessions), the result and the session columns move right by as much as
// the longest pair of the list needs, so a name is not squeezed beside empty paper.
double standNaamExtra(const tlm::Tekenvlak& v, const StandLijst& l, const Opties& o, double naamRuimte) {
    const double vrij = Formaat(l).breedte - kStandMarge - standRechts(l, o);
    // Six sessions on a portrait page end at 198 mm, past the margin at 195, so nothing is free;
    // five end at 186 and leave 9. The early return also keeps the clamp below from getting an
    // upper limit under its lower one.
    if (vrij <= 0) return 0.0;
    const tlm::Lettertype letter{QStringLiteral("Arial"), 10};
    double nodig = 0;
    for (const StandRij& rij : l.rijen) nodig = std::max(nodig, v.tekstBreedte(letter, rij.namen));
    return std::clamp(nodig - naamRuimte, 0.0, vrij);
}

}  // namespace

// Takes five characters per line: one that is skipped, two digits for promotion and two for
// relegation. "A0203B0102" gives 2 and 3 for the first line, 1 and 2 for the second. A last group
// of fewer than five characters is ignored.
std::vector<LijnPromDegr> LeesLijnPromDegr(const QString& s) {
    std::vector<LijnPromDegr> r;
    for (int i = 0; 5 * i + 5 <= s.size(); ++i)
        r.push_back({tlm::GeheelDeel(tlm::Val(s.mid(5 * i + 1, 2))), tlm::GeheelDeel(tlm::Val(s.mid(5 * i + 3, 2)))});
    return r;
}

// Rows without a number, pairs marked BUM and, unless the standings are top-integral, pairs of
// other lines are left out before ranking, so they take up no rank and do not count for promotion
// or relegation.
StandLijst VulStandTabel(const Staat& st, int lijn, bool butler) {
    StandLijst l;
    l.lijn = std::max(lijn, 1);
    l.topIntegraal = st.CompTopIntegraal == 1;
    l.butler = butler;
    l.ronde = st.ActCompRonde;
    l.competitie = st.ActieveCompetitie;
    l.club = st.ClubNaam;
    l.decimaalTeken = st.DecimaalTeken;
    const auto& t = st.CorrectieTabel;
    // No more sessions than the table has columns for: after 7 fixed columns a session takes
    // three, so 13 columns hold two, even when the active session is a later one.
    l.zittingen = std::clamp(st.ActCompZitting, 0, std::max((t.bovenKolom() - 7) / 3, 0));
    l.datums = st.ZittingDatums;
    const QString letter(l.lijnLetter());
    struct Kandidaat {
        StandRij rij;
        double sleutel;
        int volgorde;
    };
    std::vector<Kandidaat> k;
    for (int i = 1; i <= t.bovenRij(); ++i) {
        if (t(i, 1).isEmpty()) continue;
        if (!l.topIntegraal && t(i, 2) != letter) continue;
        if (t(i, 6).trimmed() == QLatin1String("BUM")) continue;
        StandRij r;
        r.nr = tlm::GeheelDeel(tlm::Val(t(i, 1)));
        r.namen = standNaam(st, t(i, 4)) + QStringLiteral(" - ") + standNaam(st, t(i, 5));
        r.resultaat = t(i, 7);
        // Starts at 0 so that a pair whose result cannot be read still has a value to be sorted
        // by.
        float v = 0;
        modCompstand::LeesCel(t(i, 7), &v);
        r.waarde = v;
        for (int s = 1; s <= l.zittingen; ++s) {
            float score = 0;
            QString cel;
            if (modCompstand::LeesCel(t(i, modCompstand::ScoreKolom(s)), &score)) {
                cel = tlm::FormatVast(score, 2, l.decimaalTeken);
                const QString mark = t(i, modCompstand::MarkKolom(s)).trimmed();
                // The added c marks a corrected score: a mark other than TNM in the session's
                // third column. TekenPagina takes the letter off again before it reads a Butler
                // score back.
                if (!mark.isEmpty() && mark != QLatin1String("TNM")) cel += u'c';
            }
            // An unreadable score adds an empty text instead of nothing, because the drawing finds
            // session s at index s - 1.
            r.zittingen << cel;
        }
        // The comparison key: the result to 6 decimals (Butler 3), as ranks are shared.
        const double schaal = butler ? 1e3 : 1e6;
        k.push_back({r, std::round(static_cast<double>(v) * schaal) / schaal, i});
    }
    // Highest result first; of equal results the pair later in the overview first.
    std::stable_sort(k.begin(), k.end(), [](const Kandidaat& a, const Kandidaat& b) {
        if (a.sleutel != b.sleutel) return a.sleutel > b.sleutel;
        // Row numbers are unique, so no two candidates compare as equal and the order is fully
        // determined.
        return a.volgorde > b.volgorde;
    });
    talmoro::TekstTabel rang(static_cast<int>(k.size()), 2);
    for (size_t p = 0; p < k.size(); ++p) {
        l.rijen.push_back(k[p].rij);
        rang(static_cast<int>(p) + 1, 1) = QString::number(p + 1);
        // Ranks are compared as text with as many decimals as the key was rounded to, so what
        // counts as equal here agrees with the sorting.
        rang(static_cast<int>(p) + 1, 2) = QString::number(k[p].sleutel, 'f', butler ? 3 : 6);
    }
    // Runs of equal keys share the rank of their first position, in parentheses.
    for (size_t p = 0; p < k.size();) {
        size_t q = p + 1;
        while (q < k.size() && rang(static_cast<int>(q) + 1, 2) == rang(static_cast<int>(p) + 1, 2)) ++q;
        // Results 55, 52, 52 and 50 get the ranks 1, (2), (2) and 4: a tie uses up the positions
        // it covers.
        const QString tekst = q - p > 1 ? u'(' + QString::number(p + 1) + u')' : QString::number(p + 1);
        for (size_t j = p; j < q; ++j) l.rang << tekst;
        p = q;
    }
    // Index 0 is passed over, as sessions count from 1; the kinds may cover fewer sessions than
    // the list does, hence the second bound.
    for (int s = 1; s <= l.zittingen && s < static_cast<int>(st.ZitUitslagSoorten.size()); ++s) {
        const talmoro::ZitUitslagSoort& soort = st.ZitUitslagSoorten[static_cast<size_t>(s)];
        if (soort.isAndereSoort(l.topIntegraal)) l.andereSoort.push_back({s, soort.topIntegraal ? soort.lijnen : QString()});
    }
    if (!l.topIntegraal) {
        const auto pd = LeesLijnPromDegr(st.PromDegrString);
        // A line for which the string has no group keeps heeftPromDegr unset, and no arrows are
        // drawn for it.
        if (l.lijn <= static_cast<int>(pd.size())) {
            l.heeftPromDegr = true;
            l.promotie = pd[l.lijn - 1].promotie;
            l.degradatie = pd[l.lijn - 1].degradatie;
        }
    }
    return l;
}

// Gives an empty text when no session differs. Otherwise the sessions are strung together, for
// example "* Topintegraal-uitslag geteld: Zit-2 (groep AB), Zit-4" in the standings of one line.
QString AndereSoortRegel(const StandLijst& l) {
    if (l.andereSoort.empty()) return QString();
    QStringList zittingen;
    for (const auto& a : l.andereSoort)
        zittingen << QStringLiteral("Zit-") + QString::number(a.zitting) +
                         (a.lijnen.isEmpty() ? QString() : QStringLiteral(" (groep ") + a.lijnen + u')');
    return (l.topIntegraal ? QStringLiteral("* Uitslag per lijn geteld: ") : QStringLiteral("* Topintegraal-uitslag geteld: ")) +
           zittingen.join(QStringLiteral(", "));
}

namespace {
bool standAndereSoort(const StandLijst& l, int zitting) {
    return std::any_of(l.andereSoort.begin(), l.andereSoort.end(), [zitting](const auto& a) { return a.zitting == zitting; });
}
}  // namespace

// Six session columns end at 198 mm and still fit on 210 mm of portrait paper; a seventh would end
// right at the paper's edge.
tlm::Paginaformaat Formaat(const StandLijst& l) {
    return tlm::Paginaformaat::A4(l.zittingen <= 6 ? tlm::Stand::Staand : tlm::Stand::Liggend);
}

int RijenPerPagina(const StandLijst& l, Doel doel) {
    const tlm::Paginaformaat f = Formaat(l);
    // Portrait leaves 297 - 10 - 34.5 - 9 = 243.5 mm, or 50 rows of 4.8; landscape leaves 156.5
    // mm, or 32. The tiny addition keeps a quotient that should be whole from being cut to one row
    // less. At least 1 is needed because AantalPaginas divides by it.
    const int past = std::max(1, static_cast<int>((f.hoogte - kStandOnder - kStandTabel - kStandKop) / kStandRij + 1e-9));
    if (doel == Doel::Printer && l.topIntegraal) return std::min(45, past);
    return past;
}

int AantalPaginas(const StandLijst& l, Doel doel) {
    const int n = static_cast<int>(l.rijen.size());
    const int per = RijenPerPagina(l, doel);
    // Rounds up, so 51 rows at 50 a page take 2 pages. An empty list still counts as one page,
    // with the headings only.
    return std::max(1, (n + per - 1) / per);
}

int EersteZitting(const StandLijst& l, const Opties& o) {
    if (l.zittingen <= 6) return 1;
    // Ranges 1 to 4 start at sessions 1, 14, 27 and 40; another number is brought to the nearest
    // of these. Up to six sessions the range has no effect.
    return 1 + kStandZitPerPagina * (std::clamp(o.bereik, 1, 4) - 1);
}

int LaatsteZitting(const StandLijst& l, const Opties& o) {
    if (l.zittingen <= 6) return l.zittingen;
    // Session 52 ends the fourth range of 13. With 20 sessions range 2 runs from 14 to 20. For a
    // range past the last session this is lower than EersteZitting, and the loops over the
    // sessions then draw nothing.
    return std::min({EersteZitting(l, o) + kStandZitPerPagina - 1, l.zittingen, 52});
}

// Pages count from 1. The horizontal positions are settled before anything is drawn, because the
// heading, the rows and the right edge all depend on the same shift dx.
void TekenPagina(tlm::Tekenvlak& v, const StandLijst& l, const Opties& o, Doel doel, int pagina) {
    const double x0 = kStandMarge, y0 = kStandMarge;
    const tlm::Paginaformaat f = Formaat(l);
    const double w = f.breedte - 2 * kStandMarge;
    const double tt = kStandTabel;
    const tlm::Lettertype vet{QStringLiteral("Arial"), 10, true};
    // The widest figure that is reckoned with, in the bold letter the results are drawn in; five
    // decimals make it wider and so narrow the column for the names.
    const double breedsteUitslag =
        l.butler ? v.tekstBreedte(vet, tlm::FormatVast(-100.0, 2, l.decimaalTeken))
                 : v.tekstBreedte(vet, tlm::FormatVast(100.0, o.vijfDecimalen ? 5 : 2, l.decimaalTeken) + QStringLiteral(" %"));
    // Butler results end at 92 and percentages are centred on 89.5, so the left edge lies a whole
    // width or half a width before that point. The same two anchors return where the results are
    // drawn.
    const double uitslagLinks = l.butler ? 92 - breedsteUitslag : 89.5 - breedsteUitslag / 2;
    // The pair's column: 71 mm at most up to the widest result, and the room the page leaves.
    const double naamKolom = std::min(71.0, uitslagLinks - 11 - 1);
    // The shift is added to the result, the session columns and the right edge alike; leaving it
    // out of one of them would pull the heading and the figures apart.
    const double dx = standNaamExtra(v, l, o, naamKolom);
    const double naamRuimte = naamKolom + dx;
    const double r = standRechts(l, o) + dx;
    const int eerste = EersteZitting(l, o), laatste = LaatsteZitting(l, o);
    v.zetKleur(Qt::black);
    v.zetLijndikte(0.2);

    // Page header.
    QString soort;
    if (l.topIntegraal) soort = l.butler ? QStringLiteral("Topintegraal (Butlertelling)") : QStringLiteral("Topintegraal");
    else if (l.butler) soort = QStringLiteral("Butlertelling");
    // Each part of the heading gets its own room: the title, the kind and the club on the
    // first line, "(uit TLM)" and the competition on the second.
    talmoro::TekenKopregel(v, x0 + 1, w - 2,
                           {{{QStringLiteral("Competitiestand"), {QStringLiteral("Arial"), 14, true}, y0},
                             {soort, {QStringLiteral("Arial"), 12, true}, y0 + 1},
                             {l.club, {QStringLiteral("Arial"), 10}, y0 + 2}}},
                           4.0);
    talmoro::TekenKopregel(v, x0, w,
                           {{{QStringLiteral("(uit TLM)"), {QStringLiteral("Arial"), 8}, y0 + 7.5},
                             {l.competitie + QStringLiteral("  Ronde-") + QString::number(l.ronde), {QStringLiteral("Arial"), 10}, y0 + 7},
                             {}}});
    v.zetLettertype({QStringLiteral("Arial"), 8});
    v.vulRechthoek(x0, y0 + 12.2 - 0.4, w, 0.4, Qt::black);
    const QString correctie = QStringLiteral("C = gecorrigeerde score");
    v.tekst(x0, y0 + 12.5, correctie);
    // The sessions counted with the other kind of result, on the same line.
    if (const QString andere = AndereSoortRegel(l); !andere.isEmpty()) {
        // The width is measured in the 8 point letter still set at this point, so this has to stay
        // ahead of the table header, which changes the letter.
        const double links = x0 + v.tekstBreedte(correctie) + 8;
        tlm::TekenPassend(v, links, x0 + w - links, y0 + 12.5, andere);
    }

    // Table header.
    v.vulRechthoek(x0, tt, r - x0, kStandKop, QColor(192, 192, 192));
    v.lijn(x0, tt + kStandKop, r, tt + kStandKop);
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    v.tekst(x0 + 40, tt + 1.2, QStringLiteral("Lijn ") + l.lijnLetter());
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    v.tekst(x0 + 5.5, tt + 4.5, QStringLiteral("Rang"), tlm::Uitlijning::Midden);
    v.tekst(x0 + 11, tt + 4.5, QStringLiteral("Paar"));
    if (l.zittingen > 6) {
        v.zetLettertype({QStringLiteral("Arial"), 10});
        v.tekst(x0 + 76 + dx, tt + 1, QStringLiteral("Over ") + QString::number(l.zittingen) + QStringLiteral(" zittingen"));
    }
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    v.tekst(x0 + 89.5 + dx, tt + 4.5, l.butler ? QStringLiteral("GemIMP") : QStringLiteral("Perc"), tlm::Uitlijning::Midden);
    for (int s = eerste; s <= laatste; ++s) {
        // Position on the page from 1 to 13: session 14 stands in the first column again, as (14 -
        // 1) % 13 + 1 = 1.
        const int p = (s - 1) % kStandZitPerPagina + 1;
        const double zx = x0 + kStandZitLinks + kStandZitBreedte * (p - 1) + dx;
        v.zetLettertype({QStringLiteral("Arial"), 8});
        // The dates are indexed by the session number itself, unlike the scores of a row, which
        // begin at 0.
        v.tekst(zx - 0.5, tt + 0.5, standDatum(l.datums.value(s)));
        v.zetLettertype({QStringLiteral("Arial"), 8, true});
        const QString ster = standAndereSoort(l, s) ? QStringLiteral("*") : QString();
        v.tekst(zx + 7, tt + 5, QStringLiteral("Zit-") + QString::number(s) + ster, tlm::Uitlijning::Rechts);
    }
    // Tells the reader that sessions follow after this range, for example ">13". The colour goes
    // back to black, as the rows below rely on it.
    if (laatste < l.zittingen && l.zittingen > 6) {
        v.zetLettertype({QStringLiteral("Arial"), 8, true});
        v.zetKleur(QColor(255, 0, 0));
        v.tekst(x0 + 268 + dx, tt + 5, u'>' + QString::number(laatste));
        v.zetKleur(Qt::black);
    }

    // Rows.
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    // Measured once, with the bold 10 point letter set just above, so that the texts in the rows
    // share one height within their 4.8 mm.
    const double offset = (kStandRij - v.tekstHoogte()) / 2;
    const int n = static_cast<int>(l.rijen.size());
    const int per = RijenPerPagina(l, doel);
    // Index from 0 of the first row on the page: with 50 rows a page, page 2 covers 50 to 99, cut
    // off at the end of the list.
    const int van = (pagina - 1) * per;
    const int tot = std::min(n, van + per);
    const bool marks = !l.topIntegraal && !o.promVerbergen && l.heeftPromDegr;
    for (int k = van; k < tot; ++k) {
        const StandRij& rij = l.rijen[static_cast<size_t>(k)];
        const int regel = k - van + 1;
        v.lijn(x0, tt + kStandKop + kStandRij * regel, r, tt + kStandKop + kStandRij * regel);
        const double y = tt + kStandKop + kStandRij * (regel - 1) + offset;
        if (marks) {
            QString pijl;
            // Counted over the whole list and not per page. With 12 pairs, 2 up and 2 down,
            // indices 0 and 1 get the up arrow and 10 and 11 the down arrow. Where both would
            // apply, promotion wins.
            if (k < l.promotie) pijl = QString(QChar(0x21D1));            // up
            else if (k >= n - l.degradatie) pijl = QString(QChar(0x21D3));  // down
            if (!pijl.isEmpty()) {
                v.zetLettertype({QStringLiteral("Symbol"), 10});
                v.tekst(x0 + 0.5, y + 0.5, pijl);
            }
        }
        // Set again for each row, since the arrow, the bold result and the narrow session scores
        // all leave another letter behind.
        v.zetLettertype({QStringLiteral("Arial"), 10});
        v.tekst(x0 + 5.5, y, l.rang.value(k), tlm::Uitlijning::Midden);
        // A name fits its 71 mm (and the room the page leaves), up to the widest result (five
        // decimals take more room) or to this row's result where that leaves more: narrower,
        // smaller, or cut per player, never over the figures.
        const QString uitslag = rij.resultaat.isEmpty() ? QString()
                                : l.butler ? tlm::FormatVast(rij.waarde, 2, l.decimaalTeken)
                                           : tlm::FormatVast(rij.waarde, o.vijfDecimalen ? 5 : 2, l.decimaalTeken) + QStringLiteral(" %");
        // Without a result the name may run on to where the widest figure would have ended, as
        // there is nothing in that place to cover.
        const double dezeLinks = uitslag.isEmpty() ? uitslagLinks + breedsteUitslag
                                 : l.butler        ? 92 - v.tekstBreedte(vet, uitslag)
                                                   : 89.5 - v.tekstBreedte(vet, uitslag) / 2;
        tlm::TekenPassend(v, x0 + 11, std::max(naamRuimte, dezeLinks + dx - 11 - 1.5), y, rij.namen);
        v.zetLettertype(vet);
        if (!uitslag.isEmpty())
            v.tekst((l.butler ? x0 + 92 : x0 + 89.5) + dx, y, uitslag, l.butler ? tlm::Uitlijning::Rechts : tlm::Uitlijning::Midden);
        v.zetLettertype({QStringLiteral("Arial Narrow"), 10});
        for (int s = eerste; s <= laatste; ++s) {
            const QString cel = rij.zittingen.value(s - 1);
            if (cel.isEmpty()) continue;
            const int p = (s - 1) % kStandZitPerPagina + 1;
            const double zx = x0 + kStandZitLinks + kStandZitBreedte * (p - 1) + dx;
            if (l.butler) {
                float sv = 0;
                // A score stored with a trailing c cannot be passed on as it is, so the letter is
                // removed before the text is read back into a number.
                modCompstand::LeesCel(cel.endsWith(u'c') ? cel.chopped(1) : cel, &sv);
                v.tekst(zx + 7, y, tlm::FormatVast(sv, 2, l.decimaalTeken), tlm::Uitlijning::Rechts);
            } else {
                v.tekst(zx, y, cel);
            }
        }
    }
}

// List and options are copied into the function, so the document can be drawn after the caller's
// own have gone. The page count and the drawing must get the same doel: a printer may take fewer
// rows a page, and with different values rows would be missed or repeated.
std::unique_ptr<tlm::Document> MaakDocument(const StandLijst& l, const Opties& o, Doel doel) {
    return std::make_unique<tlm::FunctieDocument>(AantalPaginas(l, doel), Formaat(l),
                                                  [l, o, doel](tlm::Tekenvlak& v, int pagina) { TekenPagina(v, l, o, doel, pagina); });
}

// Writes the pairs as running text, without line breaks: rank, names and result, as in " 1 A - B
// 55,20%, ". Results always have two decimals here, whatever the option for the page says.
QString RedactieRegels(const StandLijst& l) {
    QString t;
    for (size_t k = 0; k < l.rijen.size(); ++k) {
        const StandRij& r = l.rijen[k];
        t += u' ' + l.rang.value(static_cast<int>(k)) + u' ' + r.namen;
        if (l.butler) t += u' ' + tlm::FormatVast(r.waarde, 2, l.decimaalTeken) + QStringLiteral(", ");
        else t += u' ' + tlm::FormatVast(r.waarde, 2, l.decimaalTeken) + QStringLiteral("%, ");
    }
    return t;
}

QString RedactieTekst(const Staat& st, const StandLijst& l) {
    const QString crlf = QStringLiteral("\r\n");
    QString kop = QStringLiteral("Competitiestand: ");
    // In mode 0 the heading has only the name of the active session; otherwise competition, round
    // and session are spelled out.
    if (st.CompetitieModus == 0) kop += st.ActieveZitting;
    else
        kop += st.ActieveCompetitie + QStringLiteral(" Ronde-") + QString::number(st.ActCompRonde) + QStringLiteral(" Zitting-") +
               QString::number(st.ActCompZitting);
    return kop + crlf + crlf + QStringLiteral("Lijn-") + l.lijnLetter() + crlf + RedactieRegels(l);
}

// The number of lines comes from Rondedata.txt of the active round, when that can be read and
// holds a line table. Failing that, the letters found in the correction table are used, without
// duplicates and sorted.
QStringList LijnLetters(const Staat& st) {
    int n = 0;
    if (const auto ronde = modComp::ActieveRondeMap(st)) {
        if (const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(*ronde, QStringLiteral("Rondedata.txt")))) {
            const auto g = modZitData::LeesLijnTabel(*inhoud);
            if (g.tabelGemaakt) n = std::max(g.tabel.bovenRij(), 0);
        }
    }
    QStringList r;
    for (int i = 1; i <= std::min(n, 26); ++i) r << QString(QChar(char16_t(64 + i)));
    if (r.isEmpty()) {
        const auto& t = st.CorrectieTabel;
        for (int i = 1; i <= t.bovenRij(); ++i)
            if (!t(i, 2).isEmpty() && !r.contains(t(i, 2))) r << t(i, 2);
        r.sort();
    }
    return r;
}

QStringList CompStandBronnen::lijnen(const Staat& st, QChar soort) {
    if (soort != u'E') return {};
    const QStringList l = LijnLetters(st);
    // Top-integral standings hold the pairs of all lines together, so offering more than one
    // letter would give the same list again.
    if (st.CompTopIntegraal == 1 && !l.isEmpty()) return {l.first()};
    return l;
}

std::unique_ptr<tlm::Document> CompStandBronnen::document(Staat& st, QChar soort, int lijn, bool rankpunten) {
    (void)rankpunten;
    if (soort != u'E') return nullptr;
    const StandLijst l = VulStandTabel(st, lijn, m_butler);
    // An empty list has to be caught here, because AantalPaginas would still count one page and a
    // sheet with headings only would be printed.
    if (l.rijen.empty()) return nullptr;
    return MaakDocument(l, m_opties, Doel::Printer);
}

}  // namespace modCompStandLijst
