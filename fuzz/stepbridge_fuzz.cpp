// Fuzzing a result list copied from Stepbridge (Stepbridge/<session>/Step.txt), as the
// summer overview's import and its split into lines read it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Stepbridge/Zomer online 1/Step.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Stepbridge();
    return 0;
}
