#pragma once
// The ranking absence list: the fixed pairs of one member group on the board, one pair a
// row, the woman first and the rows in alphabetical order, as an undivided top-integral list.

#include <QString>
#include <QStringList>

namespace seatora {

struct Staat;

namespace modRankAfmeldlijst {

// The pairs of a pair text ("k1-k2#k3-k4#"): only pairs closed by "#".
QList<QPair<QString, QString>> LeesParenTekst(const QString& tekst);
// Builds the board from the pairs file of member-group entry `lstBPositie` of lstB.
// False (board left empty) when nothing could be built; the reason was shown.
[[nodiscard]] bool HaalRankParen(Staat& st, int lstBPositie);
// "lbl<n>" of the name label of a member key; empty (with the message) when none.
QString LabelVanSpeler(Staat& st, const QString& sleutel);

}  // namespace modRankAfmeldlijst
}  // namespace seatora
