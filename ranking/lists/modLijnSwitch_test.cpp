#include "../core/TestHulp.h"
#include "Opnamevlak.h"
#include "modLijnSwitch.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modlijnswitch_test {

using namespace ranking;

TEST(RankLijnSwitch, RijenPaginasEnVakken) {
    test::Omgeving o;
    o.sessie(QStringLiteral("S"));
    o.st.SpelerNamen[100001] = QStringLiteral("Anneke Brouwer");
    o.st.SpelerNamen[100003] = QStringLiteral("Carla Smit");
    QStringList recs = {"\"100001 - 100002\",\"ZITB06\"", "\"100001 - 100002\",\"ZITB07\"", "\"100001 - 100002\",\"ZITB08\"",
                        "\"100001 - 100002\",\"ZITA09\"", "\"100003 - 100004\",\"ZITA06\"", "\"100003 - 100004\",\"ZITA07\"",
                        "\"100005 - 100006\",\"ZIT-10\""};
    o.schrijf("Rankings/S/RankZitPa.txt", recs);
    auto ov = modLijnSwitch::Lees(o.st, o.st.RankZitPaPad, nullptr);
    ASSERT_EQ(ov.rijen.size(), 2u);  // the pair with only "-" is not listed
    EXPECT_EQ(ov.rijen[0].paar, "100003 - 100004");
    EXPECT_EQ(ov.rijen[1].paar, "100001 - 100002");
    EXPECT_EQ(ov.rijen[1].lijn, u'A');
    EXPECT_EQ(ov.rijen[1].aantal, 1);
    EXPECT_EQ(ov.laagste, 6);
    EXPECT_EQ(ov.hoogste, 10);  // widened by the "-" entry
    const QString vaste = QStringLiteral("100004-100003#");
    ov = modLijnSwitch::Lees(o.st, o.st.RankZitPaPad, &vaste);
    ASSERT_EQ(ov.rijen.size(), 1u);
    tlm::Opnamevlak v;
    modLijnSwitch::TekenBlad(v, o.st, ov, {}, 1);
    // Session 6 in the first cell, right beside the names column.
    bool vak = false;
    for (const auto& op : v.opdrachten())
        if (op.soort == tlm::Opdrachtsoort::Vlak && op.kleur == QColor(253, 40, 0) && op.y > 30) {
            vak = true;
            EXPECT_NEAR(op.x, 15 + 78, 0.01);
            break;
        }
    EXPECT_TRUE(vak);
    EXPECT_NE(v.zoekTekst("Carla Smit - "), nullptr);

    // 51 pairs in portrait and 36 in landscape make two pages.
    QStringList veel;
    for (int i = 0; i < 51; ++i) veel << QStringLiteral("\"%1 - %2\",\"ZITA06\"").arg(200000 + 2 * i).arg(200001 + 2 * i);
    o.schrijf("Rankings/S/RankZitPa.txt", veel);
    ov = modLijnSwitch::Lees(o.st, o.st.RankZitPaPad, nullptr);
    EXPECT_EQ(modLijnSwitch::AantalBladen(ov, {false, 5}), 2);
    o.schrijf("Rankings/S/RankZitPa.txt", veel.mid(0, 36));
    ov = modLijnSwitch::Lees(o.st, o.st.RankZitPaPad, nullptr);
    EXPECT_EQ(modLijnSwitch::AantalBladen(ov, {true, 5}), 2);
    EXPECT_EQ(modLijnSwitch::AantalBladen(ov, {false, 5}), 1);
}

}  // namespace modlijnswitch_test
