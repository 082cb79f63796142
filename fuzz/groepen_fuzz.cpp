// Fuzzing the group file TLMGroepen.txt of the member register.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("TLMspelers/TLMGroepen.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Groepen();
    fuzz::rosterix::Leden();
    fuzz::grandelo::Start();
    return 0;
}
