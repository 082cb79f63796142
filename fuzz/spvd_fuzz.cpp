// Fuzzing a session deal file SPVD-A.txt, as the main program, the monitor, the deal exporter
// and the readers of a session's deal folder read it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/Spelverd/SPVD-A.txt"), fuzz::Bytes(data, size));
    fuzz::gemeen::Spvd(pad);
    fuzz::zkexporter::Zitting();
    fuzz::talmoro::Spelverdelingen();
    return 0;
}
