// Fuzzing a ranking's table RankDim.txt, as the ranking program opens the session and the seating
// program seats by it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Rankings/Demo ranking/RankDim.txt"), invoer);
    fuzz::ranking::Sessie();
    fuzz::seatora::RankDim();
    return 0;
}
