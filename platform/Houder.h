#pragma once
// Whether the holder of a mark may still run. A mark is what a program leaves in a folder while
// it works there: the note of a save in progress, a temporary file, a folder being built, a
// lock. It names the computer that made it, the process number and (where it has one) the
// process mark (Procesmerk). A club folder may be shared by two computers, so a mark found
// there may be another computer's: this computer's process table says nothing about it.
//
//   - This computer's mark: its process runs, and, with a mark, is the process that had it
//     (a number a crashed program left comes round again).
//   - Another computer's: it may run while the mark is young (its file written or touched less
//     than kJongeMerkTijd ago, by the file's own time), or while that computer's program holds
//     its lock in the club (ZetClubSlotVraag). The age is judged by the clock of the file system
//     the mark lies on (MapTijdNu), which stamped the mark too: the two computers' own clocks may
//     run minutes apart.
//   - A mark of an earlier version names no computer: it is read as this computer's (the
//     computers of a club run one version; what an earlier one left is a leftover).
//
// Every decision of the suite on such marks goes through HouderKanLopen.

#include <QDateTime>
#include <QString>

#include <functional>

namespace platform {

// The environment variable that gives this computer another name than its host name (a test
// gives each program it starts a computer of its own).
inline constexpr char kComputerNaamVar[] = "TLM_COMPUTERNAAM";

// This computer's name, as the marks of the suite write it: TLM_COMPUTERNAAM, else the host name.
QString ComputerNaam();
// The computer's name as it stands in a file name (letters, digits, "-", "_" and "." as they
// are, any other character as "%" and two hex digits), and back.
QString ComputerInBestandsnaam(const QString& computer);
QString ComputerUitBestandsnaam(const QString& deel);

// How long another computer's mark counts as in use by its file's own time alone: longer than
// a save held by a slow share or a busy disk, short enough that a club whose other computer
// was switched off mid-save goes on within minutes.
inline constexpr qint64 kJongeMerkTijd = 180;  // seconds

// What a mark says of its holder.
struct Houder {
    QString computer;        // the computer that made it; empty: a mark that names none
    long long proces = 0;    // its process number on that computer
    QString merk;            // its Procesmerk; empty when the mark has none
    QString programma;       // the program's file name, when the mark gives it (a lock)
    QDateTime sinds;         // the mark's file's own time (last written)
    QString plaats;          // the folder its file lies in (HouderVanBestand): whose clock judges its age
};

// This computer's clock (a test may set it off, ZetKlokAfwijking).
QDateTime Nu();
// For a test: this computer's clock runs `seconden` ahead (behind when negative) from now on.
void ZetKlokAfwijking(qint64 seconden);

// The time now by the clock of the file system that holds `map`: the time it stamps on a small
// file written there now (and removes at once), the same clock that stamped every file written
// there. A folder shared by two computers has one such clock, whatever their own clocks say. A
// folder that takes no file (read-only, marked read-only, gone) gives this computer's own clock.
// Measured once every few seconds per folder.
QDateTime MapTijdNu(const QString& map);
// Seconds between `tijd` (a file's time in `map`) and now by `map`'s clock, either way.
qint64 OuderdomInMap(const QDateTime& tijd, const QString& map);

// The question whether `computer`'s program holds its lock in the club, for a mark found in
// `map`. Set once by a program that keeps club locks; none set: no lock is held.
using ClubSlotVraag = std::function<bool(const QString& computer, const QString& map)>;
void ZetClubSlotVraag(ClubSlotVraag vraag);

// True when the holder may still run (and the mark is to be left to it). `map` is the folder
// the mark lies in (for the club's lock).
bool HouderKanLopen(const Houder& houder, const QString& map = QString());

// The holder of the mark at `pad`: the computer and process from its name's parts, the time
// from the file itself.
Houder HouderVanBestand(const QString& pad, const QString& computer, long long proces, const QString& merk = QString());

}  // namespace platform
