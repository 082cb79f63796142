// Fuzzing the satellite programs' own settings files (Seatini.ini, Ranks.ini, Ranking.ini,
// SpAdm.ini, Slems.ini, VTalgdata.ini, Quellor.ini, Primset.ini, TLMpubl.ini, ZKD.ini, the site
// script's ini files, the dealing machine's ZKU.ini and ZKR.ini, the round clock's Tikset.ini): the
// same input as each, read as each program starts.
#include "Delen.h"
#include "FuzzHulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer = fuzz::Bytes(data, size);
    for (const char* naam : {"Seatini.ini", "Ranks.ini", "Rankings/Demo ranking/Ranking.ini", "SpAdm.ini", "Slems.ini",
                             "VTalgdata.ini", "Quellor.ini", "Primset.ini", "TLMpubl.ini", "ZKD.ini",
                             "AfmeldSiteScript/AfmScript.ini", "AfmeldSiteScript/dinsdag-avond/IniKop.ini",
                             "AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini", "BridgeZK/Zorkan/ZKU.ini", "BridgeZK/Zorkan/ZKR.ini",
                             "Tikset.ini"})
        fuzz::SchrijfInClub(QString::fromLatin1(naam), invoer);
    fuzz::StartProgrammas();
    fuzz::absence::Start();
    fuzz::absence::Webkalo(fuzz::Pad(QStringLiteral("club/AfmeldSiteScript")));
    fuzz::absence::Webkalo(fuzz::Pad(QStringLiteral("club/AfmeldSiteScript/dinsdag-avond")));
    fuzz::zorkan::Instellingen(fuzz::Pad(QStringLiteral("club/BridgeZK/Zorkan")));
    fuzz::gemeen::Tikset(fuzz::Pad(QStringLiteral("club/Tikset.ini")));
    return 0;
}
