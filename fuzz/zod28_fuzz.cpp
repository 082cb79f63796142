// Fuzzing a session result text of the federation program 2.8, as the ranking reads it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Documenten/ZOD28-Uitslagen/Clubavond_01-12-2026_0.txt"), invoer);
    fuzz::ranking::Zod28(pad);
    return 0;
}
