/*
 * Draws the seating board as a printed list, with a heading, the rows, the warning marks and the
 * grid. Indeling decides the row height and the number of sheets, and TekenBlad draws one sheet
 * from that. PrintDocument spreads the board over A4 sheets, while SchermDocument makes one page
 * cut to the size of the first sheet. Both documents hold the board by reference and draw from it
 * on demand, so the BordStaat must outlive them. Drawing also writes to the board state, as the
 * list check sets FoutGezien.
 */
#include "modPrScherm.h"

#include "BordTekening.h"
#include "Naampassing.h"
#include "Document.h"
#include "Tekenvlak.h"

#include <cmath>

namespace afmelding::modPrScherm {

namespace {

// What the drawing steps share for one sheet. L and T are the left and top of the first row, H the
// row height, and K gives column edges relative to L, with K(8) as the right edge. The board is
// not const because drawing changes its state.
struct PrsBlad {
    BordStaat& st;
    tlm::Tekenvlak& v;
    double L, T, H;
    double K(int c) const { return st.KolomPosities[static_cast<size_t>(c)]; }
    // r is the row on the sheet, from 1, not the board row: with T 20 and H 4, row 3 starts at 28.
    // y of the row after the last gives the lower edge.
    double y(int r) const { return T + (r - 1) * H; }
    // Null for a cell that holds no label number, such as a typed name or an empty place; entry 0
    // of lblN is never returned. The pointer goes into the vector and holds only as long as lblN
    // is not resized.
    const Naamlabel* Label(const QString& cel) const {
        const int n = LabelNummer(cel);
        return n >= 1 && n < static_cast<int>(st.lblN.size()) ? &st.lblN[static_cast<size_t>(n)] : nullptr;
    }
};

// The absence-list editor's print takes the member-group and line palettes by position: its
// colour orders change the board, not the paper. The seating print follows the board.
QColor PrsGroepKleur(const BordStaat& st, int groep) {
    // Entry 0 of the palette is not used, so its size less one is the number of colours. Groups
    // count from 0 and wrap round: with 4 colours, group 0 and group 4 both take entry 1. An empty
    // palette or a negative group gives an invalid colour.
    if (st.AfmeldadresModus != 1) return GroepKleur(st, groep);
    const int v = static_cast<int>(st.LedenGroepKleurTabel.size()) - 1;
    if (v <= 0 || groep < 0) return QColor();
    return st.LedenGroepKleuren[static_cast<size_t>(groep % v + 1)];
}

QColor PrsLijnInfoKleur(const BordStaat& st, int lijn) {
    if (st.AfmeldadresModus != 1) return LijnKleur(st, lijn);
    const int u = static_cast<int>(st.LijnKleurTabel.size()) - 1;
    if (u <= 0 || lijn < 1) return QColor();
    return st.LijnKleuren[static_cast<size_t>((lijn - 1) % u + 1)];
}

tlm::Lettertype PrsArial(double punten, bool vet = false) {
    tlm::Lettertype f;
    f.naam = QStringLiteral("Arial");
    f.punten = punten;
    f.vet = vet;
    return f;
}

// A row whose two places hold "0": one grey block "Afwezig paar" over the places and the "+".
bool PrsAfwezigPaar(const BordStaat& st, int rij) { return st.BordTabel(rij, 3) == u"0" && st.BordTabel(rij, 5) == u"0"; }

// The title is drawn 10 above the first row and the grey band one row height above it, so the
// caller must leave at least that much room over T.
void PrsKop(PrsBlad& b, int blad, int bladen) {
    tlm::Tekenvlak& v = b.v;
    v.zetKleur(Qt::black);
    v.zetLettertype(PrsArial(10, true));
    // The page number keeps its place at the right, the list's text takes the rest.
    const QString bladTekst = QStringLiteral("Blad %1 (%2)").arg(blad).arg(bladen);
    v.tekst(b.L + b.K(8), b.T - 10, bladTekst, tlm::Uitlijning::Rechts);
    // The width left for the title depends on the page number as measured in the current font, so
    // the font has to be set before this. The 3 keeps a gap between the two texts.
    tlm::TekenPassend(v, b.L, b.K(8) - v.tekstBreedte(bladTekst) - 3, b.T - 10, QStringLiteral("Afmeldlijst: ") + b.st.Label5);
    v.zetLettertype(PrsArial(8, true));
    v.vulRechthoek(b.L, b.T - b.H, b.K(8), b.H, QColor(160, 160, 160));
    const QString koppen[8] = {QString(), QStringLiteral("Lijn"), QString(), QStringLiteral("Speler"), QStringLiteral("+"),
                               QStringLiteral("Speler"), QString(), QStringLiteral("Regnr")};
    for (int c = 1; c <= 7; ++c)
        if (!koppen[c].isEmpty()) v.tekstInKolom(b.L + b.K(c), b.K(c + 1) - b.K(c), v.midden(b.T - b.H, b.H), koppen[c]);
    v.zetKleur(QColor(100, 100, 100));
    v.zetLijndikte(0.1);
    for (int c = 1; c <= 7; ++c) v.rechthoek(b.L + b.K(c), b.T - b.H, b.K(c + 1) - b.K(c), b.H);
}

// kant is the auxiliary column beside the player: 2 puts the square against the right end of that
// column, ending 1 before the player's place, and the other side starts 1 inside column 6. Both
// thus lie next to the player they concern.
void PrsVraagteken(PrsBlad& b, int r, int kant) {
    tlm::Tekenvlak& v = b.v;
    const double H = b.H;
    const double x = kant == 2 ? b.L + b.K(3) - H : b.L + b.K(6) + 1;
    v.vulRechthoek(x, b.y(r) + 0.5, H - 1, H - 1, QColor(255, 127, 0));
    v.zetKleur(Qt::black);
    v.tekstInKolom(x, H - 1, v.midden(b.y(r) + 0.5, H - 1), QStringLiteral("?"));
}

// Draws and reports in mode 0 only; in another mode FoutGezien stays as it was.
void PrsRodeStreep(PrsBlad& b, int r, int c) {
    if (b.st.AfmeldadresModus != 0) return;
    b.v.vulRechthoek(b.L + b.K(c) + 23, b.y(r) + 0.5, 8, b.H - 1, QColor(255, 0, 0));
    b.st.FoutGezien = 1;
}

void PrsRegels(PrsBlad& b, int eerste, int laatste) {
    BordStaat& st = b.st;
    tlm::Tekenvlak& v = b.v;
    const double W = st.NaamKolomBreedte, H = b.H;
    // Pass 1: line cells, "+" and row numbers.
    v.zetLettertype(PrsArial(8));
    for (int rij = eerste; rij <= laatste; ++rij) {
        const int r = rij - eerste + 1;
        // In column 4 the sign is left out for an absent pair, because the grey block of the third
        // pass covers that place.
        for (int c : {1, 4, 7}) {
            const QString cel = st.BordTabel(rij, c);
            if (cel.isEmpty() || (c == 4 && PrsAfwezigPaar(st, rij))) continue;
            QColor tekstkleur = Qt::black;
            // A cell starting with a capital letter names a line: A is 65 and gives 1, C gives 3.
            // Cells starting with a digit lie below 65 and stay uncoloured. On pure blue or red
            // the letter turns white to stay readable.
            if (c == 1 && cel[0].unicode() >= 65) {
                const QColor k = LijnKleur(st, cel[0].unicode() - 64);
                if (k.isValid()) {
                    v.vulRechthoek(b.L, b.y(r), b.K(2) - b.K(1), H, k);
                    if (k == QColor(0, 0, 255) || k == QColor(255, 0, 0)) tekstkleur = Qt::white;
                }
            }
            v.zetKleur(tekstkleur);
            v.tekstInKolom(b.L + b.K(c), b.K(c + 1) - b.K(c), v.midden(b.y(r), H), cel);
        }
    }
    // Pass 2: the players and the auxiliary places, in the label font.
    const tlm::Lettertype labelFont = BordTekening::SpelerLettertype(st);
    for (int rij = eerste; rij <= laatste; ++rij) {
        const int r = rij - eerste + 1;
        for (int c : {2, 3, 5, 6}) {
            if ((c == 3 || c == 5) && PrsAfwezigPaar(st, rij)) continue;
            QString tekst = st.BordTabel(rij, c);
            if (const Naamlabel* l = b.Label(tekst)) {
                const QColor groep = PrsGroepKleur(st, l->groep);
                if (c == 2 || c == 6) {
                    // Two fills make a yellow edge: first the whole place, then the group colour a
                    // little smaller on top. The reverse order would hide the group colour.
                    v.vulRechthoek(b.L + b.K(c), b.y(r), W, H, QColor(255, 255, 0));
                    v.vulRechthoek(b.L + b.K(c) + 0.6, b.y(r) + 0.5, W - 1.2, H - 1.2, groep);
                } else {
                    v.vulRechthoek(b.L + b.K(c), b.y(r), W, H, groep);
                }
                tekst = BordTekening::LabelNaam(*l);
                if (st.ToonLijnInfo == 1) {
                    // The dashes on both sides keep a key from matching part of a longer one: -12-
                    // is not found in -112-. The search stops at the first line that holds the
                    // player, and m stays 0 when none does, which draws a small open box instead
                    // of a coloured bar.
                    const QString sleutel = u'-' + QString::number(HaalIdUitTekst(l->tekst)) + u'-';
                    int m = 0;
                    for (int i = 1; i < st.RondeSpelersPerLijn.size() && m == 0; ++i)
                        if (st.RondeSpelersPerLijn[i].contains(sleutel)) m = i;
                    const double x = b.L + b.K(c) + W - 2.3;
                    if (m > 0) {
                        v.vulRechthoek(x, b.y(r) + 0.8, 1.2, H - 1.6, PrsLijnInfoKleur(st, m));
                    } else {
                        v.zetKleur(Qt::black);
                        v.zetLijndikte(0.1);
                        v.rechthoek(x, b.y(r) + 0.8, 1.2, 2);
                    }
                }
            }
            // A fresh copy for each cell, so that bold from a marked name does not carry over to
            // the next. The colon is taken off before the dash is tested, so a text starting with
            // both loses both.
            tlm::Lettertype f = labelFont;
            QColor kleur = Qt::black;
            if (tekst.startsWith(u':')) {
                tekst = tekst.mid(1);
                f.vet = true;
                kleur = st.WaarschuwingsKleur;
            }
            bool doorgestreept = false;
            if (tekst.startsWith(u'-')) {
                tekst = tekst.mid(1);
                f.vet = true;
                f.onderstreept = false;
                kleur = st.WaarschuwingsKleur;
                doorgestreept = true;
            }
            if (tekst.contains(st.NaamOntbreekt)) {
                kleur = QColor(100, 100, 100);
                tekst = QStringLiteral("      ") + tekst;
            }
            if (tekst.isEmpty()) continue;
            v.zetLettertype(f);
            v.zetKleur(kleur);
            // Within its place, left of the line-info marker: smaller or cut with a mark when long.
            const double x = b.L + b.K(c) + 0.8, breedte = W - 0.8 - (st.ToonLijnInfo == 1 ? 2.5 : 0.6);
            // With line info on, the text starts at 0.8 and may run to W - 2.5, just short of the
            // marker at W - 2.3. The minimum of 1.0 keeps a very narrow column from giving a zero
            // or negative width.
            const tlm::PassendeTekst p = tlm::TekenPassend(v, x, std::max(1.0, breedte), v.midden(b.y(r), H), tekst, tlm::Passing{.naam = true});
            if (doorgestreept && !p.regels.isEmpty()) {
                // Struck through: a line through the middle of the name as it was drawn.
                const double ty = v.midden(b.y(r), H) + v.tekstHoogte() / 2;
                v.zetLijndikte(0.2);
                v.lijn(x, ty, x + tlm::Breedte(v, p), ty);
            }
        }
    }
    // Pass 3: places without a pair.
    const double x0 = b.L + b.K(3) + 0.2, w = b.K(6) - b.K(3);
    for (int rij = eerste; rij <= laatste; ++rij) {
        if (!PrsAfwezigPaar(st, rij)) continue;
        const int r = rij - eerste + 1;
        v.vulRechthoek(x0, b.y(r), w - 0.4, H, QColor(190, 190, 190));
        v.zetKleur(QColor(90, 90, 90));
        v.zetLijndikte(0.1);
        v.lijn(x0, b.y(r) + 0.1, x0 + w - 0.4, b.y(r) + H - 0.4);
        v.lijn(x0, b.y(r) + H - 0.4, x0 + w - 0.1, b.y(r) + 0.2);
        v.zetLettertype(labelFont);
        v.zetKleur(Qt::black);
        v.tekst(x0 + std::round((w - v.tekstBreedte(QStringLiteral("Afwezig paar"))) / 2), b.y(r) + std::round((H - v.tekstHoogte()) / 2),
                QStringLiteral("Afwezig paar"));
    }
    // Fixed pairs: "P" on grey, else a "+" on white, on pair rows with two players.
    st.VasteParenTonen();
    for (int rij = eerste; rij <= laatste; ++rij) {
        if (st.BordTabel(rij, 1).isEmpty() || !b.Label(st.BordTabel(rij, 3)) || !b.Label(st.BordTabel(rij, 5))) continue;
        const int r = rij - eerste + 1;
        const bool vast = std::find(st.VastePaarRegels.begin(), st.VastePaarRegels.end(), rij) != st.VastePaarRegels.end();
        // The fill first wipes the sign drawn in the first pass; without it the new one in the
        // label font would stand on top of the old.
        v.vulRechthoek(b.L + b.K(4) + (vast ? 0.5 : 0.3), b.y(r) + 0.5, 2.6, H - 1, vast ? QColor(100, 100, 100) : QColor(Qt::white));
        v.zetLettertype(labelFont);
        v.zetKleur(vast ? QColor(Qt::white) : QColor(Qt::black));
        v.tekst(b.L + b.K(4) + (vast ? 0.9 : 0.8), b.y(r) + 0.4, vast ? QStringLiteral("P") : QStringLiteral("+"));
    }
}

// Marks places that need attention, on rows with something in column 1. It has to follow
// PrsRegels, whose fills would cover the marks. FoutGezien is reset here, so after several sheets
// it tells of the sheet drawn last.
void PrsLijstRegels(PrsBlad& b, int eerste, int laatste) {
    BordStaat& st = b.st;
    st.FoutGezien = 0;
    b.v.zetLettertype(BordTekening::SpelerLettertype(st));
    for (int rij = eerste; rij <= laatste; ++rij) {
        if (st.BordTabel(rij, 1).isEmpty()) continue;
        const int r = rij - eerste + 1;
        for (auto [c, kant] : {std::pair{3, 2}, {5, 6}}) {
            const QString cel = st.BordTabel(rij, c);
            if (const Naamlabel* l = b.Label(cel)) {
                // A label whose text contains PARTNER, in capitals or not, sits on the board
                // without naming a definite player and gets the question mark; other labels need
                // no further check.
                if (l->tekst.contains(QStringLiteral("PARTNER"), Qt::CaseInsensitive)) PrsVraagteken(b, r, kant);
                continue;
            }
            if (cel == u"0") continue;
            // The empty cell must be tested first: a text contains the empty text by definition,
            // so the next test would give it a question mark instead of the red bar. A name that
            // is neither missing nor a known guest gets the bar as well.
            if (cel.isEmpty()) PrsRodeStreep(b, r, c);
            else if (st.OntbrekendeNaamTekst.contains(cel) || cel.contains(st.NaamOntbreekt)) PrsVraagteken(b, r, kant);
            else if (!IsGastNaam(st, cel)) PrsRodeStreep(b, r, c);
        }
    }
}

// Drawn after the fills so that these do not hide the rules. regels is the number of rows on this
// sheet, which keeps the grid of a last, shorter sheet from running on below its rows.
void PrsRaster(PrsBlad& b, int eerste, int regels) {
    tlm::Tekenvlak& v = b.v;
    v.zetKleur(QColor(70, 70, 70));
    v.zetLijndikte(0.1);
    v.rechthoek(b.L, b.T, b.K(8), regels * b.H);
    for (int c = 2; c <= 7; ++c) {
        if (c != 4 && c != 5) {
            v.lijn(b.L + b.K(c), b.T, b.L + b.K(c), b.T + regels * b.H);
            continue;
        }
        // The rules inside the pair's places stop at an absent pair's block.
        for (int r = 1; r <= regels;) {
            if (PrsAfwezigPaar(b.st, eerste + r - 1)) {
                ++r;
                continue;
            }
            // Extends the run to the last row before an absent pair; eerste + tot is the board row
            // after sheet row tot. With 6 rows and row 3 absent, one rule covers rows 1 and 2 and
            // another rows 4 to 6.
            int tot = r;
            while (tot < regels && !PrsAfwezigPaar(b.st, eerste + tot)) ++tot;
            v.lijn(b.L + b.K(c), b.y(r), b.L + b.K(c), b.y(tot + 1));
            r = tot + 1;
        }
    }
    for (int i = 1; i < regels; ++i) v.lijn(b.L, b.T + i * b.H, b.L + b.K(8), b.T + i * b.H);
}

}  // namespace

BladIndeling Indeling(int rijen, double regelHoogte) {
    BladIndeling ind;
    // From 62 to 95 rows the height shrinks so that the board fits one sheet: 64 rows get 4.0.
    // Outside that range the board's own height applies, which must be above 0 because it is
    // divided by below.
    ind.H = (rijen >= 62 && rijen <= 95) ? static_cast<double>(static_cast<float>(256.0 / rijen)) : regelHoogte;
    // The extra row also catches rounding: if 256 / H falls just under the row count, the board
    // still stays on one sheet. With height 4.3 it gives 59 + 1 = 60 rows, so 130 rows need 3
    // sheets.
    ind.regelsPerBlad = static_cast<int>(std::floor(256.0 / ind.H)) + 1;
    ind.bladen = std::max(1, (rijen + ind.regelsPerBlad - 1) / ind.regelsPerBlad);
    return ind;
}

void TekenBlad(tlm::Tekenvlak& v, BordStaat& st, const BladIndeling& ind, int blad, double links, double boven) {
    const int N = st.BordTabel.N();
    if (N <= 0) return;
    // blad counts from 1: with 60 rows a sheet, sheet 2 starts at board row 61 and ends at 120 or
    // at the last row, whichever comes first.
    const int eerste = ind.regelsPerBlad * (blad - 1) + 1;
    const int laatste = std::min(N, blad * ind.regelsPerBlad);
    PrsBlad b{st, v, links, boven, ind.H};
    PrsKop(b, blad, ind.bladen);
    PrsRegels(b, eerste, laatste);
    PrsLijstRegels(b, eerste, laatste);
    PrsRaster(b, eerste, laatste - eerste + 1);
}

std::unique_ptr<tlm::Document> PrintDocument(BordStaat& st) {
    const BladIndeling ind = Indeling(st.BordTabel.N(), st.RegelHoogte);
    // An empty board gives no pages, although Indeling never reports fewer than one sheet. The
    // layout is copied when the document is made, so a later change in the number of rows does not
    // change the number of sheets.
    return std::make_unique<tlm::FunctieDocument>(st.BordTabel.N() > 0 ? ind.bladen : 0, tlm::Paginaformaat::A4(),
                                                  [&st, ind](tlm::Tekenvlak& v, int blad) {
                                                      TekenBlad(v, st, ind, blad, 20, 20);
                                                  });
}

std::unique_ptr<tlm::Document> SchermDocument(BordStaat& st) {
    const BladIndeling ind = Indeling(st.BordTabel.N(), st.RegelHoogte);
    const int regels = std::min(st.BordTabel.N(), ind.regelsPerBlad);
    // The page is fitted to a drawing that starts at 1 from the left and 11 from the top, which
    // puts the title line at 1. That leaves 2 free at the right and 4 below the last row; rows
    // beyond the first sheet are not shown.
    const tlm::Paginaformaat formaat{st.KolomPosities[8] + 3, 11 + regels * ind.H + 4, {}};
    return std::make_unique<tlm::FunctieDocument>(st.BordTabel.N() > 0 ? 1 : 0, formaat,
                                                  [&st, ind](tlm::Tekenvlak& v, int) { TekenBlad(v, st, ind, 1, 1, 11); });
}

}  // namespace afmelding::modPrScherm
