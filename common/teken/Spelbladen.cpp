/*
 * Works out the geometry of the deal sheets and draws a run of boards with it. GeefPrintlayout()
 * turns a layout index into measures in millimetres, and both SpelbladMargeFout() and PrintenZK()
 * use them, so the margin check and the drawing agree. SpelbladDocument turns a page number into a
 * range of boards with SpellenPerBlad() and has PrintenZK() draw it. The layout index ties the
 * name tables, the counts and the geometry together, so they must keep the same order. Drawing
 * also changes the caller's table: empty suit cells are filled with "-".
 */
#include "Spelbladen.h"

#include "Naampassing.h"

#include "Diagramtekens.h"
#include "Getallen.h"
#include "Kaartnotatie.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

namespace {

using tlm::Tekenvlak;

const char* const kBladNamen[6] = {"3x8", "4x8", "3x6", "2x5", "4x3", "Compact"};
const char* const kBladTeksten[6] = {"3 kolommen, 8 rijen = 24 spellen per blad", "4 kolommen, 8 rijen = 32 spellen per blad",
                                     "3 kolommen, 6 rijen = 18 spellen per blad", "2 kolommen, 5 rijen = 10 spellen per blad",
                                     "4 kolommen, 3 rijen = 12 spellen per blad", "Compact: 14 spellen per blad"};

// The bold number starts where tekst() says the label ended. Plain Arial at `basis` is set on
// return, and callers draw their next line relying on that.
void bladSpelRegel(Tekenvlak& v, double x, double y, const QString& nummer, double basis) {
    v.zetLettertype({QStringLiteral("Arial"), basis + 2});
    const double r = v.tekst(x, y, QStringLiteral("Spel: "));
    v.zetLettertype({QStringLiteral("Arial"), basis + 2, true});
    v.tekst(r, y, nummer);
    v.zetLettertype({QStringLiteral("Arial"), basis});
}

// The "-" is stored through the reference, so the table itself changes. A row or column past the
// table's bounds gives "-" without touching a cell.
QString bladCel(tlm::TekstTabel& t, int rij, int kolom) {
    if (rij < 0 || rij > t.bovenRij() || kolom > t.bovenKolom()) return QStringLiteral("-");
    QString& c = t(rij, kolom);
    if (c.isEmpty()) c = QStringLiteral("-");
    return c;
}

// Same bounds as bladCel(), but an empty cell stays empty: a board without a deal shows no stray
// "-" in its heading lines.
QString bladTekst(tlm::TekstTabel& t, int rij, int kolom) {
    if (rij < 0 || rij > t.bovenRij() || kolom > t.bovenKolom()) return QString();
    return t(rij, kolom);
}

}  // namespace

namespace tlm {

QString PrintlayoutNaam(int index) { return index >= 0 && index < 6 ? QLatin1String(kBladNamen[index]) : QString(); }
QString PrintlayoutTekst(int index) { return index >= 0 && index < 6 ? QLatin1String(kBladTeksten[index]) : QString(); }

QImage TekenPrintlayouts() {
    QImage img(73, 297, QImage::Format_RGB32);
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    p.setPen(Qt::black);
    // per layout: its row borders (count, start, step down, length) and column borders
    struct Reeks {
        int n, x, y, stap, lengte;
    };
    // In each pair the horizontal lines come first, then the vertical ones. A grid needs one line
    // more than it has cells: 3x8 takes 9 row borders and 4 column borders.
    const Reeks reeksen[6][2] = {{{9, 10, 5, 5, 34}, {4, 10, 5, 11, 40}},   {{9, 10, 55, 5, 32}, {5, 10, 55, 8, 40}},
                                 {{7, 10, 105, 7, 34}, {4, 10, 105, 11, 42}}, {{6, 13, 155, 9, 29}, {3, 13, 155, 14, 45}},
                                 {{4, 1, 207, 9, 53}, {5, 1, 207, 13, 27}},  {{11, 10, 245, 5, 34}, {2, 10, 245, 33, 50}}};
    for (const auto& r : reeksen) {
        for (int k = 0; k < r[0].n; ++k) p.drawLine(r[0].x, r[0].y + k * r[0].stap, r[0].x + r[0].lengte, r[0].y + k * r[0].stap);
        for (int k = 0; k < r[1].n; ++k) p.drawLine(r[1].x + k * r[1].stap, r[1].y, r[1].x + k * r[1].stap, r[1].y + r[1].lengte);
    }
    return img;
}

// These counts must equal kolommen x rijen of GeefPrintlayout(): the document picks its boards by
// this number, while PrintenZK() turns pages by that product. The fallback of 32 matches the 4x8
// layout that PrintenZK() uses for an unknown index.
int SpellenPerBlad(int index) {
    static const int n[6] = {24, 32, 18, 10, 12, 14};
    return index >= 0 && index < 6 ? n[index] : 32;
}

// Rounds up: 33 boards at 32 per sheet give (33 + 31) / 32 = 2.
int AantalBladen(int index, int n) {
    const int per = SpellenPerBlad(index);
    return n <= per ? 1 : (n + per - 1) / per;
}

// The values are positional, in the field order of Printlayout, so a field added in its middle
// shifts all that follow. E lands in bovenMarge and moves the whole grid. `kofferbridge` counts
// only in the default case.
Printlayout GeefPrintlayout(int index, bool kofferbridge, double E) {
    Printlayout l;
    switch (index) {
    case 0: l = {3, 8, false, 63, 34, 10, E + 12, 7, 2.7, 0.5, 0.5, 0.1, 5, 20, 39, 24, 10.7, 0.8, 9}; break;
    case 1: l = {4, 8, false, 47, 34, 11, E + 12, 7, 2.7, 0.5, 0.5, 0.1, 3, 15, 27, 18, 10.7, 0.8, 9}; break;
    case 2: l = {3, 6, false, 63, 45, 10, E + 12, 8, 3.7, 0.5, 0.5, 0, 5, 20, 39, 24, 16.8, 1.0, 9}; break;
    case 3: l = {2, 5, false, 81, 53, 24, E + 12, 10, 4.1, 0.5, 2, 0.1, 5, 26, 51, 30, 19, 1.0, 9}; break;
    case 4: l = {4, 3, true, 67, 53, 14, E + 20, 9, 4.1, 0.5, 2, 0, 5, 23, 40, 27, 19, 1.0, 9}; break;
    default:
        // The zeros from noordZuidX to kompasSchaal belong to measures that the compact drawing
        // does not read.
        if (kofferbridge) l = {1, 14, false, 189, 19, 8, E + 12, 10, 4.1, 0.5, 0, 0, 4.3, 0, 0, 0, 0, 0, 8};
        else l = {1, 14, false, 180, 19, 15, E + 12, 10, 4.1, 0.5, 0.5, 0, 5, 0, 0, 0, 0, 0, 10};
        break;
    }
    return l;
}

QString SpelbladMargeFout(const SpelbladInstelling& s) {
    const int index = s.layout >= 0 && s.layout < 6 ? s.layout : 1;
    const bool koffer = index == 5 && s.kofferbridge;
    // Taken with no extra margin, so that the limits below are limits for the extra margin itself.
    const Printlayout basis = GeefPrintlayout(index, koffer, 0);
    const double hoogte = index == 4 ? 210 : 297;
    // The grid ends above the page's bottom; the page heading (9 mm above the grid, not on
    // the strips for Kofferbridge) starts below its top.
    const double meest = hoogte - (basis.bovenMarge + basis.rijen * basis.celHoogte);
    const double minst = -(basis.bovenMarge - (koffer ? 0 : 9));
    // Read with Val() just as PrintenZK() does, so the check judges the margin that would be
    // drawn, not the text as typed.
    const double marge = Val(s.extraMarge);
    if (marge >= minst && marge <= meest) return QString();
    // Rounding is for the message only; the comparison above uses the exact limits, and both
    // limits themselves are accepted.
    const auto mm = [](double v) { return QString::number(RondHalfEven(v, 1)); };
    return QStringLiteral("De extra bovenmarge van ") + s.extraMarge.trimmed() +
           QStringLiteral(" mm past niet op het blad: bij de layout '") + PrintlayoutNaam(index) +
           (koffer ? QStringLiteral(" (Kofferbridge)") : QString()) + QStringLiteral("' moet ze tussen ") + mm(minst) +
           QStringLiteral(" en ") + mm(meest) + QStringLiteral(" mm liggen.\r\nEr is niets getoond, geprint of gemaakt.");
}

// The margin is not checked here; SpelbladMargeFout() is a separate call to make beforehand.
// Boards beyond the table's last row are still drawn, with "-" for each holding, and nothing is
// drawn when van > tot.
void PrintenZK(Tekenvlak& v, TekstTabel& tabel, int van, int tot, const SpelbladInstelling& s) {
    const int index = s.layout >= 0 && s.layout < 6 ? s.layout : 1;
    const bool compact = index == 5;
    const bool koffer = compact && s.kofferbridge;
    const Printlayout l = GeefPrintlayout(index, koffer, Val(s.extraMarge));
    const double basis = l.letter;
    static const QString kleurVolgorde[4] = {QStringLiteral("S"), QStringLiteral("H"), QStringLiteral("R"), QStringLiteral("K")};
    v.zetLijndikte(0.2);
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), basis});
    const int perBlad = l.kolommen * l.rijen;
    int positie = 0;
    bool eersteBlad = true;
    for (int b = van; b <= tot; ++b) {
        // Runs from 1 to perBlad and wraps: after 32 on a 4x8 sheet, 32 % 32 + 1 = 1. It counts
        // places, not board numbers, so a run starting at board 17 still begins in the top-left
        // cell.
        positie = positie % perBlad + 1;
        // Fills row by row: place 6 with 4 columns is row 1, column 1, which on 4x8 without extra
        // margin puts the corner at (11 + 47, 12 + 34) = (58, 46).
        const int rij = (positie - 1) / l.kolommen, kolom = (positie - 1) % l.kolommen;
        const double x = l.linkerMarge + kolom * l.celBreedte;
        const double y = l.bovenMarge + rij * l.celHoogte;
        if (positie == 1) {
            // The first sheet goes on the page the surface is already on; turning there too would
            // leave that page blank.
            if (!eersteBlad) v.nieuwePagina();
            // A set date line suppresses the heading on every sheet, also where the date itself is
            // not drawn: on later sheets and in the compact layout.
            if (!s.datumRegel.isEmpty()) {
                if (eersteBlad && !compact) {
                    v.zetLettertype({QStringLiteral("Arial"), 10});
                    v.tekst(11, 12, s.datumRegel);
                    v.zetLettertype({QStringLiteral("Arial"), basis});
                }
            } else if (!koffer) {
                const double W = v.paginaformaat().breedte;
                v.zetLettertype({QStringLiteral("Arial"), 12, true});
                const QString kop = s.koptekst.isEmpty() ? s.bestandsnaam : s.koptekst;
                // Centred over the page as it was; a heading wider than the sheets' columns is
                // fitted to them (narrower, smaller, then cut with the mark), never off the paper.
                const double breed = l.kolommen * l.celBreedte;
                // The width is measured in the font now set, so bold 12 has to be chosen first.
                // The free space is rounded to whole millimetres before halving: 210 - 60.4 =
                // 149.6 becomes 150, so x = 75.
                if (v.tekstBreedte(kop) <= breed)
                    v.tekst(static_cast<double>(RondHalfEven(W - v.tekstBreedte(kop)) / 2), y - 9, kop);
                else
                    tlm::TekenPassend(v, l.linkerMarge, breed, y - 9, kop, {}, tlm::Uitlijning::Midden);
                v.zetLettertype({QStringLiteral("Arial"), 8});
                // The locale is fixed, so the date reads the same whatever the system's language.
                const QString datum = QLocale(QLocale::Dutch, QLocale::Netherlands).toString(s.datum, QLocale::ShortFormat);
                v.tekst(static_cast<double>(RondHalfEven(W - v.tekstBreedte(datum)) / 2), y - 3.8, datum);
                v.zetLettertype({QStringLiteral("Arial"), basis});
            }
            eersteBlad = false;
        }
        if (!koffer) v.rechthoek(x, y, l.celBreedte, l.celHoogte);
        const double ix = l.insetX, iy = l.insetY;
        if (!compact) {
            // The term with kompasSchaal lowers a reduced figure by half of the height it lost,
            // taking 10 mm as full size: at scale 0.8 that is 1 mm, so y becomes 0.5 + 10.7 + 1 +
            // 0.1 = 12.3 below the corner.
            TekenNOZWfig(v, x + ix + l.kompasX, y + iy + l.kompasY + (1 - l.kompasSchaal) * 10 / 2 + 0.1, l.kompasSchaal);
            bladSpelRegel(v, x + ix, y + iy, s.lijnLetter + bladTekst(tabel, b, 1), basis);
            v.tekst(x + ix, y + iy + l.rijStap, bladTekst(tabel, b, 2));
            struct Hand {
                int cel, rij;
                double h;
                bool smal;
            } handen[4] = {{4, 0, l.noordZuidX, false}, {9, 4, l.oostX, true}, {14, 8, l.noordZuidX, false}, {19, 4, 0, true}};
            for (const Hand& hd : handen)
                for (int k = 0; k < 4; ++k) {
                    const double top = y + iy + (hd.rij + k) * l.rijStap;
                    const QString tekst = VertaalKaartLetters(bladCel(tabel, b, hd.cel + k));
                    // The holding after its sign, also where the sign is wider than its place.
                    const double teken = PrintSymbSV(v, kleurVolgorde[k], x + ix + hd.h, top + l.symboolDaling, basis);
                    // The length is that of the translated text, where a ten takes two characters:
                    // ten cards AKQJT98765 become 11 characters, above the limit of 9. North and
                    // south keep the normal font at any length.
                    if (hd.smal && tekst.size() > l.smalVanaf) v.zetLettertype({QStringLiteral("Arial Narrow"), basis});
                    v.tekst(std::max(x + ix + hd.h + l.tekstNaSymbool, teken), top, tekst);
                    v.zetLettertype({QStringLiteral("Arial"), basis});
                }
        } else if (!koffer) {
            bladSpelRegel(v, x + ix, y + iy, s.lijnLetter + bladTekst(tabel, b, 1), basis);
            v.tekst(x + ix, y + iy + l.rijStap, bladTekst(tabel, b, 2));
            static const double a[4] = {30, 68, 106, 144};
            static const char* const namen[4] = {"Noord", "Oost", "Zuid", "West"};
            for (int h = 0; h < 4; ++h) {
                v.tekst(x + ix + a[h] - 10, y + iy, QLatin1String(namen[h]));
                for (int k = 0; k < 4; ++k) {
                    const double top = y + iy + k * l.rijStap;
                    // Hands lie five columns apart, four of them suits: west's last suit is 4 + 5
                    // * 3 + 3 = 22, the table's last column.
                    const QString tekst = VertaalKaartLetters(bladCel(tabel, b, 4 + 5 * h + k));
                    PrintSymbSV(v, kleurVolgorde[k], x + ix + a[h], top, basis);
                    if (tekst.size() > l.smalVanaf) v.zetLettertype({QStringLiteral("Arial Narrow"), basis});
                    v.tekst(x + ix + a[h] + 5, top, tekst);
                    v.zetLettertype({QStringLiteral("Arial"), basis});
                }
            }
        } else {
            // Unlike the other layouts, an empty board number or dealer is also replaced by "-",
            // and that is written into the table.
            const QString nummer = s.lijnLetter + bladCel(tabel, b, 1), gever = bladCel(tabel, b, 2);
            const double in = s.kaartjeInsprong;
            // Strips are 46 mm wide at a pitch of 49, which leaves 3 mm between them; the height
            // of celHoogte - 2 leaves 2 mm between boards.
            static const double sk[4] = {0, 49, 98, 147};
            static const char* const namen[4] = {"NOORD", "  OOST", "  ZUID", "  WEST"};
            for (int h = 0; h < 4; ++h) {
                v.rechthoek(x + sk[h], y, 46, l.celHoogte - 2);
                bladSpelRegel(v, x + sk[h] + in, y, nummer, basis);
                v.zetLettertype({QStringLiteral("Arial"), basis - 4});
                v.tekst(x + sk[h] + in, y + l.rijStap + 0.5, gever);
                v.zetLettertype({QStringLiteral("Arial"), basis + 2, true});
                v.tekst(x + sk[h] + 3.5, y + l.rijStap + 3.3, QLatin1String(namen[h]));
                if (!s.zittingCode.isEmpty()) {
                    v.zetLettertype({QStringLiteral("Arial Narrow"), 6});
                    v.tekst(x + sk[h] + 1, y + 13.6, s.zittingCode);
                }
                v.zetLettertype({QStringLiteral("Arial"), basis});
                for (int k = 0; k < 4; ++k) {
                    const double top = y + k * l.rijStap;
                    const QString tekst = VertaalKaartLetters(bladCel(tabel, b, 4 + 5 * h + k));
                    PrintSymbSV(v, kleurVolgorde[k], x + sk[h] + 0.5 + 22, top, basis);
                    // The holding starts 26.8 mm into a strip of 46, which leaves 19.2 mm; the
                    // limit is 8 characters here instead of 9.
                    if (tekst.size() > l.smalVanaf) v.zetLettertype({QStringLiteral("Arial Narrow"), basis});
                    v.tekst(x + sk[h] + 0.5 + 22 + 4.3, top, tekst);
                    v.zetLettertype({QStringLiteral("Arial"), basis});
                }
            }
        }
    }
}

// Landscape for the same index that SpelbladMargeFout() gives a height of 210 mm; the two must
// change together.
Paginaformaat SpelbladDocument::formaat(int) { return Paginaformaat::A4(m_s.layout == 4 ? Stand::Liggend : Stand::Staand); }

// Page 2 of 36 boards on 4x8 draws 33 to 36. Each page is its own PrintenZK() run, which never
// exceeds one sheet and so never turns the page, and a date line therefore returns on each page of
// a grid layout. With no boards, page 1 runs from 1 to 0 and stays blank.
void SpelbladDocument::tekenPagina(Tekenvlak& vlak, int pagina) {
    const int per = SpellenPerBlad(m_s.layout);
    const int van = (pagina - 1) * per + 1;
    const int tot = std::min(pagina * per, m_aantal);
    PrintenZK(vlak, m_tabel, van, tot, m_s);
}

}  // namespace tlm
