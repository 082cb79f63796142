/*
 * Recognises the marks of unfinished work by name and clears abandoned work folders out of the
 * temporary folder. Listing applies the name test to what it finds on disk; clearing also reads
 * the holder from the name and leaves a folder alone while that holder can still run.
 */
#include "Merken.h"

#include "Bestandskenmerk.h"
#include "Houder.h"
#include "Mapverwijderen.h"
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

void RuimAchtergelatenWerkmappenOp(const QString& begin, const std::function<void(const QString&)>& verwijder) {
    const QString tijdelijk = QDir::tempPath();
    // An empty "begin" would turn the pattern into a bare "*", and so offer every folder there for
    // removal.
    if (tijdelijk.isEmpty() || begin.isEmpty()) return;
    const QStringList namen = QDir(tijdelijk).entryList(QStringList{begin + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& naam : namen) {
        long long proces = 0;
        QString computer;
        // The name supplies the process and computer for the holder check below; a folder that
        // merely begins the same way is passed over.
        if (!platform::IsTijdelijkeNaam(naam, &proces, &computer)) continue;
        const QString pad = tijdelijk + u'/' + naam;
        // entryList also returns links to folders, so they are skipped here.
        if (QFileInfo(pad).isSymLink()) continue;
        if (platform::HouderKanLopen(platform::HouderVanBestand(pad, computer, proces), tijdelijk)) continue;
        if (verwijder) verwijder(pad);
        else static_cast<void>(platform::VerwijderMapBoom(pad, tijdelijk));   // what stays is tried again next time
    }
}

}  // namespace tlm
