// Fuzzing a scoring-terminal database (.bws) imported as a session, as the main program's "BWS-
// zitting ophalen" reads it (the database is opened from a file, as the programs do).
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad =
        fuzz::SchrijfInClub(QStringLiteral("Documenten/NBB-Rekenprogramma/BWSdata/Fuzz.bws"), fuzz::Bytes(data, size));
    fuzz::talmoro::Bws(pad);
    return 0;
}
