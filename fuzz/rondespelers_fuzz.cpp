// Fuzzing a competition round's pairs file RondeSpelers.txt: the round's standing made from it.
#include "TalmoroHulp.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Ronde-1/RondeSpelers.txt"), invoer);
    fuzz::TalmoroStaat t;
    fuzz::CompStand(t.st);
    return 0;
}
