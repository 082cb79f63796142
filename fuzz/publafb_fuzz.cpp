// Fuzzing the picture list PublAfb.txt of the standings display.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/PublAfb.txt"), invoer);
    fuzz::tlmpublish::PublAfb(fuzz::Pad(QStringLiteral("club/Zittingen/Demo dinsdag/")));
    return 0;
}
