// Fuzzing a movement file of the optimiser's schema folder, as the meeting matrix reads it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::gemeen::Kruisor(fuzz::SchrijfInClub(QStringLiteral("Plinto/Schema/NBB/Schema.txt"), invoer));
    return 0;
}
