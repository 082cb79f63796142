#include "KaartTekenaar.h"

#include "Beeld.h"
#include "vvKaartData.h"

#include <QPainter>
#include <QPainterPath>
#include <QFile>
#include <cmath>

// The resources live in the core library; Q_INIT_RESOURCE must stand outside any namespace.
static void tekenBronnenLaden() { Q_INIT_RESOURCE(zorkan); }

namespace {

constexpr QRgb kTekenPapier = 0xffebebeb;  // grey 235
constexpr QRgb kTekenInkt = 0xff282828;    // grey 40
constexpr double kTekenLinks = 9.5;        // left edge of the print, picture units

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

// A suit sign's box: S card units long from the print's left edge, Y card units each side of
// the symbol line; klaver or ruit: the sign drawn from circles or as a rhombus instead of an
// outline.
struct KleurVorm {
    float S, Y;
    const KlaverVorm* klaver = nullptr;
    const RuitVorm* ruit = nullptr;
};
// A rank letter's box: Y card units each side of its centre, which lies yc above the symbol
// line; lengthwise it spans the set's nominal letter width.
struct LetterVorm {
    float Y, yc;
};

// Per card set: clubs, diamonds, hearts, spades.
const KleurVorm kKleurVormen[4][4] = {
    {{6.3f, 2.8f, &kKlaverNBB}, {6.1f, 2.1f, nullptr, &kRuitNBB}, {5.8f, 2.6f}, {6.4f, 2.4f}},
    {{5.2f, 2.0f, &kKlaverDuplimate}, {4.0f, 3.2f}, {4.9f, 3.2f}, {4.9f, 2.9f}},
    {{4.75f, 2.55f, &kKlaverNederlands}, {4.9f, 2.0f}, {4.2f, 3.5f}, {4.7f, 2.7f}},
    {{5.8f, 2.9f}, {5.0f, 1.6f}, {5.3f, 3.1f}, {6.1f, 4.0f}},
};

// Per card set: ranks 2 to 10, jack, queen, king, ace.
const LetterVorm kLetterVormen[4][13] = {
    {{3.2f, 0.6f}, {3.2f, -0.2f}, {2.8f, 0.0f}, {2.5f, 0.3f}, {2.5f, 0.1f}, {2.4f, 0.2f}, {2.5f, 0.2f},
     {2.5f, 0.1f}, {3.3f, 0.6f}, {3.2f, 0.4f}, {3.2f, 0.3f}, {3.3f, -0.5f}, {3.0f, 0.1f}},
    {{2.6f, 0.2f}, {3.1f, -0.5f}, {2.4f, -0.1f}, {2.6f, 0.5f}, {1.9f, 0.0f}, {3.1f, 0.4f}, {2.5f, 0.2f},
     {1.9f, -0.5f}, {3.1f, 0.6f}, {2.9f, 0.2f}, {2.4f, -0.6f}, {3.0f, 0.2f}, {2.8f, -0.3f}},
    {{2.1f, -0.1f}, {2.4f, 0.0f}, {2.9f, -0.6f}, {2.3f, 0.0f}, {1.9f, -0.2f}, {3.1f, 0.4f}, {2.7f, -0.5f},
     {2.0f, -0.2f}, {3.1f, 0.2f}, {1.9f, 0.5f}, {2.5f, 0.1f}, {2.7f, -0.1f}, {2.4f, 0.0f}},
    {{3.2f, 0.6f}, {3.2f, -0.2f}, {2.8f, -0.1f}, {2.5f, 0.3f}, {2.5f, 0.1f}, {2.4f, 0.2f}, {2.5f, 0.2f},
     {2.5f, 0.1f}, {3.2f, 0.5f}, {3.2f, 0.4f}, {3.2f, 0.3f}, {3.3f, -0.6f}, {3.0f, 0.1f}},
};

// The outlines of the signs, each in its unit box (upright: u right, v down), by set and name
// ("K" .. "S" for the suits, "2" .. "A" for the ranks), from the resource kaartvormen.txt.
struct Vormen {
    std::map<QString, QPainterPath> kleur[5], rang[5];
};

const Vormen& tekenVormen() {
    static const Vormen v = [] {
        tekenBronnenLaden();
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

// The width of the print in picture units: a whole number that is (nearly) a whole number of
// pixels too, so that a shift of the card moves both its edges across the same columns.
int tekenPrintBreedte(int set) { return set == 3 ? 54 : 68; }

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

bool KaartCodeDelen(const QString& code, int& kleur, int& rang) {
    if (code.size() < 2) return false;
    const int k = QStringLiteral("KRHS").indexOf(code.at(0));
    if (k < 0) return false;
    const QString r = code.mid(1);
    const int eer = QStringLiteral("BVHA").indexOf(r);
    bool ok = false;
    const int n = r.toInt(&ok);
    if (r.size() == 1 && eer >= 0) rang = 11 + eer;
    else if (ok && n >= 2 && n <= 10 && r == QString::number(n)) rang = n;
    else return false;
    kleur = 16 + k;
    return true;
}

KaartTekenaar::KaartTekenaar(const KaartType& kt) : kt_(kt) {}

QPainterPath KaartTekenaar::Kleurteken(int kleur) const {
    const int set = kt_.KaartsoortNr;
    if (set < 1 || set > 4 || kleur < 16 || kleur > 19) return {};
    const KleurVorm& kv = kKleurVormen[set - 1][kleur - 16];
    if (kv.klaver) return tekenKlaver(*kv.klaver, kv.S);
    QPainterPath p;
    if (kv.ruit) {
        p.addPolygon(QPolygonF({QPointF(0, 0), QPointF(kv.ruit->x, kv.ruit->breed), QPointF(kv.S, 0), QPointF(kv.ruit->x, -kv.ruit->breed),
                                QPointF(0, 0)}));
        return p;
    }
    return tekenVormNaarKaart(0, kv.S, 0, kv.Y).map(tekenVormen().kleur[set].at(QString(QLatin1Char("KRHS"[kleur - 16]))));
}

QPainterPath KaartTekenaar::Rangteken(int rang) const {
    const int set = kt_.KaartsoortNr;
    if (set < 1 || set > 4 || rang < 2 || rang > 14) return {};
    const LetterVorm& lv = kLetterVormen[set - 1][rang - 2];
    const double w = kt_.letterBreedte(rang);
    const double rechts = PrintBreedte();
    const QString naam = rang <= 10 ? QString::number(rang) : QString(QLatin1Char("BVHA"[rang - 11]));
    return tekenVormNaarKaart(rechts - w - 0.2, rechts, lv.yc, lv.Y).map(tekenVormen().rang[set].at(naam));
}

double KaartTekenaar::Schaal() const {
    const int set = kt_.KaartsoortNr;
    return set < 1 || set > 4 || kt_.SymbPositie.A <= 0 ? 0.0 : (tekenPrintBreedte(set) + 1) / kt_.SymbPositie.A;
}

double KaartTekenaar::PrintBreedte() const {
    const double s = Schaal();
    return s > 0 ? tekenPrintBreedte(kt_.KaartsoortNr) / s : 0.0;
}

QImage KaartTekenaar::teken(const QString& kaartCode, const QTransform& naarFrame) const {
    QImage img(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32);
    img.fill(kTekenPapier);
    int kleur = 0, rang = 0;
    const int set = kt_.KaartsoortNr;
    const double s = Schaal();
    if (s <= 0 || !KaartCodeDelen(kaartCode, kleur, rang)) return img;
    const double cy = kBeeldHoogte * kMmPerPixel / 2 + kt_.SymbPositie.F;
    // card units (x from the print's left edge, y up from the symbol line) to frame pixels
    const QTransform kaartNaarBeeld =
        QTransform(s / kMmPerPixel, 0, 0, -s / kMmPerPixel, kTekenLinks / kMmPerPixel, cy / kMmPerPixel) * naarFrame;

    QPainter pt(&img);
    pt.setRenderHint(QPainter::Antialiasing, true);
    pt.setPen(Qt::NoPen);
    pt.setBrush(QColor::fromRgb(kTekenInkt));
    pt.setTransform(kaartNaarBeeld);
    pt.drawPath(Kleurteken(kleur));
    pt.drawPath(Rangteken(rang));

    if (set == 3 && rang >= 11) {
        // The picture of a court card: its frame's top line above the index, its left side
        // right of the index and the figure beyond it (picture units).
        pt.setTransform(QTransform::fromScale(1 / kMmPerPixel, 1 / kMmPerPixel) * naarFrame);
        const double onder = kBeeldHoogte * kMmPerPixel + 2;
        pt.drawRect(QRectF(5, 15, 80, 1.6));
        pt.drawRect(QRectF(67, 15, 0.8, onder - 15));
        pt.drawRect(QRectF(71, 15, 16, onder - 15));
    }
    return img;
}

QImage KaartTekenaar::Frame(const QString& kaartCode, QPointF verschuiving) {
    const QString sleutel = QString::number(kt_.KaartsoortNr) + QLatin1Char(':') + kaartCode + QLatin1Char(':') +
                            QString::number(verschuiving.x()) + QLatin1Char(',') + QString::number(verschuiving.y());
    if (auto it = cache_.find(sleutel); it != cache_.end()) return it->second;
    QImage img = teken(kaartCode, QTransform::fromTranslate(verschuiving.x(), verschuiving.y()));
    cache_[sleutel] = img;
    return img;
}

QImage KaartTekenaar::FrameVoorCamera(const QString& kaartCode, const QRectF& bronRect) {
    QTransform t;
    t.translate(bronRect.x(), bronRect.y());
    t.scale(bronRect.width() / kBeeldBreedte, bronRect.height() / kBeeldHoogte);
    return teken(kaartCode, t);
}

}  // namespace zorkan
