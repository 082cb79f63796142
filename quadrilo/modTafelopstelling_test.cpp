#include "Melding.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "modTafelopstelling.h"

#include <gtest/gtest.h>

namespace modtafelopstelling_test {

using namespace quadrilo;
namespace to = quadrilo::modTafelopstelling;

// A session of lines with the given pair counts; pair p sits at table (p + 1) / 2, odd pairs
// North-South against the next pair, boards "1-8".
struct Opstelling {
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    explicit Opstelling(const std::vector<int>& paren) {
        int hoogste = 0;
        for (int p : paren) hoogste = std::max(hoogste, p);
        st.AantalLijnen = static_cast<int>(paren.size());
        st.Zitspec.maak(st.AantalLijnen, hoogste, 2, 2);
        for (int l = 1; l <= st.AantalLijnen; ++l) {
            st.AantalParen[static_cast<size_t>(l)] = paren[static_cast<size_t>(l - 1)];
            for (int p = 1; p <= paren[static_cast<size_t>(l - 1)]; ++p) {
                const int tegen = p % 2 ? p + 1 : p - 1;
                st.Zitspec.zet(l, p, 1, 1, QStringLiteral("1;%1;%2;x;%3;;1-8;;%4;naam").arg((p + 1) / 2).arg(p % 2 ? "NZ" : "OW").arg(tegen).arg(p));
            }
            if (paren[static_cast<size_t>(l - 1)] > 0) st.List2.push_back({QString(QChar(64 + l)), "01", "", "", ""});
        }
    }
};

const to::Tafel* Zoek(const to::Plan& p, int lijn, int nummer) {
    for (const auto& t : p.tafels)
        if (t.lijn == lijn && t.nummer == nummer) return &t;
    return nullptr;
}

TEST(modTafelopstelling, RijenEnKolommen) {
    Opstelling o({10, 0, 9});   // lines A, C with pairs, B without
    const auto plan = to::MaakPlan(o.st, 1, 1, false, false);
    EXPECT_EQ(plan.LijnenReeks, "010203");
    EXPECT_EQ(plan.AantalTafelrijen, 3);          // A: 5 tables on two rows, C: 9 pairs give 4 tables
    EXPECT_EQ(plan.EersteTafelrij[3], 3);
    const auto* a5 = Zoek(plan, 1, 5);
    ASSERT_NE(a5, nullptr);
    EXPECT_EQ(a5->rij, 2);
    EXPECT_EQ(a5->kolom, 1);                      // alone on its row
    EXPECT_EQ(Zoek(plan, 3, 5), nullptr);
    EXPECT_EQ(Zoek(plan, 1, 2)->ns, "3");
    EXPECT_EQ(Zoek(plan, 1, 2)->ow, "4");
    // "OW" 3 against 4 at table 2: North-South is 4
    o.st.Zitspec.zet(1, 3, 1, 1, "1;2;OW;x;4;;9-16;;3;naam");
    o.st.Zitspec.zet(1, 4, 1, 1, "");
    const auto plan2 = to::MaakPlan(o.st, 1, 1, false, false);
    EXPECT_EQ(Zoek(plan2, 1, 2)->ns, "4");
    EXPECT_EQ(Zoek(plan2, 1, 2)->ow, "3");
    EXPECT_EQ(Zoek(plan2, 1, 2)->spellen, "9-16");
    // a table that no cell names is drawn empty
    EXPECT_EQ(to::MaakPlan(o.st, 2, 1, false, false).tafels.front().ns, "");
}

TEST(modTafelopstelling, OmkerenEnDriehoek) {
    Opstelling o({16});
    auto kolommen = [&](bool ruil) {
        std::vector<int> k;
        for (const auto& t : to::MaakPlan(o.st, 1, 1, ruil, false).tafels) k.push_back(t.kolom);
        return k;
    };
    EXPECT_EQ(kolommen(false), std::vector<int>({1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(kolommen(true), std::vector<int>({1, 3, 2, 4, 1, 3, 2, 4}));
    o.st.DriehoekTafels[1] = "-5--6--7-";        // a triangle keeps its columns
    EXPECT_EQ(kolommen(true), std::vector<int>({1, 3, 2, 4, 1, 2, 3, 4}));
    o.st.DriehoekTafels[1] = "-3--4--5-";        // one middle table a triangle: no swap in that row
    EXPECT_EQ(kolommen(true), std::vector<int>({1, 2, 3, 4, 1, 3, 2, 4}));
    o.st.LijnGegevens.zet(1, 1, "2");                // one match of two rounds: no triangle marks
    const auto een = to::MaakPlan(o.st, 1, 1, true, true);
    ASSERT_EQ(een.tafels.size(), 8u);
    EXPECT_FALSE(een.tafels[2].driehoek);
    EXPECT_TRUE(to::MaakPlan(o.st, 1, 3, true, true).tafels.empty());   // a round the line does not play
}

// A row without a table 3 keeps its tables where they are: no empty column between them.
TEST(modTafelopstelling, OmkerenZonderDerdeTafel) {
    struct Geval {
        int paren;
        std::vector<int> kolommen;
    };
    for (const Geval& g : {Geval{4, {1, 2}}, Geval{6, {1, 3, 2}}, Geval{12, {1, 3, 2, 4, 1, 2}}, Geval{14, {1, 3, 2, 4, 1, 3, 2}}}) {
        Opstelling o({g.paren});
        for (bool eenWedstrijd : {false, true}) {
            o.st.LijnGegevens.zet(1, 1, "2");
            std::vector<int> k;
            for (const auto& t : to::MaakPlan(o.st, 1, 1, true, eenWedstrijd).tafels) k.push_back(t.kolom);
            EXPECT_EQ(k, g.kolommen) << g.paren << " paren";
        }
    }
}

TEST(modTafelopstelling, SchaalEnTekening) {
    Opstelling klein({16});
    const auto plan = to::MaakPlan(klein.st, 1, 1, false, false);
    EXPECT_DOUBLE_EQ(plan.Schaal, 1.2);
    tlm::Opnamevlak v;
    std::vector<QColor> kleuren(plan.AantalTafelrijen + 1, to::BoardKleuren()[8]);
    kleuren[1] = to::BoardKleuren()[2];   // blue
    kleuren[2] = to::BoardKleuren()[3];   // yellow
    to::TekenOpstelling(v, klein.st, plan, to::WedstrijdTekst(3) + to::RondeTekst(3), kleuren);
    const auto vlakken = v.vanSoort(tlm::Opdrachtsoort::Vlak);
    ASSERT_FALSE(vlakken.empty());
    EXPECT_NEAR(vlakken[0].breedte, 31.2, 1e-9);
    bool kolom2 = false;
    for (const auto& r : vlakken) kolom2 |= std::abs(r.x - 52.6) < 1e-9;
    EXPECT_TRUE(kolom2);
    const auto spellen = v.zoekTeksten("Spellen: 1-8");
    ASSERT_EQ(spellen.size(), 8u);
    EXPECT_EQ(spellen[0].kleur, QColor(Qt::white));   // blue band
    EXPECT_EQ(spellen[4].kleur, QColor(Qt::black));   // yellow band
    EXPECT_NE(v.zoekTekst("   Zitting-  wedstrijd-2  Ronde-1"), nullptr);

    Opstelling groot({56});   // 28 tables: 7 rows
    const auto plan7 = to::MaakPlan(groot.st, 1, 1, false, false);
    EXPECT_NEAR(plan7.Schaal, 260.0 / 224, 1e-12);
    EXPECT_NEAR(20 + 6 * 33 * plan7.Schaal + 26 * plan7.Schaal, 280.0, 1e-9);

    Opstelling leeg({});   // no table rows: the title only
    const auto plan0 = to::MaakPlan(leeg.st, 1, 1, false, false);
    EXPECT_EQ(plan0.AantalTafelrijen, 0);
    tlm::Opnamevlak w;
    to::TekenOpstelling(w, leeg.st, plan0, "", {});
    EXPECT_NE(w.zoekTekst("Tafelopstelling"), nullptr);
    EXPECT_TRUE(w.vanSoort(tlm::Opdrachtsoort::Vlak).empty());
}

// The room plan's heading with a club's longest names: the title, the session, the
// competition, the club and the source with the date each in their own room on the paper.
TEST(modTafelopstelling, LangeNamenInDeKop) {
    struct Geval {
        const char* wat;
        bool een;
        int beker;
        QString titel;
    };
    for (const Geval& g : {Geval{"two matches", false, 0, to::WedstrijdTekst(1) + to::RondeTekst(1)},
                           Geval{"one match", true, 0, " Zitting-3" + to::RondeTekst(2)}, Geval{"cup match", true, 1, "Bekerwedstrijd"}}) {
        SCOPED_TRACE(g.wat);
        Opstelling o({16, 12});
        o.st.BekerWedstrijd = g.beker;
        o.st.ZitKopTabel = QStringList(11);
        o.st.ZitKopTabel[1] = tlm::toets::LangeZittingnaam();
        o.st.ZitKopTabel[2] = "30 december 2026";
        o.st.ZitKopTabel[3] = tlm::toets::LangeClubnaam();
        o.st.ZitKopTabel[4] = "(uit TLM-CSV)";
        o.st.ZitKopTabel[6] = "3";
        const auto plan = to::MaakPlan(o.st, 1, 1, true, g.een);
        std::vector<QColor> kleuren(plan.AantalTafelrijen + 1, to::BoardKleuren()[8]);
        tlm::Opnamevlak v;
        to::TekenOpstelling(v, o.st, plan, g.titel, kleuren, g.een);
        const QStringList fouten = tlm::toets::Opmaakfouten(v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        EXPECT_NE(v.zoekTekstMet("Voorjaarscompetitie"), nullptr);
        EXPECT_NE(v.zoekTekstMet("Bridgeclub"), nullptr);
    }
}

}  // namespace modtafelopstelling_test
