/*
 * Runs the CSV and HTML writers and the Primset.ini reader and writer on a hand-filled state in a
 * fresh temporary folder. Results are compared with golden files under PRIMAVO_TESTDATA or with
 * literal text, and messages are checked through the recorder handed to the state. Each test
 * builds its own Uitvoer, so settings carry over between the steps of one test but not between
 * tests.
 */
#include "modMaakUitvoer.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace moduitvoer_test {

namespace {

// The state is constructed from `m`, so `m` has to stay declared before `st`.
struct Uitvoer {
    QTemporaryDir map;
    tlm::TestMeldingen m;
    primavo::Staat st{m};
    Uitvoer() {
        st.ProgrammaMap = map.path();
        // The space, slash, colon and question mark may not reach the file name: the tests expect
        // Voorjaar_2026_A_1_ and then _LijnAB, hence the double underscore.
        st.ActueleCompetitie = "Voorjaar 2026/A:1?";
        st.ClubNaam = "De Demo";
        st.KopTekst = "Clubkampioen";
        st.L = 2;
        st.Minima = {" 1", " 1", "3"};
        st.TeBerekenenLijnen = "AB";
        const auto rij = [](const char* l, const char* r, const char* p, const char* a, const char* g) {
            return primavo::UitslagRij{l, r, p, a, g, {}};
        };
        // The names carry what the formats must cope with: quotes and a semicolon for CSV, a tag
        // and an ampersand for HTML. The "(2)" rows are a shared rank.
        st.UitslagTabel = {rij("A", "1", "Piet Jansen - Jan van Dijk", "4", "58,200"),
                           rij("A", "(2)", "Els Mulder - Anna Bos", "3", "52,000"),
                           rij("A", "(2)", "Kees Smit - Ans \"de\" Wit; jr", "4", "52,000"),
                           rij("B", "1", "Tom <b> & Co - Ed", "3", "49,500")};
    }
    // The marker for an unreadable file differs from the one in Golden, so two missing files never
    // compare as equal.
    QByteArray lees(const QString& naam) {
        QFile f(map.filePath("Primavo/" + naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
    }
};

QByteArray Golden(const char* naam) {
    QFile f(QStringLiteral(PRIMAVO_TESTDATA "/") + naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen golden>");
}

}  // namespace

TEST(Uitvoer, CsvPerLineMatchesTheGoldenFile) {
    Uitvoer u;
    ASSERT_TRUE(modMaakCSV::MaakCSVLijn(u.st));
    EXPECT_EQ(u.lees("Primset_Voorjaar_2026_A_1__LijnAB.CSV"), Golden("lijn.csv"));
    ASSERT_EQ(u.m.teksten().size(), 1);
    EXPECT_EQ(u.m.teksten()[0], "\r\nHet CSV-bestand 'Primset_Voorjaar_2026_A_1__LijnAB.CSV' is met succes aangemaakt.\r\n\r\n"
                                "Het bevindt zich in de map: " + u.map.filePath("Primavo"));
}

TEST(Uitvoer, CsvOverAllLinesFieldsFollowTheOptions) {
    Uitvoer u;
    u.st.GemAlleLijnen = 1;
    struct Geval { int lijn, aantal; const char* kop; const char* rij1; };
    const Geval gevallen[] = {
        {1, 0, "Rang;Paar;Gemidd%", "1;A   Piet Jansen - Jan van Dijk;58,200"},
        {0, 1, "Rang;Paar;Gemidd%;Zittingen", "1;Piet Jansen - Jan van Dijk;58,200;4"},
    };
    for (const auto& g : gevallen) {
        u.st.ToonLijn = g.lijn;
        u.st.ToonAantZit = g.aantal;
        // Nine parts: three heading lines, the column names at index 3, four pairs from index 4,
        // and the empty text after the final line break.
        const QStringList r = modMaakCSV::CSVAlleLijnen(u.st).split("\r\n");
        EXPECT_EQ(r[3], g.kop);
        EXPECT_EQ(r[4], g.rij1);
        EXPECT_EQ(r.size(), 9);
    }
    // Still uses the options of the last case (no line letter, with the session count); reordering
    // the cases changes what alle.csv must hold.
    ASSERT_TRUE(modMaakCSV::MaakCSVAlleLijnen(u.st));
    EXPECT_EQ(u.lees("Primset_Voorjaar_2026_A_1__LijnAB.CSV"), Golden("alle.csv"));
}

TEST(Uitvoer, HtmlPerLineAndAllLinesMatchTheGoldenFiles) {
    Uitvoer u;
    ASSERT_TRUE(modMaakHtml::MaakKampioenHtml(u.st));
    EXPECT_EQ(u.lees("Primset_Voorjaar_2026_A_1__LijnAB.HTML"), Golden("lijn.html"));
    EXPECT_EQ(u.m.teksten()[0], "\r\nHet HTMLbestand heet: Primset_Voorjaar_2026_A_1__LijnAB.HTML en is opgeslagen in "
                                "de volgende map:\r\n\r\n" + u.map.filePath("Primavo") + "\r\n");
    // The second run writes to the same file name, so the comparison also shows that the per-line
    // page was replaced and not added to.
    u.st.GemAlleLijnen = 1;
    u.st.ToonLijn = 1;
    u.st.ToonAantZit = 1;
    ASSERT_TRUE(modMaakHtml::MaakKampioenHtml(u.st));
    EXPECT_EQ(u.lees("Primset_Voorjaar_2026_A_1__LijnAB.HTML"), Golden("alle.html"));
}

TEST(Uitvoer, EmptyResultKeepsTheHeaderLines) {
    Uitvoer u;
    u.st.UitslagTabel.clear();
    EXPECT_EQ(modMaakCSV::CSVLijn(u.st), "Clubkampioen\r\nVoorjaar 2026/A:1?\r\nDe Demo\r\nRang;Paar;Gemidd%;Zittingen\r\n");
}

TEST(Uitvoer, CsvThatCannotBeWrittenIsReported) {
    Uitvoer u;
    // A plain file takes the name of the output folder, so nothing can be created beneath it.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(u.map.filePath("Primavo"), {"een bestand, geen map"}));
    EXPECT_FALSE(modMaakCSV::MaakCSVLijn(u.st));
    EXPECT_EQ(u.st.FoutVlag, 1);
    // The file and the reason.
    EXPECT_TRUE(u.m.teksten().back().startsWith("Het bestand 'Primset_Voorjaar_2026_A_1__LijnAB.CSV' kan niet worden "
                                                "gemaakt!\r\n\r\n"))
        << u.m.teksten().back().toStdString();
    // The file name starts with Primset, so it cannot satisfy this check; the text has to come
    // from the reason.
    EXPECT_TRUE(u.m.teksten().back().contains("Primavo")) << u.m.teksten().back().toStdString();
}

TEST(Primset, FirstStartDefaultsAndRoundTrip) {
    Uitvoer u;
    u.st.ActueleCompetitie = "Voorjaar";
    u.st.L = 11;
    // One entry is left while L is 11, so processing the settings has to extend the list up to
    // index 11.
    u.st.Minima.assign(1, " 1");
    // No Primset.ini exists yet: the flag becomes 1 and the next call has to supply the defaults.
    modAlgemeen::LeesPrimsetIni(u.st);
    EXPECT_EQ(u.st.FoutVlag, 1);
    modAlgemeen::VerwerkIniVariabelen(u.st);
    EXPECT_EQ(u.st.BuiMed, 1);
    EXPECT_EQ(u.st.GewogenGemiddelde + u.st.ZitDetails + u.st.GemAlleLijnen, 0);
    EXPECT_EQ(u.st.Minima[1], " 1");
    EXPECT_EQ(u.st.Minima[11], " 1");

    // Voorjaar2 begins with the name of the active competition, so a match on the bare name would
    // pick up its 7. The minima cover zero, empty, absent and two-digit keys, and the heading text
    // contains an equals sign of its own.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(u.map.filePath("Primset.ini"),
                                          {"Voorjaar2__CHK1=1", "Voorjaar2__TXT1=7", "", "Najaar__TXT1=5",
                                           "Voorjaar__CHK1=1", "Voorjaar__CHK4=0", "Voorjaar__TXT1=0", "Voorjaar__TXT2=",
                                           "Voorjaar__TXT10=12", "Voorjaar__TXT11=20", "Voorjaar__TXTKOP=Kop = tekst",
                                           "Voorjaar__CHKTZ=1"}));
    modAlgemeen::LeesPrimsetIni(u.st);
    EXPECT_EQ(u.st.FoutVlag, 0);
    // Clears the earlier results, so the values below can only come from the file or the defaults.
    u.st.Minima.assign(1, " 1");
    modAlgemeen::VerwerkIniVariabelen(u.st);
    EXPECT_EQ(u.st.GewogenGemiddelde, 1);
    EXPECT_EQ(u.st.BuiMed, 0);
    // Zero and empty both become "1", whereas the absent third key keeps the default with its
    // leading space.
    EXPECT_EQ(u.st.Minima[1], "1");
    EXPECT_EQ(u.st.Minima[2], "1");
    EXPECT_EQ(u.st.Minima[3], " 1");
    EXPECT_EQ(u.st.Minima[10], "12");
    EXPECT_EQ(u.st.Minima[11], "20");
    EXPECT_EQ(u.st.KopTekst, "Kop = tekst");
    EXPECT_EQ(u.st.ToonAantZit, 1);

    ASSERT_TRUE(modAlgemeen::SchrijfPrimsetIni(u.st));
    ASSERT_TRUE(modAlgemeen::SchrijfPrimsetIni(u.st));  // twice: one block
    const auto regels = tlm::LeesRegels(u.map.filePath("Primset.ini"));
    ASSERT_TRUE(regels);
    // Lines of other competitions keep their order and come first, the blank line goes, and the
    // active block follows in fixed order.
    QStringList verwacht = {"Voorjaar2__CHK1=1", "Voorjaar2__TXT1=7", "Najaar__TXT1=5", "Voorjaar__CHK1=1",
                            "Voorjaar__CHK2=0", "Voorjaar__CHK3=0", "Voorjaar__CHK4=0", "Voorjaar__CHKTL=0",
                            "Voorjaar__CHKTZ=1", "Voorjaar__TXTKOP=Kop = tekst"};
    // Minimum 3 is " 1" in memory but is written without the space.
    for (int k = 1; k <= 11; ++k)
        verwacht << QStringLiteral("Voorjaar__TXT%1=%2").arg(k).arg(k == 10 ? "12" : k == 11 ? "20" : "1");
    EXPECT_EQ(*regels, verwacht);
}

TEST(Primset, ValidNames) {
    EXPECT_EQ(modAlgemeen::MaakGeldigeNaam("a\\b/c?d:e*f>g<h|i j"), "a_b_c_d_e_f_g_h_i_j");
}

}  // namespace moduitvoer_test
