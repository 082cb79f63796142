#pragma once
// What a save of several files as one needs of the system (common/Samenopslag.h): files
// written in full beside the files they are to replace, under names that say so and which
// process wrote them; a folder's entries put on disk; and a mark of a process by which a later
// start tells a save that still runs from one that was cut off (a power cut, a kill), also
// after the machine started anew and process numbers came round again.

#include <QByteArray>
#include <QString>

namespace platform {

// The names of the files a save writes say which process of which computer made them:
// "<process>@<computer>" (the computer as ComputerInBestandsnaam writes it). The names of an
// earlier version give the process alone; they are read still, the computer then empty.
QString EigenMerkInNaam();
// What follows the process number in such a name, as a pattern: the computer (group 2), and
// the six characters mkostemp fills in.
QString MerkInNaamPatroon();

// The template, for mkostemp, of a file that a save of several files writes beside the file
// `doelNaam` in `map` before it takes that file's place:
// ".<doelNaam>.~tlmnieuw<process>@<computer>-XXXXXX".
QByteArray KlaarSjabloon(const QString& map, const QString& doelNaam);
// True when `naam` (without folder) is such a name; `proces` then holds the process number and
// `computer` the computer (empty in an earlier version's name).
bool IsKlaarNaam(const QString& naam, long long* proces = nullptr, QString* computer = nullptr);

// The template of the note of a save in progress in `map`: ".tlmopslag<process>@<computer>-XXXXXX".
QByteArray NotaSjabloon(const QString& map);
bool IsNotaNaam(const QString& naam, long long* proces = nullptr, QString* computer = nullptr);

// Writes `inhoud` to a new file made from `sjabloon` (filled in by mkostemp), on disk, with
// the permissions of the file `zoals` when that is there (else those of a new file). False
// with `fout` (the reason in Dutch) on failure; the new file is then gone.
[[nodiscard]] bool SchrijfNieuwBestand(QByteArray& sjabloon, const QByteArray& inhoud, const QString& zoals,
                                       QString* fout = nullptr);
// Makes a new folder from `sjabloon` (filled in by mkdtemp), with the permissions of a new
// folder. False with `fout` on failure.
[[nodiscard]] bool MaakNieuweMap(QByteArray& sjabloon, QString* fout = nullptr);
// Puts the entries of the folder `map` (names made, renamed, removed) on disk. A file system
// that cannot say so counts as done.
[[nodiscard]] bool SynchroniseerMap(const QString& map, QString* fout = nullptr);

// The mark of the running process `proces`: the start of the system and the moment the process
// started. Empty when it does not run or the system cannot say.
QString Procesmerk(long long proces);

}  // namespace platform
