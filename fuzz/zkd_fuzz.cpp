// Fuzzing the dealing program's own deal file (ZKD).
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::gemeen::Zkd(fuzz::SchrijfInClub(QStringLiteral("BridgeZK/Serie.zkd"), invoer));
    return 0;
}
