// Fuzzing the top-integral groups TIgr.txt of a session, in its result.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/TIgr.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::TIgroepen(fuzz::Pad(QStringLiteral("club/Zittingen/Demo dinsdag")));
    return 0;
}
