#pragma once
// The restore of a club backup, which a power cut or a kill at any moment leaves whole: the
// next start of any program on the club finds either every data item of the club as it was,
// or every data item of the backup, and says which.
//
// How: the archive is unpacked into a work folder in the club folder (".terugzet-<hex>-<process>@<computer>/nieuw"),
// put on disk, and a note of the restore ("terugzet.txt" in the work folder: the backup, the
// items that move aside and the items that move in) is written and put on disk. Only then do
// the club's items move aside into ".terugzet-<hex>/oud" and the backup's move into their
// places, whole folders at a time, one rename each. Each move is a rename in one folder tree,
// so that a start tells exactly which moves were made: an item is aside when it lies in "oud",
// in its place when it no longer lies in "nieuw". A start that finds the note finishes the
// restore (MaakOnderbrokenTerugzettingenAf); one that finds a work folder without it (the
// restore cut off while it unpacked) removes it, the club untouched. A restore done renames its
// work folder to ".terugzet-weg-<hex>" in one step before it goes.

#include "Samenopslag.h"

#include <QString>
#include <QStringList>

namespace tlm {

// What a restore moves: paths relative to the club folder.
struct Terugzetting {
    QString backup;       // the archive's name, as the user chose it
    QStringList oud;      // the club's items that move aside ("Zittingen", "Plinto/Werk")
    QStringList nieuw;    // the backup's items that move into their places ("Zittingen", "Slems.ini")
    QStringList samen;    // the backup's folders merged into the club's, file by file ("Plinto")
};

// The work folder of a new restore in `club`: a free name, not made yet.
QString NieuweTerugzetMap(const QString& club);
// Makes the work folder with its note that the archive is being unpacked (a start that finds
// it so removes it), and its folder "nieuw". False with `fout`.
[[nodiscard]] bool BeginTerugzetting(const QString& werk, const QString& backup, QString* fout = nullptr);
// Every unpacked file and folder below `werk`/nieuw put on disk, then the note of the moves:
// from here on the restore is finished by whoever comes next. False with `fout` (nothing moved),
// also when the work folder no longer holds this program's own note of the unpacking (a start
// elsewhere took the restore for one cut off and cleared it).
[[nodiscard]] bool LegTerugzettingVast(const QString& werk, const Terugzetting& t, QString* fout = nullptr);
// What the program that restores finds when its work folder went while it moved the items: a
// start elsewhere (the other computer of a shared club, taking the restore for one cut off)
// finished or undid it. Told by the items themselves: a move keeps a file or folder as it is,
// so each item is known as the club's or the backup's wherever it lies.
enum class Overname {
    Geen,            // no other program took the restore over
    Afgemaakt,       // it was finished: every item of the backup lies in its place
    Teruggedraaid,   // it was undone: every item of the club lies in its place again
    Onduidelijk,     // neither: the club holds items of both
};
// The moves of the note (those not made yet), then the work folder goes. False with `fout`
// at the first move that fails; the moves made stay made (see ZetTerugzettingTerug). With
// `overname` (the program that restores, from its first move on): what it finds when the
// work folder went meanwhile; the club is then as that says, and nothing is to be put back.
[[nodiscard]] bool VoltooiTerugzetting(const QString& club, const QString& werk, const Terugzetting& t,
                                       QString* fout = nullptr, Overname* overname = nullptr);
// Undoes the moves of a restore that failed halfway: the backup's items back into "nieuw", the
// club's back into their places. What cannot be put back is named in `nietTerug`; the work
// folder then stays. True when everything is as before the restore (the work folder gone).
[[nodiscard]] bool ZetTerugzettingTerug(const QString& club, const QString& werk, const Terugzetting& t,
                                        QStringList* nietTerug = nullptr);
// Merges the folder `van` into `naar` (made when missing): folders merge, files of `van`
// replace those of `naar`. False at the first thing that cannot be moved, `fout` naming it.
[[nodiscard]] bool VoegMapIn(const QString& van, const QString& naar, QString* fout = nullptr);

// At a start on the club folder `club`: each restore cut off there (whose program no longer
// runs) is finished, or, when it was cut off before its moves, its work folder goes. One
// sentence for each, saying which; empty when there was none. A restore that another program
// may still be making (on this computer or on the other of a shared club: its work folder's
// name and its note name the computer and the process) is left to it, and said.
QStringList MaakOnderbrokenTerugzettingenAf(const QString& club);
// True when a restore cut off in `club` left the club neither as it was nor the backup's (an
// item moved aside or in), and no program of it still runs: a club folder read-only now, where
// the start can neither finish nor undo it. The programs then open nothing of the club, having
// said why (MaakOnderbrokenTerugzettingenAf), so that no figures of half a club are shown.
// Also true while another program may still be restoring there: a start then makes nothing in
// the club that the restore moves.
bool IsTerugzettingOnaf(const QString& club);

// True when `pad` is a mark of a restore: a work folder (also one of a restore done, going) or
// the note in one. Its age is the holder's (a start elsewhere finishes it once it is old).
bool IsTerugzetMerk(const QString& pad);

}  // namespace tlm
