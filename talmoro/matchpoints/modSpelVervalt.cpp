/*
 * Both operations walk the rows of one line and pick those whose line and board fields match.
 * LaatVervallen packs the six contract fields into the key, joined by "_", and sets the level to
 * "NG"; Herstel unpacks them again, but from field 14. The grid therefore has to go through the
 * file between the two calls.
 */
#include "modSpelVervalt.h"

#include "Getallen.h"
#include "modLeesCtrTbvWijz.h"

namespace modSpelVervalt {

namespace vervalgrid = modLeesCtrTbvWijz;

namespace {

bool VervalRijVanSpel(const vervalgrid::CtrWTabelT& g, int lijn, int r, int spel) {
    return tlm::GeheelDeel(tlm::Val(g(lijn, r, vervalgrid::kVeldLijn))) == lijn &&
           tlm::GeheelDeel(tlm::Val(g(lijn, r, vervalgrid::kVeldSpel))) == spel;
}

}  // namespace

bool HeeftBewaardContract(const QString& veld14) { return veld14.count(u'_') >= 4; }

int LaatVervallen(vervalgrid::CtrWTabelT& g, int lijn, int spel) {
    if (lijn < 1 || lijn > g.bovenLijn()) return 0;
    int aantal = 0;
    for (int r = 1; r <= g.bovenRecord(); ++r) {
        if (!VervalRijVanSpel(g, lijn, r, spel)) continue;
        if (g(lijn, r, vervalgrid::kVeldNiveau) == u"NG" || HeeftBewaardContract(g(lijn, r, vervalgrid::kVeldExtra))) continue;
        QString bewaard;
        for (int veld = vervalgrid::kVeldLeider; veld <= vervalgrid::kVeldUitkomst; ++veld) {
            bewaard += u'_' + g(lijn, r, veld);
            g(lijn, r, veld).clear();
        }
        g(lijn, r, vervalgrid::kVeldSleutel) = QString::number(r) + bewaard;
        // Set after the loop, because the level is one of the fields that the loop saves and
        // clears.
        g(lijn, r, vervalgrid::kVeldNiveau) = QStringLiteral("NG");
        ++aantal;
    }
    return aantal;
}

int Herstel(vervalgrid::CtrWTabelT& g, int lijn, int spel) {
    if (lijn < 1 || lijn > g.bovenLijn()) return 0;
    int aantal = 0;
    for (int r = 1; r <= g.bovenRecord(); ++r) {
        if (!VervalRijVanSpel(g, lijn, r, spel) || g(lijn, r, vervalgrid::kVeldNiveau) != u"NG") continue;
        const QString oud = g(lijn, r, vervalgrid::kVeldExtra);
        if (!HeeftBewaardContract(oud)) continue;
        const QStringList delen = oud.split(u'_');
        // value() gives an empty text for a part that is not there, so a short saved contract
        // clears the remaining fields.
        for (int i = 0; i < 6; ++i) g(lijn, r, vervalgrid::kVeldLeider + i) = delen.value(i);
        g(lijn, r, vervalgrid::kVeldExtra) = oud.toUpper().contains(u"CONTRAZIT") ? QStringLiteral("CONTRAZIT") : QString();
        g(lijn, r, vervalgrid::kVeldSleutel) = QString::number(r);
        ++aantal;
    }
    return aantal;
}

}  // namespace modSpelVervalt
