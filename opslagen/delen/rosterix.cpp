// Rosterix's saves: the names of a session recovered from the site made members (group Gr08-),
// the member file and the session's pairs as one, on the demo club's "Proef_Rev"; and a floating
// player linked to his member key in every session of a competition.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Spelersbestand.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "modKoppelNBB.h"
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
               (regels ? tlm::PaarItems(regels->join(QStringLiteral("\r\n"))).value(0) : QStringLiteral("geen paren")) +
               (n.env.meldingen.teksten().isEmpty() ? QString()
                                                    : QStringLiteral(" | gezegd: ") + n.env.meldingen.teksten().join(QStringLiteral(" / ")));
    }
    // The folder Rosterix opens at its start (the session's folder is cleared by the programs
    // that open the session; a save cut off is finished from either folder).
    QStringList mappen() override { return {t.pad(QStringLiteral("TLMspelers"))}; }
};

// The demo's "Demo Voorjaarscompetitie" (two rounds of two sessions) as an import from the
// federation left it: Bart de Vries (member 100002) stands by his name beside Anneke Brouwer
// (100001) in A01 of every session's pairs and A1 of its result. Linked to 100002.
struct Koppelen : Geval {
    QTemporaryDir d;
    QString comp;
    std::vector<rosterix::modKoppelNBB::Plek> plekken;
    Koppelen() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), d.path());
        comp = tlm::PadIn(d.path(), QStringLiteral("Comps/Demo Voorjaarscompetitie"));
        for (int r = 1; r <= 2; ++r)
            for (int z = 1; z <= 2; ++z)
                for (const QString& f : {QStringLiteral("Spelers.txt"), QStringLiteral("PercZit-%1.txt").arg(z)}) {
                    const QString pad = tlm::PadIn(rosterix::modKoppelNBB::CompZittingMap(comp, r, z), f);
                    QByteArray b = tlm::LeesBestand(pad).value();
                    if (!b.contains("100001 - 100002")) throw std::runtime_error("the demo's A01");
                    b.replace("100001 - 100002", "100001 - Bart de Vries");
                    if (!tlm::SchrijfAtomair(pad, b)) throw std::runtime_error("the floating player");
                }
        for (const auto& v : rosterix::modKoppelNBB::ZoekCompetitie(comp))
            if (v.id == u"Bart de Vries")
                plekken.push_back({rosterix::modKoppelNBB::CompZittingMap(comp, v.ronde, v.zitting), v.zitting, v.label});
        if (plekken.size() != 8) throw std::runtime_error("the floating player is not found in the 4 pairs and 4 results");
    }
    rosterix::modKoppelNBB::Koppeling k;
    bool opslaan() override {
        k = rosterix::modKoppelNBB::Koppel(plekken, QStringLiteral("Bart de Vries"), QStringLiteral("100002"));
        return k.fout.isEmpty() && k.mislukt.isEmpty();
    }
    QStringList meldingen() override { return k.fout.isEmpty() ? QStringList() : QStringList{k.fout}; }
    // The next search: the floating sides it finds, and per session A01 of its pairs and A1 of
    // its result as their readers read them.
    QString stand() override {
        // The window's search, as the next link starts it: a link cut off that it cannot finish is said.
        tlm::TestMeldingen gezegd;
        const auto zwevend = rosterix::modKoppelNBB::ZoekCompetitie(comp, nullptr, &gezegd);
        QStringList r{QStringLiteral("%1 zwevend").arg(zwevend.size())};
        for (int ronde = 1; ronde <= 2; ++ronde)
            for (int z = 1; z <= 2; ++z) {
                const QString map = rosterix::modKoppelNBB::CompZittingMap(comp, ronde, z);
                const auto paren = tlm::LeesRegels(rosterix::modKoppelNBB::SpelersPad(map));
                const auto perc = tlm::LeesRegels(rosterix::modKoppelNBB::PercZitPad(map, z));
                r << QStringLiteral("R%1Z%2 ").arg(ronde).arg(z) +
                         (paren ? tlm::PaarItems(paren->join(QStringLiteral("\r\n"))).value(0) : QStringLiteral("geen paren")) +
                         QStringLiteral(" / ") + (perc ? tlm::LeesItems(perc->value(0)).value(3) : QStringLiteral("geen uitslag"));
            }
        if (!gezegd.teksten().isEmpty()) r << QStringLiteral("gezegd: ") + gezegd.teksten().join(QStringLiteral(" / "));
        return r.join(QStringLiteral(" | "));
    }
    // The session folders, as the programs that open a session clear them.
    QStringList mappen() override {
        QStringList m;
        for (int r = 1; r <= 2; ++r)
            for (int z = 1; z <= 2; ++z) m << rosterix::modKoppelNBB::CompZittingMap(comp, r, z);
        return m;
    }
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
             QStringLiteral("Gr08-: 13 leden, hoogste key 100054 | Proef_Rev: keys, A01 100042 - 100043"), QString()},
            {tlm::Opslag::RosterixKoppelen, QStringLiteral("Rosterix, een zwevende speler koppelen in alle zittingen van een competitie"),
             [] { return std::make_unique<Koppelen>(); },
             QStringLiteral("8 zwevend | R1Z1 A01 100001 - Bart de Vries / 100001 - Bart de Vries | R1Z2 A01 100001 - Bart de Vries / 100001 - "
                            "Bart de Vries | R2Z1 A01 100001 - Bart de Vries / 100001 - Bart de Vries | R2Z2 A01 100001 - Bart de "
                            "Vries / 100001 - Bart de Vries"),
             QStringLiteral("0 zwevend | R1Z1 A01 100001 - 100002 / 100001 - 100002 | R1Z2 A01 100001 - 100002 / 100001 - 100002 | R2Z1 A01 "
                            "100001 - 100002 / 100001 - 100002 | R2Z2 A01 100001 - 100002 / 100001 - 100002"),
             QString()}};
}

}  // namespace opslagen
