// Fuzzing the short ranking formulas RankFormulesKort.csv and a session's board splits
// SpelSplitsingen.txt.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("RankFormulesKort.csv"), invoer);
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/SpelSplitsingen.txt"), invoer);
    fuzz::talmoro::RankFormules();
    return 0;
}
