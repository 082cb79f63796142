#pragma once
// A field of a CSV file with ";" between the fields: a field that holds ";" or a double
// quote is quoted, its quotes doubled, so a spreadsheet reads it whole.
#include <QString>

namespace tlm {

inline QString CsvVeld(const QString& s) {
    if (!s.contains(u';') && !s.contains(u'"')) return s;
    return u'"' + QString(s).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace tlm
