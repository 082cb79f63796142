#pragma once
// Ranking the players from the points table, and grouping session columns into named
// columns.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace grandelo {
struct Staat;
}

namespace modKlassement {

// Totals, the zero-total filter, the order (highest total first; of equal totals the player
// met later comes first), the display table Klassement, the default grouping lines and the
// ex-aequo copy.
void Rangschik(grandelo::Staat& st);

// KlassementExEquo from Klassement: a run of equal totals gets "(r)", r the rank of its first row.
void MaakExEquo(grandelo::Staat& st);

// The column titles of the session or group columns: the session labels, or with grouping
// the text of each grouping line before its first colon.
QStringList KolomTitels(const grandelo::Staat& st);

}  // namespace modKlassement

namespace modGroeperenJa {

// The grouping lines of the typed text, checked and converted ("Ronde 1 : 1-3,5" becomes
// "Ronde1:-01-02-03-05-"); `aantalZittingen` is the number of lines of the session list.
// Nothing, after its message, on a line without a colon or without a valid session.
std::optional<QStringList> ControleerGroepering(grandelo::Staat& st, const QString& tekst, int aantalZittingen);

// Groups the ranked table: checks the text, sums the groups, ranks again. False when the
// check failed or there is nothing to group; the tables then keep their contents.
bool Groepeer(grandelo::Staat& st, const QString& tekst, int aantalZittingen);

}  // namespace modGroeperenJa
