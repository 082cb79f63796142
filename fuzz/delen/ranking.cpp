#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "RankStaat.h"
#include "modAlgemeen.h"
#include "modBereken.h"
#include "modFederatie.h"
#include "modLijnSwitch.h"
#include "modRKacties.h"

namespace fuzz::ranking {
namespace {

namespace rk = ::ranking;

struct Ranking {
    tlm::TestMeldingen meldingen;
    rk::RankStaat st{meldingen};
    bool gestart = false;
    Ranking() {
        if (!rk::modAlgemeen::LeesMappenIni(st, Club())) return;
        rk::modAlgemeen::LeesSpelerHoofdbestand(st);
        rk::modAlgemeen::LeesRanksIni(st);
        rk::modAlgemeen::MaakSessiePaden(st, QStringLiteral("Demo ranking"));
        rk::modAlgemeen::LeesRankingIni(st);
        gestart = rk::modRKacties::LeesRankDim(st);
    }
    // The three steps of the calculation on a percentages file; the store's column is
    // computed but the session's table is not written.
    void punten(const QString& pad) {
        rk::modBereken::Uitslag u;
        if (!rk::modBereken::MaakLijnTabel(st, pad, 2, 4, u)) return;
        rk::modBereken::BerekenPunten(st, u, rk::modBereken::Parameters{});
        rk::modBereken::ToonTekst(st, u);
        rk::modBereken::ZitParen(pad, 1);
    }
};

}  // namespace

void Sessie() {
    Ranking r;
    if (r.gestart) rk::modRKacties::BerekenGemiddelden(r.st, 6);
}

void Uitslag(const QString& pad) {
    Ranking r;
    r.punten(pad);
}

void FederatieXml(const QString& pad) {
    Ranking r;
    rk::modFederatie::LeesXmlKop(pad);
    if (rk::modFederatie::LeesXmlUitslag(r.st, pad)) r.punten(rk::modFederatie::TussenPad(pad));
}

void Zod28(const QString& pad) {
    Ranking r;
    if (rk::modFederatie::LeesZOD28Uitslag(r.st, pad)) r.punten(rk::modFederatie::TussenPad(pad));
}

void LijnSwitch() {
    Ranking r;
    rk::modLijnSwitch::Lees(r.st, r.st.RankZitPaPad, nullptr);
}

}  // namespace fuzz::ranking
