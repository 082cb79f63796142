/*
 * Lays out and draws result sheets: for each chosen board a block with a title band, an optional
 * deal diagram and a table of eleven columns, stacked on A4 pages. LayoutData_Toekennen first
 * works out widths, boards and page count in an Indeling; MaakDocument wraps that in a document
 * whose pages are drawn by TekenPagina, which places blocks through FsBlok. Staat is shared and
 * changed along the way: the layout sets the name choice and row count, drawing sets the current
 * board. An Indeling that is not geldig draws nothing.
 */
#include "Frequentiestaten.h"

#include "Diagramtekens.h"
#include "Getallen.h"
#include "Melding.h"
#include "Naampassing.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modLeesNBBzittingen.h"

#include <algorithm>
#include <cmath>

namespace frequentiestaten {

namespace {

// Millimetres, on a page 297 high. kFsTussen is counted below every block, the last one on a page
// included.
constexpr double kFsBoven = 6.0, kFsOnder = 16.0, kFsLinks = 7.0;
constexpr double kFsBruikbaar = 297.0 - (kFsOnder + kFsBoven);   // 275
constexpr double kFsTitel = 4.5, kFsRij = 3.7, kFsSvHoogte = 33.3, kFsTussen = 7.0;
const QColor kFsGrijs(210, 210, 210);

// The North-South rows of board 1 (of the line, or of all lines when top-integral).
int FsRijenVanSpel(Staat& st, int spel) {
    const platform::AccessTabel* t = modLeesNBBzittingen::ZittingTabel(st, "SpelTabel");
    if (!t) return 0;
    int n = 0;
    // One North-South row stands for one table result, so the opponents' row is not counted twice.
    // The board is a parameter: the layout also asks for boards other than 1.
    for (size_t r = 0; r < t->rijen.size(); ++r)
        if (tlm::GeheelDeel(tlm::Val(t->waarde(r, "spel"))) == spel &&
            t->waarde(r, "richting").trimmed().compare(QLatin1String("nz"), Qt::CaseInsensitive) == 0 &&
            (st.TopIntegraalModus == 1 || tlm::GeheelDeel(tlm::Val(t->waarde(r, "lijn"))) == st.LijnId))
            ++n;
    return n;
}

// Top-integral is tested first and so wins over a combination table. With such a table the number
// shown is SpelLabel, not b, and the text in brackets is characters 12 to 14 of the line
// description.
QString FsBordTitel(const Staat& st, int b) {
    if (st.TopIntegraalModus == 1) return QStringLiteral("Spel ") + QString::number(b);
    if (st.CombiTafelAanwezig != 0)
        return QStringLiteral("Lijn ") + st.LijnLetter + QStringLiteral(" (CT ") + st.LijnOmschrijving.mid(11, 3) +
               QStringLiteral(") Spel ") + QString::number(st.SpelLabel);
    return QStringLiteral("Lijn ") + st.LijnLetter + QStringLiteral("   Spel ") + QString::number(b);
}

// One block (or one page piece of a tall block) with its top at y0: rows van..tot-1.
void FsBlok(tlm::Tekenvlak& v, Staat& st, const Opties& o, const Indeling& ind, int b, double y0, int van, int tot) {
    const double x0 = kFsLinks, yk = y0 + kFsTitel, yr = yk + kFsRij, xt = x0 + ind.svBreedte;
    const int rijen = tot - van;
    // The layout reserves this column on the option alone, so without deals in the session it
    // stays blank and the table keeps its place. A block split over pages repeats the diagram on
    // each piece.
    if (o.spelverdelingen && st.AantalSpelverdelingen > 0) tlm::TekenSpelverdeling(v, st.SpelverdelingTabel, b, x0, yk);
    // The board is set before its results are read; the cells below come from UitslagTabel.
    st.HuidigSpel = b;
    modLeesNBBzittingen::LeesSpelUitslagen(st);

    v.zetKleur(Qt::black);
    v.vulRechthoek(x0, y0, ind.svBreedte + ind.tabelBreedte, kFsTitel, kFsGrijs);
    v.rechthoek(x0, y0, ind.svBreedte + ind.tabelBreedte, kFsTitel);
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    // Same precedence as in FsBordTitel; the longer combination title starts further left, at 4
    // instead of 11 mm.
    const bool ct = st.TopIntegraalModus != 1 && st.CombiTafelAanwezig != 0;
    v.tekst(ct ? x0 + 4 : x0 + 11, y0, FsBordTitel(st, b));
    v.zetLettertype({QStringLiteral("Arial"), 8});
    if (st.ButlerZitting == 1) {
        const bool ti = st.TopIntegraalModus == 1;
        // Positive scores get an explicit plus; zero and negative ones are printed as they come.
        // The text has to fit between 43 mm and the session title at 70 mm.
        const double ds = ti ? st.DatumScoreTI : st.DatumScore;
        v.tekst(x0 + 43, y0 + 0.7, (ti ? QStringLiteral("DatumScoreTI:") : QStringLiteral("DatumScore:")) +
                                        (ds > 0 ? QStringLiteral("+") : QString()) + modLeesNBBzittingen::EnkelTekst(ds));
    }
    // The session's title within the band.
    tlm::TekenPassend(v, x0 + 70, ind.svBreedte + ind.tabelBreedte - 70 - 1, y0 + 0.7, st.ZittingTitel);

    v.vulRechthoek(xt, yk, ind.tabelBreedte, kFsRij, kFsGrijs);
    v.rechthoek(xt, yk, ind.tabelBreedte, kFsRij);
    v.zetLettertype({QStringLiteral("Arial Narrow"), 8, true});
    double x = xt;
    for (int c = 1; c <= 11; ++c) {
        v.tekst(x + ind.kolomBreedte[c] / 2.0, yk + 0.2, ind.kolomKop[c], tlm::Uitlijning::Midden);
        v.lijn(x, yk, x, yk + kFsRij + rijen * kFsRij);
        x += ind.kolomBreedte[c];
    }
    v.lijn(x, yk, x, yk + kFsRij + rijen * kFsRij);
    for (int i = 1; i <= rijen; ++i) v.lijn(xt, yr + i * kFsRij, xt + ind.tabelBreedte, yr + i * kFsRij);

    const tlm::Lettertype times{QStringLiteral("Times New Roman"), 8};
    for (int r = van; r < tot; ++r) {
        // Rows are placed relative to the piece, while the table is read by absolute row, counted
        // from 1: in a second piece with van 70, r = 70 lands on the first line and shows row 71.
        const double y = yr + (r - van) * kFsRij + 0.4;
        double links = xt;
        for (int c = 1; c <= 11; ++c) {
            const QString w = st.UitslagTabel.waarde(r + 1, c);
            const double br = ind.kolomBreedte[c], rechts = links + br;
            // Set again for each cell, because fitting a pair's names may have changed the font.
            v.zetLettertype(times);
            switch (c) {
            case 1:
            case 2:
                if (!w.isEmpty()) tlm::PrintContract(v, w, links + 1, y, true);
                break;
            case 3: v.tekst(links + br / 2.0, y, w.toUpper(), tlm::Uitlijning::Midden); break;
            case 4:
            case 5:
                v.tekst(links + 0.5, y, w.left(3));
                // The pair within its column: narrower, smaller, then cut with a mark per player.
                tlm::TekenPassend(v, links + 6, br - 6 - 0.5, y, w.mid(3).trimmed());
                break;
            case 6:
                if (!w.isEmpty()) tlm::PrintUitkomst(v, w, links + 1.1, y, true);
                break;
            case 7: v.tekst(rechts - 1.5, y, w, tlm::Uitlijning::Rechts); break;
            case 8:
            case 9:
                if (!w.isEmpty()) v.tekst(rechts - 3.1, y, w, tlm::Uitlijning::Rechts);
                break;
            default:
                if (!w.isEmpty()) v.tekst(rechts - 0.8, y, PercentageTekst(w), tlm::Uitlijning::Rechts);
            }
            links = rechts;
        }
    }
    v.zetLettertype(times);
}

}  // namespace

// Blank stays blank rather than becoming zero; 62.5 gets two decimals, with the system's decimal
// sign.
QString PercentageTekst(const QString& waarde) {
    if (waarde.trimmed().isEmpty()) return QString();
    return tlm::FormatVast(tlm::LeesDecimaal(waarde), 2, tlm::SysteemDecimaalTeken());
}

Indeling LayoutData_Toekennen(Staat& st, const Opties& o) {
    Indeling ind;
    // Cleared here so that the test for status 1 further down sees a failure of this run.
    st.BackupStatus = 0;
    static const char* const koppen[12] = {"",     "NZ",      "OW",    "Door",  "Paar NZ", "Paar OW",
                                           "Uitk", "NZscore", "MP-nz", "MP-ow", "PercNZ",  "PercOW"};
    static const double breedtes[12] = {0, 11, 11, 7, 33, 33, 7, 10, 9, 9, 10, 10};
    for (int c = 1; c <= 11; ++c) {
        ind.kolomBreedte[c] = breedtes[c];
        ind.kolomKop[c] = QLatin1String(koppen[c]);
    }
    if (o.spelverdelingen) {
        st.NaamKeuze = 1;
        ind.svBreedte = 41;
    } else {
        // Without diagrams the two pair columns share their 41 mm: 53.5 each, so the table is 191
        // wide, equal to 41 + 150 with them.
        ind.kolomBreedte[4] = ind.kolomBreedte[5] = 33 + 41 / 2.0;
        st.NaamKeuze = 0;
    }
    for (int c = 1; c <= 11; ++c) ind.tabelBreedte += ind.kolomBreedte[c];

    // The text field is only tested for being blank; the boards themselves come from
    // GekozenSpellen, which must be filled beforehand.
    if (!o.alleSpellen && o.txtSpelnr.trimmed().isEmpty()) {
        st.waarschuwing(QStringLiteral("Geen spelnummer opgegeven!") + QStringLiteral("\r\n"));
        st.BackupStatus = 1;
        return ind;
    }
    const QList<int> gekozen = modAlgemeen::GekozenSpelLijst(st.GekozenSpellen);
    // Walking the session's boards gives ascending order without duplicates and drops numbers out
    // of range: 30, 4, 4 in a session of 24 leaves just 4.
    for (int b = 1; b <= st.TotaalSpellen; ++b)
        if (o.alleSpellen || gekozen.contains(b)) ind.spellen.push_back(b);

    if (!modLeesNBBzittingen::OpenZittingDB(st)) return ind;
    // Rows per block: board 1's count; without rows on board 1 the most of any drawn board.
    ind.rijenPerSpel = FsRijenVanSpel(st, 1);
    if (ind.rijenPerSpel == 0)
        for (int b : ind.spellen) ind.rijenPerSpel = std::max(ind.rijenPerSpel, FsRijenVanSpel(st, b));
    st.RijenPerSpel = ind.rijenPerSpel;
    // A board table that cannot be read whole gives no sheet (said when it was read).
    if (st.BackupStatus == 1) return ind;

    const double tabelHoogte = (ind.rijenPerSpel + 1) * kFsRij;
    double blok = tabelHoogte + kFsTitel;
    // The taller of table and diagram decides. With 7 rows the table block is 34.1 and the diagram
    // block 37.8, so with the gap 44.8: 6 blocks a page, and 24 boards take 4 pages.
    if (o.spelverdelingen && kFsTitel + kFsSvHoogte > blok) blok = kFsTitel + kFsSvHoogte;
    ind.blokHoogte = blok + kFsTussen;
    if (ind.blokHoogte <= kFsBruikbaar) {
        ind.blokkenPerPagina = static_cast<int>(std::floor(kFsBruikbaar / ind.blokHoogte));
        ind.rijenPerStuk = ind.rijenPerSpel;
        ind.stukkenPerBlok = 1;
        ind.aantalPaginas = static_cast<int>((ind.spellen.size() + ind.blokkenPerPagina - 1) / ind.blokkenPerPagina);
    } else {
        // Taller than a page: one block a page, its rows over as many pages as they need.
        ind.blokkenPerPagina = 1;
        // The 1 taken off is the heading row, repeated on every piece. This gives 70 rows, also
        // the most that fit an unsplit block; 100 rows make 2 pieces.
        ind.rijenPerStuk = static_cast<int>(std::floor((kFsBruikbaar - kFsTussen - kFsTitel) / kFsRij)) - 1;
        ind.stukkenPerBlok = (ind.rijenPerSpel + ind.rijenPerStuk - 1) / ind.rijenPerStuk;
        ind.aantalPaginas = static_cast<int>(ind.spellen.size()) * ind.stukkenPerBlok;
    }
    ind.geldig = true;
    return ind;
}

void TekenPagina(tlm::Tekenvlak& v, Staat& st, const Opties& o, const Indeling& ind, int pagina) {
    if (!ind.geldig || pagina < 1 || pagina > ind.aantalPaginas) return;
    if (!modLeesNBBzittingen::OpenZittingDB(st)) return;
    // A database that cannot be opened was said (BackupStatus 1); the page leaves its names out.
    static_cast<void>(modLeesNBBzittingen::OpenIndexDB(st));
    static_cast<void>(modLeesNBBzittingen::OpenLedenDB(st));
    // Written again because Staat is shared and may have changed since the layout was made.
    st.RijenPerSpel = ind.rijenPerSpel;
    if (ind.stukkenPerBlok > 1) {
        // With 2 pieces per block, page 4 is the second board's second piece.
        const int blok = (pagina - 1) / ind.stukkenPerBlok, stuk = (pagina - 1) % ind.stukkenPerBlok;
        const int van = stuk * ind.rijenPerStuk;
        FsBlok(v, st, o, ind, ind.spellen[static_cast<size_t>(blok)], kFsBoven, van,
               std::min(ind.rijenPerSpel, van + ind.rijenPerStuk));
    } else {
        for (int plaats = 0; plaats < ind.blokkenPerPagina; ++plaats) {
            const size_t i = static_cast<size_t>((pagina - 1) * ind.blokkenPerPagina + plaats);
            // The last page may hold fewer blocks than fit.
            if (i >= ind.spellen.size()) break;
            FsBlok(v, st, o, ind, ind.spellen[i], plaats * ind.blokHoogte + kFsBoven, 0, ind.rijenPerSpel);
        }
    }
    // Each page opens and closes its own connections, so pages can be drawn in any order or
    // repeatedly.
    modLeesNBBzittingen::SluitVerbindingen(st);
}

std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Opties& o, const Indeling& ind) {
    // Options and layout are copied, but st is held by reference: it must outlive the document,
    // and changes to it show in pages drawn later.
    return std::make_unique<tlm::FunctieDocument>(
        ind.aantalPaginas, tlm::Paginaformaat::A4(),
        [&st, o, ind](tlm::Tekenvlak& v, int pagina) { TekenPagina(v, st, o, ind, pagina); });
}

}  // namespace frequentiestaten
