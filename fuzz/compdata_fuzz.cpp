// Fuzzing a competition's Compdata.txt: the competition read and the standing of its first round
// made.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Compdata.txt"), invoer);
    fuzz::talmoro::CompStand();
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo Voorjaarscompetitie/Compdata.txt"), invoer);
    fuzz::primavo::Start();
    return 0;
}
