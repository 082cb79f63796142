// Fuzzing a fixed-pairs file of the member register's Parenmap, as the register and the
// absence site's script maker read it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("TLMspelers/Parenmap/Gr01-.txt"), invoer);
    fuzz::rosterix::Paren(pad);
    fuzz::absence::WebkaloPartners(pad);
    return 0;
}
