// Fuzzing a seating draft saved by the seating program.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::seatora::Concept(fuzz::SchrijfInClub(QStringLiteral("Concept00.txt"), invoer));
    return 0;
}
