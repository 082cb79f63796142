#include "TestMachine.h"
#include "modTijdsverdeling.h"

#include <gtest/gtest.h>

namespace modtijdsverdeling_test {

using namespace zorkan;
using modTijdsverdeling::Streep;

// Card 7 read, at LDR3, its flap of compartment 1 opened 30 ms late and closed; card 17
// and card 53 around it.
void VulSpoor(Staat& st) {
    st.Looptijden[1] = 480;
    st.Looptijdaftrek = 150;  // planned opening of compartment 1: 330 ms after LDR3
    st.TVtick = {0, 1000, 1040, 1200, 1560, 1760, 1800, 1900};
    st.TVaktie = {"",
                  "Leescamera: Begin(7)",
                  "Leescamera: Einde(7)",
                  "Start LDR3 (7)",
                  "VAK-1 open (7) R10",
                  "VAK-1 sluit (7)",
                  "Leescamera: Begin(17)",
                  "Leescamera: Begin(53)"};
}

TEST(GrafiekPerKaart, BalkenOnderHunKoppenEnDeLaatheidscirkel) {
    TestMachine t({}, false);
    VulSpoor(t.st);
    const auto g = modTijdsverdeling::TekenGrafiekPerKaart(t.st, 2050);  // 1 pixel a millisecond
    ASSERT_FALSE(g.leeg);
    EXPECT_DOUBLE_EQ(1.0, g.d);
    // four bars of card 7 at rows 8*7+30+m, each from its column's start
    ASSERT_EQ(4u, g.balken.size());
    struct Verwacht { double x, y, lengte; unsigned kleur; };
    const Verwacht v[4] = {{20, 88, 40, 0xff0000}, {220, 89, 160, 0x0000ff}, {1020, 90, 360, 0xff00ff}, {1820, 91, 200, 0x0000ff}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(v[i].x, g.balken[i].x1);
        EXPECT_DOUBLE_EQ(v[i].y, g.balken[i].y1);
        EXPECT_DOUBLE_EQ(v[i].lengte, g.balken[i].x2 - g.balken[i].x1);
        EXPECT_EQ(v[i].kleur, g.balken[i].kleur);
    }
    // 360 - 330 = 30 ms late: a circle of radius 1 at the start of the magenta bar
    ASSERT_EQ(1u, g.cirkels.size());
    EXPECT_DOUBLE_EQ(1020, g.cirkels[0].x);
    EXPECT_DOUBLE_EQ(90, g.cirkels[0].y);
    EXPECT_DOUBLE_EQ(1.0, g.cirkels[0].straal);
    // the planned opening of compartment 1 and its number 4 pixels left of it
    EXPECT_DOUBLE_EQ(1346, g.lblH[0].x);
    EXPECT_EQ("1", g.lblH[0].tekst);
    // the card scale 5 .. 55
    EXPECT_EQ("5", g.LblV[0].tekst);
    EXPECT_DOUBLE_EQ(66, g.LblV[0].y);
    EXPECT_EQ("55", g.LblV[10].tekst);
    EXPECT_DOUBLE_EQ(466, g.LblV[10].y);
    // the text: card 7 from its first entry, then card 17 alone; card 53 never
    const QString sep = QString(100, u'-') + "\r\n";
    EXPECT_EQ("Regel\tTick\tVerschil\tAktie\r\n" + sep + "1\t1000\t\tLeescamera: Begin(7)\r\n2\t1040\t40\tLeescamera: Einde(7)\r\n"
              "3\t1200\t160\tStart LDR3 (7)\r\n4\t1560\t360\tVAK-1 open (7) R10\r\n5\t1760\t200\tVAK-1 sluit (7)\r\n" +
                  sep + "1\t1800\t\tLeescamera: Begin(17)\r\n",
              g.tekst);
}

TEST(GrafiekPerKaart, TienMillisecondenTeLaatOfLegeSpoor) {
    TestMachine t({}, false);
    VulSpoor(t.st);
    t.st.TVtick[4] = 1540;  // 340 - 330 = 10 ms: no circle
    EXPECT_TRUE(modTijdsverdeling::TekenGrafiekPerKaart(t.st, 2050).cirkels.empty());
    t.st.TVtick = {0};
    t.st.TVaktie = {QString()};
    const auto g = modTijdsverdeling::TekenGrafiekPerKaart(t.st, 2050);
    EXPECT_TRUE(g.leeg);
    EXPECT_EQ("Er is niets te tonen", g.tekst);
    EXPECT_TRUE(g.balken.empty());
    EXPECT_EQ("55", g.LblV[10].tekst);  // the scale is there
}

TEST(Details, TrapVanafDeEersteRegelVanDeKaart) {
    TestMachine t({}, false);
    VulSpoor(t.st);
    const auto u = modTijdsverdeling::ToonTVperKrt(t.st, 7, 1540);  // 1 pixel a millisecond
    EXPECT_DOUBLE_EQ(1.0, u.a);
    EXPECT_EQ(1, u.eerste);
    // seven entries from card 7's first one to the end of the trace: a stroke and a step each
    ASSERT_EQ(14u, u.trap.size());
    const Streep& eerste = u.trap[0];
    EXPECT_DOUBLE_EQ(20, eerste.x1);
    EXPECT_DOUBLE_EQ(20, eerste.x2);  // the first stroke has length 0
    EXPECT_DOUBLE_EQ(43, eerste.y1);
    EXPECT_EQ(0xff0000u, u.trap[2].kleur);  // Leescamera: Einde, 40 ms
    EXPECT_DOUBLE_EQ(60, u.trap[2].x2);
    EXPECT_DOUBLE_EQ(44, u.trap[2].y1);
    EXPECT_EQ(0x00ffffu, u.trap[4].kleur);  // LDR3
    EXPECT_EQ(0xff00ffu, u.trap[6].kleur);  // VAK-1 OPEN
    EXPECT_EQ(0u, u.trap[8].kleur);         // sluit
    EXPECT_DOUBLE_EQ(920, u.trap[12].x2);   // 900 ms after the first entry
    // labels 0, 100, .. 1500; the marks of 1000 ms are 8 pixels long and black
    ASSERT_EQ(16u, u.lblS.size());
    EXPECT_EQ("1500", u.lblS.back().tekst);
    EXPECT_DOUBLE_EQ(20 + 1500 - 12, u.lblS.back().x);
    const Streep& merk1000 = u.schaal[2 * 20 + 1];
    EXPECT_DOUBLE_EQ(1020, merk1000.x1);
    EXPECT_DOUBLE_EQ(35, merk1000.y2);
    const Streep& raster500 = u.schaal[2 * 10];
    EXPECT_EQ(0x7d7d7du, raster500.kleur);
    EXPECT_DOUBLE_EQ(43 + 220, raster500.y2);
}

TEST(Details, GeenRegelVanDeKaartGeeftAlleenDeSchaalEnHetEindeVanHetSpoor) {
    TestMachine t({}, false);
    VulSpoor(t.st);
    const auto u = modTijdsverdeling::ToonTVperKrt(t.st, 1, 1540);  // "(1)" is not in "(17)"
    EXPECT_EQ(0, u.eerste);
    EXPECT_TRUE(u.trap.empty());
    EXPECT_FALSE(u.schaal.empty());
    // 200 entries of card 3: 151 strokes
    t.st.TVtick = {0};
    t.st.TVaktie = {QString()};
    for (int i = 1; i <= 200; ++i) {
        t.st.TVtick.push_back(i * 5);
        t.st.TVaktie << QStringLiteral("stap (3)");
    }
    EXPECT_EQ(302u, modTijdsverdeling::ToonTVperKrt(t.st, 3, 1540).trap.size());
}

TEST(Details, Kaartnummer) {
    const std::pair<const char*, int> gevallen[] = {{"1", 1}, {" 52 ", 52}, {"7.4", 7}, {"0", 0}, {"-3", 0}, {"53", 0},
                                                    {"abc", 0}, {"", 0}, {"99999999999", 0}};
    for (const auto& [tekst, n] : gevallen) EXPECT_EQ(n, modTijdsverdeling::KaartnummerUitTekst(QString::fromLatin1(tekst))) << tekst;
}

}  // namespace modtijdsverdeling_test
