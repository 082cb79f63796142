// Fuzzing a deal sheet saved as CSV, as the deal exporter reads it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::zkexporter::Bron(fuzz::SchrijfInClub(QStringLiteral("BridgeZK/Excel/Serie.csv"), invoer), 2);
    return 0;
}
