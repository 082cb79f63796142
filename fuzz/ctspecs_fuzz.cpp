// Fuzzing a combination table's CTspecs-C.txt, in the result of the session it belongs to.
#include "TalmoroHulp.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::TestZitting(QStringLiteral("combitafel"), QStringLiteral("Combi"));
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Combi/CTspecs-C.txt"), invoer);
    fuzz::TalmoroStaat t;
    fuzz::ZittingUitslag(t.st, QStringLiteral("Combi"));
    return 0;
}
