// Fuzzing the pair corrections PercZitGecorr.txt of a session, in its result.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/PercZitGecorr.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Zitting(QStringLiteral("Demo dinsdag"));
    return 0;
}
