// Fuzzing a single session's result file PercZit.txt as the analyses and lists read it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/PercZit.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::PercZitLos();
    fuzz::tlmpublish::Start();
    fuzz::ranking::Uitslag(fuzz::Pad(QStringLiteral("club/Zittingen/Demo dinsdag/PercZit.txt")));
    return 0;
}
