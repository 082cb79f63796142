#pragma once
// Folder names of the internet scoring program, shared by the main program (contract
// import, session recovery) and the member register (players of a recovered session).

#include <QString>

namespace tlm {

// A session name as the internet scoring program writes it in folder names: "-" and " "
// become "_" ("Avond 12-3" -> "Avond_12_3").
inline QString ScoreviaNaamVorm(QString naam) {
    return naam.replace(u'-', u'_').replace(u' ', u'_');
}

// The folder, inside the program's "Scorevia" folder, into which a session is recovered
// from the site: club + "_" + session (in the program's form) + "_Rev". The contract import
// of the recovered session (named session + "_Rev") finds the same folder.
inline QString RevHerstelMap(const QString& club, const QString& zitting) {
    return club + u'_' + ScoreviaNaamVorm(zitting) + QStringLiteral("_Rev");
}

}  // namespace tlm
