#pragma once
// Start-up and settings of the main program: TLM.ini, the Documents folder, the program's
// folders, the last-backup name, the PDF log, the ranking-point formulas, the split-board
// list, and the hand-over file Mappen.ini for the satellite programs.

#include <QString>

namespace talmoro {
struct Staat;
}
namespace platform {
class GeheugenRegister;
}

namespace modAlgemeen {

using talmoro::Staat;

// Reads TLM.ini into the settings. A missing file gives the defaults; a bad value gets
// its default and the reading goes on with the next key.
void LeesInstellingen(Staat& st);
// Writes all 32 settings to TLM.ini (atomically). False with `fout` when it fails.
[[nodiscard]] bool SchrijfInstellingen(Staat& st, QString* fout = nullptr);
// SchrijfInstellingen; a failure is said, naming the file.
[[nodiscard]] bool SchrijfInstellingenMeld(Staat& st);
void ZetStandaardInstellingen(Staat& st);

// -1 when the registry value named by its full path can be read, else 0.
int BestaatRegisterWaarde(const Staat& st, const QString& naam);
// Sets DocumentenMap from the registry (empty when it has none).
void LeesDocumentenMap(Staat& st);
// A register that names no Documents folder gets the user's own, `standaard` (the system's,
// ~/Documents), which is made when it is not there, as the data folder is made (a new
// computer's account may have none). Empty when the register names a folder now; otherwise
// why not: the folder that could not be made, with the reason.
[[nodiscard]] QString MaakStandaardDocumentenMap(platform::GeheugenRegister& register_, const QString& standaard);
// The same with the system's Documents folder; a failure is told where the folder is needed
// (the main program's start, which says which folder it looked for and how to give one).
void ZetStandaardDocumentenMap(platform::GeheugenRegister& register_);
// The name in the register (registry.ini) of the Documents folder.
QString DocumentenMapSleutel();
// The warning of a start without a Documents folder: what was looked for, and how to give one
// (a line in the data folder's registry.ini).
QString GeenDocumentenMapTekst(const Staat& st);
// Makes the folder when nothing of that name exists; false when it cannot be made.
[[nodiscard]] bool MaakMapAlsNodig(const QString& map, QString* fout = nullptr);

void ToonLaatsteBackup(Staat& st);
[[nodiscard]] bool SchrijfLaatsteBackup(Staat& st, const QString& tekst);
[[nodiscard]] bool SchrijfPDFlog(Staat& st, const QString& tekst);
// A report line (" - " before it) for the PDF log of a run that makes every PDF; one the log
// cannot take is shown on the screen instead, naming the log.
void SchrijfPDFlogOfMeld(Staat& st, const QString& tekst);
// The active session's folder (single or competition session); empty when the session's
// or competition's name is not one plain folder name.
QString ZittingMap(const Staat& st);
// How a session of a competition is named in messages: "Najaar  Zitting-2 (Ronde-1)".
QString CompZittingNaam(const QString& competitie, int ronde, int zitting);
// The active session as the messages name it: its title, or the competition's session as
// CompZittingNaam names it.
QString SessieNaam(const Staat& st);
// For a window that belongs to the session in folder `map` (named `naam` when it opened):
// true while that session is still the active one. Otherwise false, after a warning naming
// the window's session and the active one, with `gevolg` (what the window now leaves undone).
bool IsNogActieveZitting(Staat& st, const QString& map, const QString& naam, const QString& gevolg);
[[nodiscard]] bool MaakUSSmap(Staat& st);

void LeesRankFormules(Staat& st);
void KiesRankFormule(Staat& st);
void LeesSpelSplitsingen(Staat& st);

// Writes Mappen.ini (49 lines) after bringing the Butler flags of all lines into line
// with line A, then this computer's name and its own folders (its path to the club, its
// Documents folder); what else the file held stays (another computer's folders, keys of
// another program or version: tlm::MappenIniRegelsVanComputer). False with `fout` when the
// file cannot be written, when the file that is there cannot be read (it is not written
// over), and when it would name a session that another program holds (the file is then left
// as it was): that session is handed over from here only, once Mappen.ini names it already.
[[nodiscard]] bool SchrijfMappenIni(Staat& st, QString* fout = nullptr);
// Writes Mappen.ini where a session is chosen or a setting changes. A failure is said,
// naming the file, once: later tries say nothing more until a write has worked (no program
// is started on the file meanwhile, see MagStarten).
void SchrijfMappenIniMeld(Staat& st);
// Before `programma` is started on Mappen.ini: true when the file names the session this
// program has active and its last write worked, or when a write now makes it so. Else the
// failure is said, naming the file and the program that is not started, and false.
[[nodiscard]] bool MagStarten(Staat& st, const QString& programma);
// The message on a failed write of Mappen.ini, naming the file, with the reason `fout`.
QString MappenIniFoutTekst(const Staat& st, const QString& fout);
// Writes Mappen.ini right before `programma` starts on it; false after saying why (naming
// the file): the program is then not started.
[[nodiscard]] bool SchrijfMappenIniVoorStart(Staat& st, const QString& programma);

}  // namespace modAlgemeen
