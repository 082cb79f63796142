#pragma once
// For the tests of both builds' recognition and the tool that counts a bigger run: faces drawn
// by other means than the simulated camera's painter, seen through a lens a little out of
// focus. The set's own signs rasterised by a scan-line filler of their outlines, and the signs
// of other prints (fonts of other families, round-pen figures, geometry and symbol fonts),
// each under a Gaussian blur of the optics, Gaussian noise of the sensor, turns of the card on
// the belt and light that falls unevenly over the tray. A card read wrong is a board dealt
// wrong: every frame reads its own card or nothing.
#include "Beeld.h"
#include "Melding.h"
#include "KaartTekenaar.h"
#include "Tekenvormen.h"
#include "Vreemdegezichten.h"
#include "modHerkenning.h"

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace zorkan::toets {

// A frame drawn without the simulated camera's painter: every pixel's share of ink counted on a
// grid of 5 x 5 points inside it, the signs' outlines flattened and filled odd-even, ink and
// paper of other greys than the camera's. The court cards of "Nederlands-1" show the frame of
// their picture: its top line above the index, its left side right of it, the figure beyond
// (picture units). `graden` turns the card about the frame's centre: the card, not the frame,
// so that its picture still fills the frame to its edges.
inline QImage AndersGetekend(const KaartTekenaar& t, const QPainterPath& kleur, const QPainterPath& rang, bool hofkader, double graden = 0) {
    constexpr int kPapier = 244, kInkt = 22, kRaster = 5;
    QTransform draai;
    draai.translate(kBeeldBreedte / 2.0, kBeeldHoogte / 2.0);
    draai.rotate(graden);
    draai.translate(-kBeeldBreedte / 2.0, -kBeeldHoogte / 2.0);
    QPainterPath alles;
    alles.setFillRule(Qt::OddEvenFill);
    // the outlines in frame pixels, their overlaps merged (a sign of circles overlaps itself)
    for (const QPainterPath& p : {kleur, rang}) alles.addPath((t.NaarBeeld() * draai).map(p).simplified());
    if (hofkader) {
        const double k = 1 / kMmPerPixel, onder = kBeeldHoogte * kMmPerPixel + 4;
        for (const QRectF& r : {QRectF(5, 15, 80, 1.6), QRectF(67, 15, 0.8, onder - 15), QRectF(71, 15, 18, onder - 15)}) {
            QPainterPath p;
            p.addRect(QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
            alles.addPath(draai.map(p));
        }
        alles = alles.simplified();
    }
    std::vector<QPolygonF> veelhoeken;
    for (const QPolygonF& p : alles.toSubpathPolygons()) veelhoeken.push_back(p);
    QImage img(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32);
    img.fill(qRgb(kPapier, kPapier, kPapier));
    const QRect gebied = alles.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & img.rect();
    std::vector<int> inkt(static_cast<size_t>(gebied.width()) * static_cast<size_t>(gebied.height()), 0);
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int j = 0; j < kRaster; ++j) {
            // where the outlines cross this row of points, left to right: between the first and
            // second crossing lies ink, and so on
            const double yy = y + (j + 0.5) / kRaster;
            std::vector<double> kruisingen;
            for (const QPolygonF& p : veelhoeken)
                for (qsizetype i = 0, k = p.size() - 1; i < p.size(); k = i++) {
                    const QPointF a = p[i], b = p[k];
                    if ((a.y() > yy) != (b.y() > yy)) kruisingen.push_back((b.x() - a.x()) * (yy - a.y()) / (b.y() - a.y()) + a.x());
                }
            std::sort(kruisingen.begin(), kruisingen.end());
            for (int x = gebied.left(); x <= gebied.right(); ++x)
                for (int i = 0; i < kRaster; ++i) {
                    const double xx = x + (i + 0.5) / kRaster;
                    const auto voor = std::lower_bound(kruisingen.begin(), kruisingen.end(), xx) - kruisingen.begin();
                    if (voor % 2 == 1) ++inkt[static_cast<size_t>((y - gebied.top()) * gebied.width() + (x - gebied.left()))];
                }
        }
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x) {
            const int n = inkt[static_cast<size_t>((y - gebied.top()) * gebied.width() + (x - gebied.left()))];
            const int g = kPapier - (kPapier - kInkt) * n / (kRaster * kRaster);
            img.setPixel(x, y, qRgb(g, g, g));
        }
    return img;
}

// The frame through a lens out of focus: every pixel's grey the mean of its neighbourhood
// weighted by a Gaussian of `sigma` pixels (rows, then columns; beyond the frame's edge the
// edge pixel repeats). Sigma 0 leaves the frame as it is.
inline QImage GaussVervaagd(const QImage& bron, double sigma) {
    QImage img = bron.convertToFormat(QImage::Format_RGB32);
    if (sigma <= 0) return img;
    const int straal = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> gewicht(static_cast<size_t>(2 * straal + 1));
    double som = 0;
    for (int k = -straal; k <= straal; ++k) som += std::exp(-k * k / (2 * sigma * sigma));
    for (int k = -straal; k <= straal; ++k) gewicht[static_cast<size_t>(k + straal)] = static_cast<float>(std::exp(-k * k / (2 * sigma * sigma)) / som);
    const int w = img.width(), hg = img.height();
    // the grey with the edge pixels repeated `straal` times beyond each side
    const int wr = w + 2 * straal;
    std::vector<float> rij(static_cast<size_t>(wr)), tussen(static_cast<size_t>(w) * static_cast<size_t>(hg + 2 * straal));
    for (int y = 0; y < hg; ++y) {
        const auto* van = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < wr; ++x) rij[static_cast<size_t>(x)] = static_cast<float>(qBlue(van[std::clamp(x - straal, 0, w - 1)]));
        float* naar = tussen.data() + static_cast<size_t>(y + straal) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) {
            float v = 0;
            for (int k = 0; k <= 2 * straal; ++k) v += gewicht[static_cast<size_t>(k)] * rij[static_cast<size_t>(x + k)];
            naar[x] = v;
        }
    }
    for (int k = 0; k < straal; ++k) {
        std::copy_n(tussen.data() + static_cast<size_t>(straal) * static_cast<size_t>(w), w, tussen.data() + static_cast<size_t>(k) * static_cast<size_t>(w));
        std::copy_n(tussen.data() + static_cast<size_t>(straal + hg - 1) * static_cast<size_t>(w), w,
                    tussen.data() + static_cast<size_t>(straal + hg + k) * static_cast<size_t>(w));
    }
    std::vector<float> kolom(static_cast<size_t>(w));
    for (int y = 0; y < hg; ++y) {
        std::fill(kolom.begin(), kolom.end(), 0.0f);
        for (int k = 0; k <= 2 * straal; ++k) {
            const float g = gewicht[static_cast<size_t>(k)];
            const float* van = tussen.data() + static_cast<size_t>(y + k) * static_cast<size_t>(w);
            for (int x = 0; x < w; ++x) kolom[static_cast<size_t>(x)] += g * van[x];
        }
        auto* naar = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int g = std::clamp(static_cast<int>(kolom[static_cast<size_t>(x)] + 0.5f), 0, 255);
            naar[x] = qRgb(g, g, g);
        }
    }
    return img;
}

// What the belt, the lens, the sensor and the lamp do: the card turned about the frame's centre
// (drawn so), the blur of the optics (sigma in pixels), light that falls off from one side of the tray (the
// share the grey loses at the far side; `hoek` the direction it falls to, degrees, 0 to the
// right, 90 downwards) and Gaussian noise (sigma, grey levels).
struct Onscherpte {
    std::string naam;
    double graden = 0;
    double licht = 0;
    double lichtHoek = 0;
    double ruis = 0;
};

// The table each blur is read under: plain, noisy, turned 2 degrees either way, light falling
// off to each side, and these together.
inline const std::vector<Onscherpte>& Onscherpten() {
    static const std::vector<Onscherpte> v = {
        {"vlak"},
        {"ruis 6", 0, 0, 0, 6},
        {"+2 gr", 2},
        {"-2 gr", -2},
        {"licht naar rechts", 0, 0.2, 0},
        {"licht naar links", 0, 0.2, 180},
        {"licht naar onder", 0, 0.2, 90},
        {"+2 gr licht ruis", 2, 0.2, 45, 6},
        {"-2 gr licht ruis", -2, 0.2, 225, 6},
    };
    return v;
}

// The blurs of the table, pixels.
inline const std::vector<double>& Vervagingen() {
    static const std::vector<double> v = {0.0, 0.5, 0.7, 0.85, 1.0};
    return v;
}

// A frame drawn with the card turned as `o` says, through the blur, the light and the noise of
// `o`.
inline QImage OnscherpBewerkt(const QImage& frame, double sigma, const Onscherpte& o, std::mt19937& gen) {
    QImage img = GaussVervaagd(frame, sigma);
    if (o.licht != 0 || o.ruis > 0) {
        const int w = img.width(), hg = img.height();
        const double c = std::cos(o.lichtHoek * 3.14159265358979 / 180), s = std::sin(o.lichtHoek * 3.14159265358979 / 180);
        // where each pixel lies along the direction of the fall, 0 at the lit side, 1 at the far one
        const double a = std::min(0.0, c * w) + std::min(0.0, s * hg), b = std::max(0.0, c * w) + std::max(0.0, s * hg);
        std::normal_distribution<double> n(0, o.ruis > 0 ? o.ruis : 1);
        for (int y = 0; y < hg; ++y) {
            auto* rij = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const double t = b > a ? (c * x + s * y - a) / (b - a) : 0;
                double g = qBlue(rij[x]) * (1 - o.licht * t);
                if (o.ruis > 0) g += n(gen);
                const int k = std::clamp(static_cast<int>(std::lround(g)), 0, 255);
                rij[x] = qRgb(k, k, k);
            }
        }
    }
    return img;
}

// Readings counted per blur of the table: right, nothing, wrong, and per suit (clubs, diamonds,
// hearts, spades).
struct OnscherpTelling {
    std::vector<VreemdeTelling> perVervaging = std::vector<VreemdeTelling>(Vervagingen().size());
    // the readings of the set's own signs that showed the message box of a magnification that
    // could not be measured
    int lensMeldingen = 0;
    VreemdeTelling alles() const {
        VreemdeTelling n;
        for (const VreemdeTelling& t : perVervaging) {
            n.goed += t.goed;
            n.leeg += t.leeg;
            n.fout += t.fout;
            for (size_t k = 0; k < 4; ++k) {
                n.goedPer[k] += t.goedPer[k];
                n.leegPer[k] += t.leegPer[k];
                n.foutPer[k] += t.foutPer[k];
            }
            n.fouten << t.fouten;
        }
        return n;
    }
};

// One reading of `img` as card `code` of suit `kleur`, counted into `n`; `wat` names the face in
// a wrong reading.
inline void OnscherpLees(Herkenning& h, const QImage& img, int kleur, const QString& code, const QString& wat, VreemdeTelling& n) {
    h.pic1 = Beeld(img);
    modHerkenning::LeesKaart(h);
    n.tel(kleur, code, h.GelezenKaartCode);
    if (!h.GelezenKaartCode.isEmpty() && h.GelezenKaartCode != code) n.fouten << wat + QStringLiteral(": ") + code + u'>' + h.GelezenKaartCode;
}

// The set's own signs, drawn by the scan-line filler and moved by a part of a pixel: of every
// card every `stap`-th entry of the table (1: all; each card starting at its own entry, so that
// the cards of a suit meet every entry), each under every blur; `m` the messages of `h`.
inline OnscherpTelling LeesEigenOnscherp(Herkenning& h, const tlm::TestMeldingen& m, const KaartTekenaar& t, int set, int stap,
                                         unsigned zaad) {
    OnscherpTelling n;
    std::mt19937 gen(zaad);
    std::uniform_real_distribution<double> plek(-0.15, 0.15);
    const auto meldingen = [&] { return m.getoond.size(); };
    const size_t nO = Onscherpten().size();
    int kaart = 0;
    for (int kleur = 16; kleur <= 19; ++kleur)
        for (int rang = 2; rang <= 14; ++rang, ++kaart) {
            const QString code = QString(QLatin1Char("KRHS"[kleur - 16])) + VreemdeRangTekst(rang);
            for (size_t e = static_cast<size_t>(kaart % stap); e < nO; e += static_cast<size_t>(stap)) {
                const Onscherpte& o = Onscherpten()[e];
                const QTransform schuif = QTransform::fromTranslate(plek(gen), plek(gen));
                const QImage frame =
                    AndersGetekend(t, schuif.map(KleurVorm(h.kt, kleur)), schuif.map(t.Rangteken(rang)), set == 3 && rang >= 11, o.graden);
                for (size_t b = 0; b < Vervagingen().size(); ++b) {
                    const auto voor = meldingen();
                    OnscherpLees(h, OnscherpBewerkt(frame, Vervagingen()[b], o, gen), kleur, code,
                                 QStringLiteral("eigen/%1 px/%2").arg(Vervagingen()[b]).arg(QString::fromStdString(o.naam)), n.perVervaging[b]);
                    if (meldingen() != voor) ++n.lensMeldingen;
                }
            }
        }
    return n;
}

// The signs of other prints, drawn by the scan-line filler: of the frames of every card under
// every rank way and suit way, every `stap`-th (each card starting at its own place), each under
// every blur and an entry of the table of its own.
inline OnscherpTelling LeesVreemdOnscherp(Herkenning& h, const KaartTekenaar& t, int set, const VreemdeBronnen& bronnen, int stap,
                                          unsigned zaad) {
    OnscherpTelling n;
    std::mt19937 gen(zaad);
    const size_t nR = bronnen.rangen.size(), nK = bronnen.kleuren.size(), nO = Onscherpten().size();
    const size_t per = nR * nK;
    int kaart = 0;
    std::uniform_real_distribution<double> maat(0.93, 1.03), plek(-0.12, 0.12);
    for (int kleur = 16; kleur <= 19; ++kleur)
        for (int rang = 2; rang <= 14; ++rang, ++kaart) {
            const QString code = QString(QLatin1Char("KRHS"[kleur - 16])) + VreemdeRangTekst(rang);
            for (size_t i = static_cast<size_t>(kaart * 5 + set) % static_cast<size_t>(stap); i < per; i += static_cast<size_t>(stap)) {
                const size_t k = i % nK, r = i / nK;
                const Onscherpte& o = Onscherpten()[(i + static_cast<size_t>(kaart)) % nO];
                // each sign in the set's box a little larger or smaller and beside its place
                const double fk = maat(gen), xk = plek(gen), yk = plek(gen), fr = maat(gen), xr = plek(gen), yr = plek(gen);
                const QPainterPath kt =
                    KaartTekenaar::InVak(bronnen.kleuren[k].teken[static_cast<size_t>(kleur)], VreemdVak(t.KleurVak(kleur), fk, xk, yk));
                const QPainterPath rt =
                    KaartTekenaar::InVak(bronnen.rangen[r].teken[static_cast<size_t>(rang)], VreemdVak(t.RangVak(rang), fr, xr, yr));
                const QImage frame = AndersGetekend(t, kt, rt, set == 3 && rang >= 11, o.graden);
                for (size_t b = 0; b < Vervagingen().size(); ++b)
                    OnscherpLees(h, OnscherpBewerkt(frame, Vervagingen()[b], o, gen), kleur, code,
                                 bronnen.rangen[r].naam + u'/' + bronnen.kleuren[k].naam +
                                     QStringLiteral("/%1 px/%2").arg(Vervagingen()[b]).arg(QString::fromStdString(o.naam)),
                                 n.perVervaging[b]);
            }
        }
    return n;
}

}  // namespace zorkan::toets
