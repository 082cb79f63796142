// Fuzzing the top-integral groups TIgr.txt of a session, in its result.
#include "TalmoroHulp.h"
#include "modTIgroepen.h"
#include "modMaakBWS.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/TIgr.txt"), invoer);
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modTIgroepen::Lees(fuzz::Pad(QStringLiteral("club/Zittingen/Demo dinsdag/TIgr.txt"))));
    talmoro::modMaakBWS::LeesTIgroepen(fuzz::Pad(QStringLiteral("club/Zittingen/Demo dinsdag")));
    fuzz::TalmoroStaat t;
    fuzz::ZittingUitslag(t.st, QStringLiteral("Demo dinsdag"));
    return 0;
}
