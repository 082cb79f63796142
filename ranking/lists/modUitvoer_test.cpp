/*
 * Checks the ranking lists from table to output: rows, places and +/- values, column positions and
 * drawn pages, CSV lines and file, pair rankings and the colours of their fictitious lines. A
 * Lijst fixture fills a session table and has the averages calculated. bereken() then turns that
 * state into an Uitvoer, which goes on to the drawing or CSV routines. Averages come from the
 * score columns, so a test that changes scores afterwards must run BerekenGemiddelden again before
 * reading a list. Drawing goes to an Opnamevlak, whose recorded texts and planes are searched by
 * content and compared in millimetres.
 */
#include "../core/TestHulp.h"
#include "Opnamevlak.h"
#include "modRKacties.h"
#include "modUitvoer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace moduitvoer_test {

using namespace ranking;

namespace {
// Player i gets the scores 99-i down to 95-i, oldest first, so the average is 97-i: 96 for player
// 1, 95 for player 2. The averages fall as i rises, which makes list order equal player order, and
// the page tests rely on that.
struct Lijst : test::Omgeving {
    // n players of group Gr01- with averages 90, 89, ... and five scores each.
    explicit Lijst(int n) {
        sessie(QStringLiteral("Winter"));
        modRKacties::NieuweTabel(st, std::max(n, 200), 65);
        st.ParenPerGroep = 1;
        st.LedenGroepNaam = QStringLiteral("Gr01-");
        st.AantRanks = 5;
        st.RankDecimalen = 2;
        st.ClubNaam = QStringLiteral("De Demo");
        for (int i = 1; i <= n; ++i) {
            const int k = 100000 + i;
            // The member key itself is the index here. The group text must equal the one bereken()
            // asks for, or the player drops out of the list.
            st.SpelerGroepen[static_cast<size_t>(k)] = QStringLiteral("Gr01-");
            st.Tabel(i, 1) = QString::number(k);
            st.Tabel(i, 2) = QStringLiteral("Speler %1").arg(i);
            // Session columns start at 6, so z = 1 is the oldest score and column 10 the newest;
            // column 11 stays free for a sixth session.
            for (int z = 1; z <= 5; ++z) st.Tabel(i, 5 + z) = QString::number(100 - i - z);
        }
        modRKacties::BerekenGemiddelden(st, 5);
    }
    // A helper that returns a value cannot use ASSERT_TRUE, so a failed calculation is reported
    // but the test goes on with whatever u holds.
    modUitvoer::Uitvoer bereken() {
        modUitvoer::Uitvoer u;
        EXPECT_TRUE(modUitvoer::BerekenRankingSpelers(st, {QStringLiteral("Gr01-"), true}, u));
        return u;
    }
};
}  // namespace

// The page count rounds up: 50 rows give 49 / 50 + 1 = 1 page, 51 rows give 50 / 50 + 1 = 2. A
// shared place uses up the places behind it, so three players on (3) are followed by 6.
TEST(RankLijsten, PaginasEnPlaatsen) {
    for (auto [n, bladen] : {std::pair{50, 1}, {51, 2}, {120, 3}}) {
        Lijst o(n);
        EXPECT_EQ(o.bereken().aantalBladen(), bladen) << n;
    }
    EXPECT_EQ(modUitvoer::MaakEqos({"352,30000", "352,20000", "352,10000", "352,10000", "352,10000", "351,00000"}),
              QStringList({"1", "2", "(3)", "(3)", "(3)", "6"}));
}

TEST(RankLijsten, RankingPerSpelerRijenEnPlusMin) {
    Lijst o(3);
    o.st.Tabel(2, 2) = QStringLiteral("Rank 07");  // a seven-character RANK name is left out
    o.st.Tabel(3, 11) = QStringLiteral("80");      // a newer score for player 3
    modRKacties::BerekenGemiddelden(o.st, 5);
    const auto u = o.bereken();
    ASSERT_EQ(u.aantalRegels(), 2);
    EXPECT_EQ(u.tabel[1][2], "Speler 1");
    EXPECT_EQ(u.tabel[1][1], "1");
    // Rows carry five decimals although RankDecimalen is 2; shortening is left to the display.
    EXPECT_EQ(u.tabel[1][3], "96,00000");
    EXPECT_EQ(u.tabel[1][11], "94,0");
    EXPECT_EQ(u.tabel[1][7], "98,0");
    // A short history: 96 against the four earlier scores 95..98 (96,5).
    EXPECT_EQ(u.tabel[1][4], "-0,5");
    // With player 2 passed over, player 3 moves up to row 2. The sixth score pushes the oldest,
    // 96, out of the last five, so column 11 shows 80 and column 10 the 92 before it.
    EXPECT_EQ(u.tabel[2][2], "Speler 3");
    EXPECT_EQ(u.tabel[2][11], "80,0");
    EXPECT_EQ(u.tabel[2][10], "92,0");
    // Player 3: 90,8 over 80, 92..95 against the five earlier scores 92..96 (94).
    EXPECT_EQ(u.tabel[2][4], "-3,2");
}

// The change of the average compares the last N scores with the N before the latest.
TEST(RankLijsten, PlusMinVolgtHetAantalLaatsteScores) {
    // For N = 3 the last scores 60, 70, 80 average 70 and the window one session earlier, 50, 60,
    // 70, averages 60: +10. For N = 5 it is 62 against 56: +6.
    for (auto [n, verwacht] : {std::pair{3, "+10,0"}, {5, "+6,0"}}) {
        Lijst o(1);
        o.st.AantRanks = n;
        const char* scores[] = {"50", "50", "50", "60", "70", "80"};  // Zit-1 .. Zit-6, the newest last
        for (int z = 0; z < 6; ++z) o.st.Tabel(1, 6 + z) = QString::fromLatin1(scores[z]);
        o.st.Tabel(1, 4).clear();
        ASSERT_TRUE(modRKacties::BerekenGemiddelden(o.st, n));
        EXPECT_EQ(modUitvoer::PlusMin(o.st, 1), QString::fromLatin1(verwacht)) << "N = " << n;
    }
}

// The Documents folder is made here but not NBB4-Diversen, so the first write has to create that
// subfolder itself.
TEST(RankLijsten, CsvMaaktDeMapEnNoemtHetPad) {
    Lijst o(2);
    o.st.DocumentenMap = o.pad("Documenten");
    QDir().mkpath(o.st.DocumentenMap);
    const auto u = o.bereken();
    ASSERT_TRUE(modUitvoer::SchrijfCsv(o.st, u));
    EXPECT_TRUE(QFile::exists(o.pad("Documenten/NBB4-Diversen/RankpuntenIndiv.csv")));
    // A Documents folder that is not there: the message names the file it could not write.
    o.st.DocumentenMap = o.pad("Weg/Documenten");
    EXPECT_FALSE(modUitvoer::SchrijfCsv(o.st, u));
    // Only the start of the message is compared; what follows the path is left open.
    EXPECT_TRUE(o.meldingen.teksten().last().startsWith("Fout bij het opslaan van de CSV-data in '" +
                                                        o.pad("Weg/Documenten/NBB4-Diversen/RankpuntenIndiv.csv") + "'"))
        << o.meldingen.teksten().last().toStdString();
}

TEST(RankLijsten, PaginaOpHetOpnamevlak) {
    Lijst o(51);
    const auto u = o.bereken();
    tlm::Opnamevlak v;
    modUitvoer::TekenOpties opties;
    // Eleven characters with the trailing space, the length LaatsteZitDag cuts off.
    opties.laatsteZitDag = QStringLiteral("5-jan-2026 ");
    modUitvoer::TekenPagina(v, o.st, u, 1, opties);
    const auto* kop = v.zoekTekst("Ranking-sessie:  Winter");
    ASSERT_NE(kop, nullptr);
    EXPECT_NEAR(kop->y, 14.0, 0.01);
    EXPECT_TRUE(kop->lettertype.vet);
    const auto* stand = v.zoekTekst("Stand: 5-jan-2026 ");
    ASSERT_NE(stand, nullptr);
    EXPECT_NEAR(stand->rechts(), 190.0, 0.01);
    // The grey band from 37 to 46.5 mm, the rows 4.7 mm from 46.5 mm on.
    bool band = false;
    // The flag keeps the loop from passing unnoticed when no grey plane was drawn at all. The band
    // starts at 13 + 24 = 37 mm and spans the 170 mm table width from the left margin of 20.
    for (const auto& op : v.opdrachten())
        if (op.soort == tlm::Opdrachtsoort::Vlak && op.kleur == QColor(200, 200, 200)) {
            band = true;
            EXPECT_NEAR(op.y, 37.0, 0.01);
            EXPECT_NEAR(op.hoogte, 9.5, 0.01);
            EXPECT_NEAR(op.x, 20.0, 0.01);
            EXPECT_NEAR(op.breedte, 170.0, 0.01);
        }
    EXPECT_TRUE(band);
    const auto* laatste = v.zoekTekst("Speler 50");
    ASSERT_NE(laatste, nullptr);
    EXPECT_NEAR(laatste->links, 20 + 13 + 1, 0.01);
    // Row 50 runs from 46.5 + 49 * 4.7 = 276.8 to 281.5 mm, so its text must lie between those
    // two.
    EXPECT_GT(laatste->y, 46.5 + 49 * 4.7);
    EXPECT_LT(laatste->y, 281.5);
    EXPECT_EQ(v.zoekTekst("Speler 51"), nullptr);
    const auto m = modUitvoer::InitMaten(1, true, 5);
    EXPECT_EQ(m.kolPos, (std::vector<double>{0, 0, 13, 59, 81, 92, 92, 105, 118, 131, 144, 157, 170}));
    EXPECT_EQ(m.kolKop.mid(6), QStringList({"", "5e", "4e", "3e", "2e", "1e"}));
    EXPECT_EQ(modUitvoer::InitMaten(1, false, 5).kolPos[3], 68);
}

TEST(RankLijsten, CsvRegels) {
    modUitvoer::Uitvoer u;
    // Points from 300 up lose 300 and the result is eight characters wide: 363,50000 gives
    // 63,50000 and 400,25000 gives 100,2500. A key such as 052,50000 only loses its leading zero.
    // The name runs from the third underscore to the last one, so an underscore inside it survives
    // and the +/- part behind it is dropped.
    u.sortering = {"363,50000_001_100001_Anneke Brouwer_", "400,25000_002_100002_Bart de Vries_+1,0",
                   "364,00000_003_100003_Carla Smit_", "052,50000_004_100004_Gast Een_",
                   // A comma typed into a name is stored as "_": the name is written whole.
                   "355,00000_005_100005_Mulder_ Els_-2,0"};
    EXPECT_EQ(modUitvoer::CsvRegels(u),
              QStringList({"001_100001_63,50000_Anneke Brouwer", "002_100002_100,2500_Bart de Vries",
                           "003_100003_64,00000_Carla Smit", "004_100004_52,50000_Gast Een",
                           "005_100005_55,00000_Mulder_ Els"}));
    EXPECT_EQ(modUitvoer::PdfNaam(1), "Rank1.pdf");
    EXPECT_EQ(modUitvoer::PdfNaam(4, 3), "Rank6.pdf");
}

TEST(RankLijsten, PaarKleurenEnGrenzen) {
    auto k = modUitvoer::KleurRegels(4, 20, false);
    // Twenty rows over four lines put the borders at 5, 10 and 15. Without colour these rows are
    // grey; row 20 ends the last line and stays white.
    EXPECT_EQ(k.grenzen, (std::vector<int>{0, 5, 10, 15}));
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(k.regels[static_cast<size_t>(i)], (i % 5 == 0 && i < 20) ? QColor(200, 200, 200) : QColor(Qt::white)) << i;
    k = modUitvoer::KleurRegels(2, 20, true);
    using modUitvoer::LijnKleur;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(k.regels[static_cast<size_t>(i)], LijnKleur(1, 1)) << i;
    EXPECT_EQ(k.regels[7], LijnKleur(1, 2));
    EXPECT_EQ(k.regels[8], LijnKleur(1, 3));
    EXPECT_EQ(k.regels[9], LijnKleur(1, 4));
    EXPECT_EQ(k.regels[10], QColor(Qt::white));
    EXPECT_EQ(k.regels[11], LijnKleur(2, 4));
    EXPECT_EQ(k.regels[12], LijnKleur(2, 3));
    EXPECT_EQ(k.regels[13], LijnKleur(2, 2));
    for (int i = 14; i <= 20; ++i) EXPECT_EQ(k.regels[static_cast<size_t>(i)], LijnKleur(2, 1)) << i;
}

TEST(RankLijsten, RankingPerPaar) {
    Lijst o(4);
    o.st.SpelerNamen[100001] = QStringLiteral("Anneke Brouwer");
    o.st.SpelerNamen[100002] = QStringLiteral("Bart de Vries");
    o.st.SpelerNamen[100003] = QStringLiteral("Partner Gast");
    o.st.SpelerNamen[100004] = QStringLiteral("Dirk van Dam");
    modUitvoer::Uitvoer u;
    // Pair 1-2 twice, 3 (PARTNER) with 4, a wrong entry, and a last pair without "#".
    ASSERT_TRUE(modUitvoer::BerekenRankingParen(
        o.st, "100001-100002#100001-100002#100003-100004#10001-100002#100002-100001", "Gr01-", u));
    ASSERT_EQ(u.aantalRegels(), 2);
    EXPECT_EQ(u.tabel[1][1], "1");
    EXPECT_EQ(u.tabel[1][3], "191,00000");  // the sum 96 + 95
    EXPECT_EQ(u.tabel[1][5], "Anneke Brouwer (96,0) + Bart de Vries (95,0)");
    // A PARTNER has no score of their own in the pair: player 3's average of 94 is ignored and
    // Dirk's 93 counts for both.
    EXPECT_EQ(u.tabel[2][3], "186,00000");  // twice Dirk's 93
    EXPECT_EQ(u.tabel[2][5], "Partner Gast (93,0) + Dirk van Dam (93,0)");
    EXPECT_FALSE(modUitvoer::BerekenRankingParen(o.st, "", "Gr01-", u));
    EXPECT_EQ(o.meldingen.teksten().last(), "Er zijn nog geen parengegevens voorhanden.");
    o.schrijf("Rankings/Winter/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\"", "\"000000 - 100003\",\"ZITA06\"",
                                                "\"100001 - 100002\",\"ZITB07\"", "\"100003 - 100004\",\"ZITB07\""});
    // The repeated pair appears once, and the line with key 000000 yields no pair.
    EXPECT_EQ(modUitvoer::AlleParen(o.st.RankZitPaPad), "100001-100002#100003-100004#");
}

TEST(RankLijsten, PaarNotitiesOpDeGrensregels) {
    Lijst o(1);
    modUitvoer::Uitvoer u;
    u.soort = 2;
    // Index 0 is unused, so 101 entries make 100 rows, with borders after rows 25, 50 and 75.
    u.tabel.assign(101, {});
    for (int i = 1; i <= 100; ++i) {
        u.tabel[static_cast<size_t>(i)][1] = QString::number(i);
        u.tabel[static_cast<size_t>(i)][3] = QStringLiteral("150,00000");
        u.tabel[static_cast<size_t>(i)][5] = QStringLiteral("Een (75,0) + Twee (75,0)");
    }
    modUitvoer::TekenOpties opties;
    opties.aantalLijnen = 4;
    // A surface per page shows on which page a note landed: rows 25 and 50 fall on page 1, row 75
    // on page 2.
    tlm::Opnamevlak blad1, blad2;
    modUitvoer::TekenPagina(blad1, o.st, u, 1, opties);
    modUitvoer::TekenPagina(blad2, o.st, u, 2, opties);
    const auto* ab = blad1.zoekTekst("Fictieve scheiding van lijn A en B");
    ASSERT_NE(ab, nullptr);
    // This is 1 mm below the top of row 25, since 25 * 4.7 - 3.7 equals 24 * 4.7 + 1.
    EXPECT_NEAR(ab->y, 46.5 + 25 * 4.7 - 3.7, 0.01);
    EXPECT_NEAR(ab->rechts(), 189.0, 0.01);
    EXPECT_NE(blad1.zoekTekst("Fictieve scheiding van lijn B en C"), nullptr);
    EXPECT_NE(blad2.zoekTekst("Fictieve scheiding van lijn C en D"), nullptr);
    // The pair text is drawn in two pieces, split before the plus sign, so that the second names
    // line up at a fixed position.
    const auto* plus = blad1.zoekTekst("+ Twee (75,0)");
    ASSERT_NE(plus, nullptr);
    EXPECT_NEAR(plus->links, 20 + 35 + 56, 0.01);
    EXPECT_NE(blad1.zoekTekst("(dit is de basis voor de volgende zittingindeling)"), nullptr);
}

}  // namespace moduitvoer_test
