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

// The name part that marks a folder gathering folders of one name from the folders of one
// folder, to be removed together: ".X.~samen.~tlm<process>@<computer>-XXXXXX" holds, for each
// folder "R/X" gathered, its folder under the name "R".
inline constexpr char kSamenMerk[] = ".~samen";

// Removes the folders `doelen`, each "<binnen>/<R>/<X>" with one name X for all (a session's
// folder in every round of a competition), in one step: each is moved into a gathering folder
// in `binnen`, and only when all are there is that folder renamed aside to be removed
// (VerwijderMapInEenStap) and removed. A kill or power cut at any moment leaves every folder in
// its place or every one gone: the next start that clears `binnen` puts a gathering folder
// back (ZetSamenTerug) and removes one renamed aside. False with `fout` when one is refused
// or cannot be moved: what was moved is then put back.
[[nodiscard]] bool VerwijderMappenInEenStap(const QStringList& doelen, const QString& binnen, QString* fout = nullptr);
// True when `naam` (without folder) is the name of a gathering folder; `doel` then holds X.
bool IsSamenNaam(const QString& naam, QString* doel = nullptr);
// Puts the folders gathered in `samen` (in the folder `binnen`) back in their places, and
// removes it once empty. False when one could not be put back (it then stays there).
[[nodiscard]] bool ZetSamenTerug(const QString& samen, const QString& binnen);

}  // namespace platform
