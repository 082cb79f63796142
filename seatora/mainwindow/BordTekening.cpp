/*
 * Draws the board, its column headings and the list of available players on a Tekenvlak, reading
 * all of it from Staat and changing nothing there. Rows and columns count from 1: row r starts at
 * (r - 1) * RegelHoogte and column c runs from KolomPosities[c] to KolomPosities[c + 1]. TekenBord
 * paints in layers, each over the one before, so the order of its steps decides what stays
 * visible. TekenLabel serves both surfaces; a label's opBord decides which of the two draws it.
 */
#include "BordTekening.h"

#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlgemeen.h"
#include "modBord.h"

#include <algorithm>

namespace seatora::BordTekening {

double BordBreedte(const Staat& st) { return st.KolomPosities[8] + st.BordRechtsMarge; }
// An empty board still shows AantalRasterRegels blank rows, so there can be more drawn rows than
// rows in BordTabel.
int GetekendeRegels(const Staat& st) { return std::max(st.BordTabel.N(), st.BordTabel.N() == 0 ? st.AantalRasterRegels : 0); }
double BordHoogte(const Staat& st) { return GetekendeRegels(st) * st.RegelHoogte; }
double BeschikbaarBreedte(const Staat& st) { return st.NaamKolomBreedte + st.BeschikbaarExtraBreedte; }
double BeschikbaarHoogte(const Staat& st) {
    // Entry 0 of lblN is no label, so 21 entries at row height 5 give 20 * 5 + 1 = 101. The cast
    // comes before the subtraction: an empty list gives -1, raised to 1, instead of wrapping
    // around.
    return std::max<double>(1, static_cast<double>(st.lblN.size()) - 1) * st.RegelHoogte + 1;
}

QString LabelNaam(const Naamlabel& l) {
    // Only what stands before "#1#" is shown: "Jansen #1#12" becomes "Jansen".
    const int m = l.tekst.indexOf(QStringLiteral("#1#"));
    return (m >= 0 ? l.tekst.left(m) : l.tekst).trimmed();
}

tlm::Lettertype SpelerLettertype(const Staat& st) {
    tlm::Lettertype f;
    f.naam = st.LettertypeTabel.value(st.SpelerLettertype, QStringLiteral("Arial"));
    // A size outside 0 to 2 takes the nearest entry, so 5 reads entry 2.
    f.punten = st.LettergrootteTabel[static_cast<size_t>(std::clamp(st.SpelerLettergrootte, 0, 2))];
    return f;
}

void TekenKolomkoppen(tlm::Tekenvlak& v, const Staat& st) {
    tlm::Lettertype f;
    f.naam = QStringLiteral("Arial");
    f.punten = 8;
    f.vet = true;
    v.zetLettertype(f);
    v.zetKleur(Qt::black);
    const bool indiv = st.IsIndividueel == 1;
    // Entry 0 is a filler, so that the index equals the column number.
    const QString koppen[8] = {QString(), QStringLiteral("Lijn"), QStringLiteral("Hulpkolom"),
                               indiv ? QStringLiteral("Speler") : QStringLiteral("Speler1"), QStringLiteral("+"),
                               indiv ? QString() : QStringLiteral("Speler2"), QStringLiteral("Hulpkolom"),
                               QStringLiteral("Regnr")};
    for (int c = 1; c <= 7; ++c)
        v.tekst(st.KolomPosities[static_cast<size_t>(c)] + st.KolomMarge, 0.5, koppen[c]);
}

void TekenLabel(tlm::Tekenvlak& v, const Staat& st, const Naamlabel& l, double x, double y) {
    const double b = st.NaamKolomBreedte - 2 * st.BeschikbaarLinks, h = st.RegelHoogte - 2 * st.BordBoven;
    v.vulRechthoek(x, y, b, h, modAlgemeen::GroepKleur(st, l.groep));
    v.zetKleur(Qt::black);
    v.zetLettertype(SpelerLettertype(st));
    v.tekst(x + 0.3, v.midden(y, h), LabelNaam(l));
    if (l.zoekStip) {
        // The blue mark of a found name, inside the right end of the label.
        const double d = h - 1, a = (h - d) / 2;
        // With h = 4 the square is 3 wide and ends 0.5 before the label's right edge.
        v.vulRechthoek(x + b - d - a, y + a - 0.1, d, d, QColor(0, 0, 255));
    }
}

// Draws rows van to tot, both included; 0 and 0 give the whole board. Rows keep their place on the
// full board, so a part from row 11 starts at 10 * H and not at 0.
void TekenBord(tlm::Tekenvlak& v, const Staat& st, int van, int tot) {
    const double H = st.RegelHoogte, B = BordBreedte(st);
    const int regels = GetekendeRegels(st);
    if (van < 1) van = 1;
    if (tot < 1 || tot > regels) tot = regels;
    const auto zichtbaar = [&](int r) { return r >= van && r <= tot; };
    const auto x = [&](int c) { return st.KolomPosities[static_cast<size_t>(c)]; };
    v.vulRechthoek(0, (van - 1) * H, B, (tot - van + 1) * H, Qt::white);

    // Line cells in the line colours, and the yellow auxiliary places first (labels go on top).
    for (int r = van; r <= std::min(tot, st.BordTabel.N()); ++r) {
        // The loop stops at BordTabel.N() because the blank rows of an empty board have no table
        // row to read.
        const QString c1 = st.BordTabel(r, 1);
        if (c1.isEmpty()) continue;
        const int lijn = c1[0].unicode() - 64;
        if (lijn >= 1 && lijn <= 26) v.vulRechthoek(x(1), (r - 1) * H, x(2) - x(1), H, modAlgemeen::LijnKleur(st, lijn));
    }
    for (const Markering& m : st.Markeringen)
        if (m.soort == MarkSoort::Geel && zichtbaar(m.regel))
            v.vulRechthoek(x(m.kolom), (m.regel - 1) * H, x(m.kolom + 1) - x(m.kolom), H, QColor(255, 255, 0));

    // Grid.
    v.zetKleur(QColor(160, 160, 160));
    v.zetLijndikte(0.1);
    for (int r = van - 1; r <= tot; ++r) v.lijn(0, r * H, x(8), r * H);
    for (int c = 1; c <= 8; ++c) v.lijn(x(c), (van - 1) * H, x(c), tot * H);

    // Texts of the cells that hold no label.
    tlm::Lettertype f = SpelerLettertype(st);
    for (int r = van; r <= std::min(tot, st.BordTabel.N()); ++r) {
        const double y = (r - 1) * H;
        for (int c = 1; c <= 7; ++c) {
            const QString& cel = st.BordTabel(r, c);
            // A cell starting with "lbl" stands for a label, drawn later from lblN; its raw text
            // must not show.
            if (cel.isEmpty() || cel.startsWith(QStringLiteral("lbl"))) continue;
            f.vet = (c == 1);
            v.zetLettertype(f);
            QColor kleur = Qt::black;
            if (c == 1) {
                const QColor achter = modAlgemeen::LijnKleur(st, cel[0].unicode() - 64);
                // Weighted brightness picks the letter colour: pure blue gives 0.114 * 255 = 29
                // and gets white, pure red gives 76 and stays black.
                if (achter.isValid() && 0.299 * achter.red() + 0.587 * achter.green() + 0.114 * achter.blue() < 60)
                    kleur = Qt::white;
            }
            if ((c == 2 || c == 6) && cel.startsWith(u':')) kleur = st.WaarschuwingsKleur;
            if (c == 7) kleur = QColor(128, 128, 128);
            v.zetKleur(kleur);
            v.tekst(x(c) + st.KolomMarge + 0.3, v.midden(y, H), cel);
        }
    }

    // Fixed pairs: a grey box with a white "P" over the row's "+".
    for (int r : st.VastePaarRegels) {
        if (!zichtbaar(r)) continue;
        const double y = (r - 1) * H;
        v.vulRechthoek(x(4) + st.KolomMarge + 0.3, y + 0.5, 2.6, H - 1, QColor(100, 100, 100));
        // f still has the weight of the last cell drawn, so the copy sets bold itself.
        tlm::Lettertype vet = f;
        vet.vet = true;
        v.zetLettertype(vet);
        v.zetKleur(Qt::white);
        v.tekst(x(4) + st.KolomMarge + 0.8, v.midden(y, H), QStringLiteral("P"));
    }

    // Labels on their slots.
    for (size_t n = 1; n < st.lblN.size(); ++n) {
        const Naamlabel& l = st.lblN[n];
        // The row is derived from the label's own top edge, not looked up in BordTabel.
        if (l.opBord && zichtbaar(modBord::RegelOp(st, l.boven))) TekenLabel(v, st, l, l.links, l.boven);
    }

    // Red boxes and question marks.
    for (const Markering& m : st.Markeringen) {
        // Drawn after the labels, so these marks cover them. Yellow marks match neither branch
        // below, having been painted under the grid.
        if (!zichtbaar(m.regel)) continue;
        const double y = (m.regel - 1) * H;
        if (m.soort == MarkSoort::Rood) {
            v.vulRechthoek(x(m.kolom) + st.RoodVakLinks, y + 0.3, st.RoodVakBreedte, H - 0.6, QColor(255, 0, 0));
        } else if (m.soort == MarkSoort::Vraag) {
            const double bx = x(m.kolom) + st.NaamKolomBreedte - 6;
            v.vulRechthoek(bx, y + 0.3, 5, H - 0.6, QColor(255, 127, 0));
            tlm::Lettertype vet = f;
            vet.vet = true;
            v.zetLettertype(vet);
            v.zetKleur(Qt::black);
            v.tekstInKolom(bx, 5, v.midden(y, H), QStringLiteral("?"));
        }
    }
}

void TekenBeschikbaar(tlm::Tekenvlak& v, const Staat& st) {
    v.vulRechthoek(0, 0, BeschikbaarBreedte(st), BeschikbaarHoogte(st), QColor(240, 240, 240));
    // The search frame goes first, so that labels lie over it.
    if (st.ZoekenAan) {
        v.zetKleur(QColor(255, 0, 0));
        v.zetLijndikte(1.2);
        v.rechthoek(0.3, 5, BeschikbaarBreedte(st) - 0.6, st.SelectieHoogte);
    }
    for (size_t n = 1; n < st.lblN.size(); ++n) {
        const Naamlabel& l = st.lblN[n];
        if (!l.opBord && l.zichtbaar) TekenLabel(v, st, l, l.links, l.boven);
    }
}

}  // namespace seatora::BordTekening
