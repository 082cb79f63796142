// Fuzzing the serial controller's test log.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::gemeen::Testlog(fuzz::SchrijfInClub(QStringLiteral("Zorkan/Testlog.txt"), invoer));
    return 0;
}
