#pragma once
// The signs as the four card sets print them: the suit signs and the rank letters or figures,
// each laid into the box that the card type gives it (Tekenvakken), turned a quarter so that
// the foot of the sign lies left. The simulated camera draws them; the recognition holds a
// letter it has read against the set's own.
#include <QPainterPath>
#include <QRectF>

namespace zorkan {
struct KaartType;

// The suit sign 16..19 of the active set in card units: x from its foot (0) to its length, y up
// from the line it is mirrored about. Empty for none.
QPainterPath KleurVorm(const KaartType& kt, int kleur);
// The rank sign 2..14 of the active set upright (x to the right, y down) in its unit box, which
// its print fills. Empty for none.
QPainterPath RangVorm(const KaartType& kt, int rang);
// A sign given upright in its unit box (x to the right, y down, 0 to 1) laid into a box of the
// card (card units, y up), turned a quarter: its foot at the box's left, its top at the box's
// right, its left side along the box's top.
QPainterPath TekenInVak(const QPainterPath& teken, const QRectF& vak);
// The same for a sign of any size: its own bounds taken for its unit box, so that its print
// fills the box.
QPainterPath TekenGevuldInVak(const QPainterPath& teken, const QRectF& vak);

}  // namespace zorkan
