#pragma once
// The candidates of the round or session chooser: earlier competition rounds and loose
// sessions, dated and newest first.

#include <QStringList>

namespace seatora {

struct Staat;

namespace modKiesRoZi {

// "competition#round folder" for every sub-folder of every competition.
QStringList VulCompetitieRonden(const Staat& st);
// Loose sessions whose pairs file begins, after its "#" comments, with a pair line; the
// session being seated is left out.
QStringList VulLosseZittingen(const Staat& st);
// Display texts "yyyy-mm-dd  name" (or "... competition - round"), newest first;
// candidates without a readable info file are left out.
QStringList VulcmbKeus(const Staat& st, const QStringList& keuzes);
// A date as "yyyy-mm-dd" (also read from "dd-mm-yyyy"); other text unchanged.
QString DatumIso(const QString& datum);

}  // namespace modKiesRoZi
}  // namespace seatora
