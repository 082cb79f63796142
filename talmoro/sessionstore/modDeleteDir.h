#pragma once
// Starting a program and waiting for its end, and removing a folder tree.

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modDeleteDir {

enum class VensterStijl { Normaal, Verborgen };

// Starts `programma` with its argument list and returns when it has ended. A program
// that cannot be started shows "Error starting task: " with the command and the reason,
// and the call returns false so that the caller does not go on as after a normal end.
bool StartEnWacht(talmoro::Staat& st, const QString& programma, const QStringList& argumenten,
                  VensterStijl stijl = VensterStijl::Normaal, const QString& werkmap = QString());

// Removes the folder with everything in it. The folder must lie inside `binnen` (the data
// folder it belongs to); links are removed, never followed. False with `fout` when the
// folder is refused or something could not be removed.
[[nodiscard]] bool VerwijderMapBoom(const QString& map, const QString& binnen, QString* fout = nullptr);

}  // namespace modDeleteDir
