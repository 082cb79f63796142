// Fuzzing the contracts file of a session (HandCtr.txt): the session "Demo dinsdag" of the demo
// club with the input as its HandCtr.txt, chosen and its result made as the main program does.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/HandCtr.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Zitting(QStringLiteral("Demo dinsdag"));
    fuzz::grandelo::Start();
    return 0;
}
