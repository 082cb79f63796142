// Rosterix's save: the names of a session recovered from the site made members (group Gr08-),
// the member file and the session's pairs as one, on the demo club's "Proef_Rev".
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Spelersbestand.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "modLeden.h"
#include "modRev.h"

#include <QTemporaryDir>

namespace opslagen {

namespace {

struct RevLeden : Geval {
    rosterix::TestStaat t;
    QString pad;
    QString paren;
    std::vector<rosterix::Rij> voor;
    long voorKey = 0;
    RevLeden() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        rosterix::modLeden::ZetPaden(t.st);
        if (!rosterix::modLeden::LeesSpelerHoofdbestand(t.st)) throw std::runtime_error("the demo's member file");
        pad = rosterix::modRev::ZittingSpelersPad(t.st, QStringLiteral("Proef_Rev"));
        const auto z = rosterix::modRev::LeesZittingSpelers(pad);
        voor = t.st.SpelerTabel;
        voorKey = t.st.HoogsteKey;
        rosterix::modRev::VerwijderGroepSpelers(t.st, rosterix::modRev::DoelGroep);
        const auto tekst = rosterix::modRev::RevNamenToevoegen(t.st, z.spelers);
        if (!tekst) throw std::runtime_error("no keys");
        paren = *tekst;
        t.env.meldingen.getoond.clear();
    }
    bool opslaan() override {
        return rosterix::modRev::SlaRevSpelersOp(t.st, pad, paren, voor, voorKey) == rosterix::modRev::RevOpslag::Opgeslagen;
    }
    QStringList meldingen() override { return t.env.meldingen.teksten(); }
    // The next start: the members of Gr08- in the member file, and whether the session's pairs
    // name members (their keys) or still the names; A01 as an example.
    QString stand() override {
        rosterix::TestStaat n;
        n.st.ProgrammaMap = n.st.AdminMap = t.map.path();
        n.st.SpelerMap = t.pad(QStringLiteral("TLMspelers"));
        rosterix::modLeden::ZetPaden(n.st);
        // The folders Rosterix opens at its start, as its window's load opens them.
        static_cast<void>(tlm::ControleerClubMappen(t.pad(QStringLiteral("Mappen.ini")),
                                                    {{QStringLiteral("TLMmap="), n.st.ProgrammaMap},
                                                     {QStringLiteral("SpeMap="), n.st.SpelerMap},
                                                     {QStringLiteral("ADMMap="), n.st.AdminMap}},
                                                    {{n.st.AdminMap, {QStringLiteral("SpAdm.ini")}},
                                                     {n.st.SpelerMap,
                                                      {QStringLiteral("TLMspelers.txt"), QStringLiteral("TLMGroepen.txt"),
                                                       QStringLiteral("TLMparen.txt")}},
                                                     {tlm::PadIn(n.st.SpelerMap, QStringLiteral("Parenmap")), {QStringLiteral("*.txt")}}},
                                                    n.env.meldingen));
        if (!rosterix::modLeden::LeesSpelerHoofdbestand(n.st)) return QStringLiteral("het ledenbestand leest niet");
        int gr08 = 0;
        for (const auto& r : n.st.SpelerTabel) gr08 += r[rosterix::kGroep] == u"Gr08-";
        const auto z = rosterix::modRev::LeesZittingSpelers(pad);
        const auto regels = tlm::LeesRegels(pad);
        return QStringLiteral("Gr08-: %1 leden, hoogste key %2 | Proef_Rev: ").arg(gr08).arg(n.st.HoogsteKey) +
               (z.heeftKeys ? QStringLiteral("keys") : QStringLiteral("namen")) + QStringLiteral(", ") +
               (regels ? tlm::PaarItems(regels->join(QStringLiteral("\r\n"))).value(0) : QStringLiteral("geen paren"));
    }
    // The folder Rosterix opens at its start (the session's folder is cleared by the programs
    // that open the session; a save cut off is finished from either folder).
    QStringList mappen() override { return {t.pad(QStringLiteral("TLMspelers"))}; }
};

}  // namespace

std::vector<Rij> RosterixRijen() {
    return {{tlm::Opslag::RosterixRevSpelers, QStringLiteral("Rosterix, de namen van een herstelde zitting als leden"),
             [] { return std::make_unique<RevLeden>(); },
             // The demo's member file: highest key 100041, nobody in Gr08-; Proef_Rev names 16
             // players, A01 Anne de Wit - Bert Zwart.
             QStringLiteral("Gr08-: 0 leden, hoogste key 100041 | Proef_Rev: namen, A01 Anne de Wit - Bert Zwart"),
             // Its 14 names less "AFW Afwezig" (absent, no member): 13 members, keys 100042 to
             // 100054; A01 gets the first two.
             QStringLiteral("Gr08-: 13 leden, hoogste key 100054 | Proef_Rev: keys, A01 100042 - 100043"), QString()}};
}

}  // namespace opslagen
