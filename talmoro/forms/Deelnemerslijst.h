#pragma once
// The participant list of a line: one A4 page with the session's header and a ruled table
// of the line's pairs (players) by number with their names.
//
//     Deelnemerslijst::PrintKop(v, st, 20, 15, 1.0);
//     Deelnemerslijst::PrintDeelnemers(v, st, 1, 1.0);   // line A

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace Deelnemerslijst {

// The lines listed: the entries of cmbPr whose line has pairs.
QStringList Lijnen(const talmoro::Staat& st);
// The page header at left `L`, top `T`; font sizes times `zoom`.
void PrintKop(tlm::Tekenvlak& v, const talmoro::Staat& st, double L, double T, double zoom);
// The table of line `lijn` (A = 1).
void PrintDeelnemers(tlm::Tekenvlak& v, const talmoro::Staat& st, int lijn, double zoom);
// The first round in which player `n` rests in an individual schema with resting players; 0 when none.
int StilzitRonde(const talmoro::Staat& st, int n);

}  // namespace Deelnemerslijst
