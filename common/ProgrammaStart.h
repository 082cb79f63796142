#pragma once
// What every program of the suite does first: find the club's data folder and make sure only
// one copy of itself runs on it.
#include "Bestandsacties.h"

#include <QDir>
#include <QLockFile>
#include <QString>
#include <memory>

namespace tlm {

// The data folder: TLM_MAP, else ~/TLM; made when missing (`fout` says why when it cannot be).
inline QString DataMapUitOmgeving(QString* fout = nullptr) {
    const QString env = qEnvironmentVariable("TLM_MAP");
    const QString map = env.isEmpty() ? QDir::home().filePath(QStringLiteral("TLM")) : QDir(env).absolutePath();
    if (!MaakMap(map, fout)) return map;
    if (fout) fout->clear();
    return map;
}

// Holds the lock file `naam` in the data folder while the program runs; false when another
// copy holds it.
[[nodiscard]] inline bool EnkeleStart(std::unique_ptr<QLockFile>& slot, const QString& map, const QString& naam) {
    slot = std::make_unique<QLockFile>(QDir(map).filePath(naam));
    slot->setStaleLockTime(0);
    return slot->tryLock(0);
}

}  // namespace tlm
