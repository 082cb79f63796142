// Fuzzing the group file TLMGroepen.txt of the member register.
#include "Delen.h"
#include "TalmoroHulp.h"
#include "modHoofdvenster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("TLMspelers/TLMGroepen.txt"), invoer);
    fuzz::TalmoroStaat t;
    modHoofdvenster::LeesGroepen(t.st);
    fuzz::rosterix::Leden();
    fuzz::grandelo::Start();
    return 0;
}
