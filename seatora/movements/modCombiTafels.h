#pragma once
// Combination tables: two lines with a sit-out each meet at one extra table, kept as an extra
// line of the session with its own one-table schema. The list of the window holds one text
// per table, "Combitafel  E1:  Lijn A - Lijn C"; "Akkoord" writes the tables' CTspecs
// files, the session's Schemas.txt with their schemas and the extended line table.

#include "Tabel2.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace seatora {

struct Staat;

namespace modCombiTafels {

// "Lijn A" for every line with a sit-out pair (column 15 not 0).
QStringList LijnenMetStilzit(const Staat& st);

// "Stel in": the warning that refuses the combination of the two choices ("Lijn A", "Lijn C"),
// or empty when the line "Combitafel  E1:  Lijn A - Lijn C" was added to `lijst`. An empty
// refusal without text (same line, nothing chosen) gives `geweigerd`.
QString StelIn(const Staat& st, QStringList& lijst, const QString& ns, const QString& ew, bool* geweigerd = nullptr);

// Round j's sit-out meeting of a line: the opponent of pair `stilzit` and the board-group letter
// in a round line "01-03-|11- 4:C|12- 6:D"; false when the pair is not in it.
bool ZoekStilzit(const QString& rondeRegel, int stilzit, int& tegenstander, QChar& groep);

// The CTspecs table, the session's schema text and the extended line table, as
// "Akkoord" makes them; `autom` the first board after line a's boards, else board 1.
struct Opzet {
    std::vector<tlm::TekstTabel> ctspecs;
    QStringList combiLijnen;  // per combination line: its letter, the NS and the EW letter
    QStringList schemas;      // the session's Schemas.txt
};
Opzet MaakOpzet(Staat& st, const QStringList& lijst, bool autom);
// Writes CTspecs-<L>.txt per combination line and Schemas.txt into the session folder, adds
// the lines to LijnTabel and writes it. False with a warning when a file cannot be written.
[[nodiscard]] bool Akkoord(Staat& st, const QStringList& lijst, bool autom);

}  // namespace modCombiTafels
}  // namespace seatora
