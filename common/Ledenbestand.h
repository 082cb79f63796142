#pragma once
// The member file TLMspelers.txt of the member register, read the same way by every
// program: a header line, then one member a line, fields separated by commas.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tlm {

class Cp1252Aanpassingen;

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

}  // namespace tlm
