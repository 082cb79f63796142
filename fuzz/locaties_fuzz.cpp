// Fuzzing the play locations of a session (GBlocaties/Locaties.txt).
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::talmoro::Locaties(
        fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/GBlocaties/Locaties.txt"), fuzz::Bytes(data, size)));
    return 0;
}
