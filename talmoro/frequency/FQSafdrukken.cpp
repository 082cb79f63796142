/*
 * Lays out and draws the frequency tables of the boards on A4 pages, with the deal diagram beside
 * each table if wanted. BepaalIndeling first works out the column widths, table height, pages and
 * board range. TekenPagina then walks the boards from the start for each page asked for and lets
 * FqsTabel draw the pieces that fall on it. Page count and drawing rest on the same Indeling, so
 * both must keep counting pieces alike. MaakDocument wraps ready-made data, while MaakPdfDocument
 * first computes the frequencies of a line itself.
 */
#include "FQSafdrukken.h"

#include "Document.h"
#include "Getallen.h"
#include "Melding.h"
#include "Naampassing.h"
#include "Namen.h"
#include "Paarnamen.h"
#include "Staat.h"
#include "modBerekenCtr.h"
#include "modFQSthuis.h"
#include "modFrequentie.h"
#include "modZitDefaults.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace FQSafdrukken {

namespace {

constexpr double kFqsBoven = 6.0, kFqsOnder = 16.0, kFqsLinks = 7.0;
constexpr double kFqsBruikbaar = 297.0 - (kFqsOnder + kFqsBoven);   // 275
constexpr double kFqsTitel = 4.5, kFqsRij = 3.7, kFqsSpelverdHoogte = 33.3, kFqsTussen = 7.0;
const QColor kFqsGrijs(210, 210, 210);
const QColor kFqsLijn(40, 40, 40);

int FqsGeheel(const QString& t) { return tlm::GeheelDeel(tlm::Val(t)); }

// The dashes on both sides are part of the search, so digits of neighbouring numbers cannot match
// together. Board 7 is looked up as "-07-".
bool FqsGekozen(const modFrequentie::FrequentieGegevens& fg, int b) {
    return fg.GekozenSpelnummers.contains(u'-' + tlm::MetNullen(b, 2) + u'-');
}

QString FqsLijnLetter(const Staat& st) {
    return (st.UitvLijn >= 1 && st.UitvLijn <= 26) ? QString(QChar(static_cast<char16_t>(64 + st.UitvLijn)))
                                                   : QString();
}

void FqsTimes(tlm::Tekenvlak& v) { v.zetLettertype({QStringLiteral("Times New Roman"), 8}); }

// The deal diagram of board b with its top-left corner at (dx, dy).
void FqsSpelverdeling(tlm::Tekenvlak& v, Staat& st, const Opties& o, int b, double dx, double dy) {
    tlm::TekenSpelverdeling(v, st.SpelverdelingTabel, b, dx, dy, o.engels);
}

// The pair of a pair column: its code, its name and where it stands in the pairs table.
struct FqsPaarGegevens {
    QString code;
    QString naam;
    int lijn = 0;
    int paar = 0;
};

FqsPaarGegevens FqsPaar(const Staat& st, const Indeling& ind, const QString& waarde, bool nz) {
    if (waarde.isEmpty()) return {};
    if (ind.combitafel) {
        const int v = FqsGeheel(waarde);
        // Two successive numbers share a row: NS 7 gives (7 + 1) / 2 = 4 and EW 8 gives 8 / 2 = 4.
        // Columns 3 and 5 then hold the line letter and pair number for NS, columns 4 and 6 those
        // for EW.
        const int k = tlm::RondGeheel(nz ? (v + 1) / 2.0 : v / 2.0);
        const auto& ctSpecs = ind.lijnIndex < static_cast<int>(st.CTspecsTabel.size())
                               ? st.CTspecsTabel[static_cast<size_t>(ind.lijnIndex)]
                               : talmoro::TekstTabel();
        const QString L = ctSpecs.waarde(k, nz ? 3 : 4);
        const int p = FqsGeheel(ctSpecs.waarde(k, nz ? 5 : 6));
        const int lijn = L.isEmpty() ? 0 : L.front().unicode() - 64;
        return {L + QString::number(p), modZitDefaults::PaarNaam(st, lijn, p), lijn, p};
    }
    if (st.TopIntegraal == 1) {
        const int lijn = waarde.front().unicode() - 64;
        const int p = FqsGeheel(waarde.mid(1));
        return {waarde, modZitDefaults::PaarNaam(st, lijn, p), lijn, p};
    }
    const int p = FqsGeheel(waarde);
    return {FqsLijnLetter(st) + waarde, modZitDefaults::PaarNaam(st, st.UitvLijn, p), st.UitvLijn, p};
}

// Texts that match here are not treated as a pair of names: FqsTabel draws them as they stand and
// PaarNaamInkorten returns them unchanged.
bool FqsOngewijzigdeNaam(const QString& t) {
    return t.left(3) == u"230" || t.right(3) == u"230" || t.startsWith(u'0') || t.endsWith(u'0');
}

// The rows of board b in drawing order: highest NS result first, rows without one last, of
// equal keys the higher row first.
std::vector<int> FqsRijvolgorde(const modFrequentie::FrequentieGegevens& fg, int b) {
    struct Sleutel { double waarde; int rij; };
    std::vector<Sleutel> s;
    for (int r = 1; r <= fg.R; ++r) {
        QString f8 = fg.veld(b, r, modFrequentie::kResultaatNZ);
        // The offset of 5000 keeps negative results above the 4000 of a row without one: -12.5
        // becomes 4987.5 and still sorts first.
        const double w = f8.isEmpty() ? 4000.0 : modFrequentie::MaakPunt(f8) + 5000.0;
        // The old key held three decimals.
        s.push_back({std::round(w * 1000.0) / 1000.0, r});
    }
    // std::sort does not keep the order of equal elements, so the comparison on row number is
    // needed to get the same order each time.
    std::sort(s.begin(), s.end(), [](const Sleutel& a, const Sleutel& c) {
        return a.waarde != c.waarde ? a.waarde > c.waarde : a.rij > c.rij;
    });
    std::vector<int> uit;
    for (const Sleutel& k : s) uit.push_back(k.rij);
    return uit;
}

// The groups of a split board: per group g (from 2) its pair lists; empty when not split.
std::vector<std::pair<int, QString>> FqsSplitsing(const Staat& st, int b) {
    std::vector<std::pair<int, QString>> groepen;
    const QString kop = FqsLijnLetter(st) + tlm::MetNullen(b, 2);
    for (int i = 1; i < st.SplitsRegels.size(); ++i) {
        const QString& regel = st.SplitsRegels.at(i);
        if (regel.left(3) != kop) continue;
        const QStringList items = regel.split(u'_');
        const int n = items.size() > 1 ? FqsGeheel(items.at(1).mid(2)) : 0;
        // Group g has its two lists in fields 3g and 3g + 1, so group 2 uses 6 and 7 and group 3
        // uses 9 and 10. The bar between them stops a search from matching across the join.
        // Missing fields count as empty lists.
        for (int g = 2; g <= n; ++g)
            groepen.emplace_back(g, items.value(3 * g) + QStringLiteral("|") + items.value(3 * g + 1));
        // The first rule for the board settles it, and later ones are not looked at.
        break;
    }
    return groepen;
}

// Piece `stuk` (from 0) of the table of board b with its top at Y: the rows of that piece;
// the deal only with the first piece, later pieces say "(vervolg)" in their title.
void FqsTabel(tlm::Tekenvlak& v, Staat& st, const modFrequentie::FrequentieGegevens& fg, const Opties& o,
              const Indeling& ind, int b, double Y, int stuk) {
    using namespace modFrequentie;
    const bool butler = st.chkImpScores == 1;
    const double X = kFqsLinks + ind.spelverdBreedte;
    const double W = ind.tabelBreedte;
    if (o.spelverdelingen && stuk == 0) FqsSpelverdeling(v, st, o, b, kFqsLinks, Y + kFqsTitel);

    // Title band.
    v.vulRechthoek(kFqsLinks, Y, ind.spelverdBreedte + W, kFqsTitel, kFqsGrijs);
    v.zetKleur(kFqsLijn);
    v.rechthoek(kFqsLinks, Y, ind.spelverdBreedte + W, kFqsTitel);
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    QString titel;
    if (st.TopIntegraal == 1)
        titel = QStringLiteral("Spel ") + QString::number(b) + QStringLiteral("  (Topint ") + st.TIlijnen + u')' +
                (butler ? QStringLiteral(" (Butler)") : QString());
    else
        titel = QStringLiteral("Lijn ") + FqsLijnLetter(st) + QStringLiteral("   Spel ") + QString::number(b) +
                (butler ? QStringLiteral("  (Butler)") : QString());
    if (stuk > 0) titel += QStringLiteral("  (vervolg)");
    // The end position of the title is kept, because the texts that follow in the band must start
    // to the right of it.
    double kopEind = v.tekst(kFqsLinks + 11.0, Y, titel);
    const tlm::Lettertype acht{QStringLiteral("Arial"), 8};
    v.zetLettertype(acht);
    if (butler) {
        // The text before the first underscore is shown; a board beyond the list leaves the value
        // empty.
        const QString datum = b < st.DatumScores.size() ? st.DatumScores.at(b).section(u'_', 0, 0) : QString();
        kopEind = std::max(kopEind, v.tekst(kFqsLinks + 55.0, Y + 0.7, QStringLiteral("(datumscoreNZ=") + datum + u')'));
    }
    const QString zitting = st.CompetitieModus == 1
                                ? st.ActieveCompetitie + QStringLiteral(" Ronde-") + QString::number(st.ActCompRonde) +
                                      QStringLiteral(" Zitting-") + QString::number(st.ActCompZitting)
                                : st.ActieveZitting;
    // The session and the club in the band after its title: at their own places where both
    // fit there, else moved left into the band's free room, sharing what the band has.
    const double bandEind = kFqsLinks + ind.spelverdBreedte + W - 0.5, gat = 2.0;
    const double vrijVan = kopEind + gat;
    const std::vector<double> deel =
        tlm::VerdeelBreedte(v, {{zitting, acht}, {st.ClubNaam, acht}}, bandEind - vrijVan - gat);
    // The band ends at 197.5. Texts of 30 and 40 mm fit at their own places, 107 and 151. Texts of
    // 60 and 50 mm do not: the session moves to 197.5 - 50 - 2 - 60 = 85.5 and the club to 147.5.
    // The session never starts before vrijVan, so it stays clear of the title.
    const double zitLinks = std::max(vrijVan, std::min(kFqsLinks + 100.0, bandEind - deel[1] - gat - deel[0]));
    // The tiny addition keeps a text exactly as wide as its share from being shortened by a
    // rounding difference.
    if (!zitting.isEmpty()) tlm::TekenPassend(v, zitLinks, deel[0] + 1e-6, Y + 0.7, zitting);
    const double clubLinks = std::min(std::max(kFqsLinks + 144.0, zitLinks + deel[0] + gat), bandEind - deel[1]);
    tlm::TekenPassend(v, clubLinks, bandEind - clubLinks, Y + 0.7, st.ClubNaam);

    // Head row.
    v.vulRechthoek(X, Y + kFqsTitel, W, kFqsRij, kFqsGrijs);
    v.zetKleur(kFqsLijn);
    v.rechthoek(X, Y + kFqsTitel, W, kFqsRij);
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial Narrow"), 8, true});
    // links[k] is the left edge of column k, counted from 1, and links[12] is the right edge of
    // the table. Right-aligned cells can therefore use links[k + 1] for the last column too.
    double links[13] = {};
    links[1] = X;
    for (int k = 1; k <= 11; ++k) links[k + 1] = links[k] + ind.kolomBreedte[k];
    for (int k = 1; k <= 11; ++k)
        if (!ind.kolomKop[k].isEmpty()) v.tekstInKolom(links[k], ind.kolomBreedte[k], Y + 4.7, ind.kolomKop[k]);

    // Rows.
    const auto groepen = FqsSplitsing(st, b);
    const std::vector<int> alle = FqsRijvolgorde(fg, b);
    const size_t per = static_cast<size_t>(std::max(1, ind.rijenPerStuk > 0 ? ind.rijenPerStuk : fg.R));
    // The rows are sorted as a whole before being cut, so the order runs on over the pieces. With
    // 100 rows and 70 a piece, piece 1 starts at 70 and holds 30 rows. The limits to alle.size()
    // turn a piece past the end into an empty one.
    const size_t vanaf = std::min(alle.size(), per * static_cast<size_t>(stuk));
    const std::vector<int> volgorde(alle.begin() + static_cast<std::ptrdiff_t>(vanaf),
                                    alle.begin() + static_cast<std::ptrdiff_t>(std::min(alle.size(), vanaf + per)));
    const int rijen = static_cast<int>(volgorde.size());
    const bool laatste = vanaf + per >= alle.size();
    for (size_t i = 0; i < volgorde.size(); ++i) {
        const int r = volgorde[i];
        const double y = Y + 8.2 + kFqsRij * static_cast<double>(i) + 0.4;
        // The group colour has to be filled before the texts of the row, or it would cover them.
        // Group 1 is not in the list, so its rows stay white.
        for (const auto& [g, lijsten] : groepen) {
            // The commas make the match exact: pair 7 is sought as ",7," and is not found in
            // ",17,". Converting to a number first drops a leading zero.
            const QString paar = u',' + QString::number(FqsGeheel(fg.veld(b, r, kPaarNZ))) + u',';
            if (!fg.veld(b, r, kPaarNZ).isEmpty() && lijsten.contains(paar) &&
                g < static_cast<int>(st.GroepKleuren.size()))
                v.vulRechthoek(links[1], y - 0.5, W, kFqsRij, st.GroepKleuren[static_cast<size_t>(g)]);
        }
        FqsTimes(v);
        for (int k : {kContractNZ, kContractOW}) {
            const QString t = fg.veld(b, r, k);
            if (!t.isEmpty()) PrintContract(v, t, links[k] + 1.0, y, o.symbolen);
        }
        // The font is set again so that the cells below do not depend on what PrintContract leaves
        // behind; the same is done after PrintUitkomst.
        FqsTimes(v);
        if (!fg.veld(b, r, kLeider).isEmpty())
            v.tekstInKolom(links[3], ind.kolomBreedte[3], y, fg.veld(b, r, kLeider).toUpper());
        for (int k : {kPaarNZ, kPaarOW}) {
            const FqsPaarGegevens p = FqsPaar(st, ind, fg.veld(b, r, k), k == kPaarNZ);
            if (p.code.isEmpty()) continue;
            v.tekst(links[k] + 0.5, y, p.code);
            // The name within its column, up to half a millimetre before the next one; with the
            // deals beside the table (narrow columns) the surnames with abbreviated infixes.
            const double x = links[k] + 6.0, breedte = ind.kolomBreedte[k] - 6.5;
            // Only a real pair of names goes to TekenPaarNaam, which gets line and pair as well as
            // the place. Other texts are merely fitted to the column.
            if (FqsOngewijzigdeNaam(p.naam) || p.naam.isEmpty())
                tlm::TekenPassend(v, x, breedte, y, p.naam);
            else
                Paarnamen::TekenPaarNaam(v, x, breedte, y, st, p.lijn, p.paar,
                                         o.spelverdelingen ? Paarnamen::Vorm::Afgekort : Paarnamen::Vorm::Vol);
        }
        if (!fg.veld(b, r, kUitkomst).isEmpty())
            PrintUitkomst(v, fg.veld(b, r, kUitkomst), links[kUitkomst] + 1.1, y, o.symbolen);
        FqsTimes(v);
        if (!fg.veld(b, r, kScoreNZ).isEmpty())
            v.tekst(links[kScoreNZ + 1] - 1.5, y, ScoreTekst(fg.veld(b, r, kScoreNZ)), tlm::Uitlijning::Rechts);
        for (int k : {kResultaatNZ, kResultaatOW})
            if (!fg.veld(b, r, k).isEmpty()) v.tekst(links[k + 1] - 3.1, y, fg.veld(b, r, k), tlm::Uitlijning::Rechts);
        // Butler scoring has no percentages, and BepaalIndeling leaves the heads of these two
        // columns empty to match.
        if (!butler)
            for (int k : {kPercNZ, kPercOW})
                if (!fg.veld(b, r, k).isEmpty())
                    v.tekst(links[k + 1] - 0.8, y,
                            tlm::FormatVast(tlm::LeesDecimaal(fg.veld(b, r, k)), 2, st.DecimaalTeken),
                            tlm::Uitlijning::Rechts);
    }
    // The note comes directly under the last row, so a table that runs over several pages shows it
    // only with its final piece.
    if (!groepen.empty() && laatste) {
        v.zetLettertype({QStringLiteral("Arial"), 8, true});
        v.zetKleur(QColor(255, 0, 0));
        v.tekst(X, Y + 8.2 + kFqsRij * rijen, QStringLiteral("Spel gesplitst"));
        v.zetKleur(Qt::black);
    }

    // Grid.
    v.zetKleur(kFqsLijn);
    // One row is added for the head. The eleven columns need twelve vertical lines, the last one
    // at links[12].
    const double onder = Y + kFqsTitel + kFqsRij * (rijen + 1);
    for (int k = 1; k <= 12; ++k) v.lijn(links[k], Y + kFqsTitel, links[k], onder);
    for (int k = 1; k <= rijen; ++k) v.lijn(X, Y + 8.2 + kFqsRij * k, X + W, Y + 8.2 + kFqsRij * k);
    v.zetKleur(Qt::black);
}

}  // namespace

QString PaarNaamInkorten(const QString& paarNaam) {
    if (FqsOngewijzigdeNaam(paarNaam)) return paarNaam;
    const auto [a, b] = tlm::SplitsPaarNaam(paarNaam);
    // Without a second name there is no pair to join again, so the text goes back whole.
    if (b.isEmpty()) return paarNaam;
    return tlm::PaarNaam(tlm::AfgekorteNaam(tlm::NaamdelenUitTekst(a)), tlm::AfgekorteNaam(tlm::NaamdelenUitTekst(b)));
}

// Positive scores get a plus sign, so "420" becomes "+420"; zero and negative scores keep their
// plain form.
QString ScoreTekst(const QString& score) {
    const long long s = tlm::GeheelDeel64(tlm::Val(score));
    return s > 0 ? u'+' + QString::number(s) : QString::number(s);
}

// The result is usable only when geldig is set, which happens at the very end. The early return
// for a missing board number leaves it unset and sets LeesStatus to 1.
Indeling BepaalIndeling(Staat& st, const modFrequentie::FrequentieGegevens& fg, const Opties& o) {
    Indeling ind;
    st.LeesStatus = 0;
    static const char* const kKoppen[12] = {"",      "NZ",      "OW",    "Door",  "Paar NZ", "Paar OW",
                                            "Uitk",  "NZscore", "MP-nz", "MP-ow", "PercNZ",  "PercOW"};
    static const double kBreedtes[12] = {0, 11, 11, 7, 33, 33, 7, 10, 9, 9, 10, 10};
    ind.spelverdBreedte = o.spelverdelingen ? 41.0 : 0.0;
    for (int k = 1; k <= 11; ++k) {
        ind.kolomBreedte[k] = kBreedtes[k];
        ind.kolomKop[k] = QLatin1String(kKoppen[k]);
    }
    // The 41 mm freed by leaving out the deals goes to the two name columns, 20.5 each. The table
    // with or without deals is thus 191 mm wide in total.
    if (!o.spelverdelingen) ind.kolomBreedte[4] = ind.kolomBreedte[5] = 53.5;
    if (st.chkImpScores == 1) ind.kolomKop[10] = ind.kolomKop[11] = QString();
    for (int k = 1; k <= 11; ++k) ind.tabelBreedte += ind.kolomBreedte[k];

    ind.tabelHoogte = kFqsTitel + kFqsRij * (fg.R + 1);
    // The deal can be taller than a short table, and the next table must start below both.
    if (o.spelverdelingen) ind.tabelHoogte = std::max(ind.tabelHoogte, kFqsTitel + kFqsSpelverdHoogte);
    // The gap counts for the last table on a page too. With 12 rows the height is 4.5 + 3.7 * 13 +
    // 7 = 59.6, so 275 mm holds 4 tables. The 1e-9 guards against a quotient that lands just under
    // a whole number.
    ind.tabelHoogte += kFqsTussen;
    // A table taller than the page runs on over as many pages as its rows need, at least one
    // row a page.
    ind.tabellenPerPagina = std::max(1, static_cast<int>(std::floor(kFqsBruikbaar / ind.tabelHoogte + 1e-9)));
    ind.rijenPerStuk = fg.R;
    if (ind.tabelHoogte > kFqsBruikbaar + 1e-9) {
        // What remains after gap, title and head is 259.8 mm, good for 70 rows of 3.7. A table of
        // 100 rows then takes (100 + 69) / 70 = 2 pieces, each with its own title and head.
        ind.rijenPerStuk = std::max(
            1, static_cast<int>(std::floor((kFqsBruikbaar - kFqsTussen - kFqsTitel - kFqsRij) / kFqsRij + 1e-9)));
        ind.stukkenPerTabel = (fg.R + ind.rijenPerStuk - 1) / ind.rijenPerStuk;
    }

    // With TopIntegraal the first line with a value above 0 in column 3 stands for all; otherwise
    // it is the line being shown.
    if (st.TopIntegraal == 1) {
        for (int i = 1; i <= st.cmbUitvLijn.size(); ++i)
            if (tlm::Val(st.LijnTabel.waarde(i, 3)) > 0) {
                ind.lijnIndex = i;
                break;
            }
    } else {
        ind.lijnIndex = st.UitvLijn;
    }
    const int maxSpel = fg.MaxSpelnummer;
    // Each chosen board takes four characters in the string, so 8 characters count as 2 boards.
    ind.aantalPrintSpellen = o.alleSpellen ? maxSpel : tlm::RondGeheel(fg.GekozenSpelnummers.size() / 4.0);
    ind.combitafel = st.TopIntegraal != 1 && st.CombiTafelLijnen.size() > 1 && ind.lijnIndex > 0 &&
                     ind.lijnIndex < st.CombiTafelLijnen.size() && !st.CombiTafelLijnen.at(ind.lijnIndex).isEmpty();
    // These defaults form an empty range: a combined table without an entry in CTspecsTabel makes
    // TekenPagina draw no boards.
    int ctEerste = 0, ctLaatste = -1;
    if (ind.combitafel && ind.lijnIndex < static_cast<int>(st.CTspecsTabel.size())) {
        const auto& ctSpecs = st.CTspecsTabel[static_cast<size_t>(ind.lijnIndex)];
        ctEerste = FqsGeheel(ctSpecs.waarde(1, 9));
        ctLaatste = FqsGeheel(ctSpecs.waarde(1, 10));
        ind.aantalPrintSpellen = std::max(0, ctLaatste - ctEerste + 1);
    }
    const int stukken = ind.aantalPrintSpellen * ind.stukkenPerTabel;
    // Rounds up: 30 pieces at 4 a page give (30 + 3) / 4 = 8 pages.
    ind.aantalPaginas = (stukken + ind.tabellenPerPagina - 1) / ind.tabellenPerPagina;
    if (o.alleSpellen) {
        ind.eersteSpel = 1;
        ind.laatsteSpel = ind.aantalPrintSpellen;
    } else if (!o.txtSpelnr.trimmed().isEmpty()) {
        // The range covers all boards here, and TekenPagina skips those that were not chosen.
        ind.eersteSpel = 1;
        ind.laatsteSpel = maxSpel;
    } else {
        st.meldingen().waarschuwing(QStringLiteral("Geen spelnummer opgegeven!\r\n"));
        st.LeesStatus = 1;
        return ind;
    }
    // The board range of a combined table replaces the one set above. This comes after the check
    // on the board number, so that check holds for combined tables as well.
    if (ind.combitafel) {
        ind.eersteSpel = ctEerste;
        ind.laatsteSpel = ctLaatste;
    }
    ind.geldig = true;
    return ind;
}

void TekenPagina(tlm::Tekenvlak& v, Staat& st, const modFrequentie::FrequentieGegevens& fg, const Opties& o,
                 const Indeling& ind, int pagina) {
    if (!ind.geldig) return;
    int blad = 1, plaats = 0;
    for (int b = ind.eersteSpel; b <= ind.laatsteSpel; ++b) {
        if (!o.alleSpellen && !FqsGekozen(fg, b)) continue;
        for (int stuk = 0; stuk < ind.stukkenPerTabel; ++stuk) {
            // Pieces before the wanted page are counted but not drawn, since their number decides
            // where the page starts. With 4 a page the fifth piece moves to page 2, place 1. Once
            // the count passes the wanted page nothing more can belong to it.
            if (++plaats > ind.tabellenPerPagina) {
                ++blad;
                plaats = 1;
            }
            if (blad < pagina) continue;
            if (blad > pagina) return;
            FqsTabel(v, st, fg, o, ind, b, kFqsBoven + (plaats - 1) * ind.tabelHoogte, stuk);
        }
    }
}

// The document copies the options and layout but refers to st and fg, so the caller must keep both
// alive for as long as pages are drawn.
std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const modFrequentie::FrequentieGegevens& fg, const Opties& o,
                                            const Indeling& ind) {
    return std::make_unique<tlm::FunctieDocument>(
        ind.aantalPaginas, tlm::Paginaformaat::A4(),
        [&st, &fg, o, ind](tlm::Tekenvlak& v, int pagina) { TekenPagina(v, st, fg, o, ind, pagina); });
}

}  // namespace FQSafdrukken

#include "modAlgemeen_Spellen.h"

namespace FQSafdrukken {

std::unique_ptr<tlm::Document> MaakPdfDocument(Staat& st, int lijn) {
    auto fg = std::make_shared<modFrequentie::FrequentieGegevens>();
    st.UitvLijn = lijn;
    // The flag limits the calculation to RekenLijn and is meant for this call only. It must be set
    // before BouwFrequentieTabel and is put back to 0 straight after, before the result is tested,
    // so a failure does not leave it on.
    st.AlleenRekenLijn = 1;
    if (st.TopIntegraal == 1) {
        st.RekenLijn = 0;
        for (int i = 1; i <= st.cmbUitvLijn.size(); ++i)
            if (tlm::Val(st.LijnTabel.waarde(i, 3)) > 0) {
                st.RekenLijn = i;
                break;
            }
        fg->MaxSpelnummer = FqsGeheel(st.LijnTabel.waarde(st.RekenLijn, 4));
    } else {
        st.RekenLijn = lijn;
        fg->MaxSpelnummer = modBerekenCtr::AantalSpellenLijn(st, lijn);
    }
    Opties o;
    // The deals are read before LaatsteSpelnummer is tested, because && works from left to right.
    // Without deals the tables get the wide name columns.
    o.spelverdelingen = modAlgemeen::LeesSpelverdelingen(st) && st.LaatsteSpelnummer > 0;
    const bool ok = modFrequentie::BouwFrequentieTabel(st, *fg, false);
    st.AlleenRekenLijn = 0;
    // A failed calculation gives a null pointer and LeesStatus 1, so the caller must test the
    // result before using it.
    if (!ok) {
        st.LeesStatus = 1;
        return nullptr;
    }
    const Indeling ind = BepaalIndeling(st, *fg, o);
    // The frequency data was made in this function, so the callback shares its ownership and keeps
    // it alive with the document. Only st must be kept by the caller.
    return std::make_unique<tlm::FunctieDocument>(
        ind.aantalPaginas, tlm::Paginaformaat::A4(),
        [&st, fg, o, ind](tlm::Tekenvlak& v, int pagina) { TekenPagina(v, st, *fg, o, ind, pagina); });
}

}  // namespace FQSafdrukken
