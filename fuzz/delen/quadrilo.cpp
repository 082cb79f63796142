#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modTeamuitslag.h"
#include "modZitspec.h"

namespace fuzz::quadrilo {

namespace {
struct Quadrilo {
    tlm::TestMeldingen m;
    ::quadrilo::Staat st{m};
    bool gestart = false;
    Quadrilo() {
        st.ProgrammaMap = Club();
        gestart = ::quadrilo::modAlgemeen::LeesMapInstellingen(st);
        if (gestart) ::quadrilo::modAlgemeen::LeesVTalgdata(st);
    }
};
}  // namespace

void Start() { Quadrilo q; }

void GidsCsv(const QString& pad) {
    Quadrilo q;
    const auto records = ::quadrilo::modZitspec::LeesGidsbriefjesCSV(pad);
    if (records) {
        ::quadrilo::modZitspec::VulLijnInfoTabel(q.st, *records);
        const QString lijnen = ::quadrilo::modZitspec::LijnenInBestand(*records).join(QString());
        ::quadrilo::modZitspec::LeesZitspec2wed(q.st, pad, lijnen);
        ::quadrilo::modZitspec::LeesZitspec1wed(q.st, pad, lijnen);
    }
    ::quadrilo::modZitspec::LeesZitlijstCSV(q.st, pad);
}

void UitslagXml(const QString& pad) {
    Quadrilo q;
    ::quadrilo::modZitspec::LeesVTParenzitUitslagXML(q.st, pad);
}

void Bws(const QString& pad) {
    const auto u = ::quadrilo::modTeamuitslag::Uitslagen::Lees(pad);
    if (!u) return;
    // The slips of the first lines, rounds and pairs, and each pair's team-mate on a board.
    for (int lijn = 1; lijn <= 3; ++lijn)
        for (int paar = 1; paar <= 8; ++paar) {
            for (int ronde = 1; ronde <= 3; ++ronde) ::quadrilo::modTeamuitslag::LeesBWSSpelTabel(*u, lijn, ronde, paar);
            for (int spel = 1; spel <= 4; ++spel) ::quadrilo::modTeamuitslag::LeesBWSNevenpaar(*u, lijn, paar, spel);
        }
}

}  // namespace fuzz::quadrilo
