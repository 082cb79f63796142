// Fuzzing the logo list LogoInfo.txt of the guide cards.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::talmoro::LogoInfo(fuzz::SchrijfInClub(QStringLiteral("Logos/LogoInfoMap/LogoInfo.txt"), fuzz::Bytes(data, size)));
    return 0;
}
