#pragma once
// For the tests of both builds' recognition: what a camera may do to a frame of a card (move
// it, add noise, blur it, see it turned a little or smeared along the belt), and the table of
// such faults that every card of a set is read under. A card read wrong is a board dealt
// wrong: under every fault a frame reads its own card or nothing; under the camera's own
// wobble (shifts of up to 2 pixels) and light noise every card reads, and under the others
// most cards still do (an unread card stops the machine, which costs the operator).
#include "KaartTekenaar.h"
#include "modHerkenning.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace zorkan::toets {

struct Beeldfout {
    std::string naam;
    QPointF verschuiving;
    double ruis = 0;      // sigma of Gaussian noise, grey levels
    bool vaag = false;    // half the resolution, then back
    bool allesLeesbaar = false;  // every card must read; otherwise a card reads itself or nothing
    double graden = 0;    // turned about the frame's centre (smooth transform), degrees
    int veeg = 0;         // motion blur along the belt (the frame's rows), pixels
};

inline const std::vector<Beeldfout>& Beeldfouten() {
    static const std::vector<Beeldfout> fouten = [] {
        std::vector<Beeldfout> f = {
            {"(0,0)", {0, 0}, 0, false, true},     {"(1,1)", {1, 1}, 0, false, true},   {"(-1,1)", {-1, 1}, 0, false, true},
            {"(1,-1)", {1, -1}, 0, false, true},   {"(-1,-1)", {-1, -1}, 0, false, true}, {"(2,0)", {2, 0}, 0, false, true},
            {"(0,2)", {0, 2}, 0, false, true},     {"(-2,0)", {-2, 0}, 0, false, true}, {"(0,-2)", {0, -2}, 0, false, true},
            {"ruis 5", {0, 0}, 5, false, true},    {"ruis 10", {0, 0}, 10},             {"vaag", {0, 0}, 0, true},
            {"vaag (1,1)", {1, 1}, 0, true},
        };
        // a card turned up to 3 degrees either way
        for (double graden : {-3.0, -2.0, -1.0, -0.5, 0.5, 1.0, 2.0, 3.0}) {
            char naam[16];
            std::snprintf(naam, sizeof naam, "%+.1f gr", graden);
            f.push_back({naam, {0, 0}, 0, false, false, graden});
        }
        f.push_back({"veeg 3", {0, 0}, 0, false, false, 0, 3});
        f.push_back({"veeg 6", {0, 0}, 0, false, false, 0, 6});
        f.push_back({"veeg 3 +2 gr", {0, 0}, 0, false, false, 2, 3});
        f.push_back({"veeg 3 -2 gr", {0, 0}, 0, false, false, -2, 3});
        f.push_back({"veeg 6 +1 gr", {0, 0}, 0, false, false, 1, 6});
        f.push_back({"ruis 5 +1 gr", {0, 0}, 5, false, false, 1});
        return f;
    }();
    return fouten;
}

// The frame turned about its centre with a smooth transform, on paper of the frame's grey.
inline QImage Gedraaid(const QImage& img, double graden) {
    QImage uit(img.size(), QImage::Format_RGB32);
    uit.fill(img.pixel(0, 0));
    QPainter p(&uit);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.translate(img.width() / 2.0, img.height() / 2.0);
    p.rotate(graden);
    p.translate(-img.width() / 2.0, -img.height() / 2.0);
    p.drawImage(0, 0, img);
    return uit;
}

// Motion blur along the rows: every pixel the mean of `n` pixels of its row around it.
inline QImage Geveegd(const QImage& img, int n) {
    QImage uit(img.size(), QImage::Format_RGB32);
    const int w = img.width();
    for (int y = 0; y < img.height(); ++y) {
        const auto* van = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        auto* naar = reinterpret_cast<QRgb*>(uit.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int som = 0;
            for (int k = 0; k < n; ++k) som += qBlue(van[std::clamp(x - n / 2 + k, 0, w - 1)]);
            const int g = (som + n / 2) / n;
            naar[x] = qRgb(g, g, g);
        }
    }
    return uit;
}

inline QImage Bewerk(QImage img, const Beeldfout& f, std::mt19937& gen) {
    img = img.convertToFormat(QImage::Format_RGB32);
    if (f.graden != 0) img = Gedraaid(img, f.graden);
    if (f.veeg > 0) img = Geveegd(img, f.veeg);
    if (f.vaag) {
        img = img.scaled(img.width() / 2, img.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .scaled(img.width(), img.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
    }
    if (f.ruis > 0) {
        std::normal_distribution<double> n(0, f.ruis);
        for (int y = 0; y < img.height(); ++y) {
            auto* rij = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const int g = std::clamp(static_cast<int>(std::lround(qBlue(rij[x]) + n(gen))), 0, 255);
                rij[x] = qRgb(g, g, g);
            }
        }
    }
    return img;
}

inline const QStringList& AlleKaarten() {
    static const QStringList kaarten = [] {
        QStringList k;
        for (QChar c : QStringLiteral("KRHS"))
            for (const char* r : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"}) k << QString(c) + QLatin1String(r);
        return k;
    }();
    return kaarten;
}

// How the frames of a table read: right, empty (no card) and wrong.
struct Telling {
    int goed = 0, leeg = 0, fout = 0;
    int totaal() const { return goed + leeg + fout; }
};

// Every card of the active set under every fault of the table, read by `h` (its probing as
// the build sets it); `bouw` names the build in the failures and the printed counts. Returns
// the counts over the faults that need not leave every card readable.
inline Telling LeesOnderBeeldfouten(Herkenning& h, KaartTekenaar& t, int set, const char* bouw, std::mt19937& gen) {
    Telling verstoord;
    for (const Beeldfout& f : Beeldfouten()) {
        int goed = 0;
        QStringList leeg, fout, gemist;
        for (const QString& code : AlleKaarten()) {
            h.pic1 = Beeld(Bewerk(t.Frame(code, f.verschuiving), f, gen));
            modHerkenning::LeesKaart(h);
            if (h.GelezenKaartCode == code) ++goed;
            else if (h.GelezenKaartCode.isEmpty()) leeg << code;
            else fout << code + QLatin1Char('>') + h.GelezenKaartCode;
            if (h.GelezenKaartCode != code) gemist << code;
        }
        EXPECT_TRUE(fout.isEmpty()) << bouw << " set " << set << " " << f.naam << ": " << fout.join(QLatin1Char(' ')).toStdString();
        if (f.allesLeesbaar)
            EXPECT_TRUE(gemist.isEmpty()) << bouw << " set " << set << " " << f.naam
                                          << " unread: " << gemist.join(QLatin1Char(' ')).toStdString();
        else {
            verstoord.goed += goed;
            verstoord.leeg += static_cast<int>(leeg.size());
            verstoord.fout += static_cast<int>(fout.size());
        }
        std::printf("%s set %d %-13s %2d read, %2d empty, %2d wrong\n", bouw, set, f.naam.c_str(), goed, static_cast<int>(leeg.size()),
                    static_cast<int>(fout.size()));
    }
    std::printf("%s set %d turned, smeared, blurred, noisy: %d right, %d empty, %d wrong of %d (%.0f%% right)\n", bouw, set,
                verstoord.goed, verstoord.leeg, verstoord.fout, verstoord.totaal(), 100.0 * verstoord.goed / std::max(1, verstoord.totaal()));
    return verstoord;
}

}  // namespace zorkan::toets
