// Fuzzing the optimiser's rest-table file Rustta-A.txt of a competition round.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::SchrijfInClub(QStringLiteral("Plinto/Demo Voorjaarscompetitie_Ronde1/Rustta-A.txt"), invoer);
    fuzz::gemeen::Rusttafel(fuzz::Pad(QStringLiteral("club/Plinto/Demo Voorjaarscompetitie_Ronde1")));
    return 0;
}
