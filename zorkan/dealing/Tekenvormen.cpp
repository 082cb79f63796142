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

// A three-leaved club drawn from circles (card units from the foot, y up from the symbol
// line): the foot's half width where it starts and its length, the stem's half width, the
// side leaves' centre and radius, the top leaf's radius (it ends the sign).
struct KlaverVorm {
    float voet, voetLengte, steel, zijX, zijY, zijR, topR;
};
const KlaverVorm kKlaverNBB = {0.7f, 0.8f, 0.6f, 2.4f, 1.5f, 1.3f, 1.2f};
const KlaverVorm kKlaverDuplimate = {0.8f, 1.0f, 0.25f, 2.3f, 1.15f, 0.72f, 0.8f};
const KlaverVorm kKlaverNederlands = {0.9f, 1.2f, 0.25f, 2.0f, 1.6f, 0.95f, 0.85f};

// A diamond drawn as a rhombus: widest at x, there `breed` card units each side of the line.
struct RuitVorm {
    float x, breed;
};
const RuitVorm kRuitNBB = {2.9f, 2.1f};

// How a set draws a suit sign other than from its outline: from circles (a club) or as a
// rhombus (a diamond). Its box comes from the card type.
struct KleurTeken {
    const KlaverVorm* klaver = nullptr;
    const RuitVorm* ruit = nullptr;
};

// Per card set: clubs, diamonds, hearts, spades.
const KleurTeken kKleurVormen[4][4] = {
    {{&kKlaverNBB}, {nullptr, &kRuitNBB}, {}, {}},
    {{&kKlaverDuplimate}, {}, {}, {}},
    {{&kKlaverNederlands}, {}, {}, {}},
    {{}, {}, {}, {}},
};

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

// A club of circles: a flared foot, a stem, two side leaves and a top leaf that ends at S.
QPainterPath tekenKlaver(const KlaverVorm& k, float S) {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QPointF(S - k.topR, 0), k.topR, k.topR);
    p.addEllipse(QPointF(k.zijX, k.zijY), k.zijR, k.zijR);
    p.addEllipse(QPointF(k.zijX, -k.zijY), k.zijR, k.zijR);
    QPolygonF steel;
    steel << QPointF(0, -k.voet) << QPointF(k.voetLengte, -k.steel) << QPointF(S - k.topR, -k.steel)
          << QPointF(S - k.topR, k.steel) << QPointF(k.voetLengte, k.steel) << QPointF(0, k.voet);
    p.addPolygon(steel);
    p.closeSubpath();
    return p;
}

}  // namespace

namespace zorkan {

QPainterPath KleurVorm(const KaartType& kt, int kleur) {
    const int set = kt.KaartsoortNr;
    if (set < 1 || set > 4 || kleur < 16 || kleur > 19) return {};
    const KleurTeken& kv = kKleurVormen[set - 1][kleur - 16];
    const Tekenvak& vak = kt.Tekenvakken[static_cast<size_t>(kleur)];
    if (kv.klaver) return tekenKlaver(*kv.klaver, vak.lengte);
    QPainterPath p;
    if (kv.ruit) {
        p.addPolygon(QPolygonF({QPointF(0, 0), QPointF(kv.ruit->x, kv.ruit->breed), QPointF(vak.lengte, 0),
                                QPointF(kv.ruit->x, -kv.ruit->breed), QPointF(0, 0)}));
        return p;
    }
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
