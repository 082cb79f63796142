// Fuzzing a competition round's minimum-sessions file MinZit.txt.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Ronde-1/MinZit.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::MinZit();
    return 0;
}
