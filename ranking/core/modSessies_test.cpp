#include "TestHulp.h"
#include "modSessies.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modsessies_test {

using namespace ranking;

TEST(RankSessies, NamenAanmakenKopierenVerwijderen) {
    test::Omgeving o;
    QString naam = QStringLiteral("Najaar.2026");
    EXPECT_EQ(modSessies::MaakSessie(o.st, naam, {}), modSessies::Aanmaak::VerbodenTeken);
    EXPECT_EQ(o.meldingen.teksten().last(),
              "Het teken . is niet toegestaan in de naam (Najaar.2026).\r\nNiet toegestaan zijn de tekens: "
              ".,~/:+\\|{}\"\r\n\r\nKies een andere naam.");
    // The refused character is named, also the double quote at the end of the list.
    naam = QStringLiteral("Najaar \"2026\"");
    EXPECT_EQ(modSessies::MaakSessie(o.st, naam, {}), modSessies::Aanmaak::VerbodenTeken);
    EXPECT_TRUE(o.meldingen.teksten().last().startsWith("Het teken \" is niet toegestaan in de naam (Najaar \"2026\")."));
    EXPECT_FALSE(QFileInfo::exists(o.pad("Rankings/Najaar \"2026\"")));
    naam = QStringLiteral("   ");
    EXPECT_EQ(modSessies::MaakSessie(o.st, naam, {}), modSessies::Aanmaak::Bestaat);
    EXPECT_EQ(o.meldingen.teksten().last(), "Deze Sessie bestaat al, maak een andere Sessie.");
    naam = QStringLiteral(" Winter 2026 ");
    EXPECT_EQ(modSessies::MaakSessie(o.st, naam, {}), modSessies::Aanmaak::Gemaakt);
    EXPECT_EQ(naam, "Winter 2026");
    o.schrijf("Rankings/Winter 2026/RankDim.txt", {"x"});
    o.schrijf("Rankings/Winter 2026/Ranking.ini", {"\"COMPL=3\""});
    QString kopie = QStringLiteral("Kopie");
    EXPECT_EQ(modSessies::MaakSessie(o.st, kopie, QStringLiteral("Winter 2026")), modSessies::Aanmaak::Gemaakt);
    EXPECT_TRUE(QFile::exists(o.pad("Rankings/Kopie/RankDim.txt")));
    EXPECT_FALSE(QFile::exists(o.pad("Rankings/Kopie/RankZitPa.txt")));
    EXPECT_TRUE(o.meldingen.teksten().last().contains("Alle instellingen en alle bestaande Rankingdata zijn gekopieerd uit 'Winter 2026'."));
    EXPECT_EQ(modSessies::VulRankComps(o.st).size(), 2);
    EXPECT_TRUE(modSessies::VerwijderSessie(o.st, QStringLiteral("Kopie")));
    EXPECT_EQ(modSessies::VulRankComps(o.st), QStringList{"Winter 2026"});
}

TEST(RankSessies, DubbeleZitting) {
    test::Omgeving o;
    o.schrijf("p.txt", {"\"100001 - 100002\",\"ZITA07\"", "\"100003 - 100004\",\"ZITA07\"", "\"100001 - 100002\",\"ZITA07\""});
    EXPECT_EQ(modSessies::DubbeleZitting(o.pad("p.txt")).zitting, "07");
    o.schrijf("q.txt", {"\"100001 - 100002\",\"ZITA07\""});
    EXPECT_EQ(modSessies::DubbeleZitting(o.pad("q.txt")).zitting, "");
}

// A session made as a copy says so with the information icon (it is no warning); a new
// session without a copy too.
TEST(RankSessies, AangemaaktMetDeInformatieIcoon) {
    test::Omgeving o;
    QString naam = QStringLiteral("Winter");
    ASSERT_EQ(modSessies::MaakSessie(o.st, naam, {}), modSessies::Aanmaak::Gemaakt);
    EXPECT_EQ(o.meldingen.getoond.back().soort, tlm::MeldingSoort::Informatie);
    o.schrijf("Rankings/Winter/Ranking.ini", {"\"COMPL=3\""});
    naam = QStringLiteral("Kopie");
    ASSERT_EQ(modSessies::MaakSessie(o.st, naam, QStringLiteral("Winter")), modSessies::Aanmaak::Gemaakt);
    EXPECT_EQ(o.meldingen.getoond.back().soort, tlm::MeldingSoort::Informatie);
    EXPECT_EQ(o.bytes("Rankings/Kopie/Ranking.ini"), o.bytes("Rankings/Winter/Ranking.ini"));
}

// A copy of a session whose table cannot be written (no room for RankDim.txt) says no success:
// it names the file and the reason, and leaves no half session behind to be chosen, whichever
// file it is that cannot be copied.
TEST(RankSessies, KopieDieNietHeelKanWordenGemaaktMaaktGeenSessie) {
    test::Omgeving o;
    QStringList dim = {"\"Winter\",200,65", "\"titels\""};
    for (int r = 0; r < 201; ++r) dim << QString(65 * 3, u'x');  // about 40 kB, as a table of 200 rows
    o.schrijf("Rankings/Winter/RankDim.txt", dim);
    o.schrijf("Rankings/Winter/Ranking.ini", {"\"COMPL=3\""});
    o.schrijf("Rankings/Winter/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\""});
    const QStringList voor = modSessies::VulRankComps(o.st);
    QString naam = QStringLiteral("Voorjaar");
    modSessies::Aanmaak r;
    {
        const test::Schrijfgrens grens(4096);
        r = modSessies::MaakSessie(o.st, naam, QStringLiteral("Winter"));
    }
    EXPECT_EQ(r, modSessies::Aanmaak::Mislukt);
    ASSERT_EQ(o.meldingen.getoond.size(), 1u);
    EXPECT_EQ(o.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    const QString m = o.meldingen.teksten()[0];
    EXPECT_TRUE(m.startsWith("De nieuwe Sessie 'Voorjaar' is niet aangemaakt: het bestand 'RankDim.txt' kon niet worden "
                             "gekopieerd uit 'Winter'.\r\n"))
        << m.toStdString();
    EXPECT_TRUE(m.contains(o.pad("Rankings/Winter/RankDim.txt"))) << m.toStdString();
    EXPECT_TRUE(m.endsWith("het bestand wordt te groot.")) << m.toStdString();
    EXPECT_FALSE(m.contains("zijn gekopieerd"));
    EXPECT_FALSE(QFileInfo::exists(o.pad("Rankings/Voorjaar")));
    EXPECT_EQ(modSessies::VulRankComps(o.st), voor);
    // With room enough the same copy is whole.
    o.meldingen.getoond.clear();
    naam = QStringLiteral("Voorjaar");
    ASSERT_EQ(modSessies::MaakSessie(o.st, naam, QStringLiteral("Winter")), modSessies::Aanmaak::Gemaakt);
    for (const char* b : {"RankDim.txt", "Ranking.ini", "RankZitPa.txt"})
        EXPECT_EQ(o.bytes(QStringLiteral("Rankings/Voorjaar/") + b), o.bytes(QStringLiteral("Rankings/Winter/") + b)) << b;
}

}  // namespace modsessies_test
