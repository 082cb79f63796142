// Fuzzing the seating optimiser's export file read back by the seating program.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::seatora::PlintoExport(fuzz::SchrijfInClub(QStringLiteral("Plinto/Export.txt"), invoer));
    return 0;
}
