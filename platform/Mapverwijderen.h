#pragma once
// Removing a folder tree safely.

#include <QString>

namespace platform {

// Removes the folder `doel` with everything in it. `doel` must lie inside `binnen`
// (after resolving "..", and not equal to it); a symbolic link met on the way is removed
// itself, never followed. False with `fout` filled when the folder is refused or
// something could not be removed.
[[nodiscard]] bool VerwijderMapBoom(const QString& doel, const QString& binnen, QString* fout = nullptr);

}  // namespace platform
