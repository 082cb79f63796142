/*
 * Turns rows of the member table into a paged list measured in millimetres.
 * GroepsNamenNaarPrintDim picks the rows and cells, SorteerHP puts them in order, and
 * Maak_BladLayout measures the texts once to fix column positions, paper direction and rows per
 * page. LedenlijstDocument keeps that layout and draws each page from it. Sort before building the
 * document: it takes the table by value, and the printed numbers are simply row positions.
 */
#include "modLedenlijst.h"

#include "Naampassing.h"
#include "Namen.h"
#include "Opnamevlak.h"

#include <algorithm>
#include <cmath>

namespace rosterix::modLedenlijst {

namespace {

const QColor kLedenlijstLijn(100, 100, 100);
const QColor kLedenlijstBand(220, 220, 220);

// Picking and listing both go through this form, so " b" and "B" are one subgroup and a blank
// field can be ticked as GEEN.
QString LedenlijstSubgroep(const Rij& r) {
    const QString s = r[kNBBgr].trimmed().toUpper();
    return s.isEmpty() ? QStringLiteral("GEEN") : s;
}

}  // namespace

const QStringList& Schalen() {
    static const QStringList s{QStringLiteral("0,7"), QStringLiteral("0,8"), QStringLiteral("0,9"), QStringLiteral("1"),
                               QStringLiteral("1,1"), QStringLiteral("1,2"), QStringLiteral("1,3")};
    return s;
}

QStringList VulSubgroepen(const Staat& st, const QString& groepKeus) {
    // "Gr05-Leden" gives "Gr05-", which must equal the row's group field in full.
    const QString code = groepKeus.left(5);
    QStringList namen;
    for (const Rij& r : st.SpelerTabel)
        if (r[kGroep] == code) {
            const QString s = LedenlijstSubgroep(r);
            if (!namen.contains(s)) namen << s;
        }
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

PrintTabel GroepsNamenNaarPrintDim(const Staat& st, const QString& groepKeus, const std::vector<int>& kolommen,
                                   const QStringList& titels, const QStringList& subgroepen) {
    PrintTabel t;
    t.SubgroepTekst = QStringLiteral("Subgroep(en): ") + subgroepen.join(QStringLiteral(" + "));
    t.GekozenRubrieken = titels;
    // Only the two digits count here: "Gr05-Leden" gives "05", and the row must also start with
    // "Gr".
    const QString nummer = groepKeus.mid(2, 2);
    for (const Rij& r : st.SpelerTabel) {
        if (r[kGroep].mid(2, 2) != nummer || !r[kGroep].startsWith(QStringLiteral("Gr"))) continue;
        // An empty list lets the whole group through. The comparison is case-sensitive, so the
        // ticked names must be in the capitals that VulSubgroepen returns.
        if (!subgroepen.isEmpty() && !subgroepen.contains(LedenlijstSubgroep(r))) continue;
        QStringList cellen;
        // Cells follow the order of kolommen. SorteerHP and the layout pair cell i with title i,
        // so kolommen and titels must run in parallel.
        for (int k : kolommen) cellen << r[k];
        t.PrintDim.push_back(cellen);
    }
    return t;
}

void SorteerHP(PrintTabel& t) {
    qsizetype kol = -1;
    for (qsizetype i = 0; i < t.GekozenRubrieken.size(); ++i)
        if (t.GekozenRubrieken[i].compare(QStringLiteral("Achternaam"), Qt::CaseInsensitive) == 0) {
            kol = i;
            break;
        }
    // Without a surname column the rows stay in member-table order.
    if (kol < 0) return;
    // The Dutch order: an accented letter as its base letter, case ignored.
    std::stable_sort(t.PrintDim.begin(), t.PrintDim.end(), [kol](const QStringList& a, const QStringList& b) {
        // Each row needs a cell at kol; the index is not checked here.
        return tlm::SorteerVorm(a[kol]) < tlm::SorteerVorm(b[kol]);
    });
}

// Portrait holds 210 - 15 - 15 = 180 mm and landscape 297 - 15 - 15 = 267 mm. The 1e-9 keeps a
// width that is exactly at the limit, but carries rounding from summed columns, on the smaller
// side. A table over 267 still gets landscape, with teBreed set.
tlm::Stand KiesStand(double tabelBreedte, bool* teBreed) {
    if (teBreed) *teBreed = tabelBreedte > 297.0 - 15.0 - 15.0 + 1e-9;
    return tabelBreedte <= 210.0 - 15.0 - 15.0 + 1e-9 ? tlm::Stand::Staand : tlm::Stand::Liggend;
}

// Takes the header band and one row of column titles off the usable height and counts the whole
// rows left. Portrait at scale 1: (267 - 15 - 4.5) / 4.5 = 55 exactly, and the 1e-9 stops such an
// exact fit from being floored to one row less. Landscape: 170.5 / 4.5 = 37.9, so 37.
int RegelsPerPagina(double schaal, tlm::Stand stand) {
    const double bruikbaar = stand == tlm::Stand::Staand ? 267.0 : 190.0;
    return static_cast<int>(std::floor((bruikbaar - 15.0 * schaal - 4.5 * schaal) / (4.5 * schaal) + 1e-9));
}

BladLayout Maak_BladLayout(const PrintTabel& t, double schaal) {
    BladLayout l;
    l.schaal = schaal;
    l.marge = 0.8 * schaal;
    l.kop = 15.0 * schaal;
    l.rij = 4.5 * schaal;
    tlm::Opnamevlak meet;
    const tlm::Lettertype gewoon{QStringLiteral("Arial"), 10.0 * schaal};
    tlm::Lettertype vet = gewoon;
    vet.vet = true;
    meet.zetLettertype(gewoon);
    // The RegNr column comes before the chosen ones, so chosen column i runs from x[i + 1] to x[i
    // + 2].
    l.x = {0.0, meet.tekstBreedte(QStringLiteral("RegNr")) + 2 * l.marge};
    for (qsizetype i = 0; i < t.GekozenRubrieken.size(); ++i) {
        meet.zetLettertype(vet);
        // Titles are drawn bold and cells plain, so each is measured in its own font and the
        // widest decides. A row that is too short counts as an empty cell.
        double w = meet.tekstBreedte(t.GekozenRubrieken[i]);
        meet.zetLettertype(gewoon);
        for (const QStringList& r : t.PrintDim) w = std::max(w, meet.tekstBreedte(r.value(i)));
        l.x.push_back(l.x.back() + w + 2 * l.marge);
    }
    l.breedte = l.x.back();
    // The full width decides the direction, before any column is dropped.
    const tlm::Stand stand = KiesStand(l.breedte, &l.teBreed);
    // The 10 mm top and bottom margins in landscape leave the 190 mm that RegelsPerPagina counts
    // with; change both together.
    l.formaat = stand == tlm::Stand::Staand ? tlm::Paginaformaat::A4(stand, {15, 15, 15, 15})
                                            : tlm::Paginaformaat::A4(stand, {15, 10, 15, 10});
    // Only the columns that fit on the paper are drawn; the window says that others are missing.
    l.kolommen = static_cast<int>(l.x.size()) - 1;
    // Columns drop off from the right until the right edge fits, but one always stays. With edges
    // 0, 20, 150, 280 on 267 mm, kolommen goes from 3 to 2 and getekend becomes 150.
    const double bruikbaar = l.formaat.bruikbareBreedte();
    while (l.kolommen > 1 && l.x[static_cast<size_t>(l.kolommen)] > bruikbaar + 1e-9) --l.kolommen;
    l.getekend = std::min(l.x[static_cast<size_t>(l.kolommen)], bruikbaar);
    l.regelsPerPagina = RegelsPerPagina(schaal, stand);
    const int n = static_cast<int>(t.PrintDim.size());
    // Rounds up: 56 rows at 55 a page give (56 + 54) / 55 = 2. An empty table still gets one page,
    // with its headings.
    l.paginas = std::max(1, (n + l.regelsPerPagina - 1) / l.regelsPerPagina);
    return l;
}

LedenlijstDocument::LedenlijstDocument(PrintTabel tabel, double schaal, Koptekst kop)
    : m_tabel(std::move(tabel)), m_kop(std::move(kop)) {
    // The layout is computed once from the stored table, so another scale needs a new document.
    m_layout = Maak_BladLayout(m_tabel, schaal);
}

// The layout keeps the full count: 31 pages there become 30 here, and the rows beyond are not
// offered.
int LedenlijstDocument::aantalPaginas() { return std::min(m_layout.paginas, kPaginaLimiet); }

void LedenlijstDocument::tekenPagina(tlm::Tekenvlak& v, int pagina) {
    PrintKop(v);
    PrintRubrieken(v);
    // Pages count from 1: with 55 rows a page, page 2 starts at row 56.
    PrintRegels(v, (pagina - 1) * m_layout.regelsPerPagina + 1);
}

void LedenlijstDocument::PrintKop(tlm::Tekenvlak& v) const {
    const BladLayout& l = m_layout;
    const double m = l.formaat.marges.links, t = l.formaat.marges.boven, s = l.schaal;
    const double b = KopBreedte(v);
    v.zetKleur(kLedenlijstLijn);
    v.rechthoek(m, t, b, l.kop);
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 8 * s});
    v.tekst(m + 1, t, m_kop.AppExeNaam);
    v.tekst(m + b - 0.5, t, m_kop.datum, tlm::Uitlijning::Rechts);
    v.zetLettertype({QStringLiteral("Arial"), 14 * s});
    tlm::TekenPassend(v, m + 1, b - 2, t + 3.8 * s, QStringLiteral("Spelerinformatie"), {}, tlm::Uitlijning::Midden);
    // The group at the left, the subgroups in the room right of it: each fitted to its room.
    v.zetLettertype({QStringLiteral("Arial"), 10 * s});
    const QString groep = QStringLiteral("Groep:  ") + m_kop.groep;
    // When both texts and a 2 mm gap fit, the group may use the whole line; otherwise it gets
    // half, so that the subgroups keep room.
    const bool passen = v.tekstBreedte(groep) + v.tekstBreedte(m_tabel.SubgroepTekst) + 2 <= b - 2;
    const auto plan = tlm::TekenPassend(v, m + 1, passen ? b - 2 : (b - 2) / 2, t + 10.5 * s, groep);
    // Starts from the width the group text really took after fitting, not from the room it was
    // given.
    const double van = m + 1 + tlm::Breedte(v, plan) + 2;
    tlm::TekenPassend(v, van, m + b - 1 - van, t + 10.5 * s, m_tabel.SubgroepTekst, {}, tlm::Uitlijning::Rechts);
}

double LedenlijstDocument::KopBreedte(const tlm::Tekenvlak& v) const {
    // As wide as the columns drawn, or as the heading's texts need, within the paper.
    const BladLayout& l = m_layout;
    const double s = l.schaal;
    const tlm::Lettertype klein{QStringLiteral("Arial"), 8 * s}, gewoon{QStringLiteral("Arial"), 10 * s},
        titel{QStringLiteral("Arial"), 14 * s};
    // The 5 covers the test in PrintKop, which needs both texts plus 4 mm, with 1 mm to spare.
    const double nodig = std::max({v.tekstBreedte(klein, m_kop.AppExeNaam) + v.tekstBreedte(klein, m_kop.datum) + 4,
                                   v.tekstBreedte(titel, QStringLiteral("Spelerinformatie")) + 4,
                                   v.tekstBreedte(gewoon, QStringLiteral("Groep:  ") + m_kop.groep) +
                                       v.tekstBreedte(gewoon, m_tabel.SubgroepTekst) + 5});
    return std::max(l.getekend, std::min(nodig, l.formaat.bruikbareBreedte()));
}

void LedenlijstDocument::PrintRubrieken(tlm::Tekenvlak& v) const {
    const BladLayout& l = m_layout;
    const double m = l.formaat.marges.links, y = l.formaat.marges.boven + l.kop;
    const size_t n = static_cast<size_t>(l.kolommen);
    // The fill goes first, or it would cover the frame and the column lines.
    v.vulRechthoek(m, y, l.getekend, l.rij, kLedenlijstBand);
    v.zetKleur(kLedenlijstLijn);
    v.rechthoek(m, y, l.getekend, l.rij);
    // Inner lines only; the frame already draws the two outer edges.
    for (size_t i = 1; i < n; ++i) v.lijn(m + l.x[i], y, m + l.x[i], y + l.rij);
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 10 * l.schaal, true});
    const double ty = v.midden(y, l.rij);
    for (size_t i = 0; i < n; ++i) {
        const QString titel = i == 0 ? QStringLiteral("RegNr") : m_tabel.GekozenRubrieken.value(int(i) - 1);
        v.tekstInKolom(m + l.x[i], l.x[i + 1] - l.x[i], ty, titel);
    }
}

void LedenlijstDocument::PrintRegels(tlm::Tekenvlak& v, int eersteRij) const {
    const BladLayout& l = m_layout;
    const double m = l.formaat.marges.links;
    const double boven = l.formaat.marges.boven + l.kop + l.rij;
    const size_t kolommen = static_cast<size_t>(l.kolommen);
    v.zetLettertype({QStringLiteral("Arial"), 10 * l.schaal});
    const int n = static_cast<int>(m_tabel.PrintDim.size());
    for (int j = 1; j <= l.regelsPerPagina; ++j) {
        // Counts through the whole table, so the printed number runs on from page to page.
        const int r = eersteRij + j - 1;
        if (r > n) break;
        const double y = boven + (j - 1) * l.rij;
        v.zetKleur(kLedenlijstLijn);
        v.rechthoek(m, y, l.getekend, l.rij);
        for (size_t i = 1; i < kolommen; ++i) v.lijn(m + l.x[i], y, m + l.x[i], y + l.rij);
        v.zetKleur(Qt::black);
        const double ty = v.midden(y, l.rij);
        v.tekstInKolom(m + l.x[0], l.x[1] - l.x[0], ty, QString::number(r));
        const QStringList& rij = m_tabel.PrintDim[size_t(r - 1)];
        // Cell i belongs in drawn column i + 1; the bound skips the cells of columns that were
        // dropped.
        for (qsizetype i = 0; i < rij.size() && size_t(i) + 1 < kolommen; ++i)
            if (!rij[i].isEmpty()) v.tekst(m + l.x[size_t(i) + 1] + l.marge, ty, rij[i]);
    }
}

}  // namespace rosterix::modLedenlijst
