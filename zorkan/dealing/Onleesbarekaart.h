#pragma once
// For the tests of both builds' windows and runs: a card that lies under the simulated camera
// but whose print cannot be read. The box where the set prints its rank sign is printed over in
// ink: the suit sign reads and the print keeps both its edges (so its magnification is
// measured), but a block matches no rank's sample points. Or a part of the picture painted
// over, as a print that did not come out.
#include "Camera.h"
#include "KaartTekenaar.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <utility>

namespace zorkan::toets {

// The camera frame `frame` of `lezer`'s machine (one that neither mirrors nor flips its picture,
// as the simulated one) with the part `inBeeld` of the corrected picture (its pixels) painted
// in `kleur`: the correction stretches the part bronRect of the frame over the whole picture,
// as FrameVanKaart draws it.
inline QImage BeeldDeelGeverfd(CameraKaartLezer& lezer, const QImage& frame, const QRectF& inBeeld, QColor kleur) {
    const auto r = modHerkenning::BerekenCorrectie(lezer.kt, lezer.Instelling(), static_cast<float>(kBeeldBreedte * kMmPerPixel),
                                                   static_cast<float>(kBeeldHoogte * kMmPerPixel));
    const auto px = [](float v) { return static_cast<double>(v) / kMmPerPixel; };
    const double sx = px(r.w2) / kBeeldBreedte, sy = px(r.h2) / kBeeldHoogte;
    const QRectF inFrame(px(r.x2) + inBeeld.left() * sx, px(r.y2) + inBeeld.top() * sy, inBeeld.width() * sx, inBeeld.height() * sy);
    QImage b = frame.convertToFormat(QImage::Format_RGB32);
    QPainter p(&b);
    p.fillRect(inFrame, kleur);
    return b;
}

// The frame of card `kaart` with its rank sign's box inked over.
inline QImage LetterAlsBlok(CameraKaartLezer& lezer, const QString& kaart, const QImage& frame) {
    int kleur = 0, rang = 0;
    if (!KaartCodeDelen(kaart, kleur, rang)) return frame;
    KaartTekenaar& t = lezer.Tekenaar();
    return BeeldDeelGeverfd(lezer, frame, t.NaarBeeld().mapRect(t.RangVak(rang)), QColor(20, 20, 20));
}

// A camera's frame hook (SimBeeldBron::bewerk) that inks over the rank sign's box of the cards
// `kaarten` and leaves every other frame as it is.
inline auto LettersAlsBlok(CameraKaartLezer& lezer, QStringList kaarten) {
    return [&lezer, kaarten = std::move(kaarten)](const QString& kaart, const QImage& frame) {
        return kaarten.contains(kaart) ? LetterAlsBlok(lezer, kaart, frame) : frame;
    };
}

}  // namespace zorkan::toets
