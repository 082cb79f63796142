// Fuzzing the guide-card remarks GBopm.txt of a session and GBopmAlg.txt of the club.
#include "TalmoroHulp.h"
#include "modAlgemeen_Spelers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/GBopm/GBopm.txt"), invoer);
    const QString alg = fuzz::SchrijfInClub(QStringLiteral("GBopmAlg/GBopmAlg.txt"), invoer);
    fuzz::TalmoroStaat t;
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modAlgemeen::LeesGBopm(t.st, pad));
    static_cast<void>(modAlgemeen::LeesGBopmAlg(t.st, alg));
    return 0;
}
