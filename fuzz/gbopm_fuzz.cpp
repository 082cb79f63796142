// Fuzzing the guide-card remarks GBopm.txt of a session and GBopmAlg.txt of the club.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/GBopm/GBopm.txt"), invoer);
    const QString alg = fuzz::SchrijfInClub(QStringLiteral("GBopmAlg/GBopmAlg.txt"), invoer);
    fuzz::talmoro::GBopm(pad, alg);
    return 0;
}
