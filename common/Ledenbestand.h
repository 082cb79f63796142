#pragma once
// The member file TLMspelers.txt of the member register, read the same way by every
// program: a header line, then one member a line, fields separated by commas.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tlm {

class Cp1252Aanpassingen;
class Meldingen;

inline const QString kLedenBestandNaam = QStringLiteral("TLMspelers.txt");

// The fields of one member line, split at its commas. A field a spreadsheet or script put
// between double quotes ("quote all": `1,100001,"Gr01-","Anneke",,"Brouwer",...`) comes without
// them, a doubled quote inside as one, and a comma inside the quotes is part of it; every
// other field comes exactly as it stands, so that a save writes back what it did not change.
QStringList LedenRegelVelden(const QString& regel);

// The member lines of <spelersMap>\TLMspelers.txt after its header line, blanks and tabs
// around each line dropped, empty lines left out, each split as LedenRegelVelden splits it. Empty optional
// when the file cannot be read.
// A register saved by a text editor as UTF-8 may hold letters the suite's files cannot
// (Windows-1252): each field comes as those files can hold it (its nearest letters,
// Cp1252Aanpassingen::pasVelden), so that nothing the program writes of a member is
// refused, and each member that changed is noted in `aangepast` under the file's path, to
// be said to the user (ZegAanpassingen). The member is found by key; the name is a caption.
[[nodiscard]] std::optional<std::vector<QStringList>> LeesLedenVelden(const QString& spelersMap,
                                                                      Cp1252Aanpassingen* aangepast = nullptr);
// The fields of one member line as LeesLedenVelden gives them (`pad` names the file).
QStringList LedenVeldenCp1252(const QStringList& velden, const QString& pad, Cp1252Aanpassingen* aangepast);

// The fields of a member line that the member register writes.
inline constexpr int kLedenVelden = 18;

// The member file read whole or refused.
struct LedenGelezen {
    QString kop;                        // the header line ("HKEY=100041"), blanks around dropped
    std::vector<QStringList> leden;     // each member line split at its commas
    std::vector<int> regels;            // the line (from 1) of each member line
};
// The member file of <spelersMap> as LeesLedenVelden reads it, but whole: every member line
// holds at least the 18 fields of a member and a key of digits. A line with fewer (the file
// ends inside it, or it is damaged) or without a key refuses the whole file: empty optional,
// and `fout` names the file and the line (as it does when the file cannot be read or holds no
// header line). Blanks and tabs around a line and empty lines are passed over. The fields
// come, and are noted, as LeesLedenVelden gives them.
[[nodiscard]] std::optional<LedenGelezen> LeesLedenHeel(const QString& spelersMap, QString* fout = nullptr,
                                                        Cp1252Aanpassingen* aangepast = nullptr);

// What HerschrijfLedenInCp1252 did with the register.
enum class LedenHerschrijving {
    Geschreven,     // it holds the nearest letters now, in Windows-1252: no program says them again
    NietNodig,      // nothing of it needs another letter (or it cannot be read)
    Rosterix,       // Rosterix may run on it (this computer or another): Rosterix writes it
    Bezet,          // another program writes it back this moment
    AlleenLezen,    // the file, its folder or the club is read-only: nothing is written there
    Gehouden,       // a name of which nothing comes near a letter, or a line that would not read the
                    // same: it stays as it is, to be typed anew in Rosterix
    Gewijzigd,      // it changed since it was read (or holds other changes than were said): that stands
    Mislukt,        // the write failed (`fout`); the file is as it was
};

// The register of <spelersMap>, read with nearest letters for names its files cannot hold
// (a list an editor saved in UTF-8) and said (`gezegd`, as the reader noted them), written
// back once with those letters in Windows-1252, so that no program needs to say them again:
// only the lines that need it change (every other line keeps its bytes), and each reads back
// as the reader gave it. It is written through the shared save, under a lock of its own beside
// the file, and only when the file still holds the bytes this reads just before the new file
// takes its place (one saved meanwhile stands), and only when no Rosterix may run on it:
// Rosterix holds its lock in the club folder (`clubMappen`, and the folder above the register
// and the register's own), and writes the register itself. Nothing is written in a read-only
// club, in a register that holds a name none of whose letters comes near one of the file's, nor
// when the file holds other changes than `gezegd`.
[[nodiscard]] LedenHerschrijving HerschrijfLedenInCp1252(const QString& spelersMap, const Cp1252Aanpassingen& gezegd,
                                                         const QStringList& clubMappen = {}, QString* fout = nullptr);

// After a program's read of the register with `aangepast` noted: says them once
// (ZegAanpassingen) and then writes the register back with them (HerschrijfLedenInCp1252),
// unless `alleenBekijken`. A write that is not made is not said: the next read says the names
// again, and writes them when it can.
void ZegEnHerschrijfLeden(Meldingen& meldingen, const Cp1252Aanpassingen& aangepast, const QString& spelersMap,
                          const QStringList& clubMappen = {}, bool alleenBekijken = false);

}  // namespace tlm
