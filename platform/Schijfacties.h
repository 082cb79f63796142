#pragma once
// Copying, renaming and removing files and folders, and making folders: every call says
// whether it worked, and when not, a Dutch sentence that names the file and the reason.
// The programs use these instead of Qt's own calls (QFile::copy, QFile::rename, QFile::remove,
// QDir::mkpath, QDir::removeRecursively, ...), whose answer is too easily left unheard; the
// build refuses a dropped answer, and a test refuses a direct Qt call in the programs' code.
// Paths are taken as spelled; the suite's own routines (common/Bestandsacties.h) look them up
// without regard to letter case first.

#include <QString>

namespace platform {

// What a copy or rename does when its target is already there.
enum class BestaandDoel {
    Weigeren,   // the call fails and the target stays as it is (as Qt's own calls)
    Vervangen,  // the target is replaced in one step: it holds either its old or its new bytes
};

// Copies the file `van` to `naar` through a temporary file in the target's folder, so that a
// full disk never leaves half a copy under the target's name. The copy keeps the file's
// permissions.
[[nodiscard]] bool KopieerBestandPad(const QString& van, const QString& naar, QString* fout = nullptr,
                                  BestaandDoel bestaand = BestaandDoel::Weigeren);
// Renames (moves) a file or a folder; across disks a file is copied and then removed.
[[nodiscard]] bool HernoemBestandPad(const QString& van, const QString& naar, QString* fout = nullptr,
                                  BestaandDoel bestaand = BestaandDoel::Weigeren);
// Removes a file (a link as a link). True when it is gone, also when it was not there.
[[nodiscard]] bool VerwijderBestandPad(const QString& pad, QString* fout = nullptr);
// Makes a folder and the folders above it that are missing. True when it is there.
[[nodiscard]] bool MaakMapPad(const QString& pad, QString* fout = nullptr);
// Removes an empty folder. True when it is gone, also when it was not there.
[[nodiscard]] bool VerwijderLegeMapPad(const QString& pad, QString* fout = nullptr);
// Removes a folder with everything in it; a link met on the way is removed itself, never
// followed. It goes on past what cannot be removed and names the first of it. True when the
// folder is gone, also when it was not there.
[[nodiscard]] bool VerwijderMapMetInhoudPad(const QString& pad, QString* fout = nullptr);

// A path as the user knows it, for a message: native separators, and every part that is one
// of the suite's temporary names (a new version written beside its file, a folder being
// built) shown as the file or folder it is to become.
QString BekendPad(const QString& pad);

// The reason of a failed system call (errno) in Dutch, whatever language the system speaks.
QString SysteemReden(int fout);
// A reason as Qt gives it for a file (QFileDevice::errorString(), which is the system's text
// in the system's language) in Dutch: the system's reasons are recognised in any language,
// another text stays as it is.
QString NederlandseReden(const QString& qtReden);

}  // namespace platform
