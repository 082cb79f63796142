#pragma once
// The board's pairs of a line sorted for the optimiser: registered pairs (both players in
// one slot of the pairs file), new pairs (neither player registered; numbered from the last
// slot on), partner pairs (one player registered) and mixed pairs (players of two different
// registered pairs). A line in which one registered pair is split over two mixed pairs is
// refused.

#include "modScript.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace seatora {

struct Staat;

namespace modMixParen {

// The registered number ("0007") of a member key: the last of the first `aantalVaste` slots
// that holds it; empty when none does.
QString ZoekPaarIdent(const QStringList& pid, int aantalVaste, const QString& sleutel);

// "k1-k2_051" per new pair of the line's rows, numbered maxVaste + 1, + 2, ... in row order.
QStringList BepaalNieuweParenLijn(const QStringList& pid, int aantalVaste, int maxVaste,
                                  const std::vector<modScript::LijnRij>& rijen);
// The same over every line, each entry led by the line number in two digits and "#";
// every line counts from maxVaste + 1 again.
QStringList BepaalNieuweParenAlle(const QStringList& pid, int aantalVaste, int maxVaste,
                                  const std::vector<std::vector<modScript::LijnRij>>& lijnen);

struct MixParen {
    QStringList partnerParen;  // "0003#k1-k2"
    QStringList mixParen;      // "k1-k2#MIX 1 2" (without "#MIX ..." when refused)
    QString mixPaarNummers;    // "_0001_" per mixed pair
};
// Sorts the line's rows. FoutVlag 1 with the warning naming the player whose registered
// partner plays in another mixed pair of this line.
MixParen BepaalMixParen(Staat& st, const std::vector<modScript::LijnRij>& rijen, QChar lijnLetter);

}  // namespace modMixParen
}  // namespace seatora
