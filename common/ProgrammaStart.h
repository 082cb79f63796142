#pragma once
// What every program of the suite does first: find the club's data folder and make sure only
// one copy of itself runs on it.
#include "Bestandsacties.h"
#include "Slotbestand.h"

#include <QDir>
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

// The folder in which this computer keeps the programs' locks of one running copy: this
// user's own in the system's folder of temporary files. Not the club's folder: that may be
// read-only, shared with another computer, or copied to a stick with a lock in it.
QString ProgrammaSlotMap();
// The lock of one running copy of program `naam` (".talmoro.lock") on the club in `clubMap`.
QString ProgrammaSlotPad(const QString& clubMap, const QString& naam);

// Holds the lock of one running copy of program `naam` on the club in `clubMap` while the
// program runs; false when a copy of the program runs on it on this computer. A lock whose
// program has ended (whatever computer it names: the folder is this computer's own) and one
// left empty or unreadable count for nothing, and are taken over. When no lock can be made
// (`fout` then says why), the program starts all the same: true, with `slot` empty.
[[nodiscard]] bool EnkeleStart(std::unique_ptr<Slotbestand>& slot, const QString& clubMap, const QString& naam,
                               QString* fout = nullptr);

// The lock in the club folder of program `naam` (".rosterix.lock" gives
// ".TLMgestart-rosterix.lock"), for a program that writes the club's shared files from what it
// holds in memory (the register, the pairs, the rankings, its settings): a copy of it on another
// computer that shares the club would write its own view over this one's changes. The lock names
// its holder (program, computer, process, start mark, club folder) and is made fresh while the
// program runs (Slotbestand::Ververs, every kClubSlotVerversen seconds), so that one a killed
// program, a power cut or a copy of the club left goes stale by itself (kVersSlotDuur).
QString ClubSlotPad(const QString& clubMap, const QString& naam);
inline constexpr int kClubSlotVerversen = 20;  // seconds

enum class ClubSlotUitkomst {
    Vast,        // held by this program now
    Bezet,       // a copy of the program holds it (`houder`)
    ZonderSlot,  // no lock can be made there (a read-only club): the program runs without
};
// Takes the club lock of program `naam` in `clubMap`: a lock whose holder may still run
// (HouderKanLopen) keeps this start out; one left by an ended program, a stale one of another
// computer, one that came with a copy, an empty one and garbage are taken over.
[[nodiscard]] ClubSlotUitkomst NeemClubSlot(std::unique_ptr<Slotbestand>& slot, const QString& clubMap,
                                            const QString& naam, std::optional<SlotInhoud>* houder = nullptr,
                                            QString* fout = nullptr);

// What the refresh of a club lock (every kClubSlotVerversen seconds while the program runs) found.
enum class ClubSlotVerversing {
    Vast,         // still this copy's, made fresh
    Overgenomen,  // a copy elsewhere took it over (`houder`): this one's went stale while its
                  // computer slept or its disk hung, and that copy may have saved since
    Opnieuw,      // removed by hand meanwhile: made again (or, when that fails, none is held)
};
[[nodiscard]] ClubSlotVerversing VerversClubSlot(std::unique_ptr<Slotbestand>& slot, const QString& clubMap,
                                                 std::optional<SlotInhoud>* houder = nullptr);
// What a running copy whose club lock another took over says, once: the program and the
// computer named, that nothing is saved here any more, and what to do.
QString ClubSlotOvergenomenTekst(const QString& programma, const SlotInhoud& houder);
// The reason each refused save then gives (ZetClubAlleenBekijken).
QString ClubSlotOvergenomenReden(const QString& programma, const SlotInhoud& houder);

// True when a program on the computer `computer` holds its lock in the club folder `club` (one
// it keeps fresh), for a mark of that computer found in `map`, a folder of that club: that
// computer's program may still be working there (ZetClubSlotVraag of platform/Houder.h).
bool ComputerHoudtClub(const QString& club, const QString& computer, const QString& map);

// What a start that a copy on another computer (or of another user) keeps out says: the program
// and the computer named, why, and what to do.
QString ClubSlotTekst(const QString& programma, const SlotInhoud& houder);

}  // namespace tlm
