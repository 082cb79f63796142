#include "modZitTeams.h"

#include "Opnamevlak.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "ZitTeamsTekening.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>

namespace modZitTeams_test {

using talmoro::TestStaat;

void Schrijf(const QString& pad, const QString& tekst) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tekst.toLatin1());
}

// A session with lines of the given pairs (column 3) and sit-out pairs (column 15); every
// line plays schema 1, in which pair 10 meets pairs 1 and 2.
struct Teamzitting : TestStaat {
    explicit Teamzitting(const std::vector<std::pair<int, int>>& lijnen) {
        st.ZittingenMap = pad(QStringLiteral("Zittingen"));
        st.ActieveZitting = QStringLiteral("Teams");
        st.LijnTabel.maak(static_cast<int>(lijnen.size()), 15);
        QString spelers;
        for (int i = 1; i <= static_cast<int>(lijnen.size()); ++i) {
            const auto [paren, stilzit] = lijnen[static_cast<size_t>(i - 1)];
            st.LijnTabel(i, 2) = QChar(64 + i);
            st.LijnTabel(i, 3) = QString::number(paren);
            st.LijnTabel(i, 12) = QStringLiteral("1");
            st.LijnTabel(i, 15) = QString::number(stilzit);
            for (int p = 1; p <= paren; ++p)
                spelers += QChar(64 + i) + QString::number(p).rightJustified(2, u'0') +
                           (p == stilzit ? QStringLiteral(" 0 - 0\r\n") : QStringLiteral(" 1 - 2\r\n"));
        }
        Schrijf(map() + QStringLiteral("/Spelers.txt"), spelers);
        Schrijf(pad(QStringLiteral("Schemas.txt")),
                QStringLiteral("00000001P10R02T05G05##Proef\r\n\"Proef\"\r\n\"1 2 3 4 5\"\r\n"
                               "Ronde 1|10- 1:A| 2- 3:B\r\nRonde 2| 2-10:A| 4- 5:B\r\n"));
    }
    QString map() const { return st.ZittingenMap + QStringLiteral("/Teams"); }
    void uitslag(const QStringList& records) { Schrijf(map() + QStringLiteral("/PercZit.txt"), records.join("\r\n")); }
};

TEST(ZitTeams, LinesOfTenTenNineNineMakeNineTeamsWithTwoRestPairs) {
    Teamzitting t({{10, 0}, {10, 0}, {9, 0}, {9, 0}});
    modZitTeams::ZitTeams z;
    modZitTeams::BerekenTeams(t.st, z);
    ASSERT_EQ(t.st.LeesStatus, 0);
    EXPECT_EQ(z.AantalTeams, 9);
    EXPECT_EQ(z.AantalLijnen, 4);
    EXPECT_EQ(z.AantalRestparen, 2);
    EXPECT_EQ(z.TeamLijnen, "ABCD");
    // A10 meets A1 and A2: it joins team 3; B10 takes the next free team.
    EXPECT_EQ(z.TeamLeden(3, 5), "A10  ");
    EXPECT_EQ(z.TeamLeden(4, 5), "B10  ");
    EXPECT_EQ(z.TeamLeden(1, 1), "A1  ");
    EXPECT_EQ(z.TeamLeden(9, 4), "D9  ");
    EXPECT_EQ(z.RestProbleem, 0);
    // The participants list stands in team order.
    EXPECT_EQ(z.TeamRangLijst(1, 7), "1");
    EXPECT_EQ(z.TeamRangLijst(9, 7), "9");
}

TEST(ZitTeams, SitOutPairMustBeAboveTheTeams) {
    Teamzitting t({{10, 0}, {10, 8}, {9, 0}});
    modZitTeams::ZitTeams z;
    modZitTeams::BerekenTeams(t.st, z);
    EXPECT_EQ(t.st.LeesStatus, 1);
    ASSERT_FALSE(t.env.meldingen.getoond.empty());
    EXPECT_EQ(t.env.meldingen.getoond.back().tekst,
              "Een stilzit-paarnummer mag in deze zitting niet lager zijn dan 9");
}

TEST(ZitTeams, SitOutPairCountsNotAsARealPair) {
    Teamzitting t({{10, 10}, {9, 0}});
    modZitTeams::ZitTeams z;
    modZitTeams::BerekenTeams(t.st, z);
    ASSERT_EQ(t.st.LeesStatus, 0);
    EXPECT_EQ(z.AantalTeams, 9);
    EXPECT_EQ(z.AantalRestparen, 0);
}

TEST(ZitTeams, OneLineIsRefused) {
    for (const auto& lijnen : {std::vector<std::pair<int, int>>{{10, 0}}, {{10, 0}, {4, 0}}}) {
        Teamzitting t(lijnen);
        if (lijnen.size() == 2) t.st.LijnTabel(2, 7) = QStringLiteral("1");   // a combination-table line
        modZitTeams::ZitTeams z;
        modZitTeams::BerekenTeams(t.st, z);
        EXPECT_EQ(t.st.LeesStatus, 1);
        EXPECT_TRUE(z.TeWeinigLijnen);
        EXPECT_EQ(t.env.meldingen.getoond.back().tekst,
                  "U hebt minstens 2 lijnen nodig om dit programma te kunnen gebruiken!");
    }
}

TEST(ZitTeams, RestPairRulesBothMeanHighest) {
    const talmoro::Landinstelling c("C");   // the machine's decimal sign: a full stop
    Teamzitting t({{10, 0}, {9, 0}, {9, 0}});
    // Team 3 gets rest pair A10: A3 50, B3 52, C3 48, A10 60.
    t.uitslag({"\"0\",\"1\",\"A10\",\"x\",\"60,00\",\"21\",\"0\"", "\"0\",\"2\",\"B3\",\"x\",\"52,00\",\"21\",\"\"",
               "\"0\",\"3\",\"A3\",\"x\",\"50,00\",\"21\",\"0\"", "\"0\",\"4\",\"C3\",\"x\",\"47,50\",\"21\",\"0,5\""});
    const struct {
        int regel;
        QString resultaat;
        float rest;
    } gevallen[] = {{0, "52.5000", 0.0f}, {1, "51.6667", 55.0f}, {2, "53.3333", 60.0f}};
    for (const auto& g : gevallen) {
        modZitTeams::ZitTeams z;
        z.ToonUitslag = 1;
        z.RestRekenwijze = g.regel;
        modZitTeams::BerekenTeams(t.st, z);
        ASSERT_EQ(t.st.LeesStatus, 0) << g.regel;
        EXPECT_EQ(z.TeamRangLijst(1, 6), "3") << g.regel;
        EXPECT_EQ(z.TeamRangLijst(1, 5), g.resultaat) << g.regel;
        EXPECT_FLOAT_EQ(z.RestScore[3], g.rest) << g.regel;
        // Teams without a score keep team order after it.
        EXPECT_EQ(z.TeamRangLijst(2, 6), "1");
        EXPECT_EQ(z.TeamRangLijst(2, 5), "0.0000");
    }
}

// The page shows each team's result as the list holds it, on a plain and on a Dutch machine:
// team 3 (A3 50, B3 52, C3 47,50 + 0,5 and rest pair A10 60 with both scores) first.
TEST(ZitTeams, PageShowsTheResultsInTheMachinesForm) {
    Teamzitting t({{10, 0}, {9, 0}, {9, 0}});
    t.uitslag({"\"0\",\"1\",\"A10\",\"x\",\"60,00\",\"21\",\"0\"", "\"0\",\"2\",\"B3\",\"x\",\"52,00\",\"21\",\"\"",
               "\"0\",\"3\",\"A3\",\"x\",\"50,00\",\"21\",\"0\"", "\"0\",\"4\",\"C3\",\"x\",\"47,50\",\"21\",\"0,5\""});
    const struct {
        const char* land;
        const char* twee;
        const char* vier;
    } gevallen[] = {{"C", "52.50 %", "52.5000 %"}, {"nl_NL", "52,50 %", "52,5000 %"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.land);
        const talmoro::Landinstelling l(g.land);
        modZitTeams::ZitTeams z;
        z.ToonUitslag = 1;
        modZitTeams::BerekenTeams(t.st, z);
        ASSERT_EQ(t.st.LeesStatus, 0);
        for (const bool vier : {false, true}) {
            tlm::Opnamevlak opname;
            modZitTeams::TekenUitslag(opname, z, modZitTeams::TeamsPagina{QStringLiteral("Teams"), QStringLiteral("BC"), vier},
                                      false);
            EXPECT_NE(opname.zoekTekst(QString::fromLatin1(vier ? g.vier : g.twee)), nullptr);
        }
    }
}

// The title says whose result the teams are ranked on: a top-integral group's (its scores
// written with six decimals) or each line's own.
TEST(ZitTeams, TitelZegtWelkeUitslag) {
    const struct {
        const char* score;
        const char* titel;
    } gevallen[] = {{"60,00", "Zittinguitslag van de Teams"}, {"00060,000000", "Zittinguitslag van de Teams (TopInt)"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.titel);
        Teamzitting t({{10, 0}, {9, 0}});
        t.uitslag({QStringLiteral("\"0\",\"1\",\"A10\",\"x\",\"%1\",\"21\",\"0\"").arg(QString::fromLatin1(g.score))});
        modZitTeams::ZitTeams z;
        z.ToonUitslag = 1;
        modZitTeams::BerekenTeams(t.st, z);
        ASSERT_EQ(t.st.LeesStatus, 0);
        tlm::Opnamevlak opname;
        modZitTeams::TekenUitslag(opname, z, modZitTeams::TeamsPagina{QStringLiteral("Teams"), QStringLiteral("BC"), false},
                                  false);
        EXPECT_NE(opname.zoekTekst(QString::fromLatin1(g.titel)), nullptr);
    }
}

TEST(ZitTeams, ShortLayoutShortensMemberTexts) {
    const talmoro::Landinstelling c("C");   // the machine's decimal sign: a full stop
    Teamzitting t({{10, 0}, {9, 0}});
    t.uitslag({"\"0\",\"1\",\"A10\",\"x\",\"60,00\",\"21\",\"0\""});
    modZitTeams::ZitTeams z;
    z.ToonUitslag = 1;
    z.LayoutLang = false;
    modZitTeams::BerekenTeams(t.st, z);
    ASSERT_EQ(t.st.LeesStatus, 0);
    EXPECT_EQ(z.TeamRangLijst(1, 3), "A  (60.00)");
}

TEST(ZitTeams, MissingResultIsTold) {
    Teamzitting t({{10, 0}, {9, 0}});
    modZitTeams::ZitTeams z;
    z.ToonUitslag = 1;
    modZitTeams::BerekenTeams(t.st, z);
    EXPECT_EQ(t.st.LeesStatus, 1);
    EXPECT_EQ(t.env.meldingen.getoond.back().tekst,
              "Er zijn nog geen berekende uitslagen voorhanden.\n\nDruk eerst op 'Toon/Print Zittinguitslag'");
}

// A result file cut inside a record is named with its line, not taken for no result.
TEST(ZitTeams, DamagedResultIsNamed) {
    Teamzitting t({{10, 0}, {9, 0}});
    t.uitslag({"\"0\",\"1\",\"A10\",\"x\",\"60,00\",\"21\",\"0\"", "\"0\",\"2\",\"B9\",\"x\",\"55"});
    modZitTeams::ZitTeams z;
    z.ToonUitslag = 1;
    modZitTeams::BerekenTeams(t.st, z);
    EXPECT_EQ(t.st.LeesStatus, 1);
    const QString tekst = t.env.meldingen.getoond.back().tekst;
    EXPECT_TRUE(tekst.startsWith("De zittinguitslag is niet te lezen; er is geen teamuitslag gemaakt.\nHet bestand '")) << tekst.toStdString();
    EXPECT_TRUE(tekst.endsWith("PercZit.txt' is beschadigd (regel 2: het record is afgebroken).")) << tekst.toStdString();
}

TEST(ZitTeams, TooManyRestPairs) {
    // Two teams, four rest pairs in line A (its pair 10 meets 1 and 2, pairs 3 to 6 meet no one).
    Teamzitting t({{6, 0}, {2, 0}});
    modZitTeams::ZitTeams z;
    modZitTeams::BerekenTeams(t.st, z);
    EXPECT_EQ(z.AantalTeams, 2);
    EXPECT_EQ(z.RestProbleem, 1);
    EXPECT_EQ(z.RestMelding, "Teveel restparen!");
    EXPECT_EQ(z.TeamLeden(1, 3), "A3  ");
    EXPECT_EQ(z.TeamLeden(2, 3), "A4  ");
}

// Two teams; rest pair A3 meets A1 and A2 in schema 2 of line A.
struct RestpaarZitting : Teamzitting {
    RestpaarZitting() : Teamzitting({{3, 0}, {2, 0}}) {
        Schrijf(pad(QStringLiteral("Schemas.txt")),
                QStringLiteral("00000002P04R01T02G02##Proef\r\n\"Proef\"\r\n\"1 2\"\r\nRonde 1| 3- 1:A| 2- 3:B\r\n"));
        st.LijnTabel(1, 12) = QStringLiteral("2");
    }
};

TEST(ZitTeams, RestPairThatMeetsEveryTeamIsNotPlaced) {
    RestpaarZitting t;
    modZitTeams::ZitTeams z;
    modZitTeams::BerekenTeams(t.st, z);
    EXPECT_EQ(z.RestProbleem, 1);
    EXPECT_EQ(z.RestMelding, "A3 (en hoger) zijn niet ingedeeld!");
    EXPECT_TRUE(z.TeamLeden(1, 3).isEmpty());
    EXPECT_TRUE(t.env.meldingen.getoond.back().tekst.startsWith("Paar A3 (en hoger) kan niet worden ingedeeld"));
}

// The banner of an unplaced rest pair stands above the title, on paper as on screen.
TEST(ZitTeams, RestBannerKeepsClearOfTheTitle) {
    RestpaarZitting t;
    modZitTeams::ZitTeams z;
    modZitTeams::BerekenTeams(t.st, z);
    ASSERT_EQ(z.RestProbleem, 1);
    for (const bool papier : {true, false}) {
        SCOPED_TRACE(papier ? "papier" : "scherm");
        tlm::Opnamevlak opname;
        opname.zetOpPapier(papier);
        modZitTeams::TekenUitslag(opname, z, modZitTeams::TeamsPagina{QStringLiteral("Teams"), QStringLiteral("BC"), false},
                                  papier);
        const auto* titel = opname.zoekTekst("Zitting-Teams");
        const auto* melding = opname.zoekTekst(z.RestMelding);
        ASSERT_NE(titel, nullptr);
        ASSERT_NE(melding, nullptr);
        const auto kaders = opname.vanSoort(tlm::Opdrachtsoort::Rechthoek);
        const auto kader = std::find_if(kaders.begin(), kaders.end(), [](const auto& o) { return o.kleur == QColor(Qt::red); });
        ASSERT_NE(kader, kaders.end());
        // The red box, and the text in it, end above the title's line.
        EXPECT_LE(kader->y + kader->hoogte, titel->y);
        EXPECT_LE(melding->y + melding->hoogte, titel->y);
        EXPECT_GE(kader->y, 0.0);
    }
}

// Ties rank by team number, lower first; results are compared on five decimals, so means
// that differ only in the binary last places of their sums are equal.
TEST(ZitTeams, TiesRankByTeamNumber) {
    const struct {
        const char* geval;
        std::vector<double> resultaten;   // team 1, 2, ...
        std::vector<int> volgorde;
    } gevallen[] = {
        {"all different", {50.0, 60.0, 55.0}, {2, 3, 1}},
        {"two equal", {46.708333, 40.0, 50.0, 46.708333}, {3, 1, 4, 2}},
        {"three equal", {50.0, 50.0, 50.0}, {1, 2, 3}},
        {"equal on five decimals", {55.123451, 55.123449}, {1, 2}},
        {"differs in the fifth decimal", {55.12344, 55.12345}, {2, 1}},
        {"equal means of different sums", {(45.0 + 48.4166667) / 2, (46.25 + 47.1666667) / 2}, {1, 2}},
        {"negative Butler averages", {-0.5, -2.1, -0.5}, {1, 3, 2}},
        {"nothing played", {0.0, 0.0}, {1, 2}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(modZitTeams::RangVolgorde(g.resultaten), g.volgorde) << g.geval;
    // Sums of single-precision scores could make the same mean unequal: in double they stay equal.
    const std::vector<double> eerste{46.25, 47.1666667, 46.7083333}, tweede{46.7083333, 46.25, 47.1666667};
    double a = 0, b = 0;
    for (double v : eerste) a += v;
    for (double v : tweede) b += v;
    EXPECT_EQ(modZitTeams::RangVolgorde({b / 3, a / 3}), (std::vector<int>{1, 2}));
}

TEST(ZitTeams, SortTextAndResultText) {
    const talmoro::Landinstelling c("C");   // the machine's decimal sign: a full stop
    EXPECT_EQ(modZitTeams::SorteerTekst(55.1234, 7), "94487660__007");
    EXPECT_EQ(modZitTeams::ResultaatTekst(55.12346, true), "55.1235 %");
    EXPECT_EQ(modZitTeams::ResultaatTekst(55.12346, false), "55.12 %");
    EXPECT_EQ(modZitTeams::ResultaatTekst(9.5, false), "09.50 %");
}

TEST(ZitTeams, PaperPagesEachHaveTheHeader) {
    Teamzitting t({{30, 0}, {30, 0}, {30, 0}});
    modZitTeams::ZitTeams z;
    modZitTeams::BerekenTeams(t.st, z);
    ASSERT_EQ(t.st.LeesStatus, 0);
    tlm::Opnamevlak opname;
    modZitTeams::TeamsPagina p{QStringLiteral("Teams"), QStringLiteral("BC Proef"), false};
    modZitTeams::TekenUitslag(opname, z, p, true);
    int koppen = 0;
    for (const auto& o : opname.opdrachten())
        if (o.tekst == u"Zitting-Teams") ++koppen;
    EXPECT_GT(opname.pagina(), 1);
    EXPECT_EQ(koppen, opname.pagina());
}

}  // namespace modZitTeams_test
