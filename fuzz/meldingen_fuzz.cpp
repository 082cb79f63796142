// Fuzzing the absence notices fetched from the club's site.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::gemeen::Meldingen(invoer);
    return 0;
}
