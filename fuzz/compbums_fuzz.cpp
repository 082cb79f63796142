// Fuzzing a competition round's marks file CompBums.txt: the round's standing made with it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Ronde-1/CompBums.txt"), invoer);
    fuzz::talmoro::CompStand();
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo Voorjaarscompetitie/Ronde-1/CompBums.txt"), invoer);
    fuzz::primavo::Start();
    return 0;
}
