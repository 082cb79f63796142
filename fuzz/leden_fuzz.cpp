// Fuzzing the member file TLMspelers.txt as the main program reads it at its start.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("TLMspelers/TLMspelers.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Leden();
    fuzz::seatora::Zitting();
    fuzz::ranking::Sessie();
    fuzz::rosterix::Leden();
    fuzz::tlmpublish::Start();
    fuzz::primavo::Start();
    fuzz::grandelo::Start();
    fuzz::absence::WebkaloLeden(fuzz::Pad(QStringLiteral("club/TLMspelers")));
    return 0;
}
