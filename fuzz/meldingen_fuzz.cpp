// Fuzzing the absence notices fetched from the club's site.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::gemeen::Meldingen(fuzz::Schrijf(QStringLiteral("afmelddata.txt"), data, size));
    return 0;
}
