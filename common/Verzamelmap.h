#pragma once
// The exchange folders that the programs keep in the user's Documents folder may be gathered
// into one folder below it; then the hand-over file names that folder as the Documents folder.
// The results of the older federation program are no part of the gathering: they stay in the
// Documents folder itself.

#include <QFileInfo>
#include <QString>

namespace tlm {

inline const QString kVerzamelMapNaam = QStringLiteral("TLM-ImportExport");

// The Documents folder itself, also when `documentenMap` points into its gathering folder.
inline QString DocumentenZelf(const QString& documentenMap) {
    const QFileInfo i(documentenMap);
    if (i.fileName().compare(kVerzamelMapNaam, Qt::CaseInsensitive) == 0) return i.path();
    return documentenMap;
}

}  // namespace tlm
