#pragma once
// The program's version code and the history of all versions of the suite, newest first.
// Both are constants of the program: nothing is read from or written to disk.

#include <QString>

namespace talmoro::modUpdating {

// The current version code, "205L3".
QString VersieCode();
// The whole history: an empty first line, then per version a heading "Versie: <code>" and
// its lines; lines joined by CR LF, no line break after the last.
const QString& UpdateHistorie();

}  // namespace talmoro::modUpdating
