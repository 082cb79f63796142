/*
 * Turns a board's results into a points table and draws it as a card, and draws the blank fill-in
 * forms. Sorting has to come before the points are dealt out, because VerdeelPunten places results
 * on the ladder of KiesPuntenSchema in the order it receives them. ThuisKaartIndeling fixes scale
 * and heights, from which ThuisKaartOorsprong and ThuisKaartPaginas work out positions and page
 * counts. TekenThuisKaart measures in card units multiplied by the scale, while the forms are set
 * out directly in page millimetres. Drawing a deal can write into the caller's table.
 */
#include "Thuisbridge.h"

#include "Diagramtekens.h"
#include "Getallen.h"
#include "Kaartnotatie.h"

#include <algorithm>

namespace tlm {

namespace {

// Column edges in card units: column k, counted from 1, runs from entry k to entry k + 1, so
// column 4 spans 30 to 43.
constexpr double kTbKolomX[9] = {0, 0, 11, 22, 30, 43, 56, 63, 70};
const char* const kTbKoppen[8] = {"", "N-Z", "O-W", "Res", "N-Z", "O-W", "nz", "ow"};

// A text centred in the box (x, y, b, h), all already on the page.
void TbMidden(Tekenvlak& v, double x, double y, double b, double h, const QString& t) {
    // The width is measured in the current font, so the caller sets the font first; a text wider
    // than the box sticks out equally on both sides.
    v.tekst(x + (b - v.tekstBreedte(t)) / 2.0, y + (h - v.tekstHoogte()) / 2.0, t);
}

}  // namespace

void SorteerUitslagen(std::vector<ThuisUitslag>& uitslagen) {
    std::erase_if(uitslagen, [](const ThuisUitslag& u) { return u[1].isEmpty() && u[2].isEmpty(); });
    std::stable_sort(uitslagen.begin(), uitslagen.end(),
                     [](const ThuisUitslag& a, const ThuisUitslag& b) { return Val(a[4]) > Val(b[4]); });
}

PuntenSchema KiesPuntenSchema(int aantal) {
    PuntenSchema s;
    if (aantal < 1 || aantal > 5) return s;
    // The ladder spans 2 x aantal + 1 rows centred on row 6: points run from 10 down to 0,
    // results on every second row.
    static const int kPunten[6][11] = {{},
                                       {10, 5, 0},
                                       {10, 7, 5, 3, 0},
                                       {10, 8, 6, 5, 4, 2, 0},
                                       {10, 9, 7, 6, 5, 4, 3, 1, 0},
                                       {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
    // For 3 results the ladder starts at row 3 and ends at row 9 with 10, 8, 6, 5, 4, 2, 0; the
    // results stand on rows 4, 6 and 8, worth 8, 5 and 2.
    const int eerste = 6 - aantal;
    for (int i = 0; i <= 2 * aantal; ++i) {
        s.punten[eerste + i] = QString::number(kPunten[aantal][i]);
        s.resultaat[eerste + i] = i % 2 == 1;
    }
    return s;
}

TekstTabel VerdeelPunten(const std::vector<ThuisUitslag>& uitslagen) {
    TekstTabel p(11, 7);
    // Results after the fifth get no place on the card; with no results the table stays empty.
    const int n = std::min<int>(5, static_cast<int>(uitslagen.size()));
    const PuntenSchema s = KiesPuntenSchema(n);
    int volgende = 0;
    for (int pos = 1; pos <= 11; ++pos) {
        if (s.punten[pos].isEmpty()) continue;
        p(pos, 6) = s.punten[pos];
        p(pos, 7) = QString::number(10 - s.punten[pos].toInt());
        // A rung without a result still shows its points, so players can place a score that falls
        // between two results.
        if (s.resultaat[pos] && volgende < n) {
            for (int v = 1; v <= 5; ++v) p(pos, v) = uitslagen[static_cast<size_t>(volgende)][static_cast<size_t>(v)];
            ++volgende;
        }
    }
    return p;
}

ThuisKaartOpmaak ThuisKaartIndeling(bool layout3x1, bool spelverdelingen) {
    ThuisKaartOpmaak o;
    o.layout3x1 = layout3x1;
    o.spelverdelingen = spelverdelingen;
    o.schaal = layout3x1 ? 1.0 : 0.8;
    o.tussen = layout3x1 ? 15.0 : 0.0;
    o.perPagina = layout3x1 ? 3 : 4;
    // With the diagram this gives 155 units for 3x1 and 140 for 2x2, still to be multiplied by the
    // scale.
    o.kaartHoogte = spelverdelingen ? 55 + o.tussen + 85 : 85.0;
    return o;
}

void ThuisKaartOorsprong(const ThuisKaartOpmaak& o, int p, double* x, double* y) {
    if (o.layout3x1) {
        *x = 297.0 * (2 * p - 1) / 6.0 - 70.0 * o.schaal / 2.0;
        *y = (210.0 - o.kaartHoogte * o.schaal) / 2.0;
    } else {
        *x = ((p == 1 || p == 3) ? 52.5 : 157.5) - 70.0 * o.schaal / 2.0;
        *y = (148.5 - o.kaartHoogte * o.schaal) / 2.0 + (p >= 3 ? 148.5 : 0.0);
    }
}

// Rounds up: at three a page, 3 cards take one page and 4 take two.
int ThuisKaartPaginas(const ThuisKaartOpmaak& o, int kaarten) { return kaarten <= 0 ? 0 : (kaarten - 1) / o.perPagina + 1; }

void TekenThuisKaart(Tekenvlak& v, const ThuisKaartOpmaak& o, double X, double Y, TekstTabel* deals, int spel,
                     const TekstTabel& punten, const QString& voet) {
    const double s = o.schaal;
    auto px = [&](double x) { return X + x * s; };
    double top = Y;
    // Captures `top` by reference, so moving `top` below the diagram makes the same lambda address
    // the table.
    auto py = [&](double y) { return top + y * s; };
    if (o.spelverdelingen && deals) {
        v.zetLijndikte(0.25);
        if (o.layout3x1) v.rechthoek(px(5), py(0), 60 * s, 55 * s);
        else v.rechthoek(px(0), py(0), 70 * s, 55 * s);
        v.zetLijndikte(0.1);
        TekenWindroos(v, px(29), py(21.5) + 0.5, s);
        // A board outside the deal table has no deal: every holding "-", no dealer text.
        const bool inTabel = spel >= 0 && spel <= deals->bovenRij() && deals->bovenKolom() >= 22;
        v.zetLettertype({QStringLiteral("Arial"), 10 * s});
        const QString gever = inTabel ? deals->waarde(spel, 2) : QString();
        if (!gever.isEmpty()) v.tekst(px(7), py(2), gever);
        static const char* const kKleur[4] = {"S", "H", "R", "K"};
        struct Zit { int veld; int regel; double x; bool smal; };
        // Top, right, bottom and left hand: first of four consecutive suit fields, first text row,
        // left edge, and whether the room is narrow. The left hand ends at field 22, hence the
        // column check above.
        const Zit zitten[4] = {{4, 0, 29, false}, {9, 4, 43, true}, {14, 8, 29, false}, {19, 4, 7, true}};
        for (const Zit& z : zitten) {
            for (int k = 0; k < 4; ++k) {
                const int r = z.regel + k;
                QString kaarten = QStringLiteral("-");
                if (inTabel) {
                    // A reference into the caller's table: the "-" for an empty holding is stored
                    // there, not just drawn.
                    QString& cel = (*deals)(spel, z.veld + k);
                    if (cel.isEmpty()) cel = QStringLiteral("-");
                    kaarten = o.engels ? NaarEngelseKaarten(cel) : VertaalKaartLetters(cel);
                }
                PrintSymb(v, QLatin1String(kKleur[k]), px(z.x), py(3.2 + 4.2 * r), 12 * s, 2.2, 10 * s);
                // The side hands have only 18.4 units for their cards, on the left from 10.6 to
                // the rose's 29, so from ten characters on they switch to the narrow font.
                v.zetLettertype({z.smal && kaarten.size() > 9 ? QStringLiteral("Arial Narrow") : QStringLiteral("Arial"), 10 * s});
                v.tekst(px(z.x + 3.6), py(2 + 4.2 * r), kaarten);
            }
        }
    }
    // Depends on the layout alone, so cards without `deals` keep their table at the same height as
    // the others.
    if (o.spelverdelingen) top += (o.tussen + 55) * s;
    // Frame.
    v.vulRechthoek(px(0), py(0), 70 * s, 19 * s, QColor(210, 210, 210));
    v.zetLijndikte(0.3);
    v.rechthoek(px(0), py(0), 70 * s, 7 * s);
    v.rechthoek(px(0), py(7), 70 * s, 6 * s);
    v.rechthoek(px(30), py(7), 26 * s, 6 * s);
    v.rechthoek(px(0), py(13), 70 * s, 6 * s);
    // The first and last of these lines are also the table's left and right sides; the eleventh
    // row line below, at 19 + 66 = 85, is its bottom.
    for (int k = 1; k <= 8; ++k) v.lijn(px(kTbKolomX[k]), py(13), px(kTbKolomX[k]), py(85));
    for (int k = 1; k <= 11; ++k) v.lijn(px(0), py(19 + 6 * k), px(70), py(19 + 6 * k));
    v.zetLijndikte(0.2);
    // Texts.
    v.zetLettertype({QStringLiteral("Arial"), 12 * s, true});
    TbMidden(v, px(0), py(0), 70 * s, 7 * s, QStringLiteral("SPEL ") + QString::number(spel));
    v.zetLettertype({QStringLiteral("Arial"), 10 * s, true});
    TbMidden(v, px(0), py(7), 30 * s, 6 * s, QStringLiteral("Contract"));
    TbMidden(v, px(30), py(7), 26 * s, 6 * s, QStringLiteral("Score"));
    TbMidden(v, px(56), py(7), 14 * s, 6 * s, QStringLiteral("w.p."));
    for (int k = 1; k <= 7; ++k)
        TbMidden(v, px(kTbKolomX[k]), py(13), (kTbKolomX[k + 1] - kTbKolomX[k]) * s, 6 * s, QLatin1String(kTbKoppen[k]));
    v.zetLettertype({QStringLiteral("Arial"), 9 * s});
    for (int k = 1; k <= 11; ++k)
        for (int l = 1; l <= 7; ++l) {
            const QString t = punten.waarde(k, l);
            if (!t.isEmpty())
                TbMidden(v, px(kTbKolomX[l]), py(19 + 6 * (k - 1)), (kTbKolomX[l + 1] - kTbKolomX[l]) * s, 6 * s, t);
        }
    v.tekst(px(0), py(85), voet);
}

double InvulRijHoogte(int rondes, int perRonde) {
    const int rijen = (perRonde + 1) * rondes;
    // The rows fill the form from 35 to 187. Seven rounds of four boards make 35 rows of about
    // 4.34 mm; zero rows would otherwise divide by zero.
    return rijen > 0 ? 152.0 / rijen : 0.0;
}

void TekenInvulformulier(Tekenvlak& v, int rondes, int perRonde) {
    static const double kRand[7] = {0, 13, 47, 59, 79, 95, 103};
    const double rij = InvulRijHoogte(rondes, perRonde);
    const int spellen = rondes * perRonde;
    for (int f = 0; f < 2; ++f) {
        // Centres a form of 103 mm in each half of the sheet: 22.75 on the left, 171.25 on the
        // right.
        const double L = 22.75 + 148.5 * f;
        v.zetLijndikte(0.2);
        v.rechthoek(L, 10, 103, 183);
        v.zetLettertype({QStringLiteral("Arial"), 14, true});
        v.tekstInKolom(L, 103, 10, QStringLiteral("Bridge Invulformulier"));
        v.zetLettertype({QStringLiteral("Arial"), 10});
        v.tekst(L + 1, 17, QStringLiteral("Paarnr of Spelernr:"));
        v.tekst(L + 1, 21.5, QStringLiteral("Speler(s):"));
        v.lijn(L, 27, L + 103, 27);
        for (int k = 0; k < 4; ++k) v.rechthoek(L + kRand[k], 27, kRand[k + 1] - kRand[k], 8);
        struct Kop { int kolom; const char* tekst; double punten; double y; };
        const Kop koppen[] = {{0, "Spelnr", 10, 30.7}, {1, "Contract en Ri", 10, 27}, {1, "(bijv: 3SA NZ)", 8, 31},
                              {2, "Res", 10, 30.7},    {3, "Punten w.p.", 10, 27},   {3, "volgens tabel", 8, 31}};
        for (const Kop& k : koppen) {
            v.zetLettertype({QStringLiteral("Arial"), k.punten});
            v.tekstInKolom(L + kRand[k.kolom], kRand[k.kolom + 1] - kRand[k.kolom], k.y, QLatin1String(k.tekst));
        }
        // The rows: per round its boards and a table total; no rows without rounds or boards.
        double y = 35;
        // Counts on across the rounds but restarts for the second form, so both carry the same
        // board numbers.
        int spel = 0;
        for (int r = 0; r < rondes && perRonde > 0; ++r) {
            for (int b = 0; b < perRonde; ++b) {
                ++spel;
                for (int k = 0; k < 4; ++k) v.rechthoek(L + kRand[k], y, kRand[k + 1] - kRand[k], rij);
                // Set again for each board, because the total row changes the font and the
                // centring below measures with it.
                v.zetLettertype({QStringLiteral("Arial"), spellen <= 28 ? 10.0 : 8.0});
                v.tekst(L + (13 - v.tekstBreedte(QString::number(spel))) / 2.0, v.midden(y, rij), QString::number(spel));
                y += rij;
            }
            v.rechthoek(L + 79, y, 16, rij);
            v.zetLettertype({QStringLiteral("Arial"), 8});
            v.tekst(L + 79 - 1, v.midden(y, rij), QStringLiteral("Totaal voor deze tafel:"), Uitlijning::Rechts);
            v.tekst(L + 95 + 1, v.midden(y, rij), QStringLiteral("w.p."));
            y += rij;
        }
        // The grand total has a fixed place, so it is drawn even on a form without rows.
        v.lijn(L, 187, L + 103, 187);
        v.zetLettertype({QStringLiteral("Arial"), 12});
        v.tekst(L + 79 - 1.5, v.midden(187, 6), QStringLiteral("Eindtotaal:"), Uitlijning::Rechts);
        v.rechthoek(L + 79, 187, 24, 6);
    }
    v.lijn(148.5, 0, 148.5, 10);
    v.lijn(148.5, 210, 148.5, 200);
}

}  // namespace tlm
