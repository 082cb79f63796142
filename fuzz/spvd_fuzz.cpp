// Fuzzing a session deal file SPVD-A.txt, as the main program, the monitor, the deal exporter
// and the readers of a session's deal folder read it.
#include "Delen.h"
#include "TalmoroHulp.h"
#include "modAlgemeen_Spellen.h"
#include "modMonitor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/Spelverd/SPVD-A.txt"), invoer);
    fuzz::gemeen::Spvd(pad);
    fuzz::zkexporter::Zitting();
    fuzz::TalmoroStaat t;
    if (talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) {
        // Only a crash counts here: the answers are dropped on purpose.
        static_cast<void>(modAlgemeen::LeesSpelverdelingen(t.st));
        // The monitor's own reading: the boards it marks, and each board's hands.
        modMonitor::HaalLijnSpelvNrs(t.st, 1);
        for (int spel = 0; spel <= 30; ++spel) modMonitor::LeesSpelverdeling(t.st, 1, spel);
    }
    return 0;
}
