#pragma once
// The rest tables of a competition round seated with the optimiser: the counts of the
// previous round carried into the round's pairs file of a line, and the round's rest-table
// file "Rustta-<L>.txt" written from the optimiser's log (which pair had the rest table in
// which session).

#include <QString>
#include <QStringList>

namespace seatora {

struct Staat;

namespace modRustta {

// The optimiser folder's name of round `ronde` of the current competition, blanks as "_".
QString RondeMapNaam(const Staat& st, int ronde);

// Carries the rest-table and attendance counts of the previous round's updated pairs file
// into ParenBestand (rewritten atomically). A missing file: the warning that it is passed
// over; a read failure: "Fout bij het lezen van Rusttafels."; the pairs file then stays.
void NeemRusttafelsOver(Staat& st, QChar lijn);

// The lines of the rest-table file of line `lijn` for sessions 1..sessies, from the log's
// text (empty: no marks) and the slot lines in lstPID.
QStringList RusttaRegels(const Staat& st, QChar lijn, int sessies, const QString& log);
// Writes PlintoMap\<round>\Rustta-<L>.txt from PlintoMap\plinto.log for the sessions of the
// round so far (ActueleRondeZitting). False with a warning when it cannot be written.
[[nodiscard]] bool SchrijfRusttaBestand(Staat& st, QChar lijn);
// The file, then the log deleted.
void BewaarRusttafels(Staat& st, QChar lijn);

}  // namespace modRustta
}  // namespace seatora
