// Fuzzing a ranking's settings Ranking.ini as the main program reads it for a session's ranking.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Rankings/Demo ranking/Ranking.ini"), fuzz::Bytes(data, size));
    fuzz::talmoro::RankingIni();
    fuzz::ranking::Sessie();
    return 0;
}
