// Fuzzing a ranking's settings Ranking.ini as the main program reads it for a session's ranking.
#include "Delen.h"
#include "TalmoroHulp.h"
#include "modRankSpecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Rankings/Demo ranking/Ranking.ini"), invoer);
    fuzz::TalmoroStaat t;
    modRankSpecs::LeesRankingIni(t.st, QStringLiteral("Demo ranking"));
    fuzz::ranking::Sessie();
    return 0;
}
