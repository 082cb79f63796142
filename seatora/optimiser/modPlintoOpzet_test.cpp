/*
 * Tests the preparation of an optimiser run on a small board and on folders made by the TestStaat
 * fixture. PoOpzet supplies a board that agrees with its line table, and the board tests then
 * disturb one side of that agreement to reach a particular message. The folder tests write their
 * own files and read the results back through the Staat.
 */
#include "TestStaat.h"
#include "modPlintoOpzet.h"

#include <gtest/gtest.h>

namespace modplintoopzet_test {

using namespace seatora;

// Lines A (pairs 1, 2) and B (one pair); `b1` is what line B's row holds.
struct PoOpzet : TestStaat {
    // The six labels get keys 100001 to 100006, so lbl4 on the board must come back as 100004.
    // Column 3 holds 2 and 1, the row counts of A and B, which keeps OpeningsMelding silent until
    // a test changes something.
    explicit PoOpzet(const QString& b1 = "B1|+|lbl5|lbl6|") {
        for (int i = 1; i <= 6; ++i)
            st.lblN.push_back(Naamlabel{QString("Speler %1 #1#Gr01- #2#%2 #3#%1").arg(i).arg(100000 + i)});
        VulBord(st, {"A1|+|lbl1|lbl2|", "A2|+|lbl3|lbl4|", "|||", b1, "|||"});
        st.lstLijn = QStringList{"A", "B"};
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 3) = "2";
        st.LijnTabel(2, 3) = "1";
    }
};

TEST(modPlintoOpzet, PaartabelUitHetBord) {
    PoOpzet t;
    const auto b = modPlintoOpzet::BordNaarLijnRegels(t.st);
    EXPECT_EQ(b.regelsPerLijn, std::vector<int>({2, 1}));
    ASSERT_EQ(b.lijnRegels.size(), 2u);
    // Index 1 is the second row of line A, so this also shows that rows keep their board order
    // within a line.
    EXPECT_EQ(b.lijnRegels[0][1].paar, 2);
    EXPECT_EQ(b.lijnRegels[0][1].k2, "100004");
    EXPECT_EQ(b.lijnRegels[1][0].letter, "B");
    EXPECT_EQ(modPlintoOpzet::OpeningsMelding(t.st, b), "");
}

TEST(modPlintoOpzet, Openingscontroles) {
    const QString ontbreekt = "(naam ontbreekt)";
    {  // a line of players and placeholders
        PoOpzet t("B1|+|" + ontbreekt + "|" + ontbreekt + "|");
        t.st.LijnTabel(2, 3) = "1";
        // A keeps two rows and B one, so the size check passes and only the mix in line A is left
        // to report.
        VulBord(t.st, {"A1|+|lbl1|lbl2|", "A2|+|" + ontbreekt + "|" + ontbreekt + "|", "|||", "B1|+|lbl5|lbl6|"});
        EXPECT_EQ(modPlintoOpzet::OpeningsMelding(t.st, modPlintoOpzet::BordNaarLijnRegels(t.st)),
                  "In lijn A zijn speler(s) opgegeven maar ook '(naam ontbreekt)', dat is niet toegestaan!");
    }
    {  // a line of placeholders only passes that check; real keys beginning with 230 too
        PoOpzet t("B1|+|" + ontbreekt + "|" + ontbreekt + "|");
        t.st.lblN[1].tekst = "X #1#Gr01- #2#230001 #3#1";
        EXPECT_EQ(modPlintoOpzet::OpeningsMelding(t.st, modPlintoOpzet::BordNaarLijnRegels(t.st)), "");
    }
    {  // the line table has three lines, the board two
        PoOpzet t;
        t.st.LijnTabel.maak(3, 15);
        // Line A must still match its two rows here: a wrong size for the first line would replace
        // the message on the number of lines that this case expects.
        t.st.LijnTabel(1, 3) = "2";
        t.st.LijnTabel(2, 3) = "1";
        EXPECT_TRUE(modPlintoOpzet::OpeningsMelding(t.st, modPlintoOpzet::BordNaarLijnRegels(t.st))
                        .startsWith("Het aantal lijnen is gewijzigd of was nog niet bekend"));
    }
    {  // line B grew
        PoOpzet t;
        // The table now says 2 for B while the board has one row; A still matches, so the message
        // names B.
        t.st.LijnTabel(2, 3) = "2";
        EXPECT_TRUE(modPlintoOpzet::OpeningsMelding(t.st, modPlintoOpzet::BordNaarLijnRegels(t.st))
                        .startsWith("De grootte van lijn B is gewijzigd"));
    }
    {  // one line without pairs
        PoOpzet t;
        // Both rows are placeholders and column 3 is 2, so the placeholder count equals the line's
        // size. The size check agrees and no player is present, which leaves the single-line
        // message standing.
        VulBord(t.st, {"A1|+|" + ontbreekt + "|" + ontbreekt + "|", "A2|+|" + ontbreekt + "|" + ontbreekt + "|"});
        t.st.lstLijn = QStringList{"A"};
        t.st.LijnTabel.maak(1, 15);
        t.st.LijnTabel(1, 3) = "2";
        EXPECT_EQ(modPlintoOpzet::OpeningsMelding(t.st, modPlintoOpzet::BordNaarLijnRegels(t.st)),
                  "Er is slechts 1 lijn en daarin komen géén paren voor, er kan dus niet ingedeeld worden!");
    }
}

TEST(modPlintoOpzet, RankingIni) {
    TestStaat t;
    t.st.RankingMap = t.pad("Rankings");
    // The items are quoted in the file, yet the values expected below carry no quotes.
    t.schrijf("Rankings/Dinsdag middag/Ranking.ini", {"\"COMPL=4\"", "\"LEDENBN=Gr01\"", "\"AANTR=3\""});
    t.schrijf("Rankings/Zonder/Ranking.ini", {"\"AANTR=3\""});
    t.schrijf("Rankings/Woord/Ranking.ini", {"COMPL=vier"});
    EXPECT_EQ(modPlintoOpzet::RankingCompetities(t.st), QStringList({"Dinsdag middag", "Woord", "Zonder"}));
    int n = -1;
    QString groep;
    EXPECT_TRUE(modPlintoOpzet::LeesRankingIni(t.st, "Dinsdag middag", n, groep));
    EXPECT_EQ(n, 4);
    EXPECT_EQ(groep, "Gr01");
    EXPECT_TRUE(modPlintoOpzet::LeesRankingIni(t.st, "Zonder", n, groep));
    // The 4 from the previous call must not survive: a file without COMPL= succeeds with 0.
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(modPlintoOpzet::LeesRankingIni(t.st, "Woord", n, groep));
    EXPECT_FALSE(modPlintoOpzet::LeesRankingIni(t.st, "Bestaat niet", n, groep));
    // This path leads to an ini that exists, so the refusal comes from the name check and not from
    // a missing file.
    EXPECT_FALSE(modPlintoOpzet::LeesRankingIni(t.st, "../Rankings/Dinsdag middag", n, groep));

    // A ranking competition keeps everything in line folder A; blanks become "_".
    t.st.PlintoMap = t.pad("Plinto");
    ASSERT_TRUE(modPlintoOpzet::ZetRankPaden(t.st, "Dinsdag middag"));
    EXPECT_EQ(t.st.RondeMap, "Dinsdag_middag");
    EXPECT_EQ(t.st.ParenBestand, t.pad("Plinto/Dinsdag_middag/ParenA.txt"));
    EXPECT_TRUE(QDir(t.pad("Plinto/Dinsdag_middag/A")).exists());
    // An empty name is refused before a folder is made.
    EXPECT_FALSE(modPlintoOpzet::ZetRankPaden(t.st, ""));
}

TEST(modPlintoOpzet, RondeMappenEnSchemabestanden) {
    TestStaat t;
    t.st.PlintoMap = t.pad("Plinto");
    t.st.ActueleCompetitie = "Voorjaar A";
    t.st.ActueleRonde = 3;
    ASSERT_TRUE(modPlintoOpzet::ZetCompPaden(t.st, 2));
    EXPECT_EQ(t.st.RondeMap, "Voorjaar_A_Ronde3");
    EXPECT_EQ(t.st.LijnMapNaam, "B");
    EXPECT_EQ(modPlintoOpzet::LijnMap(t.st), t.pad("Plinto/Voorjaar_A_Ronde3/B"));
    EXPECT_TRUE(QDir(t.pad("Plinto/Voorjaar_A_Ronde3/B")).exists());

    // The movement folder is found without regard to case.
    t.schrijf("Plinto/schema/nbb/N012_Howell_12.txt", {"12 11"});
    // Begins with N012 as well, and '1' sorts before '_', so this file is the one expected for
    // schema 12.
    t.schrijf("Plinto/schema/nbb/N0121.txt", {"x"});
    EXPECT_EQ(modPlintoOpzet::ZoekSchemaBestand(t.st, 12), "N0121.txt");
    EXPECT_EQ(modPlintoOpzet::ZoekSchemaBestand(t.st, 300), "");

    t.schrijf("Plinto/Voorjaar_A_Ronde3/B/C03B.vvv", {"x"});
    // The .pro file in the same folder checks that the listing goes by ending.
    t.schrijf("Plinto/Voorjaar_A_Ronde3/B/C02B.pro", {"x"});
    const QStringList vvv = modPlintoOpzet::VvvBestanden(modPlintoOpzet::LijnMap(t.st));
    EXPECT_EQ(vvv, QStringList({"C03B.vvv"}));
    const QString tekst = modPlintoOpzet::VvvLijnTekst("Plinto/Voorjaar_A_Ronde3", 'B', vvv);
    EXPECT_TRUE(tekst.startsWith("In de map " + QDir::toNativeSeparators("Plinto/Voorjaar_A_Ronde3/B") +
                                 " bevinden zich de volgende bestanden"));
    // Pins the blank lines around the file name and the place where the shared ending joins the
    // sentence about line B.
    EXPECT_TRUE(tekst.contains("\r\n\r\nC03B.vvv\r\n\r\nDeze lijn B is dus niet goed geoptimaliseerd en u MOET dat alsnog doen. (of synchroniseren)\r\n"
                               "Om te optimaliseren: Verwijder eerst het bestand met 'vvv'.\r\n"));
    EXPECT_TRUE(modPlintoOpzet::VvvRankingTekst("Plinto\\W\\A", {"R03A.vvv", "R03B.vvv"}).contains("R03A.vvv, R03B.vvv"));
}

TEST(modPlintoOpzet, Dummylijnen) {
    // Four standard lines, three on the board: row D cannot be ticked.
    PoOpzet t;
    // lstLijn gets a third line while the line table keeps two rows. C therefore has no table row
    // to compare and stays available; D lies past lstLijn and is switched off.
    t.st.lstLijn = QStringList{"A", "B", "C"};
    const auto uit = modPlintoOpzet::UitgeschakeldeRijen(t.st, modPlintoOpzet::BordNaarLijnRegels(t.st), 4);
    EXPECT_EQ(uit, std::vector<bool>({false, false, false, true}));
    const std::vector<bool> vink{true, false, true, false};
    // Session 8 comes after the highest, 7, so the ticks are inverted and B and D become dummies.
    EXPECT_EQ(modPlintoOpzet::DummyLijnen(vink, 8, 7), std::vector<bool>({false, true, false, true}));
    // Session 5 already lies within the 7, so the same ticks give no dummies.
    EXPECT_EQ(modPlintoOpzet::DummyLijnen(vink, 5, 7), std::vector<bool>(4, false));
}

}  // namespace modplintoopzet_test
