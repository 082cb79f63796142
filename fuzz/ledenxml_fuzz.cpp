// Fuzzing a member XML export of the federation program, as the member register imports it.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    fuzz::rosterix::LedenXml(fuzz::SchrijfInClub(QStringLiteral("Documenten/NBB4-Leden/Leden.xml"), invoer));
    return 0;
}
