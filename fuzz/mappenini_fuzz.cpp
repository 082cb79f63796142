// Fuzzing the hand-over file Mappen.ini as every program of the suite reads it at its start, and
// what each then reads of the session it names.
#include "Delen.h"
#include "FuzzHulp.h"
#include "MappenIni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Mappen.ini"), invoer);
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(tlm::LeesMappenIni(pad));
    fuzz::StartProgrammas();
    return 0;
}
