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
// from here on the restore is finished by whoever comes next. False with `fout` (nothing moved).
[[nodiscard]] bool LegTerugzettingVast(const QString& werk, const Terugzetting& t, QString* fout = nullptr);
// The moves of the note (those not made yet), then the work folder goes. False with `fout`
// at the first move that fails; the moves made stay made (see ZetTerugzettingTerug).
[[nodiscard]] bool VoltooiTerugzetting(const QString& club, const QString& werk, const Terugzetting& t,
                                       QString* fout = nullptr);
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

}  // namespace tlm
