#include "../core/TestHulp.h"
#include "Opnamevlak.h"
#include "modKampioen.h"
#include "modMaakHtmls.h"
#include "modRKacties.h"
#include "modUitvoer.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modkampioen_test {

using namespace ranking;

namespace {

// A ranking session with five start columns (Zit-1..Zit-5) and sessions Zit-6.. after them.
struct Kamp : test::Omgeving {
    Kamp() {
        sessie(QStringLiteral("Winter"));
        modRKacties::NieuweTabel(st, 200, 65);
        st.ParenPerGroep = 1;
        st.LedenGroepNaam = QStringLiteral("Gr01-");
        st.AantRanks = 5;
        st.StartRankingsAan = true;
        st.SessieNaam = QStringLiteral("Winter");
    }
    // A member of Gr01- in row r with its scores for sessions z (column 5 + z).
    void speler(int r, int key, const QString& naam, const std::vector<std::pair<int, QString>>& scores,
                const QString& groep = QStringLiteral("Gr01-")) {
        st.SpelerGroepen[static_cast<size_t>(key)] = groep;
        st.SpelerNamen[static_cast<size_t>(key)] = naam;
        st.Tabel(r, 1) = QString::number(key);
        st.Tabel(r, 2) = naam;
        for (int z = 1; z <= 5; ++z) st.Tabel(r, 5 + z) = QStringLiteral("80");  // start rankings
        for (const auto& [z, v] : scores) st.Tabel(r, 5 + z) = v;
    }
    void kies(const std::vector<int>& zittingen) {
        st.AantalStartScores = modKampioen::StartScores(st);
        st.Kamp.GekozenKolommen = modKampioen::GekozenKolommen(zittingen, st.AantalStartScores);
        st.Kamp.AantalGekozenZittingen = static_cast<int>(zittingen.size());
    }
};

}  // namespace

TEST(Kampioenschap, VervalRegel) {
    struct Geval {
        int aantal, m, k, tellend;
    };
    // m scores keep all; m + 1 with k 3 drops one; m + 5 with k 3 drops three; k 0 drops none.
    for (const Geval g : {Geval{4, 4, 3, 4}, {5, 4, 3, 4}, {9, 4, 3, 6}, {9, 4, 0, 9}, {2, 4, 3, 2}, {6, 4, 2, 4}})
        EXPECT_EQ(modKampioen::AantalTellend(g.aantal, g.m, g.k), g.tellend) << g.aantal << " " << g.m << " " << g.k;
}

TEST(Kampioenschap, GekozenZittingenTellenMetHetAantalStartkolommen) {
    Kamp o;
    // Zit-12 with five start columns is recorded as ,17,.
    o.kies({12});
    EXPECT_EQ(o.st.Kamp.GekozenKolommen, ",17,");
    EXPECT_TRUE(modKampioen::IsGekozen(o.st, 12));
    // With three start columns both championships look up the same session.
    o.st.AantRanks = 3;
    o.kies({12});
    EXPECT_EQ(o.st.Kamp.GekozenKolommen, ",15,");
    o.speler(1, 100001, QStringLiteral("Anneke Brouwer"), {{12, QStringLiteral("61,5")}, {13, QStringLiteral("70")}});
    o.st.VastePaarkeys = QStringLiteral("100001-100002#");
    modUitvoer::Uitvoer u;
    modKampioen::Uitkomst uit;
    ASSERT_TRUE(modKampioen::BerekenKampioenSpelers(o.st, {1, 0, {}}, u, uit));
    EXPECT_EQ(u.tabel[1][3], "61,50000");
    EXPECT_EQ(u.tabel[1][4], "001");
}

TEST(Kampioenschap, IndividueelLijstEnToelichting) {
    Kamp o;
    o.st.VastePaarkeys = QStringLiteral("100001-100002#100003-100004#100005-100006#");
    o.speler(1, 100001, QStringLiteral("Anneke Brouwer"),
             {{6, "50"}, {7, "60"}, {8, "0"}, {9, "-5"}, {10, "70"}, {11, "40"}, {12, "55"}});
    o.speler(2, 100002, QStringLiteral("Bart de Vries"), {{6, "55"}, {7, "55"}, {10, "55"}, {11, "55"}});
    o.speler(3, 100003, QStringLiteral("Carla Smit"), {{6, "55"}, {7, "55"}, {10, "55"}});
    o.speler(4, 100004, QStringLiteral("Dirk Gast"), {{6, "90"}, {7, "90"}}, QStringLiteral("Gr02-"));
    o.speler(5, 100009, QStringLiteral("Els Los"), {{6, "99"}, {7, "99"}});   // in no fixed pair
    o.speler(6, 100005, QStringLiteral("Frank D"), {{6, "99"}, {7, "99"}});   // a placeholder name
    o.speler(7, 100006, QStringLiteral("Greet Kort"), {{6, "30"}});            // fewer than required
    o.kies({6, 7, 8, 9, 10, 11, 12});
    modUitvoer::Uitvoer u;
    modKampioen::Uitkomst uit;
    // Minimum 3, two may be dropped; the explanation of Anneke.
    const QString anneke = QStringLiteral("Brouwer Anneke") + QString(60, u' ') + QStringLiteral("_100001");
    ASSERT_TRUE(modKampioen::BerekenKampioenSpelers(o.st, {3, 2, anneke}, u, uit));
    ASSERT_EQ(u.aantalRegels(), 3);
    // Anneke: 50, 60, 70, 40, 55 (0 and -5 ignored) drop 40 and 50: 61,66667 over 3.
    EXPECT_EQ(u.tabel[1][5], "Anneke Brouwer");
    EXPECT_EQ(u.tabel[1][3], "61,66667");
    EXPECT_EQ(u.tabel[1][4], "003");
    EXPECT_EQ(u.tabel[1][1], "1");
    // Bart (four scores, one dropped) and Carla (three) share the place with three counting
    // scores each; the higher key stands first.
    EXPECT_EQ(u.tabel[2][5], "Carla Smit");
    EXPECT_EQ(u.tabel[2][4], "003");
    EXPECT_EQ(u.tabel[3][5], "Bart de Vries");
    EXPECT_EQ(u.tabel[2][1], "(2)");
    EXPECT_EQ(u.tabel[3][1], "(2)");
    EXPECT_EQ(uit.controle.value(0), modKampioen::GeenKeuze());
    EXPECT_EQ(uit.controle.value(1), anneke);
    EXPECT_EQ(uit.toelichting,
              "Berekening voor speler:\r\n\tAnneke Brouwer\r\n\r\n"
              "Hij/zij heeft totaal 5 scores.\r\nVereiste minimum aantal is 3.\r\nEr vervallen 2 lage scores.\r\n\r\n"
              "Aantal\t\r\nscores\tRANKING\t  Vervalt  Zitnr\r\n---------------------------------\r\n"
              "  1\t70,00000\t   Zit-10\r\n  2\t60,00000\t   Zit-7\r\n  3\t55,00000\t   Zit-12\r\n"
              "  4\t\t 50,00000  Zit-6\r\n  5\t\t 40,00000  Zit-11\r\n"
              "\t--------\r\nGemidd:\t61,66667\r\n\r\n");
    // A chosen player with fewer than the minimum still gets an explanation: nothing dropped.
    const QString greet = QStringLiteral("Kort Greet") + QString(60, u' ') + QStringLiteral("_100006");
    ASSERT_TRUE(modKampioen::BerekenKampioenSpelers(o.st, {3, 2, greet}, u, uit));
    EXPECT_TRUE(uit.toelichting.contains("Er vervallen 0 lage scores."));
    EXPECT_EQ(u.aantalRegels(), 3);
    // Other groups count when only members are not asked for and pairs are not per group.
    o.st.ParenPerGroep = 0;
    o.st.AlleenLeden = false;
    ASSERT_TRUE(modKampioen::BerekenKampioenSpelers(o.st, {2, 0, {}}, u, uit));
    EXPECT_EQ(u.tabel[1][5], "Dirk Gast");
    o.st.AlleenLeden = true;
    ASSERT_TRUE(modKampioen::BerekenKampioenSpelers(o.st, {2, 0, {}}, u, uit));
    EXPECT_NE(u.tabel[1][5], "Dirk Gast");
    // The start columns never count, even when chosen.
    o.kies({1, 2, 3, 4, 5});
    EXPECT_FALSE(modKampioen::BerekenKampioenSpelers(o.st, {1, 0, {}}, u, uit));
    EXPECT_EQ(o.meldingen.teksten().last(), "Er zijn nog geen scores van deze groep.");
    EXPECT_EQ(o.st.LeesFout, 1);
    // A cell that is no number stops the list with its message.
    o.kies({6, 7});
    o.st.Tabel(1, 11) = QStringLiteral("5.2.1");
    EXPECT_FALSE(modKampioen::BerekenKampioenSpelers(o.st, {1, 0, {}}, u, uit));
    EXPECT_EQ(o.meldingen.teksten().last(), "Fout bij het lezen van het overzicht.");
}

namespace {
// Pairs 1-2 (A 7, 9; B 8), 3-4 (A 7, 9), 5-0 (a player without key) and 3-9 (9 not fixed).
// The file lists line B first, so B is row 1 of the criteria.
Kamp& ParenSessie(Kamp& o) {
    o.st.VastePaarkeys = QStringLiteral("100001-100002#100003-100004#");
    o.speler(1, 100001, QStringLiteral("Anneke Brouwer"), {{7, "60"}, {8, "50"}, {9, "70"}});
    o.speler(2, 100002, QStringLiteral("Bart de Vries"), {{7, "10"}, {8, "10"}, {9, "10"}});
    o.speler(3, 100003, QStringLiteral("Carla Smit"), {{7, "55"}, {9, "45"}});
    o.speler(4, 100004, QStringLiteral("Dirk Dam"), {{7, "55"}, {9, "45"}});
    o.schrijf("Rankings/Winter/RankZitPa.txt",
              {"\"100001 - 100002\",\"ZITB08\"", "\"100001 - 100002\",\"ZITA07\"", "\"100003 - 100004\",\"ZITA07\"",
               "\"000000 - 100003\",\"ZITA07\"", "\"100001 - 100002\",\"ZITA09\"", "\"100003 - 100004\",\"ZITA09\"",
               "\"100003 - 100009\",\"ZITA09\""});
    o.kies({7, 8, 9});
    return o;
}
void Criteria(RankStaat& st, const QString& minima, const QString& verval, int lijn, int alle) {
    st.Kamp.MinScoresTekst = minima;
    st.Kamp.VervalTekst = verval;
    st.Kamp.MinScoresPerLijn = modKampioen::PerLijn(minima);
    st.Kamp.VervalPerLijn = modKampioen::PerLijn(verval);
    st.Kamp.GekozenLijn = lijn;
    st.KampioenAlleLijnen = alle;
}
}  // namespace

TEST(Kampioenschap, ParenPerLijnEnOverAlleLijnen) {
    Kamp o;
    ParenSessie(o);
    modUitvoer::Uitvoer u;
    modKampioen::Uitkomst uit;
    // Over all lines with line A's row (row 1): minimum 1, nothing dropped.
    Criteria(o.st, "A=1", "A=0", 1, 1);
    ASSERT_TRUE(modKampioen::BerekenKampioenParen(o.st, {}, u, uit)) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(o.st.LijnenInRankZitPa, "BA");
    ASSERT_EQ(u.aantalRegels(), 3);
    // Pair 1-2 has two entries, each ranked by itself, from the first player's row only.
    EXPECT_EQ(u.tabel[1][5], "(A)  Anneke Brouwer - Bart de Vries");
    EXPECT_EQ(u.tabel[1][3], "65,00000");
    EXPECT_EQ(u.tabel[1][4], "002");
    // At 50 each: the entry with more counting scores first.
    EXPECT_EQ(u.tabel[2][5], "(A)  Carla Smit - Dirk Dam");
    EXPECT_EQ(u.tabel[2][3], "50,00000");
    EXPECT_EQ(u.tabel[3][5], "(B)  Anneke Brouwer - Bart de Vries");
    EXPECT_EQ(u.tabel[3][4], "001");
    EXPECT_EQ(u.tabel[3][1], "(2)");
    EXPECT_EQ(u.tabel[2][1], "(2)");
    EXPECT_EQ(uit.controle.size(), 4);
    // Each line apart: row 1 is line B (the first letter of the file), row 2 line A.
    Criteria(o.st, "A=1,B=2", "A=0,B=0", 2, 0);
    const QString gekozen = QStringLiteral("(A)  Anneke Brouwer - Bart de Vries") + QString(60, u' ') +
                            QStringLiteral("_100001 - 100002A");
    ASSERT_TRUE(modKampioen::BerekenKampioenParen(o.st, {1, 0, gekozen}, u, uit));
    ASSERT_EQ(u.aantalRegels(), 2);  // line A, minimum 2
    EXPECT_EQ(u.tabel[1][5], "(A)  Anneke Brouwer - Bart de Vries");
    EXPECT_TRUE(uit.toelichting.startsWith("Berekening voor paar: \r\n (A)  Anneke Brouwer - Bart de Vries\r\n\r\n"
                                           "Hij/zij heeft totaal 2 scores.\r\nVereiste minimum aantal is 2."))
        << uit.toelichting.toStdString();
    EXPECT_TRUE(uit.toelichting.contains("  1\t70,00000\t   Zit-9\r\n  2\t60,00000\t   Zit-7\r\n"));
    // Line B with a minimum of 2 (row 2): its single entry has one score and is not listed.
    Criteria(o.st, "A=2,B=1", "A=0,B=0", 1, 0);
    ASSERT_TRUE(modKampioen::BerekenKampioenParen(o.st, {}, u, uit));
    EXPECT_EQ(u.aantalRegels(), 0);
    // Pairs not per group: the pair with a player without key and the unfixed pair count too.
    o.st.ParenPerGroep = 0;
    Criteria(o.st, "A=1", "A=0", 1, 1);
    o.st.Tabel(5, 1) = QStringLiteral("000000");
    o.st.Tabel(5, 2) = QStringLiteral("Zonder Key");
    o.st.Tabel(5, 12) = QStringLiteral("20");
    ASSERT_TRUE(modKampioen::BerekenKampioenParen(o.st, {}, u, uit));
    EXPECT_EQ(u.aantalRegels(), 5);
    EXPECT_EQ(u.tabel[5][5], "(A)  Zonder Key - Carla Smit");
}

// Two players who each stand in a fixed pair are no pair of the championship; a fixed pair
// that sat the other way round is.
TEST(Kampioenschap, AlleenVasteParenAlsPaar) {
    Kamp o;
    ParenSessie(o);
    o.speler(5, 100005, QStringLiteral("Els Mulder"), {{7, "52"}, {9, "58"}});
    o.st.VastePaarkeys = QStringLiteral("100001-100002#100004-100003#100005-100006#");
    o.schrijf("Rankings/Winter/RankZitPa.txt",
              {"\"100002 - 100003\",\"ZITA07\"", "\"100003 - 100004\",\"ZITA07\"", "\"100004 - 100005\",\"ZITA09\"",
               "\"100002 - 100001\",\"ZITA09\""});
    Criteria(o.st, "A=1", "A=0", 1, 1);
    modUitvoer::Uitvoer u;
    modKampioen::Uitkomst uit;
    ASSERT_TRUE(modKampioen::BerekenKampioenParen(o.st, {}, u, uit)) << o.meldingen.teksten().join('|').toStdString();
    QStringList paren;
    for (int j = 1; j <= u.aantalRegels(); ++j) paren << u.tabel[static_cast<size_t>(j)][5];
    paren.sort();
    EXPECT_EQ(paren, (QStringList{"(A)  Bart de Vries - Anneke Brouwer", "(A)  Carla Smit - Dirk Dam"}));
}

TEST(Kampioenschap, ParenFouten) {
    Kamp o;
    modUitvoer::Uitvoer u;
    modKampioen::Uitkomst uit;
    Criteria(o.st, "A=1", "A=0", 1, 1);
    // No pair file: its own message, then the read failure.
    EXPECT_FALSE(modKampioen::BerekenKampioenParen(o.st, {}, u, uit));
    EXPECT_EQ(o.meldingen.teksten(), QStringList({"Er zijn nog geen parengegevens voorhanden.", "Fout bij het lezen van RankZitPa.txt."}));
    ParenSessie(o);
    // No chosen session among the records.
    o.kies({20});
    EXPECT_FALSE(modKampioen::BerekenKampioenParen(o.st, {}, u, uit));
    EXPECT_EQ(o.meldingen.teksten().last(), "Er zijn nog geen scores aanwezig");
    // A first player without a row in the table.
    o.kies({7, 8, 9});
    o.st.Tabel(1, 1).clear();
    EXPECT_FALSE(modKampioen::BerekenKampioenParen(o.st, {}, u, uit));
    EXPECT_EQ(o.meldingen.teksten().last(), "Fout bij het lezen van RankZitPa.txt.");
    EXPECT_EQ(o.st.LeesFout, 1);
}

TEST(Kampioenschap, LijnenVanHetParenbestand) {
    Kamp o;
    o.schrijf("Rankings/Winter/RankZitPa.txt",
              {"\"100001 - 100002\",\"ZITB06\"", "\"100001 - 100002\",\"ZITA07\"", "\"100003 - 100004\",\"ZITB07\"",
               "\"100003 - 100004\",\"ZIT-08\""});
    ASSERT_TRUE(modKampioen::WelkeLijnenInPa(o.st));
    EXPECT_EQ(o.st.LijnenInRankZitPa, "BA-");
}

TEST(Kampioenschap, ZittingenLijstVanDeDialoog) {
    Kamp o;
    o.speler(1, 100001, QStringLiteral("Anneke Brouwer"), {{6, "50"}, {12, "60"}});
    o.st.lstToolTips = QStringList();
    for (int c = 0; c <= 65; ++c) o.st.lstToolTips << QString::number(c);
    o.st.lstToolTips[11] = QStringLiteral("3-nov-2026    Demo week 1");
    o.st.lstToolTips[17] = QStringLiteral("15-dec-2026    Clubavond_3_Winter (Butler)");
    const auto l = modKampioen::ZittingenLijst(o.st, 5);
    ASSERT_EQ(l.size(), 2u);  // the start columns and the empty columns are left out
    EXPECT_EQ(l[0].tekst, "Zit-6     3-nov-2026   Demo week 1");
    EXPECT_EQ(l[0].zit, 6);
    EXPECT_EQ(l[1].tekst, "Zit-12   15-dec-2026   Clubavond_3_Winter (Butler)");
    EXPECT_EQ(modKampioen::KortVan(l[1].tekst), "Zit-12");
    EXPECT_EQ(modKampioen::GekozenKolommen({6, 12}, 5), ",11,,17,");
    // Without start rankings the first sessions are offered too.
    o.st.StartRankingsAan = false;
    EXPECT_EQ(modKampioen::StartScores(o.st), 0);
    EXPECT_EQ(modKampioen::ZittingenLijst(o.st, 0).size(), 7u);
    // A three-digit session keeps its own number (its title is longer than "Zit-nn").
    modRKacties::NieuweTabel(o.st, 200, 110);
    o.st.Tabel(1, 1) = QStringLiteral("100001");
    o.st.Tabel(1, 105) = QStringLiteral("50");
    const auto groot = modKampioen::ZittingenLijst(o.st, 5);
    ASSERT_EQ(groot.size(), 1u);
    EXPECT_EQ(groot[0].zit, 100);
    EXPECT_EQ(groot[0].tekst, "Zit-100  ");
    EXPECT_EQ(modKampioen::GekozenKolommen({groot[0].zit}, 5), ",105,");
    EXPECT_EQ(modKampioen::PerLijnTekst({8, 1, 3}), "A=8,B=1,C=3");
    EXPECT_EQ(modKampioen::PerLijn("A=8,B=1"), QStringList({" ", "A=8", "B=1"}));
}

TEST(Kampioenschap, KampioenPaginaOpHetOpnamevlak) {
    Kamp o;
    o.st.ClubNaam = QStringLiteral("De Demo");
    o.st.RankDecimalen = 2;
    modUitvoer::Uitvoer u;
    u.soort = 3;
    u.tabel.assign(4, {});
    for (int i = 1; i <= 3; ++i) {
        u.tabel[static_cast<size_t>(i)][1] = QString::number(i);
        u.tabel[static_cast<size_t>(i)][3] = QStringLiteral("61,66667");
        u.tabel[static_cast<size_t>(i)][4] = QStringLiteral("003");
        u.tabel[static_cast<size_t>(i)][5] = QStringLiteral("Speler %1").arg(i);
    }
    o.st.Kamp.VanZitting = QStringLiteral("Zit-6");
    o.st.Kamp.TotZitting = QStringLiteral("Zit-12");
    o.st.Kamp.AantalGekozenZittingen = 7;
    struct Geval {
        int m, d;
        const char* regel;
    };
    for (const Geval g : {Geval{1, 0, nullptr}, {4, 2, "(minimaal vereiste aantal scores: 4,  aantal vervallen laagste scores: 2)"},
                          {4, 0, "(minimaal vereiste aantal scores: 4)"}}) {
        tlm::Opnamevlak v;
        modUitvoer::TekenOpties opties;
        opties.minimum = g.m;
        opties.verval = g.d;
        modUitvoer::TekenPagina(v, o.st, u, 1, opties);
        if (g.regel) EXPECT_NE(v.zoekTekst(g.regel), nullptr) << g.regel;
        else EXPECT_EQ(v.zoekTekstMet("minimaal vereiste"), nullptr);
        ASSERT_NE(v.zoekTekst("INDIVIDUEEL-kampioenschap."), nullptr);
        const auto* van = v.zoekTekst("Van: Zit-6");
        ASSERT_NE(van, nullptr);
        EXPECT_NEAR(van->y, 28.5, 0.01);
        EXPECT_NEAR(van->rechts(), 190.0, 0.01);
        ASSERT_NE(v.zoekTekst("(over 7 zittingen) Tot: Zit-12"), nullptr);
        const auto* titel = v.zoekTekst("Over alle lijnen");
        ASSERT_NE(titel, nullptr);
        EXPECT_NEAR(titel->links, 20 + 57 + 40, 0.01);
        // The average in two decimals, bold; the count as a number; the name 1 mm into column 5.
        const auto* gem = v.zoekTekst("61,67");
        ASSERT_NE(gem, nullptr);
        EXPECT_TRUE(gem->lettertype.vet);
        EXPECT_NE(v.zoekTekst("3"), nullptr);
        EXPECT_NEAR(v.zoekTekst("Speler 2")->links, 20 + 57 + 1, 0.01);
        // Even slots light green.
        int groen = 0;
        for (const auto& op : v.opdrachten())
            if (op.soort == tlm::Opdrachtsoort::Vlak && op.kleur == QColor(192, 255, 192)) {
                ++groen;
                EXPECT_NEAR(op.y, 46.5 + 4.7, 0.01);
            }
        EXPECT_EQ(groen, 1);
    }
    // The pair championship per line: the line title and the joint criteria of the chosen line.
    u.soort = 4;
    o.st.LijnenInRankZitPa = QStringLiteral("ABC");
    Criteria(o.st, "A=1,B=1,C=4", "A=0,B=0,C=1", 3, 0);
    tlm::Opnamevlak v;
    modUitvoer::TekenPagina(v, o.st, u, 1, {});
    EXPECT_NE(v.zoekTekst("Lijn: C"), nullptr);
    EXPECT_NE(v.zoekTekst("PAREN-kampioenschap."), nullptr);
    EXPECT_NE(v.zoekTekst("(minimaal vereiste aantal gezamelijke scores: 4,  aantal vervallen laagste scores: 1)"), nullptr);
    EXPECT_EQ(modUitvoer::PdfNaam(4, 3), "Rank6.pdf");
}

TEST(RankHtml, VasteTabel) {
    Kamp o;
    o.st.ClubNaam = QStringLiteral("Café Troef");
    ASSERT_TRUE(modMaakHtmls::MaakRankingHtml(o.st));
    const QByteArray eerste = o.bytes("Rankings/Slem1.html");
    ASSERT_TRUE(modMaakHtmls::MaakRankingHtml(o.st));
    EXPECT_EQ(o.bytes("Rankings/Slem1.html"), eerste);  // a second run writes the same file
    EXPECT_TRUE(eerste.endsWith("</body> </html>\r\n"));
    EXPECT_EQ(eerste.count("\r\n"), 1);
    EXPECT_TRUE(eerste.contains("Bridgeclub Caf\xE9 Troef.  Stand: 23 sept 2017"));  // Windows-1252
    const QString html = modMaakHtmls::RankingHtml(QString());
    EXPECT_TRUE(html.startsWith("<html><head><title>Rankings Donderdagavond</title><STYLE TYPE=text/css>"));
    EXPECT_TRUE(html.contains("<font size=2>Bridgeclub .  Stand: 23 sept 2017</font>"));
    // Title, club, spacer, subtitle and heading rows, then the 25 rows.
    EXPECT_EQ(html.count("<tr"), 30);
    EXPECT_EQ(html.count("<tr align=center>"), 25);
    EXPECT_EQ(html.count("BGCOLOR=#C0FFFF"), 25 * 6);
    EXPECT_EQ(html.count("&nbsp;"), 1);  // the spacer row only
    EXPECT_TRUE(html.contains("<td valign=bottom><font size=2><b> Gemidd. </br> Ranking</b></font></td>"));
    EXPECT_TRUE(html.contains("<tr align=center><td><h5><b>25</b></td><td align=left><h5>2</td><td > <h5><b>3</b></td>"
                              "<td ><h5>4</td><td ><h5>5</td><td BGCOLOR=#C0FFFF><h5>6</td>"));
    EXPECT_TRUE(html.endsWith("</tr></table></body> </html>"));
}

}  // namespace modkampioen_test
