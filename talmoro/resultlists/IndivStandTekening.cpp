/*
 * Draws an individual competition table, either on A4 pages for print or on one sheet that grows
 * with its contents. BepaalRangen first picks and labels the rows; both document makers then hand
 * a FunctieDocument a function that draws the heading, the column heads and the rows when a page
 * is asked for. That function holds references to st and stand, so both must outlive the document,
 * while the options and the ranking are kept with it. LeesStepNamen makes the list that
 * SpelerTekst searches, in a form the two must agree on.
 */
#include "IndivStandTekening.h"

#include "Bestanden.h"
#include "Document.h"
#include "Getallen.h"
#include "Kopregel.h"
#include "Naampassing.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "modAlgemeen_Spelers.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace IndivStandTekening {

namespace {

// Sizes are in millimetres on the sheet. The heading follows kIsT, but the grey bar and the first
// row stand at fixed heights of 31 and 39, so a change of kIsT does not move them along.
constexpr double kIsL = 12, kIsT = 15, kIsRechts = 10, kIsOnder = 13, kIsRij = 4.8, kIsZit = 7.5;
// The name column: from kIsL + 11 to the average, which begins at kIsL + 44.
constexpr double kIsNaam = 32.5;

// k counts from 1: column 1 begins at 83, column 2 at 90.5.
double IsZitX(int k) { return kIsL + 71 + kIsZit * (k - 1); }

// Session k is in column k + 5. Any text counts as played, also a score of zero; just an empty
// cell does not.
int IsGespeeld(const modIndivStand::IndivStand& stand, int r) {
    int n = 0;
    for (int k = 1; k <= stand.AantalZittingen; ++k) n += stand.Tabel.waarde(r, k + 5).isEmpty() ? 0 : 1;
    return n;
}

QString IsVast(double v, int dec) { return tlm::FormatVast(v, dec, tlm::SysteemDecimaalTeken()); }

void IsKop(tlm::Tekenvlak& v, const talmoro::Staat& st, const modIndivStand::IndivStand& stand, const Opties& o,
           double W) {
    v.vulRechthoek(kIsL, kIsT + 12.1, W, 0.4, Qt::black);
    const QString titel = o.naam.trimmed().isEmpty() ? QStringLiteral("Indiv. Competitiestand") : o.naam;
    QString soort;
    // Lijnen has one letter per line, so its length tells one line from several: "A" gives "voor
    // lijn: A" and "AC" gives "voor de lijnen: AC (gemixed)".
    if (!o.stepbridge && !stand.Lijnen.isEmpty())
        soort = stand.Lijnen.size() == 1 ? QStringLiteral("voor lijn: ") + stand.Lijnen
                                         : QStringLiteral("voor de lijnen: ") + stand.Lijnen + QStringLiteral(" (gemixed)");
    if (!soort.isEmpty()) soort += QStringLiteral("    ");
    if (stand.butler) soort += QStringLiteral("(Butlertelling)    ");
    // Each part of the heading gets its own room: the name, the lines and the club on the
    // first line, the date and the sessions counted on the second.
    talmoro::TekenKopregel(v, kIsL + 1, W - 1,
                           {{{titel, {QStringLiteral("Arial"), 14, true}, kIsT},
                             {soort, {QStringLiteral("Arial"), 12}, kIsT + 0.7},
                             {st.ClubNaam, {QStringLiteral("Arial"), 10}, kIsT + 1.5}}},
                           4.0);
    talmoro::TekenKopregel(v, kIsL, W,
                           {{{o.datum, {QStringLiteral("Arial"), 8}, kIsT + 7.5},
                             {QStringLiteral("(over ") + QString::number(stand.AantalZittingen) +
                                  QStringLiteral(" zittingen, waarvan minstens ") + QString::number(o.minimum) +
                                  QStringLiteral(" gespeeld)"),
                              {QStringLiteral("Arial"), 10}, kIsT + 7},
                             {}}});
    v.zetLettertype({QStringLiteral("Arial"), 8});
}

void IsKoppen(tlm::Tekenvlak& v, const modIndivStand::IndivStand& stand, double W, int zitKolommen, bool papier) {
    v.vulRechthoek(kIsL, 31, W, 8, QColor(192, 192, 192));
    v.lijn(kIsL, 39, kIsL + W, 39);
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    v.tekstInKolom(kIsL, 11, 34.5, QStringLiteral("Rang"));
    v.tekst(kIsL + 11, 34.5, QStringLiteral("Paar"));
    v.tekstInKolom(kIsL + 44, 15, 34.5, stand.butler ? QStringLiteral("GemIMP") : QStringLiteral("Perc"));
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    for (int k = 1; k <= zitKolommen; ++k) {
        v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
        // A date that cannot be read leaves its place blank; the session number below it is drawn
        // all the same.
        const QDate d = QDate::fromString(stand.ZittingLijst.value(k), QStringLiteral("yyyy-MM-dd"));
        const QString datum = d.isValid() ? QString::number(d.day()) + nl.monthName(d.month(), QLocale::ShortFormat)
                                          : QString();
        v.tekst(IsZitX(k) + kIsZit - 1.8, 31.4, datum, tlm::Uitlijning::Rechts);
        v.tekstInKolom(IsZitX(k), kIsZit, papier ? 35.2 : 35.1, QStringLiteral("Z") + QString::number(k));
    }
    // Tells the reader that there are more sessions than columns. With 30 sessions on a sheet of
    // 27 columns, ">Z30" stands at 285.5, where column 28 would begin.
    if (papier && stand.AantalZittingen > zitKolommen && zitKolommen > 0) {
        v.zetLettertype({QStringLiteral("Arial"), 8});
        v.tekst(IsZitX(zitKolommen + 1), 34.5, QStringLiteral(">Z") + QString::number(stand.AantalZittingen));
    }
}

void IsRegel(tlm::Tekenvlak& v, const talmoro::Staat& st, const modIndivStand::IndivStand& stand, const Opties& o,
             const Rang& rang, double top, int zitKolommen, double W, bool lijn) {
    // Centres a text in its row: a height of 4 leaves 0.4 above and below. The height is that of
    // the font in use, so the font must be set before each call.
    auto midden = [&](double hoogte) { return top + (kIsRij - hoogte) / 2.0; };
    v.zetLettertype({QStringLiteral("Arial"), 10});
    v.tekstInKolom(kIsL, 11, midden(v.tekstHoogte()), rang.label);
    // The player's name in its column, up to where this row's average begins.
    const double gem = tlm::LeesDecimaal(rang.gemiddelde);
    const QString gemTekst = stand.butler ? IsVast(gem, 2) : IsVast(gem, 2) + QStringLiteral(" %");
    const tlm::Lettertype gemLetter{QStringLiteral("Arial"), 10, !stand.butler};
    // The average is measured before the name is drawn, since its left edge decides how much room
    // the name gets. A percentage 11 wide begins at 61, which leaves the name 61 - 1.5 - 23 =
    // 36.5; the room never falls below kIsNaam.
    const double gemBreedte = v.tekstBreedte(gemLetter, gemTekst);
    const double gemLinks = stand.butler ? kIsL + 56.5 - gemBreedte : kIsL + 47 + (15 - gemBreedte) / 2;
    const QString naam = SpelerTekst(st, stand.Tabel.waarde(rang.rij, 3), o.stepNamen, o.stepbridge);
    tlm::TekenPassend(v, kIsL + 11, std::max(kIsNaam, gemLinks - 1.5 - (kIsL + 11)), midden(v.tekstHoogte()), naam, tlm::Passing{.naam = true});
    v.zetLettertype(gemLetter);
    if (stand.butler) v.tekst(kIsL + 56.5, midden(v.tekstHoogte()), gemTekst, tlm::Uitlijning::Rechts);
    else v.tekstInKolom(kIsL + 47, 15, midden(v.tekstHoogte()), gemTekst);
    v.zetLettertype({QStringLiteral("Arial Narrow"), 8});
    for (int k = 1; k <= zitKolommen; ++k) {
        const QString cel = stand.Tabel.waarde(rang.rij, k + 5);
        // A session not played stays blank, so it cannot be taken for a score of 0.00.
        if (cel.isEmpty()) continue;
        const double w = tlm::LeesDecimaal(cel);
        const double y = midden(v.tekstHoogte()) + 0.5;
        if (stand.butler) v.tekst(IsZitX(k) + kIsZit - 2, y, IsVast(w, 2), tlm::Uitlijning::Rechts);
        else v.tekst(IsZitX(k), y, IsVast(w, 2));
    }
    if (lijn) v.lijn(kIsL, top + kIsRij, kIsL + W, top + kIsRij);
}

}  // namespace

// Does not sort: the rows must already stand in order of average, as just neighbours are compared.
// The averages are compared as text, so "55" and "55.0" are no tie.
std::vector<Rang> BepaalRangen(const modIndivStand::IndivStand& stand, int minimum) {
    std::vector<Rang> r;
    for (int i = 1; i <= stand.Tabel.bovenRij(); ++i)
        if (minimum <= IsGespeeld(stand, i)) r.push_back({QString(), stand.Tabel.waarde(i, 4), i});
    const int S = static_cast<int>(r.size());
    // Averages 60, 55, 55 and 50 get the labels 1, (2), (2) and 4. A later row of a tie copies the
    // label above it, so the loop has to run from the top down.
    for (int j = 1; j <= S; ++j) {
        Rang& g = r[static_cast<size_t>(j - 1)];
        if (j > 1 && g.gemiddelde == r[static_cast<size_t>(j - 2)].gemiddelde)
            g.label = r[static_cast<size_t>(j - 2)].label;
        else if (j < S && g.gemiddelde == r[static_cast<size_t>(j)].gemiddelde)
            g.label = u'(' + QString::number(j) + u')';
        else
            g.label = QString::number(j);
    }
    return r;
}

QStringList LeesStepNamen(const talmoro::Staat& st) {
    QStringList namen;
    const auto leden = modAlgemeen::LeesLedenVelden(st);
    if (!leden) return namen;
    for (const QStringList& v : *leden) {
        // A short line has no Stepbridge name.
        if (v.size() < 14 || v.at(13).trimmed().isEmpty()) continue;
        // Empty parts are skipped, so no double spaces arise that would spoil the comparison with
        // a full name in SpelerTekst.
        QString naam = v.at(3).trimmed();
        if (!v.at(4).trimmed().isEmpty()) naam += u' ' + v.at(4).trimmed();
        if (!v.at(5).trimmed().isEmpty()) naam += u' ' + v.at(5).trimmed();
        namen << v.at(13).trimmed() + QStringLiteral(" = ") + naam;
    }
    return namen;
}

// Tries a member number first, then the Stepbridge names if asked, and otherwise returns the cell
// as it is. A number above 199999 is thus treated as text, and an empty cell matches no member.
QString SpelerTekst(const talmoro::Staat& st, const QString& cel, const QStringList& stepNamen, bool stepbridge) {
    // A member key only when the whole cell is a number within the member range.
    bool getal = false;
    const int sleutel = cel.trimmed().toInt(&getal);
    if (getal && sleutel > 0 && sleutel <= 199999) return st.SpelerNamen[sleutel];
    if (stepbridge) {
        // Only the member whose Stepbridge name (or full name) the cell is, letter case aside:
        // a short name that happens to stand inside another member's entry is no member.
        const QString zoek = cel.trimmed().toUpper();
        for (const QString& s : stepNamen) {
            // Splits at the first " = ", the separator LeesStepNamen puts in; an entry without it
            // is passed over.
            const qsizetype is = s.indexOf(QLatin1String(" = "));
            if (is < 0) continue;
            const QString naam = s.mid(is + 3).trimmed();
            if (!zoek.isEmpty() && (s.left(is).trimmed().toUpper() == zoek || naam.toUpper() == zoek)) return naam;
        }
    }
    return cel;
}

// Upright, the last top allowed is 297 - 13 - 14.4 = 269.6. The row after 48 others begins at
// 269.4 and still fits, the next at 274.2 does not, so a page has 49 rows; a landscape page has
// 30.
int RijenPerPagina(bool liggend) {
    const double hoogte = liggend ? 210.0 : 297.0;
    // The next row begins a new page once its top lies below the sheet less 13 and 3 rows.
    int n = 1;
    while (39 + kIsRij * n <= hoogte - kIsOnder - 3 * kIsRij) ++n;
    return n;
}

// Without session columns the sheet stays upright, however many sessions there are.
bool Liggend(const modIndivStand::IndivStand& stand, const Opties& o) {
    return o.zittingKolommen && stand.AantalZittingen > 15;
}

std::unique_ptr<tlm::Document> MaakPrintDocument(const talmoro::Staat& st, const modIndivStand::IndivStand& stand,
                                                 const Opties& o) {
    const bool liggend = Liggend(stand, o);
    const auto rangen = std::make_shared<std::vector<Rang>>(BepaalRangen(stand, o.minimum));
    const int perPagina = RijenPerPagina(liggend);
    // Rounds up: 49 rows give one upright page and 50 give two. No rows give no pages.
    const int paginas = (static_cast<int>(rangen->size()) + perPagina - 1) / perPagina;
    const auto formaat = tlm::Paginaformaat::A4(liggend ? tlm::Stand::Liggend : tlm::Stand::Staand);
    const double W = formaat.breedte - kIsL - kIsRechts;
    // These are the columns that fit: upright, column 15 ends at 195.5 with the right margin at
    // 200; landscape, column 27 ends at 285.5 with the margin at 287.
    const int kolommen = o.zittingKolommen ? std::min(stand.AantalZittingen, liggend ? 27 : 15) : 0;
    return std::make_unique<tlm::FunctieDocument>(
        paginas, formaat, [&st, &stand, o, rangen, perPagina, W, kolommen](tlm::Tekenvlak& v, int pagina) {
            IsKop(v, st, stand, o, W);
            IsKoppen(v, stand, W, kolommen, true);
            // Pages count from 1, so upright page 2 begins at index 49, and its rows are placed
            // from the top again.
            const int van = (pagina - 1) * perPagina;
            for (int i = van; i < std::min<int>(van + perPagina, static_cast<int>(rangen->size())); ++i)
                IsRegel(v, st, stand, o, (*rangen)[static_cast<size_t>(i)], 39 + kIsRij * (i - van), kolommen, W,
                        o.zittingKolommen);
        });
}

std::unique_ptr<tlm::Document> MaakVoorbeeldDocument(const talmoro::Staat& st,
                                                     const modIndivStand::IndivStand& stand, const Opties& o) {
    const auto rangen = std::make_shared<std::vector<Rang>>(BepaalRangen(stand, o.minimum));
    tlm::Paginaformaat f;
    // The sheet widens from 16 sessions on, to 213, and lengthens from 51 rows on, to 300.8. Below
    // that it keeps the size of an upright A4, also when there are no rows.
    f.breedte = std::max(210.0, kIsL + 71 + kIsZit * stand.AantalZittingen + kIsRechts);
    f.hoogte = std::max(297.0, 56 + kIsRij * static_cast<double>(rangen->size()));
    const double W = f.breedte - kIsL - kIsRechts;
    return std::make_unique<tlm::FunctieDocument>(1, f, [&st, &stand, o, rangen, W](tlm::Tekenvlak& v, int) {
        IsKop(v, st, stand, o, W);
        IsKoppen(v, stand, W, stand.AantalZittingen, false);
        for (size_t i = 0; i < rangen->size(); ++i)
            IsRegel(v, st, stand, o, (*rangen)[i], 39 + kIsRij * static_cast<double>(i), stand.AantalZittingen, W, true);
    });
}

}  // namespace IndivStandTekening
