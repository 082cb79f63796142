#pragma once
// For the tests of both builds' recognition: what a camera may do to a frame of a card (move
// it, add noise, blur it), and the table of such faults that every card of a set is read
// under. A card read wrong is a board dealt wrong: under every fault a frame reads its own card
// or nothing; under the camera's own wobble (shifts of up to 2 pixels) and light noise every
// card reads.
#include "KaartTekenaar.h"
#include "modHerkenning.h"

#include <QImage>
#include <QPointF>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace zorkan::toets {

struct Beeldfout {
    const char* naam;
    QPointF verschuiving;
    double ruis = 0;      // sigma of Gaussian noise, grey levels
    bool vaag = false;    // half the resolution, then back
    bool allesLeesbaar;   // every card must read; otherwise a card reads itself or nothing
};

inline const std::vector<Beeldfout>& Beeldfouten() {
    static const std::vector<Beeldfout> fouten = {
        {"(0,0)", {0, 0}, 0, false, true},     {"(1,1)", {1, 1}, 0, false, true},   {"(-1,1)", {-1, 1}, 0, false, true},
        {"(1,-1)", {1, -1}, 0, false, true},   {"(-1,-1)", {-1, -1}, 0, false, true}, {"(2,0)", {2, 0}, 0, false, true},
        {"(0,2)", {0, 2}, 0, false, true},     {"(-2,0)", {-2, 0}, 0, false, true}, {"(0,-2)", {0, -2}, 0, false, true},
        {"ruis 5", {0, 0}, 5, false, true},    {"ruis 10", {0, 0}, 10, false, false}, {"vaag", {0, 0}, 0, true, false},
        {"vaag (1,1)", {1, 1}, 0, true, false},
    };
    return fouten;
}

inline QImage Bewerk(QImage img, const Beeldfout& f, std::mt19937& gen) {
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

// Every card of the active set under every fault of the table, read by `h` (its probing as
// the build sets it); `bouw` names the build in the failures and the printed counts.
inline void LeesOnderBeeldfouten(Herkenning& h, KaartTekenaar& t, int set, const char* bouw, std::mt19937& gen) {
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
        std::printf("%s set %d %-10s %2d read, %2d empty, %2d wrong\n", bouw, set, f.naam, goed, static_cast<int>(leeg.size()),
                    static_cast<int>(fout.size()));
    }
}

}  // namespace zorkan::toets
