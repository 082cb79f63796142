// Fuzzing a competition round's minimum-sessions file MinZit.txt.
#include "TalmoroHulp.h"
#include "modCompGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Ronde-1/MinZit.txt"), invoer);
    fuzz::TalmoroStaat t;
    fuzz::CompStand(t.st);
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modCompGrid::LeesMinZit(t.st));
    return 0;
}
