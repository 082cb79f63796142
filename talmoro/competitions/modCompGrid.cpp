/*
 * Turns the correction table of the active round into a measured grid, draws it and maps mouse
 * positions back to cells. BouwGrid fixes texts, widths and left edges once; TekenGrid, RijBij and
 * KolomBij rely on those numbers, so a grid has to be built again after the table or the options
 * change. The toggles work on the table in the state, not on a grid already built. The minimum
 * number of sessions is kept apart from this, in MinZit.txt in the folder of the active round.
 */
#include "modCompGrid.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Lettertypen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modComp.h"
#include "modCompstand.h"
#include "modZitDefaults.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace modCompGrid {

namespace {

QString gridNaam(const Staat& st, const QString& sleutel) {
    QString s = sleutel;
    return modZitDefaults::SpelersNaarNamen(st, s);
}

}  // namespace

double RegelHoogte(int tekstHoogte) {
    if (tekstHoogte >= 12) return 5.2;
    if (tekstHoogte == 11) return 4.9;
    if (tekstHoogte == 10) return 4.7;
    return 4.5;
}

// From column 8 on the sessions lie in threes: score, boards, mark. The marks are thus 10, 13, 16
// and so on. The test for 10 or more is needed because column 7 would otherwise match too: (7 -
// 10) % 3 is 0.
bool IsBijzKolom(int kolom) { return kolom == 6 || (kolom >= 10 && (kolom - 10) % 3 == 0); }

Grid BouwGrid(const Staat& st, const Opties& o) {
    Grid g;
    const auto& t = st.CorrectieTabel;
    // A table without rows or columns gives bounds of 0, so the loops below do nothing.
    g.rijen = std::max(t.bovenRij(), 0);
    g.kolommen = std::max(t.bovenKolom(), 0);
    g.cel.maak(g.rijen, g.kolommen);
    g.regelHoogte = RegelHoogte(o.tekstHoogte);
    const QChar dt = st.DecimaalTeken;
    // The number of decimals is text typed by the user; whatever it holds, the result stays within
    // 0 to 9.
    const int afr = std::clamp(tlm::GeheelDeel(tlm::Val(o.afronden)), 0, 9);
    for (int i = 1; i <= g.rijen; ++i) {
        for (int k = 1; k <= g.kolommen; ++k) {
            const QString w = t(i, k);
            QString c;
            float v = 0;
            if (k == 2) {
                // The pair number loses its leading zero by going through a number: "A" and "05"
                // become "A5".
                c = t(i, 2) + QString::number(tlm::GeheelDeel(tlm::Val(t(i, 3))));
            } else if (k == 5) {
                c = u' ' + gridNaam(st, t(i, 4)) + QStringLiteral(" - ") + gridNaam(st, t(i, 5));
            } else if (k == 7) {
                // Text that cannot be read as a number is shown unchanged, and an empty cell stays
                // empty rather than becoming 0,00.
                if (!w.isEmpty() && modCompstand::LeesCel(w, &v)) c = tlm::FormatVast(v, o.gemAfronden ? 2 : 5, dt);
                else c = w;
            } else if (k >= 8 && (k - 8) % 3 == 0) {
                if (!w.isEmpty() && modCompstand::LeesCel(w, &v)) c = tlm::FormatVast(v, afr, dt);
                else c = w;
            } else {
                c = w;
            }
            g.cel(i, k) = c;
        }
    }
    g.kop = QStringList(QString());
    for (int k = 1; k <= g.kolommen; ++k) {
        static const char* const vast[] = {"", "Nr", "PaNr", "Sp1ID", "Sp2ID", "Paarnamen", "Bijz"};
        if (k <= 6) g.kop << QString::fromLatin1(vast[k]);
        else if (k == 7) g.kop << (o.butlerKop ? QStringLiteral("Gemid-IMP") : QStringLiteral("Gemid%"));
        else if ((k - 8) % 3 == 0) g.kop << QStringLiteral("Zit-") + QString::number((k - 8) / 3 + 1);
        else if ((k - 8) % 3 == 1) g.kop << QStringLiteral("Sp");
        else g.kop << QStringLiteral("Bijz");
    }
    const tlm::Lettertype f{QStringLiteral("Arial"), static_cast<double>(o.tekstHoogte)};
    g.breedte.assign(static_cast<size_t>(g.kolommen) + 1, 0);
    for (int k = 1; k <= g.kolommen; ++k) {
        double b = 0;
        for (int i = 1; i <= g.rijen; ++i) b = std::max(b, tlm::TekstBreedteMm(f, g.cel(i, k)));
        // Columns 2 and 7 have a fixed width whatever was measured; with the margins they come to
        // 8 and 17 mm.
        if (k == 2) b = 6;
        if (k == 7) b = 15;
        // A mark column with little or no text keeps room for a mark: 5 mm, or 7 with the margins.
        if (IsBijzKolom(k) && b < 4) b = 5;
        // A hidden column gets no margins either. Its width must be exactly 0, since drawing and
        // hit testing recognise a hidden column by that, and column 5 then starts where column 3
        // would.
        if (o.verbergKol34 && (k == 3 || k == 4)) b = 0;
        else b += 2 * kCelMarge;
        g.breedte[static_cast<size_t>(k)] = b;
    }
    // Two entries more than there are columns: index 0 is unused and the last one holds the right
    // edge of the table, which the line drawing and KolomBij read as links[k + 1].
    g.links.assign(static_cast<size_t>(g.kolommen) + 2, 0);
    double x = 0;
    for (int k = 1; k <= g.kolommen; ++k) {
        g.links[static_cast<size_t>(k)] = x;
        x += g.breedte[static_cast<size_t>(k)];
    }
    g.links[static_cast<size_t>(g.kolommen) + 1] = x;
    g.tabelBreedte = x;
    return g;
}

void TekenGrid(tlm::Tekenvlak& v, const Grid& g, const Opties& o, int marker) {
    const double rh = g.regelHoogte;
    const double onder = kKopHoogte + rh * g.rijen + 0.1;
    // The bands go first, as lines and text drawn later have to lie on top of them.
    for (int r = 2; r <= g.rijen; r += 2)
        v.vulRechthoek(0, kKopHoogte + rh * (r - 1), g.tabelBreedte, rh, QColor(230, 255, 230));
    v.zetKleur(QColor(170, 170, 170));
    v.zetLijndikte(0.2);
    for (int k = 1; k <= g.kolommen + 1; ++k) {
        const double x = g.links[static_cast<size_t>(k)];
        v.lijn(x, kKopHoogte, x, onder);
    }
    v.zetKleur(Qt::black);
    v.zetLijndikte(0.5);
    // Heavier lines at 8, 11, 14 and so on set the sessions apart; with 10 columns these are 8 and
    // the right edge, 11.
    for (int k = 8; k <= g.kolommen + 1; k += 3) {
        const double x = g.links[static_cast<size_t>(k)];
        v.lijn(x, kKopHoogte, x, onder);
    }
    v.zetLijndikte(0.2);
    const tlm::Lettertype arial{QStringLiteral("Arial"), static_cast<double>(o.tekstHoogte)};
    v.zetLettertype(arial);
    const double hA = v.tekstHoogte();
    for (int r = 1; r <= g.rijen; ++r) {
        const double y = kKopHoogte + rh * (r - 1) + (rh - hA) / 2;
        const QString letter = g.cel(r, 2).left(1);
        // A line is drawn where the letter differs from the row above. Row 1 is tested first, so
        // it gets its line without looking at a row before it.
        if (r == 1 || letter != g.cel(r - 1, 2).left(1)) {
            v.zetKleur(Qt::black);
            v.lijn(0, y - 0.2, g.tabelBreedte, y - 0.2);
        }
        // Letters alternate in colour by character code: 'A' is 65, odd and blue; 'B' is 66, even
        // and black. A row without a letter is black.
        const QColor rijKleur = !letter.isEmpty() && letter.front().unicode() % 2 == 1 ? QColor(0, 0, 255) : QColor(Qt::black);
        for (int k = 1; k <= g.kolommen; ++k) {
            const double b = g.breedte[static_cast<size_t>(k)];
            if (b <= 0) continue;
            const QString& s = g.cel(r, k);
            if (s.isEmpty()) continue;
            const double x = g.links[static_cast<size_t>(k)];
            tlm::Lettertype f = arial;
            QColor kleur = k == 1 ? QColor(Qt::black) : rijKleur;
            if (k == 2 || k == 7) f.vet = true;
            if (IsBijzKolom(k)) kleur = QColor(255, 0, 0);
            if (k == 5) f.naam = QStringLiteral("Times New Roman");
            v.zetLettertype(f);
            v.zetKleur(kleur);
            // Pair names start at the left margin of their column; the other texts are centred in
            // theirs.
            if (k == 5) v.tekst(x + kCelMarge, y, s);
            else v.tekst(x + b / 2, y, s, tlm::Uitlijning::Midden);
        }
    }
    // The marker counts from 0 while the rows above count from 1: marker 1 frames the second row.
    // A value outside the grid draws nothing.
    if (marker >= 0 && marker < g.rijen) {
        v.zetKleur(QColor(255, 0, 0));
        v.zetLijndikte(0.8);
        const double top = kKopHoogte + rh * marker;
        v.lijn(0, top, g.tabelBreedte, top);
        v.lijn(0, top + rh, g.tabelBreedte, top + rh);
        v.zetLijndikte(0.2);
    }
    v.zetKleur(Qt::black);
}

// Rounding down, not towards zero, makes a point in the header -1 instead of row 0. Below the last
// row the result is g.rijen or more, so the caller has to check both ends.
int RijBij(const Grid& g, double y) { return static_cast<int>(std::floor((y - kKopHoogte) / g.regelHoogte)); }

int KolomBij(const Grid& g, double x) {
    // The left edge belongs to the column and the right edge to the next one, so a point on a
    // border finds one column only.
    for (int k = 1; k <= g.kolommen; ++k)
        if (g.breedte[static_cast<size_t>(k)] > 0 && g.links[static_cast<size_t>(k)] <= x && x < g.links[static_cast<size_t>(k) + 1])
            return k;
    return 0;
}

MenuKeuze MenuVoor(int kolom, bool butlerComp) {
    MenuKeuze m;
    if (kolom == 6) {
        m.bum = true;
        m.compCorr = m.compScore = !butlerComp;
    } else {
        m.tnm = true;
        m.zitCorr = m.zitScore = !butlerComp;
    }
    return m;
}

std::optional<int> LeesMinZit(const Staat& st) {
    const auto ronde = modComp::ActieveRondeMap(st);
    if (!ronde) return std::nullopt;
    const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(*ronde, QStringLiteral("MinZit.txt")));
    if (!inhoud) return std::nullopt;
    tlm::ItemLezer lz(*inhoud);
    const auto w = lz.volgende();
    if (!w || w->trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const int n = w->trimmed().toInt(&ok);
    if (!ok || n < 0) return std::nullopt;
    return n;
}

bool SchrijfMinZit(Staat& st, int positie) {
    const auto ronde = modComp::ActieveRondeMap(st);
    QString fout;
    // A non-negative number gets a leading space in the place of the minus sign: 2 is written as "
    // 2". LeesMinZit trims it away again.
    const QString regel = (positie < 0 ? QString() : QStringLiteral(" ")) + QString::number(positie);
    // Without an active round the bare file name serves only for the warning; nothing is written
    // then.
    const QString pad = ronde ? tlm::PadIn(*ronde, QStringLiteral("MinZit.txt")) : QStringLiteral("MinZit.txt");
    // A file that already holds this minimum stays as it is.
    if (ronde && tlm::SchrijfAtomairAlsAnders(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen({regel})), &fout)) return true;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van '") + QDir::toNativeSeparators(pad) +
                                QStringLiteral("'.\r\n") + fout);
    return false;
}

// The column must be a mark column, because the score and the boards are taken to be the two
// columns before it: 8 and 9 for 10. Setting the mark leaves both as they are.
void WisselTNM(Staat& st, int rij, int kolom) {
    auto& t = st.CorrectieTabel;
    if (t(rij, kolom) == QLatin1String("TNM")) {
        t(rij, kolom).clear();
        const auto& kopie = st.CorrectieTabelKopie;
        // Score and boards come back only if the copy has the same size as the table; otherwise
        // the same indices could point at another session or fall outside the copy.
        if (kopie.bovenRij() == t.bovenRij() && kopie.bovenKolom() == t.bovenKolom()) {
            t(rij, kolom - 2) = kopie(rij, kolom - 2);
            t(rij, kolom - 1) = kopie(rij, kolom - 1);
        }
    } else {
        t(rij, kolom) = QStringLiteral("TNM");
    }
}

// Another text in the cell, such as "+2", is replaced by BUM and is not kept: a second toggle
// leaves the cell empty.
void WisselBUM(Staat& st, int rij) {
    auto& c = st.CorrectieTabel(rij, 6);
    if (c == QLatin1String("BUM")) c.clear();
    else c = QStringLiteral("BUM");
}

}  // namespace modCompGrid
