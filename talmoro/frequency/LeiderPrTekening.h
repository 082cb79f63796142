#pragma once
// The page of the declarer performances of one line: per player the average percentage
// his pair scored on the boards he declared, with the number of those boards.

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace LeiderPrTekening {

// `rijen`: "A05a#name#55,30%#4x" items; only those of line `lijn` are drawn.
void TekenOverzicht(tlm::Tekenvlak& v, const talmoro::Staat& st, const QStringList& rijen, const QString& lijn);

}  // namespace LeiderPrTekening
