// Fuzzing a competition round's promotion file PromDegr.txt.
#include "TalmoroHulp.h"
#include "modComp.h"
#include "modCompStandLijst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Ronde-1/PromDegr.txt"), invoer);
    fuzz::TalmoroStaat t;
    fuzz::CompStand(t.st);
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modComp::LeesPromDegr(t.st));
    modCompStandLijst::LeesLijnPromDegr(t.st.PromDegrString);
    return 0;
}
