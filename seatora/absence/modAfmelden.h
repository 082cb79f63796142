#pragma once
// Making absence lists of the board: one per coming competition session of a range, or one
// under a free name for a loose session.

#include <QString>
#include <QStringList>

namespace seatora {

struct Staat;

namespace modAfmelden {

// The list names for sessions van..tot: the source heading up to its first "_ZITTING" (in
// any case), "_Zitting-" and the number; cleaned to a file name.
QStringList CompetitieNamen(const QString& bronKop, int van, int tot);
// Writes one list per name. Returns the file names written; `gelukt` false when a write
// failed (the writer's message was shown).
QStringList MaakAfmeldlijsten(Staat& st, const QStringList& namen, bool* gelukt);
// The report after success.
QString MeldingCompetitie(const Staat& st, const QStringList& bestanden);
QString MeldingLos(const Staat& st, const QString& bestand);

}  // namespace modAfmelden
}  // namespace seatora
