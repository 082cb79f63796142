/*
 * Prepares and draws landscape A4 score sheets for pairs in a team-of-four evening. VulA4Tabel
 * first turns the chosen pair labels into rows of text, one per round; BepaalBlad1 or BepaalBlad2
 * then works out which rows a sheet uses and where its board rows go. TekenPagina1 draws the
 * one-match or cup sheet and TekenA4Blad the two-match sheet, each building an A4Ctx that its
 * helpers share. Row numbers, columns inside a row and grid positions depend on one another, so
 * filling, layout and drawing have to change together.
 */
#include "modA4Gidsbrief.h"

#include "Contractscore.h"
#include "Getallen.h"
#include "Naampassing.h"
#include "Namen.h"
#include "Tekenvlak.h"
#include "modImpWp.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace quadrilo::modA4Gidsbrief {

namespace {

// Sheet geometry in mm (landscape A4).
constexpr double kA4Lm = 17.0;                // left edge of the left card
constexpr double kA4Bm = 7.0;                 // top of the cards
constexpr double kA4Bb = 122.0;               // card width
// What remains of 297 mm after two margins of 17 and two cards of 122, so the right card ends at
// 158 + 122 = 280, again 17 from the edge.
constexpr double kA4Tr = 297.0 - 34.0 - 2 * kA4Bb;   // gap between the cards (19)
constexpr double kA4Xr = kA4Lm + kA4Bb + kA4Tr;      // right page column (158)
constexpr double kA4RoosterY = 53.0;
// Two heading rows of kA4Kop take 9 of the 80 mm; the other 71 are shared by the board rows, which
// is the 71.0 in the layout functions.
constexpr double kA4Rooster = 80.0;           // grid height with its two heading rows
constexpr double kA4ImpH = 29.0;
constexpr double kA4WpH = 29.0;
constexpr double kA4Kop = 4.5;
// Bottom of the whole block, measured from the top of the card: 53 + 80 + 29 + 29 = 191. It has to
// follow any change in those heights.
constexpr double kA4BlokOnderY = 191.0;
// Column lines measured from the card's left edge. Entry 0 is a filler, entry 1 is the left edge
// and entry 13 the right edge, so column k lies between entries k and k + 1.
constexpr std::array<double, 14> kA4KolomX = {0, 0, 6.5, 12, 21, 32, 43, 52, 64, 76, 88, 100, 111, 122};

// "  (team)" behind a pair's names; nothing when no team name is known (no result XML read).
QString A4Team(const QString& team) { return team.isEmpty() ? QString() : QStringLiteral("  (") + team + u')'; }

int A4Getal(const QString& t) { return tlm::RondGeheel(tlm::Val(t.trimmed())); }

QString A4Maanddatum() {
    static const char* maanden[] = {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
    // Today's date, used by the sheet headings when the session has no date of its own. The month
    // names are fixed, so the language of the system makes no difference.
    const QDate d = QDate::currentDate();
    return QString::number(d.day()) + u' ' + QString::fromLatin1(maanden[d.month() - 1]) + u' ' + QString::number(d.year());
}

// The drawing state of one sheet.
struct A4Ctx {
    // References only: the context must not outlive the drawing call whose arguments it points to.
    tlm::Tekenvlak& v;
    const Staat& st;
    const Opties& o;
    Blad b;
    double normaal = 0.26, dik = 0.53, middel = 0.26;
    int kaart = 0;          // 0 left card, 1 right card
    // Number of the first round on the current card, used to number rounds through the whole
    // two-match sheet.
    int vak = 1;
    // Counts the grid halves filled on a triangle sheet, running on from the left card to the
    // right one.
    int helftTeller = 0;
    // Row numbers start at 1. Row 0 or one past the end yields a shared empty list, so value(n) on
    // it gives an empty string and the helpers need no bounds test of their own.
    const QStringList& rij(int r) const {
        static const QStringList leeg;
        return r >= 1 && r < static_cast<int>(st.A4BriefjesTabel.size()) ? st.A4BriefjesTabel[static_cast<size_t>(r)] : leeg;
    }
};

void A4Pennen(A4Ctx& c, bool eenWedstrijd) {
    const bool papier = c.v.opPapier();
    // The lower limit of 1 keeps the divisions below valid when no printer resolution is set.
    const int dpi = papier ? std::max(1, c.o.PrinterDpi) : 96;
    const PenPixels p = Pennen(papier, dpi, eenWedstrijd);
    // Pixels become millimetres at the given resolution: 2 pixels at 96 dpi are 2 * 25.4 / 96 =
    // 0.53 mm, 7 pixels at 600 dpi are 0.30 mm.
    c.normaal = p.normaal * 25.4 / dpi;
    c.dik = p.dik * 25.4 / dpi;
    c.middel = p.middel * 25.4 / dpi;
}

void A4Lf(tlm::Tekenvlak& v, const char* naam, double punten, bool vet = false, bool cursief = false, bool onder = false) {
    v.zetLettertype({QString::fromLatin1(naam), punten, vet, cursief, onder});
}

// A rectangle outline from a corner; negative extents go up or to the left.
void A4Rechthoek(tlm::Tekenvlak& v, double x, double y, double b, double h) {
    // The corner moves before the sign is turned, so the same area is described from its top left.
    if (b < 0) {
        x += b;
        b = -b;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    v.rechthoek(x, y, b, h);
}

// A polyline through points given from an origin.
void A4Polylijn(tlm::Tekenvlak& v, double ox, double oy, std::initializer_list<std::pair<double, double>> punten) {
    // The first point has no predecessor and only sets the start; n points give n - 1 lines.
    const std::pair<double, double>* vorige = nullptr;
    for (const auto& p : punten) {
        if (vorige) v.lijn(ox + vorige->first, oy + vorige->second, ox + p.first, oy + p.second);
        vorige = &p;
    }
}

// A chain of relative steps from (x, y); returns the end point.
std::pair<double, double> A4Keten(tlm::Tekenvlak& v, double x, double y, std::initializer_list<std::pair<double, double>> stappen) {
    for (const auto& s : stappen) {
        v.lijn(x, y, x + s.first, y + s.second);
        x += s.first;
        y += s.second;
    }
    // The end point lets a caller attach the next shape where the chain stopped.
    return {x, y};
}

// Centred in the cell between two column lines of a grid at x, vertically in a band.
void A4InKolom(tlm::Tekenvlak& v, double x, int a, int b, double boven, double hoogte, const QString& t) {
    v.tekstInKolom(x + kA4KolomX[static_cast<size_t>(a)], kA4KolomX[static_cast<size_t>(b)] - kA4KolomX[static_cast<size_t>(a)],
                   v.midden(boven, hoogte), t);
}

// The line above a card's grid: the club name from x, the competition from x + 45 and the date
// at the card's right edge, each in its own room. The date keeps its width; when the club and
// the competition do not both fit where they stand, each gets half of what is left (the
// shorter one its own width, the other the rest), fitted and then cut with a mark.
void A4Koplijn(tlm::Tekenvlak& v, double x, double regel, const QString& club, const QString& comp, const QString& datum) {
    double eind = x + kA4Bb;
    if (!datum.isEmpty()) {
        v.tekst(x + kA4Bb, regel, datum, tlm::Uitlijning::Rechts);
        // The date is placed first because its measured width plus 2 mm decides what the other two
        // texts may use.
        eind -= v.tekstBreedte(datum) + 2;
    }
    const double ruimte = eind - x, tussen = 2;
    const double bc = club.isEmpty() ? 0 : v.tekstBreedte(club), bk = comp.isEmpty() ? 0 : v.tekstBreedte(comp);
    // Normal places: the club gets 43 mm and the competition starts at 45. With a date of 18 mm
    // the competition then has 102 - 45 = 57 mm.
    double clubRuimte = 45 - tussen, compLinks = x + 45;
    if (club.isEmpty()) {
        // Without a club name the competition stays at 45 if it fits there, else it moves left
        // until it ends at the limit, though never past the card's left edge.
        compLinks = x + std::min(45.0, std::max(0.0, ruimte - bk));
    } else if (bc > clubRuimte || compLinks + bk > eind) {
        const double helft = (ruimte - tussen) / 2;
        // Worked with 102 mm of room, where half is 50. Club 20 and competition 70: the club keeps
        // 20 and the competition gets 80. Club 60 and competition 30: the competition keeps its 30
        // and the club gets 70. Both over 50: 50 each. Without a competition the club has the full
        // room.
        clubRuimte = comp.isEmpty() ? ruimte : bc <= helft ? bc : bk <= helft ? ruimte - tussen - bk : helft;
        compLinks = x + clubRuimte + tussen;
    }
    if (!club.isEmpty()) tlm::TekenPassend(v, x, clubRuimte, regel, club);
    if (!comp.isEmpty()) tlm::TekenPassend(v, compLinks, eind - compLinks, regel, comp);
}

// A text of a card from `links` up to the card's right edge (x + kA4Bb); returns its right edge.
double A4TotRand(tlm::Tekenvlak& v, double x, double links, double y, const QString& t) {
    const auto p = tlm::TekenPassend(v, links, x + kA4Bb - links, y, t);
    return links + tlm::Breedte(v, p);
}

// One board row: number (bold), dealer and vulnerability, centred in the first three columns.
void A4Spelregel(tlm::Tekenvlak& v, double x, double y, double hoogte, int spel) {
    A4Lf(v, "Times New Roman", 10, true);
    // The height is measured with the bold font and reused for the dealer and vulnerability, which
    // keeps the three texts on one line.
    const double top = v.midden(y, hoogte);
    const QString nr = QString::number(spel);
    v.tekstInKolom(x + kA4KolomX[1], kA4KolomX[2] - kA4KolomX[1], top, nr);
    A4Lf(v, "Times New Roman", 10, false);
    v.tekstInKolom(x + kA4KolomX[2], kA4KolomX[3] - kA4KolomX[2], top, KwbT1(spel));
    v.tekstInKolom(x + kA4KolomX[3], kA4KolomX[4] - kA4KolomX[3], top, KwbT2(spel));
}

// The column titles of a grid at (x, y): 34.103 and 34.108 share them.
void A4Kolomkoppen(tlm::Tekenvlak& v, double x, double y) {
    A4Lf(v, "Times New Roman", 9, true);
    const double h = v.tekstHoogte();
    // The titles stand in two heading rows: r1 centres in the upper one, r2 in the lower. Titles
    // of two lines put their first half 3 mm above r2.
    const double r1 = y + (kA4Kop - h) / 2;
    const double r2 = y + kA4Kop + (kA4Kop - h) / 2;
    auto zet = [&](const char* t, int a, int b, double top) {
        v.tekstInKolom(x + kA4KolomX[static_cast<size_t>(a)], kA4KolomX[static_cast<size_t>(b)] - kA4KolomX[static_cast<size_t>(a)], top,
                       QString::fromLatin1(t));
    };
    zet("contract", 4, 6, r1);
    zet("score", 7, 9, r1);
    zet("verschil", 9, 11, r1);
    zet("imp", 11, 13, r1);
    zet("wij", 4, 5, r2);
    zet("zij", 5, 6, r2);
    // The pairs of columns 7-8, 9-10 and 11-12 (score, difference, imp) each get their own "wij"
    // and "zij".
    for (int j = 0; j <= 2; ++j) {
        zet("wij", 2 * j + 7, 2 * j + 8, r2);
        zet("zij", 2 * j + 8, 2 * j + 9, r2);
    }
    zet("nr", 1, 2, r2);
    zet("ver", 2, 3, r2);
    zet("baar", 3, 4, r2);
    zet("taat", 6, 7, r2);
    zet("spel", 1, 2, r2 - 3);
    zet("ge-", 2, 3, r2 - 3);
    zet("kwets", 3, 4, r2 - 3);
    zet("resul", 6, 7, r2 - 3);
}

// The grid lines of a grid at (x, y) with 2n rows of height rh: frame, heading and column lines.
void A4Rasterlijnen(A4Ctx& c, double x, double y, double frameHoogte, int n, double rh, bool scheiding) {
    tlm::Tekenvlak& v = c.v;
    v.zetLijndikte(c.dik);
    A4Rechthoek(v, x, y, kA4Bb, frameHoogte);
    v.lijn(x, y + 2 * kA4Kop, x + kA4Bb, y + 2 * kA4Kop);
    // The thick line halfway down is for sheets where a round fills exactly n rows. The one-match
    // sheets pass false and draw their own line after the last board of a round.
    if (scheiding) v.lijn(x, y + 2 * kA4Kop + n * rh, x + kA4Bb, y + 2 * kA4Kop + n * rh);
    v.lijn(x, y + 2 * kA4Kop + 2 * n * rh, x + kA4Bb, y + 2 * kA4Kop + 2 * n * rh);
    // Thick lines run from the very top and separate the groups; the thin ones further down start
    // below the first heading row, where one title spans two columns.
    for (int k : {2, 3, 4, 6, 7, 9, 11}) v.lijn(x + kA4KolomX[static_cast<size_t>(k)], y, x + kA4KolomX[static_cast<size_t>(k)], y + kA4Rooster);
    v.zetLijndikte(c.normaal);
    for (int i = 1; i <= 2 * n - 1; ++i) v.lijn(x, y + 2 * kA4Kop + i * rh, x + kA4Bb, y + 2 * kA4Kop + i * rh);
    v.lijn(x + kA4KolomX[4], y + kA4Kop, x + kA4KolomX[6], y + kA4Kop);
    v.lijn(x + kA4KolomX[7], y + kA4Kop, x + kA4KolomX[13], y + kA4Kop);
    for (int k : {5, 8, 10, 12}) v.lijn(x + kA4KolomX[static_cast<size_t>(k)], y + kA4Kop, x + kA4KolomX[static_cast<size_t>(k)], y + kA4Rooster);
}

// ---- Shared drawing of the card tables ------------------------------------------------------

// A connector ending in a brace.
void A4Accolade(tlm::Tekenvlak& v, double x, double y, int richting) {
    // Direction 0 opens the brace to the right, any other value mirrors it to the left. The point
    // is at (x, y); each arm ends 3.96 mm sideways and 14.96 mm up or down, so the brace covers
    // about 30 mm of grid.
    const double s = richting == 0 ? 1.0 : -1.0;
    A4Keten(v, x, y, {{0.99 * s, 0.495}, {0.495 * s, 0.99}, {0, 11}, {0.825 * s, 1.65}, {1.65 * s, 0.825}});
    A4Keten(v, x, y, {{0.99 * s, -0.495}, {0.495 * s, -0.99}, {0, -11}, {0.825 * s, -1.65}, {1.65 * s, -0.825}});
}

void A4Pijl(A4Ctx& c, double x, double y, int soort) {
    tlm::Tekenvlak& v = c.v;
    v.zetLijndikte(c.middel);
    struct Stap {
        double a, b, c, d, e, f;
        int richting;
    };
    // Each entry holds three relative steps and the direction of the brace; entry 0 is a filler so
    // that the kinds count from 1. Directions 1 belong to arrows that run to the left.
    static const Stap stappen[9] = {{0, 0, 0, 0, 0, 0, 0},        {10, 0, 11, 88, 2, 0, 0},   {10, 0, 11, 74, 2, 0, 0},
                                    {-8, 0, -11, 88, -2, 0, 1},   {-8, 0, -11, 39, -2, 0, 1}, {-8, 0, -11, 74, -2, 0, 1},
                                    {-14, 0, 0, 88, 5, 0, 0},     {-11, 0, 0, 39, 2, 0, 0},   {-10, 0, 0, 88, 1, 0, 0}};
    if (soort < 1 || soort > 8) return;
    const Stap& s = stappen[soort];
    // Example: kind 2 from (130, 48) goes 10 right, then 11 right and 74 down, then 2 right, and
    // ends at (153, 122). The brace adds 3.96 and stops at 157, just before the right card at 158.
    const auto eind = A4Keten(v, x, y, {{s.a, s.b}, {s.c, s.d}, {s.e, s.f}});
    A4Accolade(v, eind.first, eind.second, s.richting);
}

}  // namespace

void TekenImpTabel(tlm::Tekenvlak& v, double x, double y, double dik, double normaal) {
    // The caller's font is kept because the table sets its own; it comes back at the end with bold
    // switched off, whatever it was before.
    const tlm::Lettertype voor = v.lettertype();
    // Eight equal rows: one heading and seven rows of bands, in four pairs of columns.
    const double hoogte = kA4ImpH, h = hoogte / 8;
    static const double kol[] = {0, 12, 18, 30, 36, 51, 57, 72, 78};
    v.zetLijndikte(dik);
    v.rechthoek(x, y, 78, hoogte);
    v.lijn(x, y + h, x + 78, y + h);
    for (double k : {18.0, 36.0, 57.0}) v.lijn(x + k, y, x + k, y + hoogte);
    v.zetLijndikte(normaal);
    for (double k : {12.0, 30.0, 51.0, 72.0}) v.lijn(x + k, y, x + k, y + hoogte);
    for (int i = 1; i <= 7; ++i) v.lijn(x, y + i * h, x + 78, y + i * h);
    A4Lf(v, "Times New Roman", 7, true);
    const double th = v.tekstHoogte();
    for (int p = 0; p < 4; ++p) {
        v.tekstInKolom(x + kol[2 * p], kol[2 * p + 1] - kol[2 * p], y + (h - th) / 2, QStringLiteral("verschil"));
        v.tekstInKolom(x + kol[2 * p + 1], kol[2 * p + 2] - kol[2 * p + 1], y + (h - th) / 2, QStringLiteral("imp"));
    }
    std::vector<int> schaal;
    // A scale of its own, so the table can be drawn without any program state. Entries 1..25 hold
    // the upper limit of each band.
    tlm::VulImpSchaal(schaal);
    for (int s = 1; s <= 25; ++s) {
        // Seven bands go under each other before the next pair of columns starts: s = 8 gives p =
        // 1 and r = 2, the first row below the heading.
        const int p = (s - 1) / 7;
        const int r = (s - 1) % 7 + 2;
        // Scores go in steps of ten, so a band begins 10 above the previous limit. With limits of
        // 10 and 40 the second band reads 20-40, and its imp value is s - 1 = 1.
        const int onder = s == 1 ? 0 : schaal[static_cast<size_t>(s - 1)] + 10;
        QString boven = QString::number(schaal[static_cast<size_t>(s)]);
        // The last limit only marks an open end and is printed as a word.
        if (boven == u"10000") boven = QStringLiteral("meer");
        const double top = y + (r - 1) * h + (h - th) / 2;
        v.zetVet(false);
        v.tekstInKolom(x + kol[2 * p], kol[2 * p + 1] - kol[2 * p], top, QString::number(onder) + u'-' + boven);
        v.zetVet(true);
        v.tekstInKolom(x + kol[2 * p + 1], kol[2 * p + 2] - kol[2 * p + 1], top, QString::number(s - 1));
    }
    v.zetLettertype({voor.naam, voor.punten, false, voor.cursief, voor.onderstreept});
}

void TekenWPTabel(tlm::Tekenvlak& v, double x, double y, int spellen, double dik, double normaal) {
    const tlm::Lettertype voor = v.lettertype();
    const double hoogte = kA4WpH, h = hoogte / 8;
    static const double kol[] = {0, 18, 28.5, 46.5, 57};
    v.zetLijndikte(dik);
    v.rechthoek(x, y, 57, hoogte);
    v.lijn(x, y + h, x + 57, y + h);
    v.lijn(x, y + 2 * h, x + 57, y + 2 * h);
    // The column lines start below the title row, whose text runs across the full 57 mm.
    for (double k : {28.5, 57.0}) v.lijn(x + k, y + h, x + k, y + hoogte);
    v.zetLijndikte(normaal);
    for (double k : {18.0, 46.5}) v.lijn(x + k, y + h, x + k, y + hoogte);
    for (int i = 1; i <= 7; ++i) v.lijn(x, y + i * h, x + 57, y + i * h);
    A4Lf(v, "Times New Roman", 7, true);
    // Negative when no column fits this number of boards; item is tested before every use as an
    // index below.
    const int item = modImpWp::WPLijstIndex(spellen);
    // A match of more than 32 boards has no column: the table stays empty under its title.
    const QString titel = item >= 0 ? QStringLiteral("Wedstrijdpunten voor ") + modImpWp::WPLijst().at(item)
                                    : QStringLiteral("Geen WP-tabel voor ") + QString::number(spellen) + QStringLiteral(" spellen");
    v.tekstInKolom(x, 57, v.midden(y, h), titel);
    const double th = v.tekstHoogte();
    for (int p = 0; p < 2; ++p) {
        v.tekstInKolom(x + kol[2 * p], kol[2 * p + 1] - kol[2 * p], y + h + (h - th) / 2, QStringLiteral("IMP-verschil"));
        v.tekstInKolom(x + kol[2 * p + 1], kol[2 * p + 2] - kol[2 * p + 1], y + h + (h - th) / 2, QStringLiteral("WP"));
    }
    if (item >= 0) {
        // WPLijst counts from 0, while the limit table has its columns from 1.
        const int c = item + 1;
        for (int s = 1; s <= 11; ++s) {
            const int grens = modImpWp::WPImpGrens(s, c);
            const int onder = s == 1 ? 0 : modImpWp::WPImpGrens(s - 1, c) + 1;
            // The limit 999 stands for no upper bound and prints as a lower bound with a plus.
            // Other bands start one imp above the previous limit: limits 3 and 7 would give 4-7.
            const QString imp = grens != 999 ? QString::number(onder) + u'-' + QString::number(grens) : QString::number(onder) + QStringLiteral(" +");
            const QString wp = QString::number(modImpWp::WPPunten(s, 1)) + u'-' + QString::number(modImpWp::WPPunten(s, 2));
            // Eleven bands in two halves of six rows. Title and heading take rows 1 and 2, so s =
            // 7 lands in the right half at r = 3 and the last cell there stays empty.
            const int p = (s - 1) / 6;
            const int r = (s - 1) % 6 + 3;
            const double top = y + (r - 1) * h + (h - th) / 2;
            v.zetVet(false);
            v.tekstInKolom(x + kol[2 * p], kol[2 * p + 1] - kol[2 * p], top, imp);
            v.zetVet(true);
            v.tekstInKolom(x + kol[2 * p + 1], kol[2 * p + 2] - kol[2 * p + 1], top, wp);
        }
    }
    v.zetLettertype({voor.naam, voor.punten, false, voor.cursief, voor.onderstreept});
}

// ---- Rows of the selected pairs ------------------------------------------------------------

QString HaalPnaam2(const std::vector<PaarRegel>& lijst, const QString& label, QString* zitting) {
    // The first match wins, so a label that occurs twice gives the earlier names. zitting is
    // written only on a match; without one it keeps the caller's value and the result is empty.
    for (const PaarRegel& e : lijst)
        if (e.value(2) == label) {
            if (zitting) *zitting = e.value(4);
            return e.value(3);
        }
    return {};
}

QString HaalPnaam1(const Staat& st, const QString& label) { return HaalPnaam2(st.List2, label); }

QString PaarTekst1(const Staat& st, const QString& label) {
    for (const PaarRegel& e : st.List2)
        if (e.value(2) == label) {
            const QString namen = e.value(3), team = e.value(5);
            if (team.isEmpty()) return namen;
            // A dash tells the names of a pair from other text. Without a dash the team name is
            // shown instead of that text, not behind it.
            return namen.contains(u'-') ? namen + QStringLiteral("  (") + team + u')' : team;
        }
    return {};
}

namespace {

// The columns that a round cell gives (both windows).
void A4VulUitCel(const Staat& st, const QString& letter, int lijn, const QString& cel, QStringList& rij) {
    // The cell is split at semicolons; value() gives an empty string for a missing part, so a
    // short cell is accepted. Used here are parts 0, 1 (table), 2 (direction), 4 (opposing pair)
    // and 6 (board range).
    const QStringList f = cel.split(u';');
    const QString tafel = f.value(1).trimmed();
    const QString bereik = f.value(6).trimmed();
    rij[5] = f.value(0).trimmed();
    rij[6] = QStringLiteral("Tafel: ") + letter + tafel + QStringLiteral("   ri: ") + f.value(2).trimmed() +
             QStringLiteral("    spellen: ") + bereik;
    rij[7] = letter + f.value(4).trimmed();
    const int t = A4Getal(tafel);
    // Tables work in couples, odd with the next even one: table 3 gives 4 and table 4 gives 3.
    // Without a table number the field stays empty.
    if (t > 0) rij[10] = letter + QString::number(t % 2 ? t + 1 : t - 1);
    // The dashes on both sides make the match exact, so table 1 is not found inside -11-. An empty
    // table number is excluded, since it would search for a bare double dash.
    rij[12] = st.DriehoekTafels.value(lijn).contains(u'-' + tafel + u'-') && !tafel.isEmpty() ? QStringLiteral("1") : QStringLiteral("0");
    // A range such as 9-16 becomes first board 9 and last board 16, the two fields from which the
    // layout counts its rows.
    rij[13] = bereik.section(u'-', 0, 0).trimmed();
    rij[14] = bereik.contains(u'-') ? bereik.section(u'-', 1, 1).trimmed() : QString();
}

}  // namespace

void VulBriefjeRondes2(const Staat& st, const QString& label, std::vector<QStringList>& tabel) {
    const QString letter = label.left(1);
    const int lijn = letter.isEmpty() ? 0 : letter.at(0).unicode() - 64;
    const int paar = label.mid(1).toInt();
    // Always four rows per pair, even when a cell is empty, because BepaalBlad2 finds a sheet by
    // counting in fours. k runs through match 1 round 1, match 1 round 2, match 2 round 1, match 2
    // round 2.
    for (int k = 0; k < 4; ++k) {
        const int wed = k / 2 + 1, ronde = k % 2 + 1;
        // The pairs of the second match come from their own list, so the same label can stand for
        // other names there.
        const auto& lijst = wed == 1 ? st.List2 : st.List3;
        QStringList rij(17);
        QString zitting;
        rij[1] = label;
        rij[2] = HaalPnaam2(lijst, label, &zitting);
        rij[3] = QStringLiteral("V..");
        rij[4] = QString::number(wed);
        rij[9] = QStringLiteral("V..");
        rij[11] = zitting;
        rij[15] = QString::number(lijn);
        rij[16] = QStringLiteral("0");
        const QString cel = st.Zitspec.cel(lijn, paar, wed, ronde);
        if (!cel.isEmpty()) {
            A4VulUitCel(st, letter, lijn, cel, rij);
            // Must follow A4VulUitCel, which has just put the opponents' label in field 7.
            rij[8] = HaalPnaam2(lijst, rij[7]);
        }
        tabel.push_back(rij);
    }
}

void VulBriefjeRondes1(const Staat& st, const QString& label, std::vector<QStringList>& tabel) {
    const QString letter = label.left(1);
    const int lijn = letter.isEmpty() ? 0 : letter.at(0).unicode() - 64;
    const int paar = label.mid(1).toInt();
    // BepaalBlad1 counts with the same steps of six rows for a cup match and two otherwise; the
    // numbers have to stay equal in both places.
    const int rondes = st.BekerWedstrijd == 1 ? 6 : 2;
    for (int k = 1; k <= rondes; ++k) {
        QStringList rij(17);
        const QString cel = st.Zitspec.cel(lijn, paar, 1, k);
        if (!cel.isEmpty()) {
            QString zitting;
            HaalPnaam2(st.List2, label, &zitting);
            rij[1] = label;
            rij[2] = PaarTekst1(st, label);
            rij[4] = QStringLiteral("1");
            A4VulUitCel(st, letter, lijn, cel, rij);
            rij[8] = PaarTekst1(st, rij[7]);
            rij[11] = zitting;
            // Overwrites what A4VulUitCel set: the one-match sheets have no triangle layout.
            rij[12] = QStringLiteral("0");
            rij[15] = QString::number(lijn);
            rij[16] = QStringLiteral("0");
        }
        // An empty row is added too when the cell is missing, so the rows of the next pair stay
        // where they are expected.
        tabel.push_back(rij);
    }
}

void VulA4Tabel(Staat& st, const QStringList& labels, bool eenWedstrijd) {
    // Starts afresh with one blank row, so that real rows count from 1. Every label then adds a
    // fixed number of rows, and the number of labels is also the number of sheets.
    st.A4BriefjesTabel.assign(1, QStringList(17));
    for (const QString& l : labels) {
        if (eenWedstrijd) VulBriefjeRondes1(st, l, st.A4BriefjesTabel);
        else VulBriefjeRondes2(st, l, st.A4BriefjesTabel);
    }
    st.AantalA4Briefjes = static_cast<int>(labels.size());
}

QString KwbT1(int spel) {
    static const char* gever[] = {"n", "o", "z", "w"};
    // The dealer repeats every four boards: board 7 gives index 2, "z". Numbers below 1 give
    // nothing, which also keeps the index from going negative.
    return spel < 1 ? QString() : QString::fromLatin1(gever[(spel - 1) % 4]);
}

QString KwbT2(int spel) {
    static const char* kwb[] = {"niem", "n-z", "o-w", "allen", "n-z", "o-w", "allen", "niem",
                                "o-w", "allen", "niem", "n-z", "allen", "niem", "n-z", "o-w"};
    // Vulnerability repeats every sixteen boards: board 7 gives index 6, "allen", and board 20
    // gives index 3, again "allen".
    return spel < 1 ? QString() : QString::fromLatin1(kwb[(spel - 1) % 16]);
}

QString Teamoms_Inkorten(const QString& naam, int max) {
    if (naam.size() <= max) return QStringLiteral(" (") + naam + u')';
    // A longer name keeps max - 4 characters plus three dots: with max 12, a name of 13 characters
    // is cut to 8 and dots. The brackets are not counted in max.
    return QStringLiteral(" (") + naam.left(max - 4) + QStringLiteral("...)");
}

int BordenUitWPItem(const QString& item) {
    const int p = item.indexOf(QStringLiteral("t/m"));
    // For a range the number behind "t/m" counts: "25 t/m 32" is read as 32. Otherwise the first
    // two characters hold the number.
    return p >= 0 ? A4Getal(item.mid(p + 3, 3)) : A4Getal(item.left(2));
}

PenPixels Pennen(bool opPapier, int dpi, bool eenWedstrijd) {
    if (!opPapier) return {1, 2, 1};
    // Fine printers need more pixels for the same visible weight. Only the thick pen differs for
    // one-match sheets: 5 pixels instead of 7.
    if (dpi > 599) return {2, eenWedstrijd ? 5 : 7, 4};
    return {1, 4, 2};
}

std::array<std::array<int, 5>, 7> DHSpelTabel(int n) {
    std::array<std::array<int, 5>, 7> t{};
    // Six blocks of n consecutive boards. With n = 4 they start at 1, 5, 9, 13, 17 and 21.
    const int a = 1, b = n + 1, c = 2 * n + 1, d = 3 * n + 1, e = 4 * n + 1, f = 5 * n + 1;
    // The first index is the position in the triangle, the second the grid half counted over both
    // cards; index 0 is unused in both. With n = 4, position 5 plays from boards 21, 17, 9 and 13
    // in turn.
    t[1] = {0, a, b, f, e};
    t[2] = {0, a, b, f, e};
    t[3] = {0, a, b, c, d};
    t[4] = {0, c, d, a, b};
    t[5] = {0, f, e, c, d};
    t[6] = {0, c, d, f, e};
    return t;
}

namespace {

void A4Aantal(const Staat& st, Blad& b) {
    const QStringList leeg;
    const QStringList& r = b.EersteRij < static_cast<int>(st.A4BriefjesTabel.size()) ? st.A4BriefjesTabel[static_cast<size_t>(b.EersteRij)] : leeg;
    // Counted from the first row of the sheet only, so its other rounds are laid out with the same
    // number: 9 to 16 gives 16 - 9 + 1 = 8.
    b.AantalSpellen = A4Getal(r.value(14)) - A4Getal(r.value(13)) + 1;
    // Without this an empty row would count as one board.
    if (r.value(13).isEmpty() && r.value(14).isEmpty()) b.AantalSpellen = 0;
}

}  // namespace

Blad BepaalBlad2(const Staat& st, int blad) {
    Blad b;
    // Sheet 1 starts at row 1, sheet 2 at row 5, following the four rows per pair from
    // VulBriefjeRondes2.
    b.EersteRij = blad * 4 - 3;
    A4Aantal(st, b);
    // At least six rows per round, so that a short round does not get very tall rows. Six give 71
    // / 12 = 5.92 mm, eight give 4.44 mm.
    b.AantalRegels = std::max(6, b.AantalSpellen);
    b.RegelHoogte = 71.0 / (2 * b.AantalRegels);
    b.AantalRondes = 2;
    const QStringList r = b.EersteRij < static_cast<int>(st.A4BriefjesTabel.size()) ? st.A4BriefjesTabel[static_cast<size_t>(b.EersteRij)] : QStringList();
    b.driehoek = r.value(12) == u"1";
    const double y1 = kA4Bm + kA4RoosterY + 2 * kA4Kop;
    // Parts 1 and 2 are the upper and lower half of the left grid, 3 and 4 those of the right.
    // A4BriefjeKop2 picks them with round + 2 * card.
    b.VakXY[1] = {kA4Lm, y1};
    b.VakXY[2] = {kA4Lm, y1 + b.AantalRegels * b.RegelHoogte};
    b.VakXY[3] = {kA4Xr, y1};
    b.VakXY[4] = {kA4Xr, y1 + b.AantalRegels * b.RegelHoogte};
    if (b.driehoek) {
        const QString dh = st.DriehoekTafels.value(A4Getal(r.value(15)));
        const int p = dh.indexOf(QStringLiteral("--"));
        // Takes the first table from a list like -5--6--7-: the double dash is at 2, so the text
        // between is 5 and the first pair is 2 * 5 - 1 = 9. Pair 11 then has position 11 - 9 + 1 =
        // 3.
        if (p > 0) b.DHEerstePaar = 2 * A4Getal(dh.mid(1, p - 1)) - 1;
        // A pair before the first one becomes 0. Positions above 6 are left as they are, and
        // A4DhGeldig refuses both.
        b.DHPositie = std::max(0, A4Getal(r.value(1).mid(1)) - b.DHEerstePaar + 1);
    }
    return b;
}

void IndelingEenWedstrijd(int aantalSpellen, int totaal, bool& tweeKolommen, int& regels) {
    regels = aantalSpellen > 16 ? 6 : aantalSpellen;
    tweeKolommen = false;
    // The order matters: the tests run from large to small and a later one overrides an earlier
    // one. A total of 24 passes the first three and ends as two columns of 6; 16 goes on to one
    // column of 8. Each column has twice regels rows. Above 32 no test applies and the first two
    // assignments stand.
    if (totaal <= 32) { tweeKolommen = true; regels = 8; }
    if (totaal <= 28) { tweeKolommen = true; regels = 7; }
    if (totaal <= 24) { tweeKolommen = true; regels = 6; }
    if (totaal <= 16) { tweeKolommen = false; regels = 8; }
    if (totaal <= 14) { tweeKolommen = false; regels = 7; }
    if (totaal <= 12) { tweeKolommen = false; regels = 6; }
}

Blad BepaalBlad1(const Staat& st, int blad) {
    Blad b;
    const double kop = 2 * kA4Kop;
    if (st.BekerWedstrijd == 1) {
        // Six rows per pair, whatever the number of rounds of the cup line.
        b.EersteRij = 6 * (blad - 1) + 1;
        b.AantalRondes = std::clamp(A4Getal(st.LijnGegevens.waarde(1, 1)), 1, 6);
        A4Aantal(st, b);
        // 1.5 x the boards of a round, rounded up: three rounds fill a grid column.
        b.AantalRegels = std::max(6, static_cast<int>(std::ceil(1.5 * b.AantalSpellen)));
        b.TweeKolommen = true;
        b.RegelHoogte = 71.0 / (2 * b.AantalRegels);
        // The left grid is lowered so that it ends one row above the bottom of the cards, leaving
        // room there for the transport row. The grid height cancels out: yl = 118 minus one row.
        const double yl = kA4RoosterY + kA4Bm + kA4Rooster + kA4ImpH + kA4WpH - kA4Rooster - b.RegelHoogte;
        const double h = b.AantalSpellen * b.RegelHoogte;
        // Rounds 1 to 3 go in the left grid and 4 to 6 in the right, each block directly below the
        // boards of the one before.
        for (int k = 1; k <= 3; ++k) {
            b.VakXY[static_cast<size_t>(k)] = {kA4Lm, yl + kop + (k - 1) * h};
            b.VakXY[static_cast<size_t>(k + 3)] = {kA4Xr, kA4Bm + kA4RoosterY + kop + (k - 1) * h};
        }
        b.TotaalSpellen = b.AantalSpellen * b.AantalRondes;
        return b;
    }
    // Two rows per pair here, so sheet 2 starts at row 3.
    b.EersteRij = 2 * (blad - 1) + 1;
    const QStringList r = b.EersteRij < static_cast<int>(st.A4BriefjesTabel.size()) ? st.A4BriefjesTabel[static_cast<size_t>(b.EersteRij)] : QStringList();
    // A line of more rounds than the two rows of a pair draws the two it has.
    b.AantalRondes = std::clamp(A4Getal(st.LijnInfoTabel.waarde(A4Getal(r.value(15)), 4)), 1, 2);
    A4Aantal(st, b);
    b.TotaalSpellen = b.AantalSpellen * b.AantalRondes;
    IndelingEenWedstrijd(b.AantalSpellen, b.TotaalSpellen, b.TweeKolommen, b.AantalRegels);
    b.RegelHoogte = 71.0 / (2 * b.AantalRegels);
    const double g = kA4RoosterY + kA4Bm;
    // In a one-column layout parts 4 to 6 fall on top of parts 1 to 3.
    const double xr = b.TweeKolommen ? kA4Xr : kA4Lm;
    // The step is the boards of a round, not half the grid: the second part begins straight after
    // the last board of the first, and its top also serves as the closing line of that round.
    const double h = b.AantalSpellen * b.RegelHoogte;
    for (int k = 1; k <= 3; ++k) {
        b.VakXY[static_cast<size_t>(k)] = {kA4Lm, g + kop + (k - 1) * h};
        b.VakXY[static_cast<size_t>(k + 3)] = {xr, g + kop + (k - 1) * h};
    }
    return b;
}

// ---- The two-match sheet -------------------------------------------------------------------

namespace {

// On triangle sheets the round lines begin lower and stand closer together, as the shuffle notes
// in A4BladKop2 take the space down to about 17 mm.
double A4RondeY(const Blad& b) { return b.driehoek ? 22.0 : 19.0; }
double A4RondeAfstand(const Blad& b) { return b.driehoek ? 13.0 : 15.0; }
// Tested before a position is used as index in the board and colour tables, which hold entries
// 1..6.
bool A4DhGeldig(const Blad& b) { return b.driehoek && b.DHPositie >= 1 && b.DHPositie <= 6; }

void A4BladKop2(A4Ctx& c, double x, double y) {
    tlm::Tekenvlak& v = c.v;
    const Opties& o = c.o;
    A4Lf(v, "Times New Roman", 8, false, true);
    const double regel = kA4RoosterY + y - 4;
    if (c.b.driehoek) v.tekst(x + kA4Bb, kA4RoosterY + y - 7, QStringLiteral("Schema: Hele-Driehoek"), tlm::Uitlijning::Rechts);
    const QString club = c.st.ZitKopTabel.value(3), comp = c.st.ZitKopTabel.value(1), datum = c.st.ZitKopTabel.value(2);
    const QString zitting = QString::number(A4Getal(c.st.ZitKopTabel.value(6)));
    // An empty competition name leaves the session alone, an empty club name nothing.
    A4Koplijn(v, x, regel, o.Clubnaam ? club : QString(),
              o.Compnaam ? (comp.isEmpty() ? QStringLiteral("Zitting ") + zitting : comp + QStringLiteral("  Zitting:") + zitting) : QString(),
              o.Datum ? (datum.isEmpty() ? A4Maanddatum() : datum) : QString());
    if (c.b.driehoek && o.OpmDH) {
        const double dy = 11.3;
        v.tekst(x + kA4Bb, y + dy, QStringLiteral("Spellen schudden: ALLEEN bij de 1e ronde!"), tlm::Uitlijning::Rechts);
        v.tekst(x + kA4Bb, y + dy + 3, QStringLiteral("Controleer bij elke ronde of u de juiste spellen hebt!"), tlm::Uitlijning::Rechts);
        v.tekst(x + kA4Bb, y + dy + 6, QStringLiteral("Haal zonodig de spellen bij de centrale tafel."), tlm::Uitlijning::Rechts);
    }
    A4Lf(v, "Times New Roman", 8);
}

// The totals block of a grid at (x, y), from the grid's bottom: the IMP totals, and but for a
// cup match the IMP difference, the "wij"/"zij" label box (filled with `vul` when valid), the
// WP box, the arrows between them and the initials box. `marge`: "imp-totaal:" ends that far
// left of the IMP columns.
void A4Totalen(A4Ctx& c, double x, double y, bool beker, double marge, const QColor& vul = QColor()) {
    tlm::Tekenvlak& v = c.v;
    // t is the bottom of the grid and h the 58 mm of the block below it; a and m are the left
    // sides of the two imp columns. The boxes and arrows are placed from these.
    const double t = y + kA4Rooster, h1 = kA4ImpH, h = kA4ImpH + kA4WpH;
    const double a = x + kA4KolomX[11], m = x + kA4KolomX[12], w = 22;
    v.zetLijndikte(c.dik);
    v.rechthoek(x, t, kA4Bb, h);
    v.lijn(x, t + h1, x + kA4Bb, t + h1);
    v.rechthoek(a, t, w, 5.5);
    if (!beker) {
        v.rechthoek(a, t, w, h1);
        v.rechthoek(a, t + h1 - 5.5, w, 5.5);
        v.rechthoek(a, t + h - 7, w, 7);
        // Filled before the outline is drawn, so that the border stays visible on top.
        if (vul.isValid()) v.vulRechthoek(a, t + h - 17, w, 10, vul);
        v.rechthoek(a, t + h - 17, w, 10);
        v.zetLijndikte(c.normaal);
        v.lijn(m, t, m, t + 5.5);
        v.lijn(m, t + h, m, t + h - 17);
    }
    A4Lf(v, "Times New Roman", 9, true);
    v.tekst(a - marge, v.midden(t, 5.5), QStringLiteral("imp-totaal:"), tlm::Uitlijning::Rechts);
    if (!beker) {
        v.tekst(a - 0.5, v.midden(t + h1 - 5.5, 5.5), QStringLiteral("imp-verschil:"), tlm::Uitlijning::Rechts);
        A4InKolom(v, x, 11, 12, t + h - 17, 5, QStringLiteral("wij"));
        A4InKolom(v, x, 12, 13, t + h - 17, 5, QStringLiteral("zij"));
        A4Lf(v, "Arial", 14, true);
        v.tekst(a - 1, v.midden(t + h - 7, 7), QStringLiteral("WP"), tlm::Uitlijning::Rechts);
        A4Lf(v, "Arial", 6);
        v.tekst(x + kA4KolomX[7] + 6, t + h - 3.4, c.st.ZitKopTabel.value(4));
    } else {
        A4Lf(v, "Times New Roman", 6);
        v.tekst(x + 1, t + h - 3.4, c.st.ZitKopTabel.value(4));
    }
    v.tekstInKolom(a, 11, t + 1.5, QStringLiteral("......"));
    v.tekstInKolom(m, 11, t + 1.5, QStringLiteral("......"));
    if (!beker) {
        v.tekstInKolom(a, 22, t + 25, QStringLiteral(".........."));
        v.tekstInKolom(a, 11, t + h - 4, QStringLiteral("......"));
        v.tekstInKolom(m, 11, t + h - 4, QStringLiteral("......"));
    }
    if (c.o.ParaafvakTonen) {
        A4Lf(v, "Times New Roman", 10, true);
        v.rechthoek(a - 30, t + h - 17, 26, 10);
        v.tekst(a - 30 + 1.5, t + h - 17 + 1.5, QStringLiteral("Paraaf"));
        v.tekst(a - 30 + 1.5, t + h - 17 + 5.5, QStringLiteral("tegenst: ............"));
        v.zetVet(false);
    }
    if (!beker) {
        v.zetLijndikte(c.middel);
        // The arrow points are offsets from (m, t), the line between the imp columns at the bottom
        // of the grid. They contain the box heights as numbers and have to move along when a box
        // changes.
        A4Polylijn(v, m, t, {{0, h1}, {0, h1 + 2.5}, {-25, h1 + 2.5}, {-25, h1 + 1.5}, {-27, h1 + 2.5}, {-25, h1 + 3.5}, {-25, h1 + 2.5}});
        A4Polylijn(v, m, t, {{0, h - 17.3}, {-1, h - 19.3}, {1, h - 19.3}, {0, h - 17.3}});
        A4Polylijn(v, m, t, {{0, h - 19.3}, {0, h - 21}, {-27, h - 21}});
        A4Polylijn(v, m, t, {{0, 8.5}, {0, 21}, {-1, 21}, {0, 23}, {1, 21}, {0, 21}});
        A4Polylijn(v, m, t, {{0, 7.8}, {-0.5, 7.3}, {-5.5, 7.3}, {-6.5, 6.3}});
        A4Polylijn(v, m, t, {{0, 7.8}, {0.5, 7.3}, {5.5, 7.3}, {6.5, 6.3}});
    }
    // Leaves the thin pen and a plain 9 point font behind for the next helper.
    v.zetLijndikte(c.normaal);
    v.zetPunten(9);
    v.zetVet(false);
}

void A4ScoreRooster2(A4Ctx& c, double x, double y) {
    // The frame runs on over the imp and WP blocks, so the sheet has one outline around grid and
    // tables.
    A4Rasterlijnen(c, x, y, kA4Rooster + kA4ImpH + kA4WpH, c.b.AantalRegels, c.b.RegelHoogte, true);
    A4Kolomkoppen(c.v, x, y);
    // The label box: coloured on triangle sheets, per position and card.
    static const QColor links[7] = {{}, {128, 255, 128}, {128, 255, 128}, {255, 0, 0}, {255, 255, 0}, {0, 192, 192}, {255, 128, 255}};
    static const QColor rechts[7] = {{}, {255, 128, 0}, {255, 128, 0}, {255, 255, 0}, {255, 0, 0}, {255, 128, 255}, {0, 192, 192}};
    QColor vul;
    // Outside a valid triangle position the colour stays invalid, which A4Totalen takes as no
    // fill.
    if (c.b.driehoek && c.o.WijZijInKleur && A4DhGeldig(c.b)) vul = c.kaart == 0 ? links[c.b.DHPositie] : rechts[c.b.DHPositie];
    A4Totalen(c, x, y, false, 0.5, vul);
    A4Lf(c.v, "Arial", 9);
}

void A4BriefjeKop2(A4Ctx& c, double x, double y) {
    tlm::Tekenvlak& v = c.v;
    const Opties& o = c.o;
    const Blad& b = c.b;
    // Each card covers two rows: on sheet 2 the left card reads rows 5 and 6, the right card 7 and
    // 8.
    const int r = b.EersteRij + 2 * c.kaart;
    const QStringList& rij = c.rij(r);
    const QString label = rij.value(1);
    const QString letter = label.left(1);
    const int paar = A4Getal(label.mid(1));
    const int lijn = A4Getal(rij.value(15));
    // The playing pair and its team within the card, sharing its width: each the room it needs,
    // else what the other leaves; a long team name is fitted in its own share and never runs
    // past the card, and a short pair keeps its whole names.
    const QString naam = o.Speelpaar ? rij.value(2) : QString();
    const QString team = o.Speelpaar && tlm::HeeftPaarStreep(naam) ? A4Team(c.st.ParenXML(lijn, paar, 1)) : QString();
    const tlm::Lettertype naamLetter{QStringLiteral("Arial"), 12, true}, teamLetter{QStringLiteral("Arial"), 10};
    const auto delen = tlm::VerdeelBreedte(v, {{naam, naamLetter}, {team, teamLetter}}, kA4Bb);
    A4Lf(v, "Arial", 12, true);
    const auto plan = tlm::TekenPassend(v, x, team.isEmpty() ? kA4Bb : delen[0], y, naam);
    // The team starts where the names really ended, so room that a shortened or short name leaves
    // goes to the team.
    const double eind = x + tlm::Breedte(v, plan);
    A4Lf(v, "Arial", 10);
    if (!team.isEmpty()) tlm::TekenPassend(v, eind, x + kA4Bb - eind, y + 0.5, team);
    if (o.Paarnrs) {
        A4Lf(v, "Arial", 10, false, true);
        v.tekst(x, y + 7, QStringLiteral("Lijn ") + letter + QStringLiteral("   Paar: ") + label);
    }
    if (o.Nevenpaar) {
        // Pairs belong together as odd with the next even: 7 gives 8 and 8 gives 7.
        const int neven = paar % 2 ? paar + 1 : paar - 1;
        const auto& lijst = rij.value(4) == u"2" ? c.st.List3 : c.st.List2;
        const QString nnaam = HaalPnaam2(lijst, letter + QString::number(neven));
        QString t = QStringLiteral("(Nevenpaar: ") + nnaam + u')';
        if (nnaam.contains(u'-')) t += A4Team(c.st.ParenXML(lijn, neven, 1));
        A4Lf(v, "Arial Narrow", 9, false, true);
        A4TotRand(v, x, x + 36, y + 6.7, t);
    }
    A4Lf(v, "Arial", 10);
    const auto dhTabel = DHSpelTabel(b.AantalSpellen);
    for (int ronde = 1; ronde <= 2; ++ronde) {
        const double d = (ronde - 1) * A4RondeAfstand(b);
        const double yr = y + A4RondeY(b) + d;
        const QStringList& rr = c.rij(r + ronde - 1);
        A4Lf(v, "Arial", 12, true);
        if (o.Ronde) {
            // vak is 1 on the left card and 3 on the right, so the rounds run from 1 to 4 over the
            // sheet.
            v.tekst(x, yr, QStringLiteral("Ronde: ") + QString::number(c.vak + ronde - 1));
            A4Lf(v, "Arial", 12, true, false, true);
            v.tekst(x + 26, yr, rr.value(6));
            if (ronde == 1 && !b.driehoek) {
                const QString tekst = rr.value(6);
                const int p = tekst.indexOf(QStringLiteral("Tafel: "));
                // "Tafel: " is 7 characters; 8 also skips the line letter, so the text starts with
                // the table number. For A3 that yields 3 and the lending table A4.
                const int t = p >= 0 ? A4Getal(tekst.mid(p + 8)) : 0;
                A4Lf(v, "Arial", 10, true);
                v.tekst(x + kA4Bb, yr + 0.5, QStringLiteral("Leentafel: ") + letter + (t > 0 ? QString::number(t % 2 ? t + 1 : t - 1) : QString()),
                        tlm::Uitlijning::Rechts);
            }
        }
        if (o.NamenTeg) {
            A4Lf(v, "Arial Narrow", 9, false, true);
            QString t = QStringLiteral("Tegen: ") + (o.Paarnrs ? rr.value(7) : QString()) + QStringLiteral("   ") + rr.value(8) +
                        (o.Teamnamen ? Teamoms_Inkorten(rr.value(9)) : QString());
            // A dash is taken as a sign of pair names, and then the team is added. Other text is
            // rebuilt without the pair number and the short team name.
            if (t.contains(u'-')) t += A4Team(c.st.ParenXML(lijn, A4Getal(rr.value(7).mid(1)), 1));
            else t = QStringLiteral("Tegen: ") + rr.value(8);
            A4TotRand(v, x, x + 36, yr + 4.8, t);
        }
        // The board rows of this round in its grid half.
        const int half = ronde + 2 * c.kaart;
        const double hx = b.VakXY[static_cast<size_t>(half)][0], hy = b.VakXY[static_cast<size_t>(half)][1];
        if (A4DhGeldig(b)) {
            // Not reset between the cards, so the right card goes on with halves 3 and 4. This
            // needs the left card to be drawn first.
            ++c.helftTeller;
            const int eerste = dhTabel[static_cast<size_t>(b.DHPositie)][static_cast<size_t>(std::min(4, c.helftTeller))];
            for (int k = 0; k < b.AantalSpellen; ++k) A4Spelregel(v, hx, hy + k * b.RegelHoogte, b.RegelHoogte, eerste + k);
        } else {
            // A triangle position outside the table draws the boards its rows give.
            const int eerste = A4Getal(rr.value(13)), laatste = A4Getal(rr.value(14));
            if (!rr.value(13).isEmpty())
                for (int s = eerste, k = 0; s <= laatste && k < b.AantalRegels; ++s, ++k)
                    A4Spelregel(v, hx, hy + k * b.RegelHoogte, b.RegelHoogte, s);
        }
    }
    A4Lf(v, "Arial", 10);
}

void A4Pijlen(A4Ctx& c) {
    if (!A4DhGeldig(c.b)) return;
    const double lm = kA4Lm, bb = kA4Bb, tr = kA4Tr, bm = kA4Bm;
    switch (c.b.DHPositie) {
    // Start points lie 9 mm inside the left card or a few millimetres inside the right one;
    // heights 41 and 27 belong to the shuffle and round lines of the card heading. Position 3 has
    // no arrows.
    case 1: A4Pijl(c, lm + bb - 9, bm + 41, 2); A4Pijl(c, lm + bb + tr + 7, bm + 27, 3); break;
    case 2: A4Pijl(c, lm + bb - 9, bm + 27, 1); A4Pijl(c, lm + bb + tr + 7, bm + 41, 4); break;
    case 4: A4Pijl(c, lm + bb + tr + 3.5, bm + 27, 6); A4Pijl(c, lm + bb + tr + 3.5, bm + 41, 7); break;
    case 5:
        A4Pijl(c, lm + bb - 9, bm + 41, 2);
        A4Pijl(c, lm + bb + tr + 7, bm + 41, 4);
        A4Pijl(c, lm + 3.5, bm + 27, 8);
        break;
    case 6: A4Pijl(c, lm + bb - 9, bm + 41, 2); A4Pijl(c, lm + bb + tr + 7, bm + 41, 5); break;
    default: break;
    }
    c.v.zetLijndikte(c.normaal);
}

void A4TeamLabels(A4Ctx& c, double x, double y) {
    if (!c.o.Teamnamen) return;
    tlm::Tekenvlak& v = c.v;
    const int r = c.b.EersteRij + 2 * c.kaart;
    int r2 = r;
    // In positions 1 and 2 the opponents' team for one card is taken from a second-round row
    // instead of its first: the left card's for position 1, its own for position 2.
    if (c.b.driehoek && c.b.DHPositie == 1 && c.kaart == 1) r2 = r - 1;
    if (c.b.driehoek && c.b.DHPositie == 2 && c.kaart == 0) r2 = r + 1;
    A4Lf(v, "Arial", 12, true);
    // The band from 12.1 to 7.1 mm above the block's bottom is the lower half of the label box,
    // under "wij" and "zij".
    A4InKolom(v, x, 11, 12, y - 12.1, 5, c.rij(r).value(3).left(3));
    A4InKolom(v, x, 12, 13, y - 12.1, 5, c.rij(r2).value(9).left(3));
    A4Lf(v, "Arial", 12);
}

}  // namespace

void TekenA4Blad(tlm::Tekenvlak& v, const Staat& st, const Opties& o, int blad) {
    A4Ctx c{v, st, o, BepaalBlad2(st, blad)};
    A4Pennen(c, false);
    for (int kaart = 0; kaart <= 1; ++kaart) {
        // The card and its first round are set before the helpers run, since these choose rows,
        // grid halves and colours by them.
        c.kaart = kaart;
        c.vak = kaart == 0 ? 1 : 3;
        const double x = kA4Lm + (kaart == 0 ? 0.0 : kA4Tr + kA4Bb);
        v.zetLijndikte(c.dik);
        v.lijn(x, kA4Bm + 5.7, x + kA4Bb, kA4Bm + 5.7);
        v.lijn(x, kA4Bm + 6.7, x + kA4Bb, kA4Bm + 6.7);
        v.zetLijndikte(c.normaal);
        A4BladKop2(c, x, kA4Bm);
        A4ScoreRooster2(c, x, kA4Bm + kA4RoosterY);
        TekenImpTabel(v, x, kA4Bm + kA4RoosterY + kA4Rooster, c.dik, c.normaal);
        // A match is two rounds, so the points table is chosen for twice the boards of one round;
        // blank sheets use the number from the options.
        TekenWPTabel(v, x, kA4Bm + kA4RoosterY + kA4Rooster + kA4ImpH, o.Blanco ? o.WPSpellen : 2 * c.b.AantalSpellen, c.dik, c.normaal);
        A4BriefjeKop2(c, x, kA4Bm);
        // Drawn after A4ScoreRooster2, whose coloured fill would otherwise cover the team names.
        A4TeamLabels(c, x, kA4Bm + kA4BlokOnderY);
    }
    // The arrows cross from one card to the other, so they come after both.
    A4Pijlen(c);
}

// ---- The one-match and cup sheets ----------------------------------------------------------

namespace {

bool A4NaamOntbreekt(const Opties& o, const QString& t) {
    // Compared in capitals, so the spelling in the list does not matter. With the option off a
    // missing name is printed as it stands.
    return o.OdrukOntbrN && t.toUpper().contains(QStringLiteral("NAAM ONTBREEKT"));
}

void A4RoosterKop1(A4Ctx& c, double x, double y) {
    // Framed without the halfway line; A4ScoreRooster1 and A4ScoreRoosterBeker close the rounds
    // where their boards end.
    A4Rasterlijnen(c, x, y, kA4Rooster, c.b.AantalRegels, c.b.RegelHoogte, false);
    A4Kolomkoppen(c.v, x, y);
}

void A4TotaalBlok1(A4Ctx& c, double x, double y) { A4Totalen(c, x, y, c.st.BekerWedstrijd == 1, 1.0); }

void A4Transport(A4Ctx& c, double x, double y, double punten) {
    tlm::Tekenvlak& v = c.v;
    const double rh = c.b.RegelHoogte;
    v.zetLijndikte(c.dik);
    // One board row high, under or above the two imp columns, so the subtotal lines up with the
    // figures it carries from one grid to the other.
    v.rechthoek(x + kA4Bb - (kA4KolomX[13] - kA4KolomX[11]), y, 22, rh);
    v.zetLijndikte(c.normaal);
    v.rechthoek(x + kA4KolomX[12], y, 11, rh);
    A4Lf(v, "Times New Roman", punten);
    const double top = v.midden(y, rh);
    v.tekst(x + 85, top, QStringLiteral("Transport:"));
    v.tekstInKolom(x + kA4KolomX[11], 11, top, QStringLiteral("....."));
    v.tekstInKolom(x + kA4KolomX[12], 11, top, QStringLiteral("....."));
}

void A4BladKop1(A4Ctx& c, double x, double p) {
    tlm::Tekenvlak& v = c.v;
    const Opties& o = c.o;
    // Measured from p, 4 mm above the grid. For a cup match the caller passes a p that has moved
    // down with the lowered left grid.
    const double regel = kA4RoosterY + p - 4;
    A4Lf(v, "Times New Roman", 8, false, true);
    const QString club = c.st.ZitKopTabel.value(3), comp = c.st.ZitKopTabel.value(1), datum = c.st.ZitKopTabel.value(2);
    const QString zitting = QStringLiteral("Zitting ") + QString::number(A4Getal(c.st.ZitKopTabel.value(6)));
    QString t;
    if (o.Compnaam)
        t = c.st.BekerWedstrijd == 1 ? (QStringLiteral("Bekerwedstrijd  ") + comp).trimmed()
                                     : (comp.isEmpty() ? zitting : comp + QStringLiteral("   ") + zitting);
    A4Koplijn(v, x, regel, o.Clubnaam ? club : QString(), t, o.Datum ? (datum.isEmpty() ? A4Maanddatum() : datum) : QString());
    if (o.OpmNietWassen) {
        A4Lf(v, "Arial", 10, false, true);
        v.tekst(kA4Xr, kA4Bm + 6.5, QStringLiteral("Opmerking:"));
        v.tekst(kA4Xr, kA4Bm + 11, QStringLiteral("De spellen zijn gedupliceerd dus NIET WASSEN!"));
    }
    A4Lf(v, "Times New Roman", 8);
}

void A4BriefjeKop1(A4Ctx& c, double x, double y) {
    tlm::Tekenvlak& v = c.v;
    const Opties& o = c.o;
    const QStringList& rij = c.rij(c.b.EersteRij);
    A4Lf(v, "Arial", 12, true);
    QString naam = rij.value(2);
    if (A4NaamOntbreekt(o, naam) || !o.Speelpaar) naam.clear();
    A4TotRand(v, x, x, y, naam);
    const QString label = rij.value(1);
    const QString l = label.left(1), n = label.mid(1);
    if (o.Paarnrs) {
        A4Lf(v, "Arial", 10, false, true);
        v.tekst(x, y + 7, QStringLiteral("Lijn ") + l + QStringLiteral("   Paar: ") + l + n);
    }
    if (o.Nevenpaar) {
        const int paar = A4Getal(n);
        const int neven = paar % 2 ? paar + 1 : paar - 1;
        const int lijn = A4Getal(rij.value(15));
        // The letter comes from the line number in the row, 1 giving A. Outside 1..26 it stays
        // empty and the lookup searches for a bare number.
        const QString letter = lijn >= 1 && lijn <= 26 ? QString(QChar(64 + lijn)) : QString();
        QString t = QStringLiteral("(Nevenpaar: ") + HaalPnaam1(c.st, letter + QString::number(neven)) + u')';
        if (t.contains(u'-')) t += A4Team(c.st.ParenXML(lijn, neven, 1));
        A4Lf(v, "Arial Narrow", 9, false, true);
        A4TotRand(v, x, x + 36, y + 6.7, t);
    }
    A4Lf(v, "Arial", 10);
}

void A4RondeInfo1(A4Ctx& c, double x, double y) {
    tlm::Tekenvlak& v = c.v;
    const Opties& o = c.o;
    const bool beker = c.st.BekerWedstrijd == 1;
    // A cup match can have six rounds above its lowered grid, hence the tighter spacing: the sixth
    // starts at 16.5 + 5 * 14 = 86.5 mm.
    const double rondeY = beker ? 16.5 : 19.0, afstand = beker ? 14.0 : 15.0;
    for (int r = 1; r <= c.b.AantalRondes; ++r) {
        const QStringList& rij = c.rij(c.b.EersteRij + r - 1);
        const double yr = y + rondeY + (r - 1) * afstand;
        if (o.Ronde) {
            A4Lf(v, "Arial", 12, true);
            v.tekst(x, yr, QStringLiteral("Ronde: ") + QString::number(r));
            A4Lf(v, "Arial", 12, true, false, true);
            v.tekst(x + 26, yr, rij.value(6));
            A4Lf(v, "Arial", 10, true);
            v.tekst(x + kA4Bb, yr + 0.5, QStringLiteral("Leentafel: ") + rij.value(10), tlm::Uitlijning::Rechts);
        }
        if (o.NamenTeg) {
            A4Lf(v, "Arial Narrow", 9, false, true);
            const QString tegen = A4NaamOntbreekt(o, rij.value(8)) ? QString() : rij.value(8);
            A4TotRand(v, x, x + 36, yr + 4.8, QStringLiteral("Tegen: ") + (o.Paarnrs ? rij.value(7) : QString()) + QStringLiteral("   ") + tegen);
        }
    }
    A4Lf(v, "Arial", 10);
}

// The boards of round r (its row's range) from row 0 of vak `vak`; at most `max` rows.
void A4RondeBlok(A4Ctx& c, int r, int vak, int max) {
    const QStringList& rij = c.rij(c.b.EersteRij + r - 1);
    if (rij.value(13).isEmpty()) return;
    const int eerste = A4Getal(rij.value(13)), laatste = A4Getal(rij.value(14));
    const auto& p = c.b.VakXY[static_cast<size_t>(vak)];
    // The limit guards the grid: a row with a wide range is cut off after max rows.
    for (int s = eerste, k = 0; s <= laatste && k < max; ++s, ++k) A4Spelregel(c.v, p[0], p[1] + k * c.b.RegelHoogte, c.b.RegelHoogte, s);
}

void A4ScoreRooster1(A4Ctx& c) {
    tlm::Tekenvlak& v = c.v;
    const Blad& b = c.b;
    const int rijen = 2 * b.AantalRegels;
    auto dikLijn = [&](double x, double y) {
        v.zetLijndikte(c.dik);
        v.lijn(x, y, x + kA4Bb, y);
        v.zetLijndikte(c.normaal);
    };
    if (!b.TweeKolommen) {
        // Rounds share one grid, so a later round may use only what is left: with 16 rows and 8
        // boards the second gets 16 - 8 = 8.
        for (int r = 1; r <= b.AantalRondes; ++r) A4RondeBlok(c, r, r, rijen - (r - 1) * b.AantalSpellen);
        dikLijn(b.VakXY[2][0], b.VakXY[2][1]);
    } else if (b.AantalRondes == 1) {
        // One round over two grids: each grid closed at its last board.
        const int n = b.TotaalSpellen;
        const int m = tlm::RondGeheel(n / 2.0);
        // The boards are numbered from 1 here, not from the range in the row. With 24 boards m is
        // 12: boards 1 to 12 go left, 13 to 24 right, from the top row again.
        for (int k = 0; k < n && k < 2 * rijen; ++k) {
            const int vak = k < m ? 1 : 4;
            const int rijnr = k < m ? k : k - m;
            A4Spelregel(v, b.VakXY[static_cast<size_t>(vak)][0], b.VakXY[static_cast<size_t>(vak)][1] + rijnr * b.RegelHoogte, b.RegelHoogte, k + 1);
        }
        dikLijn(b.VakXY[1][0], b.VakXY[1][1] + m * b.RegelHoogte);
        dikLijn(b.VakXY[4][0], b.VakXY[4][1] + (n - m) * b.RegelHoogte);
    } else {
        A4RondeBlok(c, 1, 1, rijen);
        A4RondeBlok(c, 2, 4, rijen);
        // Parts 2 and 5 begin right after the last board of the rounds in parts 1 and 4, so their
        // tops are the closing lines.
        dikLijn(b.VakXY[2][0], b.VakXY[2][1]);
        dikLijn(b.VakXY[5][0], b.VakXY[5][1]);
    }
    A4Lf(v, "Times New Roman", 10);
}

void A4ScoreRoosterBeker(A4Ctx& c) {
    const Blad& b = c.b;
    for (int r = 1; r <= b.AantalRondes; ++r) A4RondeBlok(c, r, r, b.AantalSpellen);
    c.v.zetLijndikte(c.dik);
    // The lines are drawn for all three blocks of both grids, even when the cup line has fewer
    // than six rounds.
    for (int vak : {2, 3, 5, 6}) c.v.lijn(b.VakXY[static_cast<size_t>(vak)][0], b.VakXY[static_cast<size_t>(vak)][1], b.VakXY[static_cast<size_t>(vak)][0] + kA4Bb, b.VakXY[static_cast<size_t>(vak)][1]);
    c.v.zetLijndikte(c.normaal);
    A4Lf(c.v, "Times New Roman", 10);
}

}  // namespace

void TekenPagina1(tlm::Tekenvlak& v, const Staat& st, const Opties& o, int blad) {
    A4Ctx c{v, st, o, BepaalBlad1(st, blad)};
    A4Pennen(c, true);
    const double g = kA4RoosterY + kA4Bm;
    v.zetLijndikte(c.dik);
    v.lijn(kA4Lm, kA4Bm + 5.7, kA4Lm + kA4Bb, kA4Bm + 5.7);
    v.zetLijndikte(c.normaal);
    const int blancoSpellen = o.WPSpellen;
    if (st.BekerWedstrijd == 1) {
        // The same height as yl in BepaalBlad1, which placed the board rows; the two formulas must
        // stay equal or the numbers drift off the grid lines.
        const double yl = g + kA4Rooster + kA4ImpH + kA4WpH - kA4Rooster - c.b.RegelHoogte;
        A4RoosterKop1(c, kA4Lm, yl);
        A4Transport(c, kA4Lm, yl + kA4Rooster, 9);
        A4BladKop1(c, kA4Lm, yl - kA4RoosterY);
        A4Transport(c, kA4Xr, g - c.b.RegelHoogte, 8);
        A4RoosterKop1(c, kA4Xr, g);
        TekenImpTabel(v, kA4Xr, g + kA4Rooster, c.dik, c.normaal);
        A4TotaalBlok1(c, kA4Xr, g);
        A4BriefjeKop1(c, kA4Lm, kA4Bm);
        A4RondeInfo1(c, kA4Lm, kA4Bm);
        A4ScoreRoosterBeker(c);
        // A filled cup sheet has no points table, in line with the totals block, which leaves out
        // the WP boxes there.
        if (o.Blanco) TekenWPTabel(v, kA4Xr, g + kA4Rooster + kA4ImpH, blancoSpellen, c.dik, c.normaal);
        return;
    }
    if (c.b.TweeKolommen) {
        A4RoosterKop1(c, kA4Lm, g);
        A4Transport(c, kA4Lm, g + kA4Rooster, 9);
    }
    A4BladKop1(c, kA4Lm, kA4Bm);
    if (c.b.TweeKolommen) A4Transport(c, kA4Xr, g - c.b.RegelHoogte, 8);
    // With two columns the totals and tables stand under the right grid, otherwise under the only
    // one.
    const double x2 = c.b.TweeKolommen ? kA4Xr : kA4Lm;
    A4RoosterKop1(c, x2, g);
    TekenImpTabel(v, x2, g + kA4Rooster, c.dik, c.normaal);
    A4TotaalBlok1(c, x2, g);
    // The table follows the boards really played over all rounds; a blank sheet has no such number
    // and gets its table at the end from WPSpellen.
    if (!o.Blanco) TekenWPTabel(v, x2, g + kA4Rooster + kA4ImpH, c.b.TotaalSpellen, c.dik, c.normaal);
    A4BriefjeKop1(c, kA4Lm, kA4Bm);
    A4RondeInfo1(c, kA4Lm, kA4Bm);
    A4ScoreRooster1(c);
    if (o.Blanco) TekenWPTabel(v, x2, g + kA4Rooster + kA4ImpH, blancoSpellen, c.dik, c.normaal);
}

}  // namespace quadrilo::modA4Gidsbrief
