// Fuzzing a ranking's session pairs RankZitPa.txt, as the line-switch overview reads it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Rankings/Demo ranking/RankZitPa.txt"), invoer);
    fuzz::ranking::LijnSwitch();
    return 0;
}
