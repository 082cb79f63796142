#include "ProgrammaStart.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tlm {

QString ProgrammaSlotMap() {
    // A folder of temporary files that is not there (TMPDIR naming none) gives no path, and
    // then no lock: never one in the folder the program happens to run in.
    const QString tijdelijk = QDir::tempPath();
    if (tijdelijk.isEmpty()) return QString();
#ifdef Q_OS_UNIX
    return QDir(tijdelijk).filePath(QStringLiteral("tlm-slots-%1").arg(::getuid()));
#else
    return QDir(tijdelijk).filePath(QStringLiteral("tlm-slots"));
#endif
}

QString ProgrammaSlotPad(const QString& clubMap, const QString& naam) {
    // The club as the system knows it: the same folder by another path is the same club.
    const QFileInfo club(clubMap);
    const QString pad = club.canonicalFilePath().isEmpty() ? QDir::cleanPath(club.absoluteFilePath()) : club.canonicalFilePath();
    QString programma = naam;
    while (programma.startsWith(u'.')) programma.remove(0, 1);
    if (programma.endsWith(QLatin1String(".lock"))) programma.chop(5);
    const QByteArray h = QCryptographicHash::hash(pad.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString map = ProgrammaSlotMap();
    if (map.isEmpty()) return QString();
    return QDir(map).filePath(programma + u'-' + QString::fromLatin1(h) + QStringLiteral(".lock"));
}

namespace {

// The locks in the folder whose program has ended (killed, or lost with the power) go, so that
// the folder does not fill up with them; a lock being written that very moment stays.
void RuimVerlatenSlotenOp(const QString& map, const QString& eigen) {
    const QStringList namen = QDir(map).entryList(QStringList{QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
    for (const QString& naam : namen) {
        const QString pad = QDir(map).filePath(naam);
        if (pad == eigen) continue;
        const std::optional<SlotInhoud> gezien = LeesSlotbestand(pad, false);
        if (!gezien) continue;
        if (gezien->leesbaar ? ProgrammaLoopt(gezien->pid, gezien->programma) : gezien->ouderdom() < 60) continue;
        // Only the lock just read: not one a program made in its place since.
        const std::optional<SlotInhoud> nu = LeesSlotbestand(pad, false);
        if (nu && nu->zelfde(*gezien)) static_cast<void>(VerwijderBestand(pad));
    }
}

}  // namespace

bool EnkeleStart(std::unique_ptr<Slotbestand>& slot, const QString& clubMap, const QString& naam, QString* fout) {
    if (fout) fout->clear();
    const QString map = ProgrammaSlotMap();
    QString reden;
    if (map.isEmpty()) reden = QStringLiteral("Er is geen map voor tijdelijke bestanden (TMPDIR='") +
                               qEnvironmentVariable("TMPDIR") + QStringLiteral("').");
    if (map.isEmpty() || !MaakMap(map, &reden)) {
        if (fout) *fout = reden;
        slot.reset();
        return true;
    }
    // This user's alone.
    static_cast<void>(QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    slot = std::make_unique<Slotbestand>(ProgrammaSlotPad(clubMap, naam));
    for (int poging = 0; poging < 3; ++poging) {
        Slotbestand::Uitkomst u = slot->Neem(&reden);
        if (u == Slotbestand::Uitkomst::Bezet) {
            const std::optional<SlotInhoud> gezien = LeesSlotbestand(slot->pad());
            if (!gezien) continue;  // gone meanwhile: tried again
            // A copy of this program that runs (this process itself included: a program holds
            // its lock once). The folder is this computer's, so the number is one of this
            // computer's processes whatever computer name the lock gives (one it had before
            // it was renamed, or a lock copied in).
            if (gezien->leesbaar && ProgrammaLoopt(gezien->pid, gezien->programma)) return false;
            u = slot->NeemOverVan(*gezien, &reden);
            if (u == Slotbestand::Uitkomst::Bezet) continue;  // another copy was just quicker
        }
        if (u == Slotbestand::Uitkomst::Vast) {
            RuimVerlatenSlotenOp(map, slot->pad());
            return true;
        }
        if (fout) *fout = reden;
        slot.reset();
        return true;
    }
    // Another copy that starts at this very moment keeps taking it.
    return false;
}

}  // namespace tlm
