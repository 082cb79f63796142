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
    EXPECT_EQ(modSessies::DubbeleZitting(o.pad("p.txt")), "07");
    o.schrijf("q.txt", {"\"100001 - 100002\",\"ZITA07\""});
    EXPECT_EQ(modSessies::DubbeleZitting(o.pad("q.txt")), "");
}

}  // namespace modsessies_test
