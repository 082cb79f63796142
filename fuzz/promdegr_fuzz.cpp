// Fuzzing a competition round's promotion file PromDegr.txt.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Ronde-1/PromDegr.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::PromDegr();
    return 0;
}
