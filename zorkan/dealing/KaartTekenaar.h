#pragma once
// Draws the index of a card (suit symbol and rank letter) as the camera of the simulated
// machine sees it, for each of the four card sets. The faces come from a description of each
// set's print: the suit sign and the rank letter or figure as glyphs of a font, turned a
// quarter so that the foot of the sign lies left, in the boxes that the set's card-type table
// gives them (the sign from the print's left edge, the letter of its nominal width ending at
// the print's right edge, the print as wide as the reference width). The court cards of
// "Nederlands-1" show the frame of their picture above the index. Nothing here asks the
// recognition what it reads: the frames are independent test material for it.
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <map>

namespace zorkan {
struct KaartType;

class KaartTekenaar {
public:
    // The card type must be active (its lists parsed); kaartsoortNr 1..4.
    explicit KaartTekenaar(const KaartType& kt);
    // The frame of the camera for a card code ("S10", "HV"); a plain light frame for an
    // empty or unknown code. `verschuiving` moves the card in the frame (pixels).
    QImage Frame(const QString& kaartCode, QPointF verschuiving = {});
    // The same card drawn into the part of a camera frame that the frame correction
    // stretches over the whole picture (frame pixels).
    QImage FrameVoorCamera(const QString& kaartCode, const QRectF& bronRect);

    // The suit sign (16..19) and the rank sign (2..14) as they lie on the card: card units, x
    // from the print's left edge, y up from the symbol line. Empty for none.
    QPainterPath Kleurteken(int kleur) const;
    QPainterPath Rangteken(int rang) const;
    // The boxes in which the set prints a suit sign (16..19) and a rank sign (2..14): card
    // units as above. Empty for none.
    QRectF KleurVak(int kleur) const;
    QRectF RangVak(int rang) const;
    // A sign given upright (x to the right, y down, any size) laid into a box of the card so
    // that its print fills the box, turned a quarter as the set prints it: its foot at the
    // box's left.
    static QPainterPath InVak(const QPainterPath& teken, const QRectF& vak);
    // A frame of the camera with the given signs (card units) in place of the set's own, their
    // strokes `rand` card units heavier (below 0: lighter); with the frame of a court picture
    // of "Nederlands-1" when `hofkader`.
    QImage FrameMetTekens(const QPainterPath& kleurteken, const QPainterPath& rangteken, double rand = 0, bool hofkader = false) const;
    // Card units as the frames lay them (x from the print's left edge, y up from the symbol
    // line) to frame pixels.
    QTransform NaarBeeld() const;
    // picture units per card unit of the drawn print, and its width in card units
    double Schaal() const;
    double PrintBreedte() const;

private:
    QImage teken(const QString& kaartCode, const QTransform& naarFrame) const;
    QImage tekenPaden(const QPainterPath& kleurteken, const QPainterPath& rangteken, double rand, bool hofkader,
                      const QTransform& naarFrame) const;
    const KaartType& kt_;
    std::map<QString, QImage> cache_;
};

// A card code's suit code (16..19) and rank (2..14); false for no card code.
bool KaartCodeDelen(const QString& code, int& kleur, int& rang);

}  // namespace zorkan
