// Fuzzing a session database of a backup of the federation program 2.8 as Vestrel reads it
// for its sheets: the input is the text of its tables and rows (a line "[Table] col|col|..."
// starts a table, every further line is a row), made into a SQLite file beside a fixed index.
#include "BwsBestand.h"
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad = fuzz::Pad(QStringLiteral("invoer.ses"));
    QFile::remove(pad);
    if (!platform::MaakSqliteBestand(pad, QString::fromUtf8(fuzz::Bytes(data, size)))) return 0;
    fuzz::vestrel::Zitting(pad);
    return 0;
}
