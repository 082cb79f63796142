#pragma once
// Folder names of the internet scoring program, shared by the main program (contract
// import, session recovery) and the member register (players of a recovered session).

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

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

// The recovery's working folders: the program's "Scorevia" folder (found as it is spelled on
// disk) and every folder in it, where a recovery saves its working files with its session as
// one save; none when the folder is not there.
inline QStringList RevWerkMappen(const QString& scoreviaMap) {
    if (!QFileInfo(scoreviaMap).isDir()) return {};
    QStringList mappen{scoreviaMap};
    const QDir d(scoreviaMap);
    for (const QString& m : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) mappen << d.filePath(m);
    return mappen;
}

}  // namespace tlm
