// Fuzzing the main program's settings file TLM.ini, read as the program starts.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("TLM.ini"), fuzz::Bytes(data, size));
    fuzz::talmoro::Instellingen();
    return 0;
}
