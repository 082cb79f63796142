#include "Merken.h"

#include "Bestandskenmerk.h"
#include "Samenschrijven.h"
#include "Terugzetting.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace tlm {

bool IsMerk(const QString& pad) {
    const QString naam = QFileInfo(pad).fileName();
    return platform::IsNotaNaam(naam) || platform::IsKlaarNaam(naam) || platform::IsTijdelijkeNaam(naam) || IsTerugzetMerk(pad);
}

QStringList MerkenIn(const QStringList& mappen) {
    QStringList r;
    for (const QString& m : mappen) {
        if (!QFileInfo(m).isDir()) continue;
        QDirIterator it(m, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (IsMerk(p)) r << p;
        }
    }
    return r;
}

}  // namespace tlm
