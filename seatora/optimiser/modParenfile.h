#pragma once
// The optimiser's pairs file "Paren<L>.txt": every known pair keeps one slot with a
// four-digit registered number, its rest-table and presence counts and its keys and names,
// so that the optimiser recognises it from session to session. Line 1 the number of slots
// (" 50 "), line 2 the header "ID", "Rust", "Aanw", "Namen" (tab-separated), then one line
// per slot: "0008", tab, "0", tab, "0", tab, "000000-000000" for a free slot, or key 1, "-",
// key 2, "-", name 1, " - ", name 2 for a used one. CR LF, Windows-1252.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace seatora {

struct Staat;

namespace modParenfile {

inline constexpr int kMaxVasteParenRanking = 125;
inline constexpr int kMaxVasteParenRonde = 50;
// The optimiser reads at most this many characters of a line.
inline constexpr int kMaxRegelLengte = 78;
inline const QString kVrijeSlot = QStringLiteral("000000-000000");

// A pair of the source: key 1 and key 2 (six characters each).
using PaarSleutels = std::pair<QString, QString>;

// The pairs of a member group's pair file (first line, split at "#"; the text after the
// last "#" is dropped). Empty optional when the file does not exist.
std::optional<std::vector<PaarSleutels>> GroepParen(const QString& pad);
// The pairs of line `letter` in a round's RondeSpelers.txt lines, in file order.
std::vector<PaarSleutels> RondeParen(const QStringList& regels, QChar letter);

// The slot lines of an optimiser pairs file, whole: as many as its first line says, each of
// four tab-separated fields. Empty optional, with `fout` naming the file (and the line) and
// what is wrong, when it cannot be read or is not whole.
std::optional<QStringList> LeesSlots(const QString& pad, QString* fout = nullptr);
// lstPID from the existing file (its slot lines) or `max` free slots. False, with a message
// naming the file, when the file is there but does not read whole: nothing of it is taken, and
// the callers then write nothing over it.
[[nodiscard]] bool LaadSlots(Staat& st, int max);
// Adds the pairs that have no slot yet to the first free slots. False when a key is not a
// whole number 0..199999 or an entry has fewer than four fields (nothing more is added).
// `overgebleven` counts the pairs that found no free slot.
bool VoegParenToe(Staat& st, const std::vector<PaarSleutels>& paren, int* overgebleven = nullptr);
// The list position of the first free slot, -1 when there is none.
int EersteVrijeSlot(const QStringList& lijst);

// Builds the ranking competition's file: ParenBestand, RankGroep and SpelersMap set.
// FoutVlag 0 when the file was written; messages as the user sees them.
void MaakParenfileRanking(Staat& st);
// Builds the file of line LijnMapNaam of the current competition round.
void MaakParenfileRonde(Staat& st);
// Writes ParenBestand from lstPID (atomically); FoutVlag 1 and a message on failure.
[[nodiscard]] bool SchrijfParenfile(Staat& st);

}  // namespace modParenfile
}  // namespace seatora
