#pragma once
// Backups of all the club's data: zip archives in the standard folder BackupStandaardMap,
// made and unpacked by 7za. Making writes a new archive beside the old one and puts it in
// place only when every step worked; restoring checks and unpacks the archive into a work
// folder first and replaces the data only when that worked, so a failure keeps the old data.

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modBackup {

// The data folders, the settings files and the archive entries removed after making.
QStringList DataMappen();
QStringList InstellingBestanden();
QStringList VerwijderdeItems();

// The file names of the standard folder, oldest first (same second: by name).
QStringList ToonBackups(const talmoro::Staat& st);

// True when an archive entry stays inside the folder it is unpacked in (no absolute path,
// no drive, no ".." part).
bool PadVeilig(const QString& pad);

// The archive's file name for a typed name: ".zip" added unless it ends in ".zip".
QString ArchiefNaam(const QString& naam);

enum class Uitkomst { Geweigerd, Geannuleerd, Mislukt, Gelukt };

// Makes the backup `naam` (as typed). Messages as the dialog shows them.
Uitkomst MaakBackup(talmoro::Staat& st, const QString& naam);
// Restores backup file `naam` of the standard folder. On success the program must end.
Uitkomst ZetBackupTerug(talmoro::Staat& st, const QString& naam);
// Deletes backup file `naam` from the standard folder after the question.
Uitkomst VerwijderBackup(talmoro::Staat& st, const QString& naam);

}  // namespace modBackup
