// Fuzzing the short ranking formulas RankFormulesKort.csv and a session's board splits
// SpelSplitsingen.txt.
#include "TalmoroHulp.h"
#include "modAlgemeen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("RankFormulesKort.csv"), invoer);
    fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/SpelSplitsingen.txt"), invoer);
    fuzz::TalmoroStaat t;
    modAlgemeen::LeesRankFormules(t.st);
    fuzz::ZittingUitslag(t.st, QStringLiteral("Demo dinsdag"));
    modAlgemeen::LeesSpelSplitsingen(t.st);
    return 0;
}
