#include "Tekenvormen.h"

#include "vvKaartData.h"

#include <QFile>
#include <QPolygonF>
#include <QStringList>
#include <QTransform>
#include <map>

// The resources live in the core library; Q_INIT_RESOURCE must stand outside any namespace.
static void vormBronnenLaden() { Q_INIT_RESOURCE(zorkan); }

namespace {

// The outlines of the signs, each in its unit box (upright: u right, v down), by set and name
// ("K" .. "S" for the suits, "2" .. "A" for the ranks), from the resource kaartvormen.txt.
struct Vormen {
    std::map<QString, QPainterPath> kleur[5], rang[5];
};

const Vormen& vormVormen() {
    static const Vormen v = [] {
        vormBronnenLaden();
        Vormen r;
        QFile f(QStringLiteral(":/zorkan/kaartvormen.txt"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
        while (!f.atEnd()) {
            const QString regel = QString::fromLatin1(f.readLine()).trimmed();
            if (regel.isEmpty() || regel.startsWith(QLatin1Char('#'))) continue;
            const QStringList delen = regel.split(QLatin1Char('|'));
            const QStringList kop = delen.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (kop.size() != 3) continue;
            const int set = kop.at(0).toInt();
            if (set < 1 || set > 4) continue;
            QPainterPath p;
            p.setFillRule(Qt::OddEvenFill);
            for (int i = 1; i < delen.size(); ++i) {
                QPolygonF pol;
                for (const QString& punt : delen.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const int komma = punt.indexOf(QLatin1Char(','));
                    pol << QPointF(punt.left(komma).toDouble(), punt.mid(komma + 1).toDouble());
                }
                p.addPolygon(pol);
                p.closeSubpath();
            }
            (kop.at(1) == QLatin1String("kleur") ? r.kleur : r.rang)[set][kop.at(2)] = p;
        }
        return r;
    }();
    return v;
}

// A sign's unit box laid on the card, turned a quarter: its foot at card x x0, its top at x1,
// its left side at card y yc + Y and its right side at yc - Y (card units, y up).
QTransform tekenVormNaarKaart(double x0, double x1, double yc, double Y) {
    // x = x0 + (1 - v) (x1 - x0) ; y = yc + Y - u 2Y
    return QTransform(0, -2 * Y, -(x1 - x0), 0, x1, yc + Y);
}

}  // namespace

namespace zorkan {

QPainterPath KleurVorm(const KaartType& kt, int kleur) {
    const int set = kt.KaartsoortNr;
    if (set < 1 || set > 4 || kleur < 16 || kleur > 19) return {};
    const Tekenvak& vak = kt.Tekenvakken[static_cast<size_t>(kleur)];
    const auto it = vormVormen().kleur[set].find(QString(QLatin1Char("KRHS"[kleur - 16])));
    if (it == vormVormen().kleur[set].end()) return {};
    return TekenInVak(it->second, QRectF(0, -vak.half, vak.lengte, 2 * vak.half));
}

QPainterPath RangVorm(const KaartType& kt, int rang) {
    const int set = kt.KaartsoortNr;
    if (set < 1 || set > 4 || rang < 2 || rang > 14) return {};
    const QString naam = rang <= 10 ? QString::number(rang) : QString(QLatin1Char("BVHA"[rang - 11]));
    const auto it = vormVormen().rang[set].find(naam);
    return it == vormVormen().rang[set].end() ? QPainterPath() : it->second;
}

QPainterPath TekenInVak(const QPainterPath& teken, const QRectF& vak) {
    return tekenVormNaarKaart(vak.left(), vak.right(), vak.center().y(), vak.height() / 2).map(teken);
}

QPainterPath TekenGevuldInVak(const QPainterPath& teken, const QRectF& vak) {
    // the sign's own bounds become its unit box
    const QRectF b = teken.boundingRect();
    if (b.width() <= 0 || b.height() <= 0) return {};
    return TekenInVak(QTransform::fromTranslate(-b.left(), -b.top()).map(teken) * QTransform::fromScale(1 / b.width(), 1 / b.height()),
                      vak);
}

}  // namespace zorkan
