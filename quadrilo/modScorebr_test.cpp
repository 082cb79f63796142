#include "AccessBestand.h"
#include "Contractscore.h"
#include "Melding.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "modScorebr.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace modscorebr_test {

using namespace quadrilo;
namespace sb = quadrilo::modScorebr;

// A session of `lijnen` lines of `paren` pairs with `b` boards a round, read as `wedstrijden`.
struct Sessie {
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    Sessie(const QString& lijnen, int paren, int b, int wedstrijden, int beker = 0) {
        st.AantalWedstrijden = wedstrijden;
        st.BekerWedstrijd = beker;
        st.GekozenLijnLetters = lijnen;
        for (const QChar c : lijnen) {
            const int l = c.unicode() - 64;
            st.AantalParen[static_cast<size_t>(l)] = paren;
            st.LijnGegevens.zet(l, 2, QString::number(b));
            st.LijnInfoTabel.zet(l, 4, QString::number(beker ? 6 : (wedstrijden == 2 ? 4 : 2)));
            for (int p = 1; p <= paren; ++p)
                st.List2.push_back({QString(c), QStringLiteral("%1").arg(p, 2, 10, QChar(u'0')), QString(c) + QString::number(p),
                                    QStringLiteral("Speler %1 - Partner %1").arg(p), "3"});
        }
        tlm::VulImpSchaal(st.ImpSchaal);
    }
};

TEST(modScorebr, RegelsEnHoogte) {
    struct Geval {
        int b, twee, een;
    };
    for (const Geval g : {Geval{5, 4, 6}, Geval{7, 5, 8}, Geval{9, 5, 10}, Geval{11, 7, 12}, Geval{12, 6, 12}, Geval{3, 4, 4}}) {
        EXPECT_EQ(sb::AantalRegels(sb::Soort::EenWedstrijd, g.b, false), g.twee) << g.b;
        EXPECT_EQ(sb::AantalRegels(sb::Soort::EenWedstrijd, g.b, true), g.een) << g.b;
        EXPECT_EQ(sb::AantalRegels(sb::Soort::TweeWedstrijden, g.b, false), g.een) << g.b;
    }
    EXPECT_DOUBLE_EQ(sb::BriefjeHoogte(sb::MatenVoor(sb::Soort::EenWedstrijd), 4), 36.5);
}

TEST(modScorebr, Paginas) {
    Sessie twee("AB", 8, 8, 1);
    const auto ind = sb::MaakIndeling(twee.st, false);
    EXPECT_EQ(ind.plaatsen.size(), 16u);
    EXPECT_EQ(ind.AantalPaginas, 3);
    EXPECT_EQ(ind.plaatsen[6].pagina, 1);   // 7 a page
    EXPECT_EQ(ind.plaatsen[7].pagina, 2);
    EXPECT_EQ(ind.plaatsen[8].lijn, 2);     // line B goes on right after line A
    EXPECT_EQ(ind.plaatsen[8].pagina, 2);
    Sessie tien("A", 12, 10, 1);
    const auto ind10 = sb::MaakIndeling(tien.st, false);
    EXPECT_EQ(ind10.plaatsen[5].pagina, 1);  // 6 a page of 40.3 mm slips
    EXPECT_EQ(ind10.plaatsen[6].pagina, 2);
    EXPECT_EQ(ind10.AantalPaginas, ind10.plaatsen.back().pagina);
    Sessie beker("A", 4, 4, 1, 1);
    EXPECT_EQ(sb::MaakIndeling(beker.st, false).BladHoogte, 210);
}

TEST(modScorebr, DriehoekEnTussenvoegsels) {
    // pair 4: round 1 in B, 2 in D, 3 in C, 4 in A
    EXPECT_EQ(sb::Plek2wed(true, 4, 1), 4);
    EXPECT_EQ(sb::Plek2wed(true, 4, 2), 5);
    EXPECT_EQ(sb::Plek2wed(true, 4, 3), 2);
    EXPECT_EQ(sb::Plek2wed(true, 4, 4), 1);
    EXPECT_EQ(sb::Plek2wed(false, 4, 3), 4);
    EXPECT_EQ(sb::TussenvoegselInkorten("Jan van der Laan"), "Jan vd Laan");
    EXPECT_EQ(sb::TussenvoegselInkorten("Piet van Dam - Els van den Berg"), "Piet van Dam - Els vd Berg");
    EXPECT_EQ(sb::TussenvoegselInkorten("Donovan Smit"), "Donovan Smit");   // whole words only
    EXPECT_EQ(sb::TussenvoegselInkorten("va"), "va");
}

TEST(modScorebr, Contracttekening) {
    tlm::Opnamevlak v;
    sb::PrintContract(v, "3 SA", 10, 20);
    EXPECT_NE(v.zoekTekst(" 3N"), nullptr);
    tlm::Opnamevlak w;
    sb::PrintContract(w, "4 H x", 10, 20);
    const auto t = w.tekstenOpPagina(1);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].tekst, " 4");
    EXPECT_EQ(t[1].tekst, QString(tlm::KaartkleurTeken(tlm::Kaartkleur::Harten)));
    EXPECT_EQ(t[1].kleur, QColor(255, 0, 0));
    EXPECT_EQ(t[2].tekst, "x");
    EXPECT_GE(t[2].links, t[1].rechts() - 0.01);
    tlm::Opnamevlak pas;
    sb::PrintContract(pas, "PAS", 10, 20);
    EXPECT_NE(pas.zoekTekst(" PAS"), nullptr);
}

// ReceivedData rows; the table is the one the North-South pair sits at in a team match (NS 1
// and 2 at table 1, NS 3 and 4 at table 2, ...).
platform::AccessTabel Ontvangen(const std::vector<QStringList>& rijen) {
    platform::AccessTabel t;
    t.kolommen = {"Section", "Round", "PairNS", "PairEW", "Board", "NS/EW", "Contract", "Result", "Remarks", "DateLog", "TimeLog",
                  "Table"};
    for (const QStringList& r : rijen)
        t.rijen.push_back(QStringList(r) << "2026-12-10" << "20:00" << QString::number((r.value(2).toInt() + 1) / 2));
    return t;
}

TEST(modScorebr, EenWedstrijdBriefje) {
    Sessie s("A", 4, 3, 1);
    // Pair 1 NS v 3 at table 1, pair 2 EW v 4 at table 2; round 1 boards 1-3, round 2 boards 4-6.
    const modTeamuitslag::Uitslagen u(Ontvangen({
        {"1", "1", "1", "3", "1", "N", "4 S", "=", ""},      // 420 (1: none vulnerable)
        {"1", "1", "4", "2", "1", "S", "3 NT", "=", ""},     // team-mate -400 : +1
        {"1", "1", "1", "3", "2", "E", "4 H", "-1", ""},     // +50 (board 2: North-South vulnerable)
        {"1", "1", "4", "2", "2", "N", "3 S", "+1", ""},     // team-mate -170 -> -120 -> -3
        {"1", "1", "1", "3", "3", "N", "2 C", "+1", ""},     // 110
        {"1", "1", "4", "2", "3", "W", "1 NT", "C", ""},     // team-mate: 1NT by W, +90 -> 200 -> +5
        {"1", "2", "3", "1", "4", "N", "1 S", "=", ""},      // pair 1 EW in round 2
        {"1", "2", "2", "4", "4", "N", "1 S", "=", ""},
    }));
    const sb::Gegevens g{s.st, u, sb::Soort::EenWedstrijd, 4};
    tlm::Opnamevlak v;
    sb::TekenBriefje(v, g, 1, 1, 15);
    EXPECT_NE(v.zoekTekst("Paar A1  Speler 1 - Partner 1  ()"), nullptr);
    EXPECT_NE(v.zoekTekst("420"), nullptr);
    EXPECT_NE(v.zoekTekst("(-400)"), nullptr);
    EXPECT_NE(v.zoekTekst("+1"), nullptr);
    EXPECT_NE(v.zoekTekst("-3"), nullptr);
    EXPECT_NE(v.zoekTekst("+5"), nullptr);
    EXPECT_NE(v.zoekTekst("(+6)"), nullptr);   // only gains count in the round subtotal
    EXPECT_NE(v.zoekTekst("(0)"), nullptr);    // round 2: no gains
    EXPECT_NE(v.zoekTekst("6 - 3"), nullptr);
    EXPECT_NE(v.zoekTekst("IMPverschil=3"), nullptr);
    // 4 boards played: column 1 of the table; +3 gives 12 - 8
    EXPECT_NE(v.zoekTekst("WP: 12 - 8"), nullptr) << v.tekstregels().join("|").toStdString();
    EXPECT_NE(v.zoekTekst("A3  Speler 3"), nullptr);   // round header: the opponents' first player
    const auto* ster = v.zoekTekst("*");
    ASSERT_NE(ster, nullptr);   // pair 1 declared 4 S itself
}

// The round header names the opponents one player a row: the pair is split at its " - "
// only, so a name with a hyphen ("Anne de Wit-Bakker", "Marie-Louise Jansen") stays whole.
TEST(modScorebr, RondekopSplitstHetPaarBijZijnStreep) {
    const struct {
        const char* paar;
        const char* rij1;
        const char* rij2;
    } gevallen[] = {
        {"Anne de Wit-Bakker - Bert Zwart", "A3  Anne de Wit-Bakker", "Bert Zwart  ()"},
        {"Marie-Louise Jansen - Gerda Post", "A3  Marie-Louise Jansen", "Gerda Post  ()"},
        {"Gerda Post - Marie-Louise Jansen", "A3  Gerda Post", "Marie-Louise Jansen  ()"},
        {"Speler 3 - Partner 3", "A3  Speler 3", "Partner 3  ()"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.paar);
        Sessie s("A", 4, 3, 1);
        for (PaarRegel& e : s.st.List2)
            if (e.value(1) == "03") e[3] = QString::fromUtf8(g.paar);
        const modTeamuitslag::Uitslagen u(Ontvangen({{"1", "1", "1", "3", "1", "N", "4 S", "=", ""}}));
        const sb::Gegevens gg{s.st, u, sb::Soort::EenWedstrijd, 4};
        tlm::Opnamevlak v;
        sb::TekenBriefje(v, gg, 1, 1, 15);
        EXPECT_NE(v.zoekTekst(QString::fromUtf8(g.rij1)), nullptr) << v.tekstregels().join("|").toStdString();
        EXPECT_NE(v.zoekTekst(QString::fromUtf8(g.rij2)), nullptr) << v.tekstregels().join("|").toStdString();
    }
}

TEST(modScorebr, TweedeWedstrijdMetEigenTelling) {
    // Match 2 of 8 boards with one board of +3 IMPs: the 8-board column gives 11 - 9 (the
    // first column, of up to 6 boards, would give 12 - 8).
    Sessie s("A", 4, 4, 2);
    std::vector<QStringList> rijen;
    for (int spel = 9; spel <= 16; ++spel) {
        const QString r = spel <= 12 ? "3" : "4";
        rijen.push_back({"1", r, "1", "3", QString::number(spel), "N", spel == 9 ? "2 S" : "PASS", spel == 9 ? "=" : "", ""});
        rijen.push_back({"1", r, "4", "2", QString::number(spel), "N", "PASS", "", ""});
    }
    const modTeamuitslag::Uitslagen u(Ontvangen(rijen));
    const sb::Gegevens g{s.st, u, sb::Soort::TweeWedstrijden, 4};
    tlm::Opnamevlak v;
    sb::TekenBriefje(v, g, 1, 1, 15);
    EXPECT_NE(v.zoekTekst("WP: 11 - 9"), nullptr) << v.tekstregels().join("|").toStdString();
    EXPECT_NE(v.zoekTekst("0 - 0"), nullptr);     // match 1 without IMPs
    EXPECT_NE(v.zoekTekst("Wedstr 2"), nullptr);
}

TEST(modScorebr, BekerBriefjeMetUitslagen) {
    // A cup match of two teams, six rounds of 4 boards: pair 1 NS against 3 at table 1, its
    // team-mate pair 2 EW against 4 at table 2. Rounds 5 and 6 were not played.
    Sessie s("A", 4, 4, 1, 1);
    s.st.VTClubNaam = "Bridgeclub De Demo";
    s.st.XMLZittingNr = "1";
    std::vector<QStringList> rijen;
    for (int r = 1; r <= 4; ++r)
        for (int k = 1; k <= 4; ++k) {
            const QString spel = QString::number(4 * (r - 1) + k), ronde = QString::number(r);
            QStringList t1{"1", ronde, "1", "3", spel, "N", "PASS", "", ""}, t2{"1", ronde, "4", "2", spel, "N", "PASS", "", ""};
            if (spel == "1") {
                t1 = {"1", ronde, "1", "3", spel, "N", "4 S", "=", ""};    // 420
                t2 = {"1", ronde, "4", "2", spel, "N", "4 S", "-1", ""};   // team-mate +50: 470, +10
            } else if (spel == "2") {
                t1 = {"1", ronde, "1", "3", spel, "N", "3 NT", "-1", ""};  // -100 (North-South vulnerable)
                t2 = {"1", ronde, "4", "2", spel, "S", "3 NT", "=", ""};   // team-mate -600: -700, -12
            } else if (spel == "13") {
                t1 = {"1", ronde, "1", "3", spel, "N", "1 NT", "=", ""};   // 90 (all vulnerable): +3
            }
            rijen.push_back(t1);
            rijen.push_back(t2);
        }
    const modTeamuitslag::Uitslagen u(Ontvangen(rijen));
    EXPECT_EQ(sb::SoortVan(s.st), sb::Soort::Beker);
    const sb::Indeling ind = sb::MaakIndeling(s.st, false);
    EXPECT_EQ(ind.BladHoogte, 210);   // landscape slips
    ASSERT_EQ(ind.plaatsen.size(), 4u);
    const sb::Gegevens g{s.st, u, sb::Soort::Beker, ind.regels};
    tlm::Opnamevlak v;
    sb::TekenBriefje(v, g, 1, 1, 15);
    const QString alles = v.tekstregels().join("|");
    EXPECT_NE(v.zoekTekst("420"), nullptr) << alles.toStdString();
    EXPECT_NE(v.zoekTekst("(50)"), nullptr) << alles.toStdString();
    EXPECT_NE(v.zoekTekst("+10"), nullptr) << alles.toStdString();
    EXPECT_NE(v.zoekTekst("-12"), nullptr) << alles.toStdString();
    EXPECT_NE(v.zoekTekst("(+10)"), nullptr);   // round 1: only gains in the subtotal
    EXPECT_NE(v.zoekTekst("(+3)"), nullptr);    // round 4
    // Board 13 in the fourth round column (15 + 3 x 41 mm), right-aligned at its board place.
    const auto* b13 = v.zoekTekst("13");
    ASSERT_NE(b13, nullptr);
    EXPECT_NEAR(b13->rechts(), 15 + 123 + 4.5, 0.01);
    // The totals of the whole match, without victory points.
    EXPECT_NE(v.zoekTekst("13 - 12"), nullptr) << alles.toStdString();
    EXPECT_NE(v.zoekTekst("1 imp"), nullptr) << alles.toStdString();
    EXPECT_NE(v.zoekTekst("Zitting 1"), nullptr);
    EXPECT_EQ(v.zoekTekstMet("WP"), nullptr);
    EXPECT_NE(v.zoekTekstMet("IMPs onder voorbehoud."), nullptr);
    EXPECT_NE(v.zoekTekst("BEKERWEDSTRIJD    Bridgeclub De Demo"), nullptr);
    // Rounds 5 and 6 without results draw no round header.
    EXPECT_EQ(v.zoekTeksten("Imp").size(), 4u);
}

// A page of slips of every kind with a club's longest names: the pair's heading beside the
// competition line, the opponents one player a row within their round column, the club name
// beside the legend.
TEST(modScorebr, LangeNamenOpElkSoortBriefje) {
    struct Geval {
        const char* wat;
        int wedstrijden, beker, rondes;
    };
    for (const Geval& g : {Geval{"one match", 1, 0, 2}, Geval{"two matches", 2, 0, 4}, Geval{"cup match", 1, 1, 6}}) {
        SCOPED_TRACE(g.wat);
        Sessie s("A", 4, 4, g.wedstrijden, g.beker);
        // Pair 1 the longest, 101 characters.
        for (PaarRegel& e : s.st.List2) e[3] = tlm::toets::LangePaarnaam(e.value(1).toInt() - 1);
        for (int p = 1; p <= 4; ++p) s.st.ParenXMLTabel[static_cast<size_t>((33 + p) * 3 + 1)] = "Klaverjagers Noord";
        s.st.CompNaam = tlm::toets::LangeZittingnaam();
        s.st.VTClubNaam = tlm::toets::LangeClubnaam();
        s.st.ZitDatum = "30 december 2026";
        s.st.XMLZittingNr = "3";
        std::vector<QStringList> rijen;
        for (int r = 1; r <= g.rondes; ++r)
            for (int k = 1; k <= 4; ++k) {
                const QString spel = QString::number(4 * (r - 1) + k), ronde = QString::number(r);
                rijen.push_back({"1", ronde, "1", "3", spel, "N", "4 S", "=", ""});
                rijen.push_back({"1", ronde, "4", "2", spel, "N", "3 NT", "+1", ""});
            }
        const modTeamuitslag::Uitslagen u(Ontvangen(rijen));
        const sb::Indeling ind = sb::MaakIndeling(s.st, false);
        const sb::Gegevens gg{s.st, u, sb::SoortVan(s.st), ind.regels};
        tlm::Opnamevlak v(tlm::Paginaformaat::A4(ind.BladHoogte < 297 ? tlm::Stand::Liggend : tlm::Stand::Staand));
        sb::TekenPagina(v, gg, ind, 1);
        // Two matches a slip: the rounds' rows write "v" and "vd" for the infixes.
        const QStringList fouten = tlm::toets::Opmaakfouten(v, {.korteVorm = g.wedstrijden == 2});
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        // The surnames stay whole longest.
        EXPECT_NE(v.zoekTekstMet("Veld-Groot"), nullptr) << tlm::toets::Teksten(v).toStdString();
        EXPECT_NE(v.zoekTekstMet(QString::fromUtf16(u"Ancona-Lef")), nullptr) << tlm::toets::Teksten(v).toStdString();
        // Each pair's heading keeps its team, after the name whole or cut with the mark.
        int koppen = 0;
        for (const auto& t : v.tekstenOpPagina(1)) {
            if (!t.tekst.startsWith("Paar ")) continue;
            ++koppen;
            const auto rij = v.tekstenInBand(1, t.y - 0.1, t.y + 0.1);
            EXPECT_TRUE(std::any_of(rij.begin(), rij.end(), [](const auto& o) { return o.tekst.endsWith("(Klaverjagers Noord)"); }))
                << tlm::toets::Teksten(v).toStdString();
        }
        EXPECT_GT(koppen, 0);
    }
}

}  // namespace modscorebr_test
