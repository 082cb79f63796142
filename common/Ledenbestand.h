#pragma once
// The member file TLMspelers.txt of the member register, read the same way by every
// program: a header line, then one member a line, fields separated by commas.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tlm {

inline const QString kLedenBestandNaam = QStringLiteral("TLMspelers.txt");

// The member lines of <spelersMap>\TLMspelers.txt after its header line, blanks around
// each line dropped, empty lines left out, each split at its commas. Empty optional when
// the file cannot be read.
[[nodiscard]] std::optional<std::vector<QStringList>> LeesLedenVelden(const QString& spelersMap);

}  // namespace tlm
