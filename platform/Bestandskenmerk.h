#pragma once
// Windows's read-only mark of a file or folder (files copied from a CD, a folder on a
// write-protected stick), as this system holds it: an entry whose permission bits carry no
// write bit for anyone. Windows honours the mark for every user, its administrator too; the
// suite's checked write routines (common/Bestanden.h, common/Bestandsacties.h) honour it the
// same way, also for this system's administrator, whom permission bits do not stop.
//
// The suite's own temporary files: a file rewritten whole is written under a temporary name
// in its own folder and then renamed over the old one. A save that is killed at that moment
// leaves the old file whole and its temporary file behind; the temporary name says which
// process wrote it, so that a later start can clear what no running program still writes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// True when the file or folder at `pad` (as spelled, a link by what it points to) carries the
// read-only mark. False when it is not there.
bool IsAlleenLezen(const QString& pad);
// Sets the mark (takes away every write bit) or takes it away (gives the owner the write bit).
[[nodiscard]] bool ZetAlleenLezen(const QString& pad, bool aan, QString* fout = nullptr);

// Writes every byte to the open file `fd`, through interruptions; false (errno set) on failure.
bool SchrijfAlles(int fd, const char* p, size_t n);

// Writes the bytes to a temporary file beside `pad` (as spelled; a link is written through to
// what it points to), on disk, and renames it over `pad`: `pad` then holds either its old or
// its new bytes. An existing file keeps its permissions. False with `fout` (the reason in
// Dutch) on failure; the temporary file is then gone.
//
// A start of a program on another computer of the club may take the temporary file for one that
// no program still writes, and remove it, before it is renamed: it is then written once more and
// renamed; taken away again, the failure says so.
[[nodiscard]] bool SchrijfViaTijdelijkPad(const QString& pad, const QByteArray& inhoud, QString* fout = nullptr);
// What MaakBestandAlsNieuwPad did.
enum class NieuwBestand {
    Gemaakt,   // the file was made with the bytes given
    WasEr,     // a file or folder held the name (also one put there meanwhile); it is kept as it is
    Mislukt,   // nothing was made; `fout` says why
};
// Makes the file `pad` (as spelled) with `inhoud` only when nothing holds that name: the bytes
// are written beside it, on disk, and then given the name in one step that fails when the name
// is taken. A file that another program, or a program on another computer of the club, put
// there between the check and that step is thus never replaced. The temporary file is gone
// afterwards whatever the outcome; on failure `fout` gets the reason in Dutch.
[[nodiscard]] NieuwBestand MaakBestandAlsNieuwPad(const QString& pad, const QByteArray& inhoud, QString* fout = nullptr);
// For a test: called with the temporary file's path between its writing and its rename, or the
// step that gives a new file its name (where a start elsewhere may remove it, or another
// program may make the file). Empty: nothing is called.
void ZetVoorHernoemen(std::function<void(const QString& tijdelijk)> haak);

// The template of a temporary file for `doel` in the folder `map`, for mkostemp: the name
// begins with "." and ends with six "X" to fill in.
QByteArray TijdelijkSjabloon(const QString& map, const QString& doelNaam);
// True when `naam` (a name without folder) is one of the suite's temporary names
// (".<name>.~tlm<process>@<computer>-XXXXXX", or an earlier version's without the computer);
// `proces` then holds the number of the process that made it, `computer` its computer (empty
// when the name gives none).
bool IsTijdelijkeNaam(const QString& naam, long long* proces = nullptr, QString* computer = nullptr);
// Removes from the folder `map` (not below) the suite's temporary files whose holder can no
// longer run (HouderKanLopen): this computer's whose process ended, another computer's only
// when they are old. The number removed; `andereComputers` gets the other computers whose
// files went.
int RuimTijdelijkeBestandenOpPad(const QString& map, QStringList* andereComputers = nullptr);

}  // namespace platform
