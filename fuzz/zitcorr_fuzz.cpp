// Fuzzing the pair corrections PercZitGecorr.txt of a session, in its result.
#include "TalmoroHulp.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/PercZitGecorr.txt"), invoer);
    fuzz::TalmoroStaat t;
    fuzz::ZittingUitslag(t.st, QStringLiteral("Demo dinsdag"));
    return 0;
}
