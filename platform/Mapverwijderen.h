#pragma once
// Removing a folder tree safely.

#include <QString>

namespace platform {

// Removes the folder `doel` with everything in it. `doel` must lie inside `binnen`
// (after resolving "..", and not equal to it); a symbolic link met on the way is removed
// itself, never followed. False with `fout` filled when the folder is refused or
// something could not be removed.
[[nodiscard]] bool VerwijderMapBoom(const QString& doel, const QString& binnen, QString* fout = nullptr);

// The name part that marks a folder renamed aside to be removed: the folder "X" goes as
// ".X.~weg.~tlm<process>@<computer>-XXXXXX" (a temporary name, IsTijdelijkeNaam).
inline constexpr char kWegMerk[] = ".~weg";

// Removes the folder `doel` (inside `binnen`, as VerwijderMapBoom) in one step: it is first
// renamed aside under a temporary name of its own in its folder, that rename put on disk, and
// only then removed. A kill or power cut at any moment leaves the folder whole in its place, or
// gone from it: what lies aside is removed by the next start that clears that folder (a save's
// clean-up, common/Samenopslag.h), once its holder can no longer run (HouderKanLopen). False
// with `fout` when the folder is refused or cannot be renamed (it is then as it was); a
// folder renamed aside that cannot be removed whole is left to that start, and counts as gone.
[[nodiscard]] bool VerwijderMapInEenStap(const QString& doel, const QString& binnen, QString* fout = nullptr);
// True when `naam` (without folder) is the name of a folder renamed aside to be removed;
// `doel` then holds the folder's own name.
bool IsWegNaam(const QString& naam, QString* doel = nullptr);

}  // namespace platform
