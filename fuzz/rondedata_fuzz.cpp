// Fuzzing a competition round's line table Rondedata.txt, read with the round's pairs.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SchrijfInClub(QStringLiteral("Comps/Demo_najaar/Ronde-1/Rondedata.txt"), fuzz::Bytes(data, size));
    fuzz::talmoro::Rondedata();
    return 0;
}
