// Fuzzing the percentage guesses PercRa.txt of a session, read with its pairs and result.
#include "TalmoroHulp.h"
#include "modPercRaden.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/PercRa.txt"), invoer);
    fuzz::TalmoroStaat t;
    if (talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) {
        modPercRaden::HaalParenEnUitslag(t.st, false, false);
        modPercRaden::HaalParenEnUitslag(t.st, true, true);
    }
    return 0;
}
