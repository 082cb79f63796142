// Fuzzing a fixed-pairs file of the member register's Parenmap.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::rosterix::Paren(fuzz::SchrijfInClub(QStringLiteral("TLMspelers/Parenmap/Gr01-.txt"), invoer));
    return 0;
}
