// Fuzzing a scoring-terminal database (.bws) imported as a session, as the main program's "BWS-
// zitting ophalen" reads it (the database is opened from a file, as the programs do).
#include "TalmoroHulp.h"
#include "modBWSzitting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pad =
        fuzz::SchrijfInClub(QStringLiteral("Documenten/NBB-Rekenprogramma/BWSdata/Fuzz.bws"), fuzz::Bytes(data, size));
    fuzz::TalmoroStaat t;
    modBWSzitting::ImportKeuze k;
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modBWSzitting::HaalBWSzittingOp(t.st, pad, k));
    k.customParen = true;
    k.contractModus = true;
    if (talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) static_cast<void>(modBWSzitting::HaalBWSzittingOp(t.st, pad, k));
    return 0;
}
