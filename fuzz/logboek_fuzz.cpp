// Fuzzing the control software's log BMProlog.log: its openings, lines and contracts, and the log
// transfer file.
#include "TalmoroHulp.h"
#include "modLogboek.h"
#include "modCtrImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("BMProlog.log"), invoer);
    const auto verder = [](long, long) { return true; };
    const auto open = talmoro::modLogboek::LeesOpeningen(pad, verder);
    if (open) {
        for (int i = 0; i < open->regels.size() && i < 4; ++i) {
            const auto k = talmoro::modLogboek::KeuzeUitRegel(open->regels[i], open->bestandsregels);
            if (const auto z = talmoro::modLogboek::LeesLogContracten(pad, k, verder))
                talmoro::modLogboek::NietGetoondTekst(*z, QStringLiteral("BMProlog.log"));
        }
    }
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modCtrImport::LeesLogLijnen(pad));
    return 0;
}
