// Fuzzing a team session's scoring-terminal database as the slam ranking imports it and the
// team-of-four program reads its results: the input is the text of its tables and rows (a
// line "[Table] col|col|..." starts a table, every further line is a row), made into a SQLite
// file as the terminal database of our own sessions is.
#include "BwsBestand.h"
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad = fuzz::Pad(QStringLiteral("club/Documenten/NBB-Rekenprogramma/BWSdata/vFuzz.bws"));
    fuzz::Club();
    QFile::remove(pad);
    if (!platform::MaakSqliteBestand(pad, QString::fromUtf8(fuzz::Bytes(data, size)))) return 0;
    fuzz::grandelo::Bws(pad);
    fuzz::quadrilo::Bws(pad);
    return 0;
}
