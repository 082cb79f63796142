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
bool SchrijfInstellingen(Staat& st, QString* fout = nullptr);
void ZetStandaardInstellingen(Staat& st);

// -1 when the registry value named by its full path can be read, else 0.
int BestaatRegisterWaarde(const Staat& st, const QString& naam);
// Sets DocumentenMap from the registry (empty when it has none).
void LeesDocumentenMap(Staat& st);
// A register that names no Documents folder gets the user's own, where there is one.
void ZetStandaardDocumentenMap(platform::GeheugenRegister& register_);
// Makes the folder when nothing of that name exists; false when it cannot be made.
bool MaakMapAlsNodig(const QString& map);

void ToonLaatsteBackup(Staat& st);
bool SchrijfLaatsteBackup(Staat& st, const QString& tekst);
bool SchrijfPDFlog(Staat& st, const QString& tekst);
// The active session's folder (single or competition session); empty when the session's
// or competition's name is not one plain folder name.
QString ZittingMap(const Staat& st);
bool MaakUSSmap(Staat& st);

void LeesRankFormules(Staat& st);
void KiesRankFormule(Staat& st);
void LeesSpelSplitsingen(Staat& st);

// Writes Mappen.ini (49 lines) after bringing the Butler flags of all lines into line
// with line A. False with `fout` when the file cannot be written.
bool SchrijfMappenIni(Staat& st, QString* fout = nullptr);

}  // namespace modAlgemeen
