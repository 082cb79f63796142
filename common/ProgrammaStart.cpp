#include "ProgrammaStart.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tlm {

namespace {

// The program of a lock's name: ".talmoro.lock" gives "talmoro".
QString ProgrammaUitSlotnaam(const QString& naam) {
    QString programma = naam;
    while (programma.startsWith(u'.')) programma.remove(0, 1);
    if (programma.endsWith(QLatin1String(".lock"))) programma.chop(5);
    return programma;
}

}  // namespace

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
    const QString pad = VasteMap(clubMap);
    const QString programma = ProgrammaUitSlotnaam(naam);
    const QByteArray h = QCryptographicHash::hash(pad.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString map = ProgrammaSlotMap();
    if (map.isEmpty()) return QString();
    return QDir(map).filePath(programma + u'-' + QString::fromLatin1(h) + QStringLiteral(".lock"));
}

namespace {

// Whether the holder of a lock in this computer's folder of locks may still run. The folder is
// this computer's, so the number is one of this computer's processes whatever computer name
// the lock gives (one it had before it was renamed, or a lock copied in).
bool HierLopend(SlotInhoud s) {
    s.computer = ComputerNaam();
    return HouderKanLopen(s, QString(), kVersSlotDuur);
}

// The locks in the folder whose program has ended (killed, or lost with the power) go, so that
// the folder does not fill up with them; a lock being written that very moment stays.
void RuimVerlatenSlotenOp(const QString& map, const QString& eigen) {
    const QStringList namen = QDir(map).entryList(QStringList{QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
    for (const QString& naam : namen) {
        const QString pad = QDir(map).filePath(naam);
        if (pad == eigen) continue;
        const std::optional<SlotInhoud> gezien = LeesSlotbestand(pad, false);
        if (!gezien) continue;
        if (gezien->leesbaar ? HierLopend(*gezien) : gezien->ouderdom() < 60) continue;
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
    slot = std::make_unique<Slotbestand>(ProgrammaSlotPad(clubMap, naam), clubMap);
    for (int poging = 0; poging < 3; ++poging) {
        Slotbestand::Uitkomst u = slot->Neem(&reden);
        if (u == Slotbestand::Uitkomst::Bezet) {
            const std::optional<SlotInhoud> gezien = LeesSlotbestand(slot->pad());
            if (!gezien) continue;  // gone meanwhile: tried again
            // A copy of this program that runs (this process itself included, by its number
            // and start mark together: a program holds its lock once; a lock a killed
            // program left under the number this start got is no copy that runs).
            if (HierLopend(*gezien)) return false;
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

QString ClubSlotPad(const QString& clubMap, const QString& naam) {
    return QDir(clubMap).filePath(QStringLiteral(".TLMgestart-") + ProgrammaUitSlotnaam(naam) + QStringLiteral(".lock"));
}

ClubSlotUitkomst NeemClubSlot(std::unique_ptr<Slotbestand>& slot, const QString& clubMap, const QString& naam,
                              std::optional<SlotInhoud>* houder, QString* fout) {
    if (fout) fout->clear();
    if (houder) houder->reset();
    slot = std::make_unique<Slotbestand>(ClubSlotPad(clubMap, naam), clubMap);
    QString reden;
    for (int poging = 0; poging < 3; ++poging) {
        Slotbestand::Uitkomst u = slot->Neem(&reden);
        if (u == Slotbestand::Uitkomst::Bezet) {
            const std::optional<SlotInhoud> gezien = LeesSlotbestand(slot->pad());
            if (!gezien) continue;  // gone meanwhile: tried again
            if (HouderKanLopen(*gezien, clubMap, kVersSlotDuur)) {
                if (houder) *houder = gezien;
                slot.reset();
                return ClubSlotUitkomst::Bezet;
            }
            u = slot->NeemOverVan(*gezien, &reden);
            if (u == Slotbestand::Uitkomst::Bezet) continue;  // another copy was just quicker
        }
        if (u == Slotbestand::Uitkomst::Vast) return ClubSlotUitkomst::Vast;
        if (fout) *fout = reden;
        slot.reset();
        return ClubSlotUitkomst::ZonderSlot;
    }
    if (houder) *houder = LeesSlotbestand(ClubSlotPad(clubMap, naam));
    slot.reset();
    return ClubSlotUitkomst::Bezet;
}

ClubSlotVerversing VerversClubSlot(std::unique_ptr<Slotbestand>& slot, const QString& clubMap,
                                   std::optional<SlotInhoud>* houder) {
    if (houder) houder->reset();
    if (!slot || slot->Ververs()) return ClubSlotVerversing::Vast;
    if (const std::optional<SlotInhoud> ander = LeesSlotbestand(slot->pad()); ander && ander->leesbaar) {
        if (houder) *houder = ander;
        return ClubSlotVerversing::Overgenomen;
    }
    // Removed by hand meanwhile (or left empty): made again.
    if (!QFileInfo::exists(slot->pad())) {
        auto nieuw = std::make_unique<Slotbestand>(slot->pad(), clubMap);
        if (nieuw->Neem() == Slotbestand::Uitkomst::Vast) slot = std::move(nieuw);
    }
    return ClubSlotVerversing::Opnieuw;
}

namespace {
QString WieHoudt(const SlotInhoud& houder) {
    return houder.computer.isEmpty() ? QStringLiteral("een andere computer") : QStringLiteral("de computer '") + houder.computer + u'\'';
}
}  // namespace

QString ClubSlotOvergenomenTekst(const QString& programma, const SlotInhoud& houder) {
    return programma + QStringLiteral(" is intussen in deze clubmap gestart op ") + WieHoudt(houder) +
           QStringLiteral(": deze computer hield de clubmap een tijd niet vast (hij sliep, of de schijf reageerde niet), "
                          "en daar kan sindsdien zijn opgeslagen.\r\nOm dat werk niet te overschrijven, slaat ") +
           programma + QStringLiteral(" hier niets meer op in de clubmap. Sluit ") + programma +
           QStringLiteral(" hier, en start het opnieuw als het op die computer is gesloten.");
}

QString ClubSlotOvergenomenReden(const QString& programma, const SlotInhoud& houder) {
    return programma + QStringLiteral(" is intussen in deze clubmap gestart op ") + WieHoudt(houder) +
           QStringLiteral(", en hier wordt niets meer opgeslagen");
}

bool ComputerHoudtClub(const QString& club, const QString& computer, const QString& map) {
    if (club.isEmpty() || computer.isEmpty()) return false;
    if (!map.isEmpty()) {
        const QString c = VasteMap(club), m = VasteMap(map);
        if (m != c && !m.startsWith(c + u'/')) return false;
    }
    const QDir d(club);
    for (const QString& naam : d.entryList({QStringLiteral(".TLMgestart-*.lock")}, QDir::Files | QDir::Hidden)) {
        const std::optional<SlotInhoud> s = LeesSlotbestand(d.filePath(naam), false);
        if (s && s->leesbaar && s->computer == computer && HouderKanLopen(*s, club, kVersSlotDuur)) return true;
    }
    return false;
}

QString ClubSlotTekst(const QString& programma, const SlotInhoud& houder) {
    const QString wie = houder.computer.isEmpty() ? QStringLiteral("een andere computer")
                                                  : QStringLiteral("de computer '") + houder.computer + u'\'';
    return programma + QStringLiteral(" is in deze clubmap al gestart op ") + wie +
           QStringLiteral(".\r\nTwee computers die tegelijk met ") + programma +
           QStringLiteral(" in dezelfde clubmap werken, schrijven elk hun eigen gegevens over de wijzigingen van de "
                          "ander heen. Sluit ") + programma +
           QStringLiteral(" eerst op die computer en start het daarna hier.\r\nIs het programma daar vastgelopen of de "
                          "computer uitgevallen, dan kan het hier over twee minuten worden gestart.");
}

}  // namespace tlm
