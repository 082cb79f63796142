// Fuzzing a combination table's CTspecs-C.txt, in the result of the session it belongs to.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::talmoro::TestZitting(QStringLiteral("combitafel"), QStringLiteral("Combi"));
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Combi/CTspecs-C.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Zitting(QStringLiteral("Combi"));
    return 0;
}
