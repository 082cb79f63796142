// Fuzzing the guide-card CSV export of the federation program, as the team-of-four program reads
// it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::quadrilo::GidsCsv(fuzz::SchrijfInClub(QStringLiteral("Documenten/NBB-Rekenprogramma/Export/Ronde.csv"), invoer));
    return 0;
}
