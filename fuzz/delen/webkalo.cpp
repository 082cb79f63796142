#include "Delen.h"

#include "FuzzHulp.h"
#include "modInstellingen.h"

namespace fuzz::absence {

void Webkalo(const QString& map) {
    ::webkalo::modInstellingen::LeesAfmScriptIni(map + QStringLiteral("/AfmScript.ini"));
    ::webkalo::KopInstellingen kop;
    ::webkalo::modInstellingen::LeesIniKop(map + QStringLiteral("/IniKop.ini"), kop);
    ::webkalo::modInstellingen::LeesMomentIni(map + QStringLiteral("/dinsdag-avond.ini"), kop);
}

}  // namespace fuzz::absence
