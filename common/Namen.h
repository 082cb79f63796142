#pragma once
// Names as clubs write them: a pair's name split into its players, and the blanks of any
// kind that a text from outside may hold.

#include <QChar>
#include <QString>
#include <utility>

namespace tlm {

// True for a blank of any kind: the ordinary one, a tab, the non-breaking and the narrow
// non-breaking blank, the figure blank and the other Unicode blanks.
bool IsBlanco(QChar c);
// The text with every run of blanks of any kind as one ordinary blank, and none at its ends.
QString GewoneBlanco(const QString& tekst);

// The two players of a pair's name "Anneke Brouwer - Renée Dubois": split at the first " - "
// (a hyphen with a blank of any kind on each side), each part without blanks around it. A
// hyphen inside a name ("jan-willem", "Brouwer-Smit", "Oosterhout-van Schaijk") does not
// split. A name without " - " is one player (the second part empty).
std::pair<QString, QString> SplitsPaarNaam(const QString& paarNaam);
// The pair's name of two players, as the suite writes it: "eerste - tweede"; a player that
// is empty is left out, with the " - ".
QString PaarNaam(const QString& eerste, const QString& tweede);

}  // namespace tlm
