#pragma once
// Vestrel-ZOD28's start-up, backup unpacking and board list.
//
//     modAlgemeen::LeesMapInstellingen(st, map);   // DataMap, TempMap from Mappen.ini
//     modAlgemeen::HaalBackupOp(st, zip);          // unpack into the run's own folder, list the sessions
//     modAlgemeen::VerwerkSpelnrs(st, "3,2,5-9");  // GekozenSpellen "-03--02--05-...-09-"

#include "Tabel2.h"

#include <QString>

namespace vestrel {
struct Staat;
}

namespace modAlgemeen {

using vestrel::Staat;

// The development folder: a program folder whose path holds it reads Mappen.ini from its parent.
inline constexpr const char* kOntwikkelMap = "Source-VestrelZOD28";

// DataMap from the key TLMMAP= of Mappen.ini in `programmaMap`. The unpack folder is made at
// the first backup fetch (PakBackupUit); an unpack folder "TempHV" an earlier version left in
// the club is left alone (a Vestrel of that version on the other computer may read it).
// False, after a message, when the file or the key is missing: the program then ends.
[[nodiscard]] bool LeesMapInstellingen(Staat& st, const QString& programmaMap);

// Empties the unpack folder TempMap (only it, the folder of this run; read-only and hidden
// entries too): the folder this run made is removed. False, after a message, when something
// stays behind.
[[nodiscard]] bool LeegTempMap(Staat& st);

// Unpacks BackupZip flat into a new unpack folder of this run's own (TempMap, in this
// computer's folder of temporary files; the former one removed) with the archiver, waited for
// with a time limit. BackupStatus 1 after a message when the former folder cannot be emptied,
// the new one cannot be made, or the archiver cannot be started or hangs.
void PakBackupUit(Staat& st);

// The backup choice after the dialog: unpack `zip` where it lies, check Index.dat and list
// the sessions (ZittingLijst). False when the choice ends (BackupStatus 1).
[[nodiscard]] bool HaalBackupOp(Staat& st, const QString& zip);

// The board list as typed into GekozenSpellen; a warning when no valid board remains.
void VerwerkSpelnrs(Staat& st, const QString& tekst);

// The boards of GekozenSpellen in order ("-03--12-" gives 3, 12).
QList<int> GekozenSpelLijst(const QString& gekozen);

// --- PBN files for the card-dealing machine

// The English dealer and vulnerability text of a board ("N / None" for 1, 17, 33, ...).
QString HaalGeverTekstEngels(int spel);
// The file name from the session entry and the line entry: "Voorjaar_Ro3_Zi2_LijnB.pbn";
// characters a file name cannot hold become "_". Empty when no plain name remains.
QString PBNbestandsnaam(const QString& zittingEntry, const QString& lijnEntry, const QString& extensie);
// Saves the chosen line's deals in DataMap/BridgeZK/BigDeal/Spelverdeling_UitZittingen and
// says where; BackupStatus 1 after a message when it cannot be written.
void BewaarPBN(Staat& st);

}  // namespace modAlgemeen
