/*
 * Draws the ranked rows of UitslagTabel, in millimetres, as one of two documents: blocks per line
 * or a single list over all lines. Rows are printed in the order of the table, so it must have
 * been calculated first. For the per-line list PaginaStroom decides where blocks go, and both the
 * page count and the drawing ask it, which keeps them in agreement. The documents hold a reference
 * to the state and read it anew at every call, so it must outlive them and stay unchanged while
 * printing.
 */
#include "modLijsten.h"

#include "Getallen.h"
#include "Naampassing.h"
#include "Staat.h"
#include "Tekenvlak.h"

#include <algorithm>

namespace modLijsten {

namespace {

// Millimetres on A4: 20 at the left and 170 of width leave 20 at the right. kOnderBlok is the gap
// below a block, kVrij the strip kept empty at the foot.
constexpr double kX0 = 20.0;
constexpr double kY0 = 15.0;
constexpr double kBreedte = 170.0;
constexpr double kBalk = 8.0;
constexpr double kRij = 4.8;
constexpr double kOnderBlok = 7.0;
constexpr double kVrij = 17.0;
const QColor kGrijs(192, 192, 192);

int LijnNummer(const QString& lijn) { return lijn.isEmpty() ? 0 : lijn.at(0).unicode() - 64; }

QString Perc(const QString& gem) { return tlm::FormatVast(tlm::LeesDecimaal(gem), 3, u',') + QStringLiteral(" %"); }

// `links` and `rechts` count from the left margin, `y` from the top of the page. The width is
// measured in the current font, so set that first; a text wider than its column sticks out equally
// on both sides.
void Centreer(tlm::Tekenvlak& v, double links, double rechts, double y, const QString& s) {
    v.tekst(kX0 + links + (rechts - links - v.tekstBreedte(s)) / 2.0, y, s);
}

void DrukKop(tlm::Tekenvlak& v, const primavo::Staat& st) {
    v.vulRechthoek(kX0, kY0 + 11.3, kBreedte, 0.4, Qt::black);
    // The club's name at the right in at most two fifths of the width, the heading in the
    // room left of it, the competition centred under both: each fitted to its room.
    v.zetLettertype({QStringLiteral("Arial"), 8, false});
    const double clubRuimte = 0.4 * kBreedte;
    const auto club = tlm::TekenPassend(v, kX0 + 169 - clubRuimte, clubRuimte, kY0 + 2, st.ClubNaam, {}, tlm::Uitlijning::Rechts);
    // Measured before the font changes, as the width belongs to the 8 point text. A club name 30
    // mm wide starts at 159, which leaves the heading 159 - 2 - 21 = 136 mm.
    const double clubLinks = kX0 + 169 - tlm::Breedte(v, club);
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    tlm::TekenPassend(v, kX0 + 1, clubLinks - 2 - (kX0 + 1), kY0, st.KopTekst);
    v.zetLettertype({QStringLiteral("Arial"), 10, false});
    tlm::TekenPassend(v, kX0, kBreedte, kY0 + 6.5, st.ActueleCompetitie, {}, tlm::Uitlijning::Midden);
}

// The pointers refer into UitslagTabel and become invalid when that table is refilled.
std::vector<const primavo::UitslagRij*> RijenVan(const primavo::Staat& st, int lijn) {
    std::vector<const primavo::UitslagRij*> r;
    for (const auto& u : st.UitslagTabel)
        if (LijnNummer(u.lijn) == lijn) r.push_back(&u);
    return r;
}

void DrukLijnBlok(tlm::Tekenvlak& v, const primavo::Staat& st, const Blok& b) {
    // Column edges from the left margin: rank, pair, sessions, average.
    const double kol[] = {0, 14, 96, 111, 128};
    const double y = b.y;
    v.vulRechthoek(kX0, y, kBreedte, kBalk, kGrijs);
    // One rule more than there are rows, so that the last row is closed as well.
    for (int j = 0; j <= b.rijen; ++j) v.lijn(kX0, y + kBalk + j * kRij, kX0 + kBreedte, y + kBalk + j * kRij);
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    const QString titel = QStringLiteral("Lijn ") + primavo::LijnLetter(b.lijn);
    // Moved 24 mm left of the centre, clear of the minimum that is centred above the sessions
    // column.
    v.tekst(kX0 + (kBreedte - v.tekstBreedte(titel)) / 2.0 - 24, y, titel);
    v.zetLettertype({QStringLiteral("Arial Narrow"), 10, false});
    const QString min = static_cast<size_t>(b.lijn) < st.Minima.size() ? st.Minima[static_cast<size_t>(b.lijn)] : QString();
    Centreer(v, kol[2], kol[3], y, QStringLiteral("(Minimum=") + min + u')');
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    Centreer(v, kol[0], kol[1], y + 3.5, QStringLiteral("Rang"));
    v.tekst(kX0 + kol[1] + 1, y + 3.5, QStringLiteral("Paar"));
    Centreer(v, kol[2], kol[3], y + 3.5, QStringLiteral("Zittingen"));
    Centreer(v, kol[3], kol[4], y + 3.5, QStringLiteral("Perc"));
    v.zetLettertype({QStringLiteral("Arial"), 10, false});
    // Centres the text in the row height; it depends on the font set just above.
    const double d = (kRij - v.tekstHoogte()) / 2.0;
    int k = 0;
    for (const primavo::UitslagRij* u : RijenVan(st, b.lijn)) {
        const double ty = y + kBalk + k * kRij + d;
        ++k;
        // The average at the end of the previous row left bold on, and the count must be measured
        // as it is drawn, in regular.
        v.zetVet(false);
        Centreer(v, kol[0], kol[1], ty, u->rang);
        // The pair fits its column, and up to the sessions' count where that leaves more.
        const double telLinks = kX0 + kol[2] + (kol[3] - kol[2] - v.tekstBreedte(u->aantal)) / 2;
        // A count 2 mm wide starts at 122,5, so the pair may take 122,5 - 1,5 - 34 = 87 mm instead
        // of the column's 81.
        tlm::TekenPassend(v, kX0 + kol[1], std::max(kol[2] - kol[1] - 1, telLinks - 1.5 - (kX0 + kol[1])), ty, u->paar);
        Centreer(v, kol[2], kol[3], ty, u->aantal);
        v.zetVet(true);
        Centreer(v, kol[3], kol[4], ty, Perc(u->gemiddelde));
    }
    v.zetVet(false);
}

}  // namespace

// Rows whose line is not A to Z get no block. A block is not split over pages.
std::vector<Blok> PaginaStroom(const primavo::Staat& st) {
    std::vector<int> aantal(28, 0);
    for (const auto& u : st.UitslagTabel) {
        const int n = LijnNummer(u.lijn);
        if (n >= 1 && n <= 26) ++aantal[static_cast<size_t>(n)];
    }
    std::vector<Blok> blokken;
    double y = kY0 + 15;
    int pagina = 1;
    for (int i = 1; i <= 26; ++i) {
        if (aantal[static_cast<size_t>(i)] == 0) continue;
        const double h = aantal[static_cast<size_t>(i)] * kRij + kBalk + kOnderBlok;
        // 30 rows take 30 x 4,8 + 15 = 159 mm, so the next block starts at 189. One of 20 rows
        // needs 111 and 189 + 111 + 17 exceeds 297: it moves to page 2.
        if (y + h + kVrij > 297.0) {
            ++pagina;
            y = 30;
        }
        blokken.push_back({i, aantal[static_cast<size_t>(i)], pagina, y});
        y += h;
    }
    return blokken;
}

// Page numbers only rise along the flow, so the last block has the highest. An empty list still
// counts as one page.
int TelPaginas(const primavo::Staat& st) {
    const auto b = PaginaStroom(st);
    return b.empty() ? 1 : b.back().pagina;
}

int PerLijnDocument::aantalPaginas() { return TelPaginas(m_st); }

// The heading is drawn with the first block found, so once per page; a page number without blocks
// draws nothing.
void PerLijnDocument::tekenPagina(tlm::Tekenvlak& v, int pagina) {
    bool kop = false;
    for (const Blok& b : PaginaStroom(m_st)) {
        if (b.pagina != pagina) continue;
        if (!kop) DrukKop(v, m_st);
        kop = true;
        DrukLijnBlok(v, m_st, b);
    }
}

// For 100 rows 102 x 4,8 + 55 = 544,6 mm; short lists keep the A4 height.
double VoorbeeldHoogte(int m) { return std::max(297.0, (m + 2) * kRij + kBalk + 30 + kVrij); }

namespace {

constexpr int kRijenPerVel = 49;

// Count, sheet height and drawing share this selection, so a row without a line is left out of all
// three.
std::vector<const primavo::UitslagRij*> AlleRijen(const primavo::Staat& st) {
    std::vector<const primavo::UitslagRij*> r;
    for (const auto& u : st.UitslagTabel)
        if (!u.lijn.isEmpty()) r.push_back(&u);
    return r;
}

}  // namespace

int AlleLijnenDocument::aantalPaginas() {
    const int m = static_cast<int>(AlleRijen(m_st).size());
    if (m_eenVel || m == 0) return 1;
    // Rounds up: 100 rows give 148 / 49 = 3 sheets.
    return (m + kRijenPerVel - 1) / kRijenPerVel;
}

tlm::Paginaformaat AlleLijnenDocument::formaat(int) {
    tlm::Paginaformaat f = tlm::Paginaformaat::A4();
    if (m_eenVel) f.hoogte = VoorbeeldHoogte(static_cast<int>(AlleRijen(m_st).size()));
    return f;
}

void AlleLijnenDocument::tekenPagina(tlm::Tekenvlak& v, int pagina) {
    // The average comes before the sessions here, the reverse of the per-line block.
    const double kol[] = {0, 14, 96, 111, 130};
    const auto rijen = AlleRijen(m_st);
    // Pages count from 1: page 3 starts at index 98 and, with 100 rows, ends at 100. The long
    // sheet ignores the page number.
    const size_t van = m_eenVel ? 0 : static_cast<size_t>(pagina - 1) * kRijenPerVel;
    const size_t tot = m_eenVel ? rijen.size() : std::min(rijen.size(), van + kRijenPerVel);
    if (van >= tot) return;
    DrukKop(v, m_st);
    v.vulRechthoek(kX0, 30, kBreedte, kBalk, kGrijs);
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    Centreer(v, kol[0], kol[1], 33.5, QStringLiteral("Rang"));
    // The blanks bring the heading above the names, which then stand behind a line letter and
    // three blanks.
    v.tekst(kX0 + kol[1] + 1, 33.5, m_st.ToonLijn ? QStringLiteral("    Paar") : QStringLiteral("Paar"));
    if (m_st.ToonAantZit) Centreer(v, kol[3], kol[4], 33.5, QStringLiteral("Zittingen"));
    Centreer(v, kol[2], kol[3], 33.5, QStringLiteral("Perc"));
    double y = 30 + kBalk + 0.4;
    for (size_t i = van; i < tot; ++i, y += kRij) {
        const primavo::UitslagRij& u = *rijen[i];
        // Set again for each row because the average switches to bold. The room for the pair is
        // therefore measured with the bold font named explicitly.
        v.zetLettertype({QStringLiteral("Arial"), 10, false});
        Centreer(v, kol[0], kol[1], y, u.rang);
        // The pair fits its column, and up to the average where that leaves more.
        const double percLinks = kX0 + kol[2] + (kol[3] - kol[2] - v.tekstBreedte({QStringLiteral("Arial"), 10, true}, Perc(u.gemiddelde))) / 2;
        tlm::TekenPassend(v, kX0 + kol[1], std::max(kol[2] - kol[1] - 1, percLinks - 1.5 - (kX0 + kol[1])), y,
                          m_st.ToonLijn ? u.lijn + QStringLiteral("   ") + u.paar : u.paar);
        if (m_st.ToonAantZit) Centreer(v, kol[3], kol[4], y, u.aantal);
        v.zetVet(true);
        Centreer(v, kol[2], kol[3], y, Perc(u.gemiddelde));
        // Text starts 0,4 mm inside its row, so 4,4 lower is exactly the row's bottom edge.
        v.lijn(kX0, y + 4.4, kX0 + kBreedte, y + 4.4);
    }
}

}  // namespace modLijsten
