/*
 * Lays out the pairs of OverzichtTabel as a grid, paints it and returns the geometry used, so that
 * a point on the surface can be turned back into a column and row. TekenGrid first fixes the
 * visible columns and their widths, then paints unless it was asked only to measure. Both passes
 * take their cell texts from Cel, so what is measured is what is drawn. The returned Maten holds
 * only for the table and options it was made with; measure again when either changes.
 */
#include "ZitCorrTekening.h"

#include "Getallen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modZitDefaults.h"

#include <cmath>

namespace zitcorrtekening {

namespace {

const QColor kBlauw(0, 0, 255);
const QColor kRood(255, 0, 0);
const QColor kLichtGroen(230, 255, 230);
const QColor kGrijs(170, 170, 170);

QString Naam(const talmoro::Staat& st, const QString& sleutel) {
    QString s = sleutel;
    return modZitDefaults::SpelersNaarNamen(st, s);
}

// The text of a cell as the grid shows it.
QString Cel(const talmoro::Staat& st, int r, int k, const Opties& o) {
    const auto& t = st.OverzichtTabel;
    switch (k) {
    // Line letter plus the pair number without its leading zero: "A" and "05" give "A5". With no
    // number only the letter is shown.
    case 2: {
        const QString nr = t.waarde(r, 3);
        return t.waarde(r, 2) + (nr.isEmpty() ? QString() : QString::number(tlm::Val(nr)));
    }
    case 5:
        // The leading space keeps the names off the grid line, as TekenGrid starts this text
        // exactly on the column's left edge.
        return u' ' + Naam(st, t.waarde(r, 4)) + QStringLiteral(" - ") + Naam(st, t.waarde(r, 5));
    case 8: {
        const QString s = t.waarde(r, 8);
        if (s.trimmed().isEmpty()) return QString();
        return tlm::FormatVast(tlm::LeesDecimaal(s), o.decimalen, u',');
    }
    default:
        return t.waarde(r, k);
    }
}

}  // namespace

// The left edge belongs to a column and the right edge to the next one, so no x matches two
// columns. Hidden columns keep links and breedte at 0 and are passed over.
int Maten::kolomBij(double x) const {
    for (int k = 1; k <= 10; ++k)
        if (zichtbaar[k] && x >= links[k] && x < links[k] + breedte[k]) return k;
    return 0;
}

// Rounds down instead of towards zero, so a point in the heading never counts as row 1: with
// rijHoogte 4.7, y = 4.9 gives 0 and y = 12 gives 2. There is no upper limit, so the caller must
// compare the result with rijen.
int Maten::rijBij(double y) const {
    return static_cast<int>(std::floor((y - kopHoogte) / rijHoogte)) + 1;
}

double RijHoogte(int tekstHoogte) {
    switch (tekstHoogte) {
    case 10: return 4.7;
    case 11: return 4.9;
    case 12: return 5.2;
    default: return 4.5;
    }
}

QString KolomKop(int kolom, bool imps) {
    switch (kolom) {
    case 1: return QStringLiteral("Nr");
    case 2: return QStringLiteral("PaNr");
    case 3: return QStringLiteral("Sp1ID");
    case 4: return QStringLiteral("Sp2ID");
    case 5: return QStringLiteral("Paarnamen");
    case 8: return imps ? QStringLiteral("Imps") : QStringLiteral("Zitting%");
    case 9: return QStringLiteral("Sp");
    case 10: return QStringLiteral("Bijz");
    default: return QString();
    }
}

Maten TekenGrid(tlm::Tekenvlak& v, const talmoro::Staat& st, const Opties& o, bool tekenen) {
    Maten m;
    const auto& t = st.OverzichtTabel;
    // A negative upper row counts as no rows, which leaves a grid of just the heading.
    m.rijen = std::max(t.bovenRij(), 0);
    m.rijHoogte = RijHoogte(o.tekstHoogte);
    for (int k : {1, 2, 5, 8, 10}) m.zichtbaar[k] = true;
    m.zichtbaar[3] = m.zichtbaar[4] = !o.verbergKeys;

    const tlm::Lettertype arial{QStringLiteral("Arial"), static_cast<double>(o.tekstHoogte)};
    tlm::Lettertype vet = arial;
    vet.vet = true;
    tlm::Lettertype times{QStringLiteral("Times New Roman"), static_cast<double>(o.tekstHoogte)};

    // Widths: the widest text of the column plus 2 mm; fixed for the pair, score and entry.
    double x = 0.0;
    // A hidden column does not advance x, so the columns after it close up. The font must be set
    // before each measurement and match the one used for drawing, hence Times for the names. The
    // pair column always becomes 6 + 2 = 8 mm wide.
    for (int k = 1; k <= 10; ++k) {
        if (!m.zichtbaar[k]) continue;
        double b = 0.0;
        if (k == 2) b = 6.0;
        else if (k == 8 || k == 10) b = 15.0;
        else {
            v.zetLettertype(arial);
            b = v.tekstBreedte(KolomKop(k, o.imps));
            v.zetLettertype(k == 5 ? times : arial);
            for (int r = 1; r <= m.rijen; ++r) b = std::max(b, v.tekstBreedte(Cel(st, r, k, o)));
        }
        m.links[k] = x;
        m.breedte[k] = b + 2.0;
        x += m.breedte[k];
    }
    m.breedteTotaal = x;
    m.hoogteTotaal = m.kopHoogte + m.rijen * m.rijHoogte;
    if (!tekenen) return m;

    // Heading
    v.vulRechthoek(0, 0, m.breedteTotaal, m.kopHoogte, QColor(212, 208, 200));
    v.zetLettertype(arial);
    v.zetKleur(Qt::black);
    for (int k = 1; k <= 10; ++k)
        if (m.zichtbaar[k]) v.tekstInKolom(m.links[k], m.breedte[k], v.midden(0, m.kopHoogte), KolomKop(k, o.imps));

    for (int r = 1; r <= m.rijen; ++r) {
        const double y = m.kopHoogte + (r - 1) * m.rijHoogte;
        if (r % 2 == 0) v.vulRechthoek(0, y, m.breedteTotaal, m.rijHoogte, kLichtGroen);
        const QString letter = t.waarde(r, 2);
        // Lines alternate in colour by letter: 'A' is 65, so 1 and blue; 'B' is 66, so 2 and
        // black. An empty letter counts as even.
        const bool oneven = !letter.isEmpty() && (letter.at(0).toUpper().unicode() - 64) % 2 == 1;
        for (int k = 1; k <= 10; ++k) {
            if (!m.zichtbaar[k]) continue;
            const QString s = Cel(st, r, k, o);
            if (s.isEmpty()) continue;
            v.zetLettertype(k == 2 ? vet : k == 5 ? times : arial);
            v.zetKleur(k == 1 ? QColor(Qt::black) : k == 10 ? kRood : oneven ? kBlauw : QColor(Qt::black));
            const double ty = v.midden(y, m.rijHoogte);
            if (k == 5) v.tekst(m.links[k], ty, s);
            else v.tekstInKolom(m.links[k], m.breedte[k], ty, s);
        }
        // A line where the line letter changes
        if (r > 1 && letter != t.waarde(r - 1, 2)) {
            // Drawn after this row's shading, which would otherwise cover the lower half of the
            // line.
            v.zetKleur(Qt::black);
            v.zetLijndikte(0.3);
            v.lijn(0, y, m.breedteTotaal, y);
        }
    }
    // The grid lines come after all rows because the shading would paint over them, and the
    // heavier black frames come last to lie on top of the grey.
    v.zetKleur(kGrijs);
    v.zetLijndikte(0.1);
    for (int k = 2; k <= 10; ++k)
        if (m.zichtbaar[k]) v.lijn(m.links[k], 0, m.links[k], m.hoogteTotaal);
    v.lijn(0, m.kopHoogte, m.breedteTotaal, m.kopHoogte);
    v.zetKleur(Qt::black);
    v.zetLijndikte(0.5);
    v.rechthoek(m.links[8], 0, m.breedte[8], m.hoogteTotaal);
    v.zetLijndikte(0.2);
    v.rechthoek(0, 0, m.breedteTotaal, m.hoogteTotaal);
    return m;
}

}  // namespace zitcorrtekening
