// Fuzzing a competition round's pairs file RondeSpelers.txt: the round's standing made from it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Ronde-1/RondeSpelers.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::CompStand();
    return 0;
}
