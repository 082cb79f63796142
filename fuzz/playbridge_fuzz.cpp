// Fuzzing a saved deal page of the web generator, as the deal exporter and the dealing program read
// it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("BridgeZK/Playbridge/Serie.html"), invoer);
    fuzz::zkexporter::Bron(pad, 1);
    fuzz::zorkan::Spellenbestand(pad, 1);
    return 0;
}
