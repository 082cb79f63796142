// Fuzzing the logo list LogoInfo.txt of the guide cards.
#include "TalmoroHulp.h"
#include "modLogos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    const QString pad = fuzz::SchrijfInClub(QStringLiteral("Logos/LogoInfoMap/LogoInfo.txt"), invoer);
    modLogos::LeesLogoInfo(pad);
    return 0;
}
