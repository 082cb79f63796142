#pragma once
// Files and folders: atomic rewrite, names looked up without regard to letter case,
// and checks on names that come from users or files.

#include "Bestandsacties.h"
#include "Tekst.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tlm {

// Writes the bytes to a temporary file in the same folder and renames it over `pad`,
// so a crash or a full disk never leaves half a file. False with `fout` filled on failure;
// the old file then stays as it was.
[[nodiscard]] bool SchrijfAtomair(const QString& pad, const QByteArray& inhoud, QString* fout = nullptr);
// A text for a Windows-1252 file, through its one encoder (CodeerCp1252), written as above.
// A text with a letter Windows-1252 cannot hold is refused: nothing is written, and `fout`
// names the letter and the file (Cp1252Codering::weigering).
[[nodiscard]] bool SchrijfAtomair(const QString& pad, const Cp1252Codering& tekst, QString* fout = nullptr);
// Lines in Windows-1252 with CR LF after each, written atomically; refused as above.
[[nodiscard]] bool SchrijfRegelsAtomair(const QString& pad, const QStringList& regels, QString* fout = nullptr);
// A file of a save of several files as one (SchrijfAllesAtomair, common/Samenopslag.h): its
// path and its new bytes. A text for a Windows-1252 file that holds a letter it cannot hold is
// refused as SchrijfAtomair refuses it, before any file of the save is written.
struct TeSchrijvenBestand {
    TeSchrijvenBestand(QString p, QByteArray b) : pad(std::move(p)), inhoud(std::move(b)) {}
    TeSchrijvenBestand(QString p, const Cp1252Codering& tekst);
    QString pad;
    QByteArray inhoud;
    QString weigering;   // why the text is not written; empty for bytes and a whole text
};
// As SchrijfAtomair, but a file that already holds exactly these bytes is left as it is (no
// new file, no wait for the disk): for a file rewritten on every refresh, which mostly comes
// out the same.
[[nodiscard]] bool SchrijfAtomairAlsAnders(const QString& pad, const QByteArray& inhoud, QString* fout = nullptr);
// The same for a text for a Windows-1252 file, refused as SchrijfAtomair refuses it.
[[nodiscard]] bool SchrijfAtomairAlsAnders(const QString& pad, const Cp1252Codering& tekst, QString* fout = nullptr);
// True when the file at `pad` (as spelled) holds exactly these bytes.
bool HeeftInhoud(const QString& pad, const QByteArray& inhoud);
// Appends one line (CR LF) to a Windows-1252 file, making it when missing; a line with a
// letter Windows-1252 cannot hold is refused as SchrijfAtomair refuses it.
[[nodiscard]] bool VoegRegelToe(const QString& pad, const QString& regel, QString* fout = nullptr);

// Keeps a copy of the file at `pad` beside it, under pad + achtervoegsel (with "-2", "-3",
// ... behind it when that name already holds other bytes), written atomically. The copy's
// path and whether it was made now (false: the same bytes were kept there before); empty
// when the file cannot be read or no copy can be written.
struct Kopie {
    QString pad;
    bool nieuw = false;
};
[[nodiscard]] std::optional<Kopie> BewaarKopieNaast(const QString& pad, const QString& achtervoegsel);

// The bytes of a whole file. Empty optional when it cannot be opened, or cannot be read to its
// end (a disk that fails halfway gives the bytes before the fault and an error): a reader
// never takes what came before such a fault for the whole file. `fout` then gets a sentence
// naming the file and the reason.
[[nodiscard]] std::optional<QByteArray> LeesBestand(const QString& pad, QString* fout = nullptr);
// The sentence LeesBestand gives for a file that opened but could not be read to its end.
QString LeesfoutTekst(const QString& pad, const QString& reden);

// Resolves a path whose components may differ in letter case from what is on disk.
// Every component that exists (in any case) takes its spelling on disk; from the first
// component that does not exist on, the path keeps the spelling it was given.
// Both "\" and "/" separate components.
QString ZoekPad(const QString& pad);
// Joins a folder and a relative name ("a\b.txt" or "a/b.txt") and resolves the case.
QString PadIn(const QString& map, const QString& naam);

// True when `naam` is one plain path component: not empty, not "." or "..",
// without "/", "\", ":" or control characters.
bool IsEnkeleNaam(const QString& naam);

// The user's profile folder: USERPROFILE, else userprofile, else the home folder.
QString ProfielMap();
// A Windows-style path under the profile folder ("Desktop\\Bwsdata", "AppData/Local/..."),
// with "/" and the spelling on disk.
QString ProfielPad(const QString& deel);
// The user's local application data: LOCALAPPDATA, else localappdata, else
// "AppData/Local" in the profile folder.
QString LokaleAppdataMap();
// Where version 4 of the federation scoring program keeps its terminal and team databases:
// "NBB-Rekenprogramma-4/BWSData" in the local application folder `lokaal` (LokaleAppdataMap),
// with the spelling on disk.
QString Versie4BwsMap(const QString& lokaal);

// After case resolution. A file, a folder and "a file or a folder" as a save of several files
// cut off in their folder leaves them (OpslagLeespad, common/Samenopslag.h), as the shared
// reader reads them: the saves cut off there are finished first where the folder can be
// written; when one stays unfinished (its folder read-only now), a file or folder it removes is
// gone and one it places is there (a folder still built beside its place, and what is in it).
bool BestaatBestand(const QString& pad);   // a file, not a folder
bool BestaatMap(const QString& pad);       // a folder
bool BestaatIets(const QString& pad);      // a file or a folder
// A folder as it lies on disk now (after case resolution), whatever a save cut off there
// leaves: for a clean-up that removes, moves or empties what lies there, not for what a
// program shows or reads.
bool BestaatMapOpSchijf(const QString& pad);

// The names in the folder `map` (after case resolution), as QDir::entryList gives them for
// these name patterns (none: every name), kinds and order, but as a save of several files cut
// off there leaves the folder, as BestaatBestand sees each file: a name the save removes is not
// among them, a name it places is. The suite's own names of a save in progress (notes, files
// beside their places, temporary files and folders) are never among them. For the listings that
// decide what a program shows or counts (the sessions' results, the pairs, the contract files).
QStringList MapInhoud(const QString& map, const QStringList& patronen, QDir::Filters soorten,
                      QDir::SortFlags volgorde = QDir::Name);

}  // namespace tlm
