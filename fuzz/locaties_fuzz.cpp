// Fuzzing the play locations of a session (GBlocaties/Locaties.txt).
#include "TalmoroHulp.h"
#include "modLocaties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Zittingen/Demo dinsdag/GBlocaties/Locaties.txt"), invoer);
    fuzz::TalmoroStaat t;
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modLocaties::LeesLocaties(t.st, pad));
    return 0;
}
