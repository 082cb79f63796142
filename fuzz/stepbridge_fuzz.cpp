// Fuzzing a result list copied from Stepbridge (Stepbridge/<session>/Step.txt), as the
// summer overview's import and its split into lines read it.
#include "Delen.h"
#include "TalmoroHulp.h"
#include "modIndivStand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Stepbridge/Zomer online 1/Step.txt"), invoer);
    fuzz::TalmoroStaat t;
    for (const bool butler : {false, true})
        if (modIndivStand::ImporteerStepZittingen(t.st, butler, true))
            modIndivStand::SplitsStepLijnen(t.st, QStringLiteral("Zomer online 1"));
    return 0;
}
