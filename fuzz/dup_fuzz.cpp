// Fuzzing a DUP deal file as the deal exporter reads it as its source and the dealing program loads
// it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("BridgeZK/BigDeal/Serie.dup"), invoer);
    fuzz::zkexporter::Bron(pad, 0);
    fuzz::zorkan::Spellenbestand(pad, 0);
    return 0;
}
