#include "modHelpTeksten.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace modhelpteksten_test {

using namespace talmoro;

TEST(modHelpTeksten, LegeRegelDanDeTitelAchterTabs) {
    const struct {
        int nummer;
        const char* titel;
    } gevallen[] = {
        {1, "\tWat is de 'standaard' WERKWIJZE voor het spelen van een bridge-zitting met TLM?"},
        {2, "\t\tWat is de WERKWIJZE als u Ranking speelt met TLM?"},
        {3, "\t\tGebruik van Talmoro in combinatie met NBB-4."},
    };
    for (const auto& g : gevallen) {
        const QStringList r = modHelpTeksten::VulHelpTekst(g.nummer).split(QStringLiteral("\r\n"));
        ASSERT_GT(r.size(), 5) << g.nummer;
        EXPECT_EQ("", r[0]);
        EXPECT_EQ(g.titel, r[1]);
        for (const QString& regel : r) EXPECT_FALSE(regel.contains('\n')) << g.nummer;
    }
    EXPECT_TRUE(modHelpTeksten::VulHelpTekst(1).contains(
        "\r\nBELANGRIJK: Alle gele knoppen/knopjes in de schermen zijn hints, instructies of nadere uitleg.\r\n"));
    EXPECT_TRUE(modHelpTeksten::VulHelpTekst(3).contains("(kleiner dan 9999)"));
    EXPECT_TRUE(modHelpTeksten::VulHelpTekst(4).isEmpty());
}

}  // namespace modhelpteksten_test
