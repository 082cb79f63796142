// Fuzzing the main program's settings file TLM.ini, read as the program starts.
#include "TalmoroHulp.h"
#include "modAlgemeen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("TLM.ini"), invoer);
    fuzz::TalmoroStaat t;
    modAlgemeen::LeesInstellingen(t.st);
    return 0;
}
