#include "Raster.h"

#include "Getal.h"
#include "RankStaat.h"

#include <QFontMetricsF>
#include <QPainter>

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

int RasterMaten::kolomOp(double xMm) const {
    for (size_t d = 0; d + 1 < links.size(); ++d)
        if (xMm >= links[d] && xMm < links[d + 1]) return static_cast<int>(d) + 1;
    return 0;
}

RasterMaten MaakMaten(int c, bool klein, double pxPerMm) {
    RasterMaten m;
    m.pxPerMm = pxPerMm;
    m.rij = klein ? 3.8 : 4.5;
    m.punten = klein ? 8 : 9;
    double x = 0;
    m.links.push_back(x);
    for (int d = 1; d <= c + 1; ++d) {
        x += d <= 6 ? kBreedtes[d - 1] : 12.0;
        m.links.push_back(x);
    }
    return m;
}

QString KortTitelIn(const QString& titel, double breedteMm, int punten) {
    const QFontMetricsF fm(Arial(punten));
    const double mm = 96.0 / 25.4;
    const auto breed = [&](const QString& s) { return fm.horizontalAdvance(s) / mm; };
    if (breed(titel) <= breedteMm - 1 || breedteMm <= 2) return titel;
    QString t = titel + QStringLiteral("...");
    while (breed(t) > breedteMm - 1 && t.size() > 3) t.remove(t.size() - 4, 1);
    return t;
}

Raster TekenRaster(const RankStaat& st, const std::vector<int>& volgorde, const RasterMaten& m, int aantRanks) {
    Raster r;
    const RankTabel& t = st.Tabel;
    const double k = m.pxPerMm;
    const double hoogte = t.R() * m.rij;
    const QFont gewoon = Arial(m.punten);
    QFont vet = gewoon;
    vet.setBold(true);
    const QFontMetricsF fm(gewoon);
    const double offset = (m.rij - fm.height() / k) / 2.0;

    for (int laag = 0; laag < 2; ++laag) {
        QPainter p(laag == 0 ? &r.tabel : &r.paneel);
        const int kolommen = laag == 0 ? t.C() + 1 : 6;
        const double breedte = laag == 0 ? m.breedte() : m.vast();
        if (laag == 1) p.fillRect(QRectF(0, m.kop * k, breedte * k, hoogte * k), QColor(255, 255, 192));
        else p.fillRect(QRectF(0, m.kop * k, breedte * k, hoogte * k), Qt::white);
        p.setPen(QPen(QColor(170, 170, 170), 0));
        for (int d = 0; d <= kolommen; ++d) {
            const double x = m.links[static_cast<size_t>(d)] * k;
            p.drawLine(QPointF(x, m.kop * k), QPointF(x, (m.kop + hoogte + 0.1) * k));
        }
        for (int i = 0; i <= t.R(); ++i) {
            const double y = (m.kop + i * m.rij) * k;
            p.drawLine(QPointF(0, y), QPointF(breedte * k, y));
        }
        if (laag == 0) {
            p.setPen(QPen(Qt::black, 2));
            const double x = m.links[6] * k;
            p.drawLine(QPointF(x, m.kop * k), QPointF(x, (m.kop + hoogte + 0.1) * k));
        }
        p.setFont(gewoon);
        p.setPen(Qt::black);
        const auto cel = [&](int d, double y, const QString& s, Qt::Alignment a, double marge) {
            const double l = m.links[static_cast<size_t>(d - 1)] * k, rr = m.links[static_cast<size_t>(d)] * k;
            p.drawText(QRectF(l + marge * k, y, rr - l - 2 * marge * k, fm.height()), a | Qt::AlignTop, s);
        };
        for (size_t pos = 0; pos < volgorde.size(); ++pos) {
            const int a = volgorde[pos];
            const double y = (m.kop + static_cast<double>(pos) * m.rij + offset) * k;
            cel(1, y, QString::number(a), Qt::AlignHCenter, 0);
            cel(2, y, t(a, 1), Qt::AlignLeft, 1);
            QString naam = t(a, 2);
            if (fm.horizontalAdvance(naam) / k > 35)
                while (!naam.isEmpty() && fm.horizontalAdvance(naam) / k > 36) naam.chop(1);
            cel(3, y, naam, Qt::AlignLeft, 1);
            if (!t(a, 3).isEmpty()) {
                const bool rood = aantRanks > t(a, 3).toInt();
                if (rood) {
                    p.setPen(Qt::red);
                    p.setFont(vet);
                }
                cel(4, y, t(a, 3), Qt::AlignHCenter, 0);
                if (rood) {
                    p.setPen(Qt::black);
                    p.setFont(gewoon);
                }
            }
            if (!t(a, 4).isEmpty())
                cel(5, y, IsGetal(t(a, 4)) ? Formatteer(LeesGetal(t(a, 4)), 1, 5, st.dec) : t(a, 4), Qt::AlignRight, 1);
            if (!t(a, 5).isEmpty()) cel(6, y, t(a, 5), Qt::AlignRight, 2);
            if (laag == 1) continue;
            for (int c = VasteKolommen + 1; c <= t.C(); ++c) {
                const QString& s = t(a, c);
                if (s.isEmpty()) continue;
                cel(c + 1, y, IsGetal(s) ? u' ' + Formatteer(LeesGetal(s), 1, 2, st.dec) : s, Qt::AlignRight, 1);
            }
        }
    }
    return r;
}

}  // namespace ranking
