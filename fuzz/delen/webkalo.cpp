#include "Delen.h"

#include "FuzzHulp.h"
#include "Ledenbestand.h"
#include "modInstellingen.h"
#include "modMaakSript.h"

namespace fuzz::absence {

Uitkomst Webkalo(const QString& map) {
    ::webkalo::modInstellingen::LeesAfmScriptIni(map + QStringLiteral("/AfmScript.ini"));
    ::webkalo::KopInstellingen kop;
    ::webkalo::modInstellingen::LeesIniKop(map + QStringLiteral("/IniKop.ini"), kop);
    ::webkalo::modInstellingen::LeesMomentIni(map + QStringLiteral("/dinsdag-avond.ini"), kop);
    return {};
}

Uitkomst WebkaloLeden(const QString& spelerMap) {
    Uitkomst u;
    QString fout;
    const auto velden = ::webkalo::modMaakSript::LeesLeden(spelerMap, &fout);
    if (!velden) {
        u.meldingen << fout;
        return u;
    }
    u.aantallen[QStringLiteral("leden")] = static_cast<int>(velden->size());
    const QStringList groepen = ::webkalo::modMaakSript::VulGroepenlijst(*velden);
    ::webkalo::ScriptInvoer in;
    in.leden = ::webkalo::modMaakSript::LeesGroepsleden(*velden, groepen, true);
    ::webkalo::modMaakSript::ToonLedenlijst(in.leden, 10);
    ::webkalo::modMaakSript::BouwScript(in);
    return u;
}

Uitkomst WebkaloPartners(const QString& pad) {
    QString fout;
    const auto gelezen = ::webkalo::modMaakSript::LeesPartnerbestand(pad, &fout);
    if (!gelezen) {
        Uitkomst u;
        u.meldingen << fout;
        return u;
    }
    const QStringList& paren = *gelezen;
    ::webkalo::ScriptInvoer in;
    in.toonPartner = 1;
    in.parenlijst = paren;
    ::webkalo::modMaakSript::ZoekPartner(paren, QStringLiteral("100001"));
    ::webkalo::modMaakSript::BouwScript(in);
    Uitkomst u;
    u.aantallen[QStringLiteral("paren")] = static_cast<int>(paren.size());
    return u;
}

}  // namespace fuzz::absence
