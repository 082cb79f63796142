// Fuzzing a session deal file SPVD-A.txt, as the main program, the deal exporter and the readers of
// a session's deal folder read it.
#include "Delen.h"
#include "TalmoroHulp.h"
#include "modAlgemeen_Spellen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/Spelverd/SPVD-A.txt"), invoer);
    fuzz::gemeen::Spvd(pad);
    fuzz::zkexporter::Zitting();
    fuzz::TalmoroStaat t;
    if (talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) modAlgemeen::LeesSpelverdelingen(t.st);
    return 0;
}
