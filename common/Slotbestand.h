#pragma once
// A lock file of the suite: a small file whose being there says that a program holds
// something (a session, the one running copy of a program). It names its holder: the
// process number, the program, the computer, and a mark of its own, by which the holder tells
// its lock from one another program wrote in its place after setting it aside.
//
//     tlm::Slotbestand slot(pad);
//     if (slot.Neem() == tlm::Slotbestand::Uitkomst::Bezet) {
//         const auto gezien = tlm::LeesSlotbestand(pad);       // who has it
//         if (gezien && IsVerlopen(*gezien, ...)) slot.NeemOverVan(*gezien);
//     }
//     ...
//     if (!slot.nogVanMij()) ...                                // another program took it over
//
// The file holds six lines: the process number, the program, the computer, the mark, the
// process's start mark (the start of the system and the moment the process started: with the
// number it tells the process from a later one that got the same number) and the folder the
// lock holds (by which a lock that came along with a copy of the folder is told from the
// original's). Older locks, and those of other programs, stop after the computer or the mark.

#include "Houder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tlm {

// The environment variable that gives this computer another name than its host name (a test
// gives each program it starts a computer of its own).
using platform::kComputerNaamVar;

// This computer's name, as the locks of the suite write it (platform::ComputerNaam).
QString ComputerNaam();
// The name this program writes into its locks: its program file's name ("Talmoro").
QString EigenProgrammaNaam();

// What a lock file says.
struct SlotInhoud {
    bool leesbaar = false;  // false: empty, cut short or garbage
    qint64 pid = 0;
    QString programma;
    QString computer;
    QString kenmerk;
    QString procesmerk;  // the holder's start mark; empty in an older lock
    QString map;         // the folder it holds; empty in an older lock
    QDateTime sinds;  // when it was written or made fresh (the file's time)
    QByteArray bytes;
    QString pad;      // where it was read
    // Another computer than this one wrote it.
    bool andereComputer() const;
    // Seconds since it was written or made fresh, either way, by the clock of the file system
    // that holds it (platform::MapTijdNu), which stamped it too: not by this computer's clock,
    // which may run minutes from the holder's.
    qint64 ouderdom() const;
    // The same lock, as seen twice: the same bytes, written at the same time.
    bool zelfde(const SlotInhoud& ander) const { return bytes == ander.bytes && sinds == ander.sinds; }
    // This very process wrote it: its number and its start mark together (a lock without a
    // start mark was written by an older program, never by this one).
    bool vanDitProces() const;
};

// A folder as the system knows it, as a lock names the folder it holds: the same folder by
// another path (a link, "..") gives the same name.
QString VasteMap(const QString& map);

// The start mark of this process, as its locks write it; empty where the system cannot say.
QString EigenProcesmerk();

// How long a lock that its holder keeps fresh while it runs (Slotbestand::Ververs, the lock of a
// program in the club folder) stays its holder's after it was last made fresh: one of another
// computer not made fresh so long was left by a program that was killed or lost with the power.
inline constexpr qint64 kVersSlotDuur = 120;  // seconds

// Whether the holder that lock `s` names may still run and hold what the lock holds; the one
// decision of every lock of the suite.
//  - This computer: the process runs and is the one that wrote it (number and start mark
//    together; for an older lock without a start mark, a process of that number running the
//    program named), and, when `map` is given and the lock names the folder it holds, that is
//    `map`: a lock that came along with a copy of the folder holds nothing here.
//  - Another computer (whose processes cannot be asked from here): the lock was written or made
//    fresh less than `versDuur` seconds ago.
//  - Empty, cut short or garbage: no holder.
bool HouderKanLopen(const SlotInhoud& s, const QString& map, qint64 versDuur);

// Reads the lock at `pad`; nothing when there is none. A lock that is empty or cut short right
// after it was made may be being written that instant: it is read again for a moment first
// (unless `wachtOpSchrijver` is false).
std::optional<SlotInhoud> LeesSlotbestand(const QString& pad, bool wachtOpSchrijver = true);

// True when a program with process number `pid` runs on this computer, and, when its name is
// known, is that program (a number a crashed program left may be given to another one).
bool ProgrammaLoopt(qint64 pid, const QString& programma);

class Slotbestand {
public:
    enum class Uitkomst {
        Vast,   // held by this lock now
        Bezet,  // another lock is there
        Fout,   // the lock cannot be made here (a read-only folder, a full disk): `fout` says why
    };
    // `houdt`: the folder the lock holds (written into it), when it holds one.
    explicit Slotbestand(QString pad, QString houdt = QString());
    // Lets go of the lock, when it is still this lock's own.
    ~Slotbestand();
    Slotbestand(const Slotbestand&) = delete;
    Slotbestand& operator=(const Slotbestand&) = delete;

    // Makes the lock file, unless one is there.
    [[nodiscard]] Uitkomst Neem(QString* fout = nullptr);
    // Sets aside the lock `gezien` (stale, or set aside by the user) and takes its place.
    // Bezet when the file holds another lock by now than the one seen.
    [[nodiscard]] Uitkomst NeemOverVan(const SlotInhoud& gezien, QString* fout = nullptr);
    // True while this lock holds (made, and not let go of).
    bool vast() const { return m_vast; }
    // True when the lock file still holds what this lock wrote: false once another program
    // set it aside and wrote its own.
    bool nogVanMij() const;
    // Makes the lock fresh, when it is still this lock's own: false when it is not (set aside or
    // removed meanwhile). Its bytes are written again as they stand, so that the file system
    // stamps its time by its own clock (never this computer's, which another computer's reader
    // does not share).
    bool Ververs();
    // Removes the lock file when it is still this lock's own; another program's is left.
    void LaatLos();
    const QString& pad() const { return m_pad; }

private:
    QString m_pad;
    QString m_houdt;
    QByteArray m_bytes;  // what this lock wrote
    bool m_vast = false;
};

}  // namespace tlm
