#include "modSpelVervalt.h"

#include "Getallen.h"
#include "modLeesCtrTbvWijz.h"

namespace modSpelVervalt {

namespace v = modLeesCtrTbvWijz;

namespace {

bool VervalRijVanSpel(const v::CtrWTabelT& g, int lijn, int r, int spel) {
    return static_cast<int>(tlm::Val(g(lijn, r, v::kVeldLijn))) == lijn &&
           static_cast<int>(tlm::Val(g(lijn, r, v::kVeldSpel))) == spel;
}

}  // namespace

bool HeeftBewaardContract(const QString& veld14) { return veld14.count(u'_') >= 4; }

int LaatVervallen(v::CtrWTabelT& g, int lijn, int spel) {
    if (lijn < 1 || lijn > g.bovenLijn()) return 0;
    int aantal = 0;
    for (int r = 1; r <= g.bovenRecord(); ++r) {
        if (!VervalRijVanSpel(g, lijn, r, spel)) continue;
        if (g(lijn, r, v::kVeldNiveau) == u"NG" || HeeftBewaardContract(g(lijn, r, v::kVeldExtra))) continue;
        QString bewaard;
        for (int veld = v::kVeldLeider; veld <= v::kVeldUitkomst; ++veld) {
            bewaard += u'_' + g(lijn, r, veld);
            g(lijn, r, veld).clear();
        }
        g(lijn, r, v::kVeldSleutel) = QString::number(r) + bewaard;
        g(lijn, r, v::kVeldNiveau) = QStringLiteral("NG");
        ++aantal;
    }
    return aantal;
}

int Herstel(v::CtrWTabelT& g, int lijn, int spel) {
    if (lijn < 1 || lijn > g.bovenLijn()) return 0;
    int aantal = 0;
    for (int r = 1; r <= g.bovenRecord(); ++r) {
        if (!VervalRijVanSpel(g, lijn, r, spel) || g(lijn, r, v::kVeldNiveau) != u"NG") continue;
        const QString oud = g(lijn, r, v::kVeldExtra);
        if (!HeeftBewaardContract(oud)) continue;
        const QStringList delen = oud.split(u'_');
        for (int i = 0; i < 6; ++i) g(lijn, r, v::kVeldLeider + i) = delen.value(i);
        g(lijn, r, v::kVeldExtra) = oud.toUpper().contains(u"CONTRAZIT") ? QStringLiteral("CONTRAZIT") : QString();
        g(lijn, r, v::kVeldSleutel) = QString::number(r);
        ++aantal;
    }
    return aantal;
}

}  // namespace modSpelVervalt
