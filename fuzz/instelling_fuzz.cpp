// Fuzzing one settings file of the other programs, as each program that reads it starts: the
// target's name (FUZZ_DOEL) chooses the file and its readers from the table below, so that
// every input goes to the readers of that one file.
#include "Delen.h"
#include "FuzzHulp.h"

#include <cstring>

namespace {

struct Instelling {
    const char* doel;
    const char* bestand;   // in the club folder
    void (*lees)();
};

void Webkalo() { fuzz::absence::Webkalo(fuzz::Pad(QStringLiteral("club/AfmeldSiteScript/dinsdag-avond"))); }
void WebkaloStart() { fuzz::absence::Webkalo(fuzz::Pad(QStringLiteral("club/AfmeldSiteScript"))); }

const Instelling kInstellingen[] = {
    {"seatini", "Seatini.ini", [] { fuzz::seatora::Zitting(); fuzz::absence::Start(); }},
    {"ranksini", "Ranks.ini", [] { fuzz::ranking::Sessie(); }},
    {"spadmini", "SpAdm.ini", [] { fuzz::rosterix::Leden(); }},
    {"slemsini", "Slems.ini", [] { fuzz::grandelo::Start(); }},
    {"vtalgdataini", "VTalgdata.ini", [] { fuzz::quadrilo::Start(); }},
    {"quellorini", "Quellor.ini", [] { fuzz::absence::Start(); fuzz::seatora::Zitting(); }},
    {"primsetini", "Primset.ini", [] { fuzz::primavo::Start(); }},
    {"tlmpublini", "TLMpubl.ini", [] { fuzz::tlmpublish::Start(); }},
    {"zkdini", "BridgeZK/ZKexporter/ZKD.ini", [] { fuzz::zkexporter::Zitting(); }},
    {"afmscriptini", "AfmeldSiteScript/AfmScript.ini", WebkaloStart},
    {"inikopini", "AfmeldSiteScript/dinsdag-avond/IniKop.ini", Webkalo},
    {"momentini", "AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini", Webkalo},
    {"zkuini", "BridgeZK/Zorkan/ZKU.ini", [] { fuzz::zorkan::Instellingen(fuzz::Pad(QStringLiteral("club/BridgeZK/Zorkan"))); }},
    {"zkrini", "BridgeZK/Zorkan/ZKR.ini", [] { fuzz::zorkan::Instellingen(fuzz::Pad(QStringLiteral("club/BridgeZK/Zorkan"))); }},
    {"tiksetini", "Tikset.ini", [] { fuzz::gemeen::Tikset(fuzz::Pad(QStringLiteral("club/Tikset.ini"))); }},
    {"tlmpliini", "Plinto/TLMpli.ini", [] { fuzz::seatora::TlmpliIni(); }},
    {"ontmini", "Ontm.ini", [] { fuzz::talmoro::OntmIni(fuzz::Pad(QStringLiteral("club/Ontm.ini"))); }},
    {"svreverseini", "Scorevia/SvReverse.ini", [] { fuzz::talmoro::SvReverseIni(); }},
    {"bigdealini", "BridgeZK/Bigdeal/BDprog/bigdeal.ini",
     [] { fuzz::gemeen::BigDealIni(fuzz::Pad(QStringLiteral("club/BridgeZK/Bigdeal/BDprog"))); }},
};

const Instelling& Deze() {
    for (const Instelling& i : kInstellingen)
        if (std::strcmp(i.doel, FUZZ_DOEL) == 0) return i;
    std::abort();   // a target of the build that the table lacks
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Instelling& instelling = Deze();
    fuzz::SchrijfInClub(QString::fromLatin1(instelling.bestand), fuzz::Bytes(data, size));
    instelling.lees();
    return 0;
}
