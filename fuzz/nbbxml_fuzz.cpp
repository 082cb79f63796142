// Fuzzing a session result exported as XML by the federation program 4, as the ranking and the
// team-of-four program read it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Documenten/NBB4-Uitslagen/Uitslag.xml"), invoer);
    fuzz::ranking::FederatieXml(pad);
    fuzz::quadrilo::UitslagXml(pad);
    return 0;
}
