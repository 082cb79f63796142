/*
 * Works out what the ranking grid shows and paints it, in separate steps. MaakMaten turns column
 * widths into edges in mm, and BouwRaster copies the table into ready texts and red marks, in a
 * given row order. TekenRaster paints from those two alone, so a change in the table shows only
 * after BouwRaster has run again. Display columns count from 1 and lie one to the right of the
 * table's own.
 */
#include "Raster.h"

#include "Getal.h"
#include "Namen.h"
#include "RankStaat.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ranking {

namespace {

const double kBreedtes[] = {8, 14, 40, 7, 18, 11};

QFont Arial(int punten, bool vet = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(punten);
    f.setBold(vet);
    return f;
}

}  // namespace

// A column owns its left edge but not its right one, so a point on a border belongs to one column:
// with the default widths x = 8 gives column 2. Outside the edges the answer is 0.
int RasterMaten::kolomOp(double xMm) const {
    for (size_t d = 0; d + 1 < links.size(); ++d)
        if (xMm >= links[d] && xMm < links[d + 1]) return static_cast<int>(d) + 1;
    return 0;
}

RasterMaten MaakMaten(int c, bool klein, double pxPerMm, const std::map<int, double>& breedtes) {
    RasterMaten m;
    m.pxPerMm = pxPerMm;
    m.rij = klein ? 3.8 : 4.5;
    m.punten = klein ? 8 : 9;
    double x = 0;
    m.links.push_back(x);
    // The c + 1 columns give c + 2 edges, so links[d - 1] and links[d] bound column d. The
    // defaults give 0, 8, 22, 62, 69, 87, 98, 110 and so on; a width from the map is raised to
    // KolomMinBreedte if smaller.
    for (int d = 1; d <= c + 1; ++d) {
        const auto eigen = breedtes.find(d);
        x += eigen != breedtes.end() ? std::max(KolomMinBreedte, eigen->second) : d <= 6 ? kBreedtes[d - 1] : 12.0;
        m.links.push_back(x);
    }
    return m;
}

namespace {
// A name's width in mm as the grid measures it (Arial 9 on the screen).
double NaamMaat(const QFontMetricsF& fm, const QString& s) { return fm.horizontalAdvance(s) / (96.0 / 25.4); }
}  // namespace

double NaamKolomNodig(const RankStaat& st) {
    const QFontMetricsF fm(Arial(9));
    double breedst = 0;
    for (int r = 1; r <= st.Tabel.R(); ++r)
        if (!st.Tabel(r, 2).isEmpty()) breedst = std::max(breedst, NaamMaat(fm, st.Tabel(r, 2)));
    // The 2 mm are the margins on both sides: a widest name of 43.2 mm gives 46, one of 20 mm
    // stays at the default 40.
    return std::max(kBreedtes[2], std::ceil(breedst + 2.0));
}

KopTekst KortTitelIn(const QString& titel, double breedteMm, int punten, const QPaintDevice* apparaat, double pxPerMm) {
    const double ruimte = breedteMm - 1;
    const auto breed = [&](const QString& s, int p) { return QFontMetricsF(Arial(p, true), apparaat).horizontalAdvance(s) / pxPerMm; };
    if (breedteMm <= 2) return {titel, punten};
    // A heading that does not fit takes a smaller letter, down to a floor; only beyond that it
    // is cut, with "..." as its mark.
    for (int p = punten; p >= std::min(punten, KopMinPunten); --p)
        if (breed(titel, p) <= ruimte) return {titel, p};
    const int p = std::min(punten, KopMinPunten);
    // The character just before the dots goes each time, so "Avond..." becomes "Avon...". With
    // only the dots left the loop ends, even if they do not fit.
    QString t = titel + QStringLiteral("...");
    while (breed(t, p) > ruimte && t.size() > 3) t.remove(t.size() - 4, 1);
    return {t, p};
}

QString NaamInCel(const QString& naam, double ruimte, const tlm::Tekstmaat& maat) {
    const QString teken(QChar(0x2026));
    const auto [a, b] = tlm::SplitsPaarNaam(naam);
    if (b.isEmpty())
        return tlm::IsSpelersnaam(a) ? tlm::PasNaam(tlm::NaamdelenUitTekst(a), ruimte, maat, teken)
                                     : tlm::KnipNaam(a, ruimte, maat, teken);
    // Shortening as a pair needs two player names; if either half is something else, both go to
    // the plain cut below.
    if (tlm::IsSpelersnaam(a) && tlm::IsSpelersnaam(b))
        return tlm::PasPaarNaam(tlm::NaamdelenUitTekst(a), tlm::NaamdelenUitTekst(b), ruimte, maat, teken);
    return tlm::KnipPaarHelften(a, b, ruimte, maat, teken);
}

Raster BouwRaster(const RankStaat& st, const std::vector<int>& volgorde, int aantRanks, double naamRuimte) {
    const RankTabel& t = st.Tabel;
    Raster r;
    r.rijen = t.R();
    r.kolommen = t.C() + 1;
    r.spelers = static_cast<int>(volgorde.size());
    r.teksten.resize(static_cast<size_t>(r.spelers) * static_cast<size_t>(r.kolommen));
    r.rood.assign(static_cast<size_t>(r.spelers), false);
    const QFontMetricsF fm(Arial(9));
    for (int pos = 1; pos <= r.spelers; ++pos) {
        // volgorde holds table row numbers from 1, while the texts lie row after row by display
        // position. The table needs at least 5 columns, as index 5 is written below.
        const int a = volgorde[static_cast<size_t>(pos - 1)];
        QString* rij = &r.teksten[static_cast<size_t>(pos - 1) * static_cast<size_t>(r.kolommen)];
        rij[0] = QString::number(a);
        rij[1] = t(a, 1);
        // A name wider than its room (the column less 1 mm each side) gives way in the one order
        // of names: first names to initials, the infix short, the surname last, cut with the mark.
        rij[2] = NaamInCel(t(a, 2), naamRuimte, [&](const QString& s) { return NaamMaat(fm, s); });
        rij[3] = t(a, 3);
        // Strictly greater: with aantRanks 8 a 7 turns red and an 8 does not. An empty cell is
        // never red.
        r.rood[static_cast<size_t>(pos - 1)] = !t(a, 3).isEmpty() && aantRanks > t(a, 3).toInt();
        rij[4] = IsGetal(t(a, 4)) ? Formatteer(LeesGetal(t(a, 4)), 1, 5, st.dec) : t(a, 4);
        rij[5] = t(a, 5);
        for (int c = VasteKolommen + 1; c <= t.C(); ++c) {
            const QString& s = t(a, c);
            // An empty cell stays empty instead of being formatted as a number.
            if (s.isEmpty()) continue;
            rij[c] = IsGetal(s) ? u' ' + Formatteer(LeesGetal(s), 1, 2, st.dec) : s;
        }
    }
    return r;
}

void TekenRaster(QPainter& p, const Raster& r, const RasterMaten& m, int dxPx, int dyPx, int breedtePx, int hoogtePx,
                 bool paneel) {
    const double k = m.pxPerMm;
    const QFont gewoon = Arial(m.punten);
    QFont vet = gewoon;
    vet.setBold(true);
    const QFontMetricsF fm(gewoon, p.device());
    const double offset = (m.rij * k - fm.height()) / 2.0;
    const double kop = m.kop * k;
    const double hoogte = r.rijen * m.rij * k;
    // Rows in view.
    const int eerste = std::max(1, static_cast<int>(dyPx / (m.rij * k)) + 1);
    // The heading's height is not subtracted, so this may reach a little past the bottom, never
    // short of it.
    const int laatste = std::min(r.rijen, static_cast<int>((dyPx + hoogtePx) / (m.rij * k)) + 1);
    const auto y = [&](int pos) { return kop + (pos - 1) * m.rij * k - dyPx; };
    const auto x = [&](int d, bool vast) { return m.links[static_cast<size_t>(d - 1)] * k - (vast ? 0 : dxPx); };
    const auto deel = [&](int van, int tot, bool vast, const QColor& achter) {
        const double xl = x(van, vast), xr = m.links[static_cast<size_t>(tot)] * k - (vast ? 0 : dxPx);
        p.fillRect(QRectF(xl, kop - dyPx, xr - xl, hoogte), achter);
        p.setPen(QPen(QColor(170, 170, 170), 0));
        for (int d = van; d <= tot + 1; ++d) {
            const double xx = m.links[static_cast<size_t>(d - 1)] * k - (vast ? 0 : dxPx);
            p.drawLine(QPointF(xx, std::max(kop, kop - dyPx)), QPointF(xx, std::min<double>(hoogtePx, kop - dyPx + hoogte)));
        }
        // The line after the last row closes its lower edge.
        for (int pos = eerste; pos <= laatste + 1; ++pos) p.drawLine(QPointF(xl, y(pos)), QPointF(xr, y(pos)));
        p.setFont(gewoon);
        p.setPen(Qt::black);
        for (int pos = eerste; pos <= std::min(laatste, r.spelers); ++pos) {
            // drawText takes the baseline, hence the ascent on top of the offset that centres the
            // line in its row.
            const double ty = y(pos) + offset + fm.ascent();
            for (int d = van; d <= tot; ++d) {
                const QString& s = r.tekst(pos, d);
                if (s.isEmpty()) continue;
                const double l = x(d, vast), rr = l + (m.links[static_cast<size_t>(d)] - m.links[static_cast<size_t>(d - 1)]) * k;
                if (rr < 0 || l > breedtePx) continue;
                const bool rood = d == 4 && r.rood[static_cast<size_t>(pos - 1)];
                if (rood) {
                    p.setPen(Qt::red);
                    p.setFont(vet);
                }
                double tx = l + k;  // left, 1 mm
                if (d == 1 || d == 4) tx = l + (rr - l - fm.horizontalAdvance(s)) / 2;
                else if (d == 5 || d >= 7) tx = rr - k - fm.horizontalAdvance(s);
                else if (d == 6) tx = rr - 2 * k - fm.horizontalAdvance(s);
                p.drawText(QPointF(tx, ty), s);
                if (rood) {
                    p.setPen(Qt::black);
                    p.setFont(gewoon);
                }
            }
        }
    };
    // The scrolled part: the first session column in view to the last.
    int van = 7, tot = r.kolommen;
    while (van <= r.kolommen && x(van + 1, false) < (paneel ? m.vast() * k : 0)) ++van;
    while (tot > van && x(tot, false) > breedtePx) --tot;
    // Without the fixed panel the first six columns scroll with the rest, so painting starts at
    // column 1.
    if (!paneel) van = 1;
    if (van <= tot) {
        deel(van, tot, false, Qt::white);
        p.setPen(QPen(Qt::black, 2));
        const double xx = x(7, false);
        p.drawLine(QPointF(xx, kop - dyPx), QPointF(xx, kop - dyPx + hoogte));
    }
    // Painted last, because its background must cover the session columns that have scrolled
    // beneath it.
    if (paneel) deel(1, 6, true, QColor(255, 255, 192));
}

}  // namespace ranking
