#pragma once
// For the tests of both builds' recognition, and the tool that counts a bigger run: faces of
// cards drawn by means that share nothing with the sets' own outlines, under a table of what a
// camera and a print may do to them. The ranks come from fonts of other families than the
// outlines (regular, bold and narrow weights) and from figures stroked with a round pen; the
// suit signs are geometry (a club of three circles and a stem, a diamond of four points or
// four curves, a heart of two circles and a point, a spade of a heart upside down and a stem)
// or glyphs of symbol fonts. Each face is laid into the box that the set's print gives the
// sign, a little larger or smaller and a little beside its place. A glyph is taken from the
// font file itself, never from a font the system would put in its place: a font file that is
// not installed is an error, not a face left out.
#include "Beeld.h"
#include "KaartTekenaar.h"
#include "modHerkenning.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace zorkan::toets {

// One way of drawing the signs: upright (x to the right, y down, any size), the ranks by 2..14,
// the suits by 16..19 (an empty path: this way draws no sign of that kind).
struct VreemdeTekens {
    QString naam;
    std::array<QPainterPath, 20> teken;
};

inline QString VreemdeRangTekst(int rang) { return rang <= 10 ? QString::number(rang) : QString(QLatin1Char("BVHA"[rang - 11])); }

// A text as the glyphs of one font file, upright; empty when the file lacks a character.
inline QPainterPath VreemdeGlyphen(const QRawFont& f, const QString& tekst) {
    QPainterPath p;
    double x = 0;
    for (const QChar c : tekst) {
        if (!f.supportsCharacter(c)) return {};
        const QList<quint32> g = f.glyphIndexesForString(QString(c));
        if (g.size() != 1) return {};
        QPainterPath glyph = f.pathForGlyph(g.first());
        glyph.translate(x, 0);
        p.addPath(glyph);
        x += f.advancesForGlyphIndexes(g).first().x();
    }
    return p;
}

// A font file of a Debian package the suite installs (scripts/install-deps), read as it is:
// whatever the system's fonts and language. Failing when it is not there: `fout` says which.
inline QRawFont VreemdLettertype(const char* bestand, QString& fout) {
    const QString pad = QLatin1String(bestand);
    QRawFont r(pad, 200);
    if (!r.isValid()) fout = QStringLiteral("font file %1 is not installed (scripts/install-deps installs it)").arg(pad);
    return r;
}

// The figures of the ranks as centre lines, drawn with a round pen of `pen` (the figure's
// height 1).
inline QPainterPath VreemdeStreepfiguur(int rang, double pen) {
    QPainterPath p;
    auto lijn = [&](std::initializer_list<QPointF> punten) {
        auto it = punten.begin();
        p.moveTo(*it);
        for (++it; it != punten.end(); ++it) p.lineTo(*it);
    };
    switch (rang) {
    case 2:
        p.moveTo(0.1, 0.28);
        p.cubicTo(0.12, -0.06, 0.88, -0.06, 0.86, 0.3);
        p.cubicTo(0.84, 0.52, 0.4, 0.7, 0.08, 1.0);
        p.lineTo(0.92, 1.0);
        break;
    case 3:
        p.moveTo(0.12, 0.12);
        p.cubicTo(0.4, -0.06, 0.9, -0.02, 0.84, 0.26);
        p.cubicTo(0.8, 0.44, 0.55, 0.47, 0.4, 0.47);
        p.moveTo(0.4, 0.47);
        p.cubicTo(0.98, 0.46, 0.96, 1.0, 0.5, 1.0);
        p.cubicTo(0.3, 1.0, 0.16, 0.94, 0.08, 0.86);
        break;
    case 4: lijn({{0.68, 1.0}, {0.68, 0.0}, {0.04, 0.7}, {0.96, 0.7}}); break;
    case 5:
        lijn({{0.86, 0.0}, {0.22, 0.0}, {0.16, 0.46}});
        p.cubicTo(0.5, 0.3, 0.94, 0.4, 0.9, 0.7);
        p.cubicTo(0.86, 1.04, 0.34, 1.06, 0.08, 0.88);
        break;
    case 6:
        p.moveTo(0.8, 0.06);
        p.cubicTo(0.5, -0.08, 0.1, 0.1, 0.12, 0.68);
        p.addEllipse(QPointF(0.5, 0.7), 0.38, 0.3);
        break;
    case 7: lijn({{0.06, 0.0}, {0.94, 0.0}, {0.36, 1.0}}); break;
    case 8:
        p.addEllipse(QPointF(0.5, 0.25), 0.3, 0.25);
        p.addEllipse(QPointF(0.5, 0.73), 0.38, 0.27);
        break;
    case 9:
        p.moveTo(0.2, 0.94);
        p.cubicTo(0.5, 1.08, 0.9, 0.9, 0.88, 0.32);
        p.addEllipse(QPointF(0.5, 0.3), 0.38, 0.3);
        break;
    case 10:
        lijn({{0.02, 0.22}, {0.24, 0.0}, {0.24, 1.0}});
        p.addEllipse(QPointF(0.72, 0.5), 0.24, 0.5);
        break;
    case 11:  // B
        lijn({{0.14, 0.0}, {0.14, 1.0}});
        p.moveTo(0.14, 0.0);
        p.lineTo(0.52, 0.0);
        p.cubicTo(0.86, 0.0, 0.86, 0.47, 0.52, 0.47);
        p.lineTo(0.14, 0.47);
        p.moveTo(0.52, 0.47);
        p.cubicTo(0.96, 0.47, 0.96, 1.0, 0.52, 1.0);
        p.lineTo(0.14, 1.0);
        break;
    case 12: lijn({{0.04, 0.0}, {0.5, 1.0}, {0.96, 0.0}}); break;  // V
    case 13:                                                        // H
        lijn({{0.12, 0.0}, {0.12, 1.0}});
        lijn({{0.88, 0.0}, {0.88, 1.0}});
        lijn({{0.12, 0.5}, {0.88, 0.5}});
        break;
    case 14:  // A
        lijn({{0.04, 1.0}, {0.5, 0.0}, {0.96, 1.0}});
        lijn({{0.24, 0.62}, {0.76, 0.62}});
        break;
    default: return {};
    }
    QPainterPathStroker s;
    s.setWidth(pen * 100);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    // made one outline at a hundred times the size: the union flattens the curves to the size's
    // precision
    return s.createStroke(QTransform::fromScale(100, 100).map(p)).simplified();
}

// The suit signs as geometry, upright (the foot at the bottom). `rond`: the diamond of four
// curves, the club's and spade's stem flared.
inline QPainterPath VreemdeKleurvorm(int kleur, bool rond) {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    auto steel = [&](double breed) {
        QPolygonF s;
        if (rond) s << QPointF(0.46, 0.62) << QPointF(0.54, 0.62) << QPointF(0.5 + breed, 1.0) << QPointF(0.5 - breed, 1.0);
        else s << QPointF(0.45, 0.6) << QPointF(0.55, 0.6) << QPointF(0.55, 1.0) << QPointF(0.45, 1.0);
        p.addPolygon(s);
        p.closeSubpath();
    };
    switch (kleur) {
    case 16:  // a club: three circles and a stem
        p.addEllipse(QPointF(0.5, 0.26), 0.23, 0.23);
        p.addEllipse(QPointF(0.25, 0.58), 0.23, 0.23);
        p.addEllipse(QPointF(0.75, 0.58), 0.23, 0.23);
        steel(0.2);
        break;
    case 17:  // a diamond
        if (rond) {
            p.moveTo(0.5, 0.0);
            p.quadTo(0.62, 0.36, 1.0, 0.5);
            p.quadTo(0.62, 0.64, 0.5, 1.0);
            p.quadTo(0.38, 0.64, 0.0, 0.5);
            p.quadTo(0.38, 0.36, 0.5, 0.0);
        } else {
            p.addPolygon(QPolygonF({QPointF(0.5, 0), QPointF(1, 0.5), QPointF(0.5, 1), QPointF(0, 0.5), QPointF(0.5, 0)}));
        }
        p.closeSubpath();
        break;
    case 18:  // a heart: two circles and a point
        p.addEllipse(QPointF(0.28, 0.28), 0.27, 0.27);
        p.addEllipse(QPointF(0.72, 0.28), 0.27, 0.27);
        p.addPolygon(QPolygonF({QPointF(0.03, 0.38), QPointF(0.97, 0.38), QPointF(0.5, 1.0), QPointF(0.03, 0.38)}));
        p.closeSubpath();
        break;
    case 19:  // a spade: a heart upside down and a stem
        p.addEllipse(QPointF(0.28, 0.56), 0.24, 0.24);
        p.addEllipse(QPointF(0.72, 0.56), 0.24, 0.24);
        p.addPolygon(QPolygonF({QPointF(0.5, 0.0), QPointF(0.05, 0.5), QPointF(0.95, 0.5), QPointF(0.5, 0.0)}));
        p.closeSubpath();
        steel(0.18);
        break;
    default: return {};
    }
    return QTransform::fromScale(100, 100).map(p).simplified();
}

// The ways of drawing ranks and suits. `fout` names a font that is missing (and the lists are
// then empty).
struct VreemdeBronnen {
    std::vector<VreemdeTekens> rangen, kleuren;
};

inline VreemdeBronnen VreemdeTekenbronnen(QString& fout) {
    VreemdeBronnen b;
    struct Letter {
        const char* naam;
        const char* bestand;
    };
    // none of the families of the sets' outlines (DejaVu, Liberation): the packages
    // fonts-urw-base35 and fonts-freefont-ttf
#define TLM_URW "/usr/share/fonts/opentype/urw-base35/"
#define TLM_FREE "/usr/share/fonts/truetype/freefont/"
    static const Letter letters[] = {
        {"Nimbus Sans", TLM_URW "NimbusSans-Regular.otf"},        {"Nimbus Sans Bold", TLM_URW "NimbusSans-Bold.otf"},
        {"Nimbus Sans Narrow", TLM_URW "NimbusSansNarrow-Regular.otf"}, {"Nimbus Sans Narrow Bold", TLM_URW "NimbusSansNarrow-Bold.otf"},
        {"Nimbus Roman", TLM_URW "NimbusRoman-Regular.otf"},      {"Nimbus Roman Bold", TLM_URW "NimbusRoman-Bold.otf"},
        {"URW Gothic Book", TLM_URW "URWGothic-Book.otf"},        {"URW Gothic Demi", TLM_URW "URWGothic-Demi.otf"},
        {"C059 Roman", TLM_URW "C059-Roman.otf"},                 {"C059 Bold", TLM_URW "C059-Bold.otf"},
        {"P052 Roman", TLM_URW "P052-Roman.otf"},                 {"P052 Bold", TLM_URW "P052-Bold.otf"},
        {"URW Bookman Light", TLM_URW "URWBookman-Light.otf"},    {"URW Bookman Demi", TLM_URW "URWBookman-Demi.otf"},
        {"FreeSans", TLM_FREE "FreeSans.ttf"},                    {"FreeSans Bold", TLM_FREE "FreeSansBold.ttf"},
        {"FreeSerif", TLM_FREE "FreeSerif.ttf"},                  {"FreeSerif Bold", TLM_FREE "FreeSerifBold.ttf"},
        {"Nimbus Mono PS", TLM_URW "NimbusMonoPS-Regular.otf"},   {"Nimbus Mono PS Bold", TLM_URW "NimbusMonoPS-Bold.otf"},
    };
    // the symbol fonts and where each keeps club, diamond, heart and spade: the two fonts of the
    // printers' symbols in their own code, the others at the suits' Unicode places
    struct Symbool {
        Letter letter;
        char16_t teken[4];
    };
    static const Symbool symbolen[] = {
        {{"Standard Symbols PS", TLM_URW "StandardSymbolsPS.otf"}, {0xa7, 0xa8, 0xa9, 0xaa}},
        {{"D050000L", TLM_URW "D050000L.otf"}, {0xa8, 0xa9, 0xaa, 0xab}},
        {{"FreeSerif", TLM_FREE "FreeSerif.ttf"}, {0x2663, 0x2666, 0x2665, 0x2660}},
        {{"FreeSans Bold", TLM_FREE "FreeSansBold.ttf"}, {0x2663, 0x2666, 0x2665, 0x2660}},
    };
#undef TLM_URW
#undef TLM_FREE
    for (const Letter& l : letters) {
        const QRawFont f = VreemdLettertype(l.bestand, fout);
        if (!fout.isEmpty()) return {};
        VreemdeTekens t{QLatin1String(l.naam), {}};
        for (int r = 2; r <= 14; ++r) {
            t.teken[static_cast<size_t>(r)] = VreemdeGlyphen(f, VreemdeRangTekst(r));
            if (t.teken[static_cast<size_t>(r)].isEmpty()) {
                fout = t.naam + QStringLiteral(" has no ") + VreemdeRangTekst(r);
                return {};
            }
        }
        b.rangen.push_back(t);
    }
    for (double pen : {0.1, 0.17}) {
        VreemdeTekens t{QStringLiteral("streep %1").arg(pen), {}};
        for (int r = 2; r <= 14; ++r) t.teken[static_cast<size_t>(r)] = VreemdeStreepfiguur(r, pen);
        b.rangen.push_back(t);
    }
    for (bool rond : {false, true}) {
        VreemdeTekens t{rond ? QStringLiteral("vorm rond") : QStringLiteral("vorm"), {}};
        for (int c = 16; c <= 19; ++c) t.teken[static_cast<size_t>(c)] = VreemdeKleurvorm(c, rond);
        b.kleuren.push_back(t);
    }
    for (const auto& [l, kleurtekens] : symbolen) {
        const QRawFont f = VreemdLettertype(l.bestand, fout);
        if (!fout.isEmpty()) return {};
        VreemdeTekens t{QLatin1String(l.naam), {}};
        for (int c = 16; c <= 19; ++c) {
            t.teken[static_cast<size_t>(c)] = VreemdeGlyphen(f, QString(QChar(kleurtekens[c - 16])));
            if (t.teken[static_cast<size_t>(c)].isEmpty()) {
                fout = t.naam + QStringLiteral(" has no suit sign ") + QString::number(c);
                return {};
            }
        }
        b.kleuren.push_back(t);
    }
    return b;
}

// What the camera and the print do to a frame: a turn, a shear and a zoom about the frame's
// centre, blur along the belt (the rows), heavier or lighter strokes, Gaussian noise, a light
// gradient over the paper, half the resolution.
struct Verstoring {
    std::string naam;
    double graden = 0;
    int veeg = 0;         // pixels
    double rand = 0;      // card units heavier (below 0: lighter)
    double scheef = 0;    // x moves by this times y
    double zoom = 1;
    double ruis = 0;      // sigma, grey levels
    double verloop = 0;   // the frame's grey falls by this share from left to right (below 0: right to left)
    bool vaag = false;
};

inline const std::vector<Verstoring>& Verstoringen() {
    static const std::vector<Verstoring> v = [] {
        std::vector<Verstoring> f;
        f.push_back({"geen"});
        for (double g : {-3.0, -2.0, -1.0, -0.5, 0.5, 1.0, 2.0, 3.0}) {
            Verstoring d;
            char naam[16];
            std::snprintf(naam, sizeof naam, "%+.1f gr", g);
            d.naam = naam;
            d.graden = g;
            f.push_back(d);
        }
        auto met = [&](const char* naam, auto zet) {
            Verstoring d;
            d.naam = naam;
            zet(d);
            f.push_back(d);
        };
        met("veeg 3", [](Verstoring& d) { d.veeg = 3; });
        met("veeg 6", [](Verstoring& d) { d.veeg = 6; });
        met("zwaar 0.08", [](Verstoring& d) { d.rand = 0.08; });
        met("zwaar 0.14", [](Verstoring& d) { d.rand = 0.14; });
        met("licht 0.06", [](Verstoring& d) { d.rand = -0.06; });
        met("scheef +0.03", [](Verstoring& d) { d.scheef = 0.03; });
        met("scheef -0.03", [](Verstoring& d) { d.scheef = -0.03; });
        met("zoom 0.96", [](Verstoring& d) { d.zoom = 0.96; });
        met("zoom 1.04", [](Verstoring& d) { d.zoom = 1.04; });
        met("ruis 6", [](Verstoring& d) { d.ruis = 6; });
        met("ruis 10", [](Verstoring& d) { d.ruis = 10; });
        met("verloop", [](Verstoring& d) { d.verloop = 0.15; });
        met("verloop terug", [](Verstoring& d) { d.verloop = -0.15; });
        met("vaag", [](Verstoring& d) { d.vaag = true; });
        // pairs
        met("+1 gr veeg 3", [](Verstoring& d) { d.graden = 1; d.veeg = 3; });
        met("-2 gr ruis 6", [](Verstoring& d) { d.graden = -2; d.ruis = 6; });
        met("+2 gr zwaar", [](Verstoring& d) { d.graden = 2; d.rand = 0.08; });
        met("-1 gr licht", [](Verstoring& d) { d.graden = -1; d.rand = -0.06; });
        met("scheef verloop", [](Verstoring& d) { d.scheef = 0.03; d.verloop = 0.15; });
        met("zoom +0.5 gr", [](Verstoring& d) { d.zoom = 1.04; d.graden = 0.5; });
        met("zoom ruis", [](Verstoring& d) { d.zoom = 0.96; d.ruis = 6; });
        met("zwaar veeg 3", [](Verstoring& d) { d.rand = 0.08; d.veeg = 3; });
        met("licht vaag", [](Verstoring& d) { d.rand = -0.06; d.vaag = true; });
        met("verloop veeg 3", [](Verstoring& d) { d.verloop = -0.15; d.veeg = 3; });
        met("scheef -1 gr", [](Verstoring& d) { d.scheef = -0.03; d.graden = -1; });
        met("vaag ruis 6", [](Verstoring& d) { d.vaag = true; d.ruis = 6; });
        return f;
    }();
    return v;
}

// A frame after the turn, shear and zoom of `v`, on paper of the frame's grey.
inline QImage VreemdVervormd(const QImage& img, const Verstoring& v) {
    if (v.graden == 0 && v.scheef == 0 && v.zoom == 1) return img;
    QImage uit(img.size(), QImage::Format_RGB32);
    uit.fill(img.pixel(0, 0));
    QPainter p(&uit);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.translate(img.width() / 2.0, img.height() / 2.0);
    p.rotate(v.graden);
    p.shear(v.scheef, 0);
    p.scale(v.zoom, v.zoom);
    p.translate(-img.width() / 2.0, -img.height() / 2.0);
    p.drawImage(0, 0, img);
    return uit;
}

inline QImage VreemdBewerkt(QImage img, const Verstoring& v, std::mt19937& gen) {
    img = VreemdVervormd(img.convertToFormat(QImage::Format_RGB32), v);
    const int w = img.width(), hg = img.height();
    if (v.veeg > 0) {
        QImage uit(img.size(), QImage::Format_RGB32);
        for (int y = 0; y < hg; ++y) {
            const auto* van = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            auto* naar = reinterpret_cast<QRgb*>(uit.scanLine(y));
            for (int x = 0; x < w; ++x) {
                int som = 0;
                for (int k = 0; k < v.veeg; ++k) som += qBlue(van[std::clamp(x - v.veeg / 2 + k, 0, w - 1)]);
                const int g = (som + v.veeg / 2) / v.veeg;
                naar[x] = qRgb(g, g, g);
            }
        }
        img = uit;
    }
    if (v.vaag)
        img = img.scaled(w / 2, hg / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .scaled(w, hg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
    if (v.verloop != 0 || v.ruis > 0) {
        std::normal_distribution<double> n(0, v.ruis > 0 ? v.ruis : 1);
        for (int y = 0; y < hg; ++y) {
            auto* rij = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const double t = v.verloop >= 0 ? static_cast<double>(x) / w : 1.0 - static_cast<double>(x) / w;
                double g = qBlue(rij[x]) * (1.0 - std::fabs(v.verloop) * t);
                if (v.ruis > 0) g += n(gen);
                const int k = std::clamp(static_cast<int>(std::lround(g)), 0, 255);
                rij[x] = qRgb(k, k, k);
            }
        }
    }
    return img;
}

// A box of the set's print made a little larger or smaller (factor) and moved (card units).
inline QRectF VreemdVak(const QRectF& vak, double factor, double dx, double dy) {
    const QPointF m = vak.center();
    return QRectF(m.x() - vak.width() * factor / 2 + dx, m.y() - vak.height() * factor / 2 + dy, vak.width() * factor,
                  vak.height() * factor);
}

// One frame of the table: card `code` with the rank of `rang` and the suit of `kleur`, under
// `v`, the boxes jittered by `gen`.
inline QImage VreemdFrame(const KaartTekenaar& t, int set, int kleurNr, int rangNr, const VreemdeTekens& rang,
                          const VreemdeTekens& kleur, const Verstoring& v, std::mt19937& gen) {
    std::uniform_real_distribution<double> maat(0.93, 1.03), plek(-0.12, 0.12);
    const double fk = maat(gen), xk = plek(gen), yk = plek(gen), fr = maat(gen), xr = plek(gen), yr = plek(gen);
    const QPainterPath k = KaartTekenaar::InVak(kleur.teken[static_cast<size_t>(kleurNr)], VreemdVak(t.KleurVak(kleurNr), fk, xk, yk));
    const QPainterPath r = KaartTekenaar::InVak(rang.teken[static_cast<size_t>(rangNr)], VreemdVak(t.RangVak(rangNr), fr, xr, yr));
    return VreemdBewerkt(t.FrameMetTekens(k, r, v.rand, set == 3 && rangNr >= 11), v, gen);
}

struct VreemdeTelling {
    int goed = 0, leeg = 0, fout = 0;
    // the same per suit of the card drawn: clubs, diamonds, hearts, spades
    std::array<int, 4> goedPer{}, leegPer{}, foutPer{};
    QStringList fouten;  // "face, fault: card>read"
    int totaal() const { return goed + leeg + fout; }
    // counts a reading of a card of suit 16..19: right, nothing, or another card
    void tel(int kleur, const QString& code, const QString& gelezen) {
        const auto k = static_cast<size_t>(kleur - 16);
        int& n = gelezen == code ? goed : gelezen.isEmpty() ? leeg : fout;
        std::array<int, 4>& per = gelezen == code ? goedPer : gelezen.isEmpty() ? leegPer : foutPer;
        ++n;
        ++per[k];
    }
    // "right/empty/wrong" per suit, as K 12/80/0 R ...
    QString perKleur() const {
        QString t;
        for (int k = 0; k < 4; ++k)
            t += QStringLiteral("%1%2 %3/%4/%5").arg(k ? QStringLiteral("  ") : QString()).arg(QLatin1Char("KRHS"[k]))
                     .arg(goedPer[static_cast<size_t>(k)]).arg(leegPer[static_cast<size_t>(k)]).arg(foutPer[static_cast<size_t>(k)]);
        return t;
    }
};

// Reads the table for the active set with `h` (its probing as the build sets it). Of the frames
// of every card under every rank way, suit way and fault, every `stap`-th is read (1: all),
// each card starting at its own place so that every card meets every way and every fault.
inline VreemdeTelling LeesVreemdeGezichten(Herkenning& h, const KaartTekenaar& t, int set, const VreemdeBronnen& b, int stap,
                                          unsigned zaad) {
    VreemdeTelling n;
    std::mt19937 gen(zaad);
    const auto& fouten = Verstoringen();
    const size_t nR = b.rangen.size(), nK = b.kleuren.size(), nV = fouten.size();
    const size_t per = nR * nK * nV;
    int kaart = 0;
    for (int kleurNr = 16; kleurNr <= 19; ++kleurNr)
        for (int rangNr = 2; rangNr <= 14; ++rangNr, ++kaart) {
            const QString code = QString(QLatin1Char("KRHS"[kleurNr - 16])) + VreemdeRangTekst(rangNr);
            for (size_t i = static_cast<size_t>(kaart * 7 + set) % static_cast<size_t>(stap); i < per; i += static_cast<size_t>(stap)) {
                // the index walks the faults fastest, then the suits, then the ranks
                const size_t v = i % nV, k = (i / nV) % nK, r = i / (nV * nK);
                h.pic1 = Beeld(VreemdFrame(t, set, kleurNr, rangNr, b.rangen[r], b.kleuren[k], fouten[v], gen));
                modHerkenning::LeesKaart(h);
                n.tel(kleurNr, code, h.GelezenKaartCode);
                if (!h.GelezenKaartCode.isEmpty() && h.GelezenKaartCode != code) {
                    n.fouten << b.rangen[r].naam + u'/' + b.kleuren[k].naam + u'/' + QString::fromStdString(fouten[v].naam) + QStringLiteral(": ") + code +
                                    u'>' + h.GelezenKaartCode;
                }
            }
        }
    return n;
}

}  // namespace zorkan::toets
