#pragma once
// Clean-ups of the ranking table: emptying a session column (optionally moving the columns on
// its right), removing players, the new-season clean-up, resizing, and changing one cell.
// Each keeps RankZitPa.txt in step and leaves writing RankDim.txt to the caller.

#include <QString>
#include <QStringList>

#include <optional>

namespace ranking {
struct RankStaat;
}

namespace ranking::modOpschonen {

// "Zit-n" for the columns after the start rankings up to the last used one.
QStringList ClearKolomKeuze(const RankStaat& st, int n);
// Empties session column `zit` (moving the columns on its right one place left when
// `inschuiven`), recomputes the averages and writes RankDim.txt and RankZitPa.txt as one: when
// either cannot be written, both files and the table stay as they were.
[[nodiscard]] bool MaakKolomLeeg(RankStaat& st, int zit, bool inschuiven, int n);
// RankZitPa.txt records without session `zit`; with `verlaagVanaf` > 0 the tag numbers of
// that session and later lowered by one.
[[nodiscard]] bool HerschrijfRankZitPa(RankStaat& st, int weg, int verlaagVanaf);

// The players as the removal list shows them: "surname rest     ##key", sorted.
QStringList SpelerLijst(const RankStaat& st);
// Removes the players with these keys (rows below move up) and their pair records; makes the
// "-kopie" backups first. The table and the pair file are written as one: false, with both
// files, their backups and the table as they were, when that cannot be done.
[[nodiscard]] bool VerwijderSpelers(RankStaat& st, const QStringList& sleutels);

// Keeps the last k scores of every player in Zit-1..Zit-k (filled up with their average),
// empties the rest, resets the column texts, writes the table and then deletes RankZitPa.txt.
// False for k outside 0..the number of session columns (with a message), nothing changed, and
// when the table could not be written or the pair file not deleted (the table and its file
// as they were).
[[nodiscard]] bool NieuwSeizoen(RankStaat& st, int k);

// Empties the whole table, writes it and deletes RankZitPa.txt; "De tabel is nu schoon!" once
// that is done. False, with the table and its file as they were, when the table could not be
// written or the pair file not deleted.
[[nodiscard]] bool MaakTabelLeeg(RankStaat& st);
// Empties the +of- column of every player and writes the table; false, with the column as it
// was, when writing failed.
[[nodiscard]] bool WisPlusMin(RankStaat& st);

struct Minimum {
    int regels = 100;
    int zittingen = 10;
};
Minimum MinimumGrootte(const RankStaat& st);
// Resizes the table to `regels` rows and `zittingen` session columns; refuses (with the
// message) what would drop a used row or column. False, with the table as it was, when the
// resized table cannot be written.
[[nodiscard]] bool GrootteAanpassen(RankStaat& st, int regels, int zittingen);

// The cell editor's filter: the character that typing `teken` puts in place of the selection,
// none when it is refused. `rest` is the text outside the selection. Digits pass, "." gives
// the decimal comma (once: not when `rest` holds one already); a typed "," and every other
// character are refused.
std::optional<QChar> CelTeken(const QString& rest, QChar teken);
// Stores a typed value in a cell (display column 5 or a session column of a row with a
// player) and recomputes the averages. False when the cell cannot be changed, or the table
// not written (the cell and its row then as they were).
[[nodiscard]] bool ZetCel(RankStaat& st, int rij, int kolom, const QString& tekst);

}  // namespace ranking::modOpschonen
