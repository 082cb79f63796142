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
// The file holds four lines: the process number, the program, the computer and the mark
// (older locks, and those of other programs, stop after the computer).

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
    QDateTime sinds;  // when it was written (the file's time)
    QByteArray bytes;
    // Another computer than this one wrote it.
    bool andereComputer() const;
    // Seconds since it was written, either way (a shared folder's clock may run ahead).
    qint64 ouderdom() const;
    // The same lock, as seen twice: the same bytes, written at the same time.
    bool zelfde(const SlotInhoud& ander) const { return bytes == ander.bytes && sinds == ander.sinds; }
};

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
    explicit Slotbestand(QString pad);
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
    // Removes the lock file when it is still this lock's own; another program's is left.
    void LaatLos();
    const QString& pad() const { return m_pad; }

private:
    QString m_pad;
    QByteArray m_bytes;  // what this lock wrote
    bool m_vast = false;
};

}  // namespace tlm
