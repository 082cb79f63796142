/*
 * Checks the entry texts of Bouw and RustRegels against whole expected strings. The fixture writes
 * a small schema file and fills the line table, so Bouw reads its rounds by the same route as in a
 * real session. Line A has a pair schema and line B an individual one. The table count is tested
 * apart, without any state.
 */
#include "Bewegingslijst.h"

#include "Staat.h"
#include "TestOmgeving.h"

#include <QFile>
#include <gtest/gtest.h>

namespace bewegingslijst_test {

using namespace Bewegingslijst;

namespace {

// ASSERT_TRUE needs a void function, and when it fails it leaves only this helper: SetUp goes on.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// Line A: schema 42, 4 boards a round, 2 rounds; round 2 table 3 is pair 5 against 8, group C.
class LijstTest : public ::testing::Test {
protected:
    void SetUp() override {
        Schrijf(t.pad("Schemas.txt"),
                "00000042P08R02T04G04##Proef\r\nSchemanr:42 Proef\r\n  T01\r\n"
                "Ronde 1| 1- 2:A| 3- 4:B| 7- 0:@| 0- 0:@|  -  : \r\n"
                "Ronde 2| 1- 3:A| 2- 4:B| 5- 8:C\r\n\r\n"
                "00000043P08R01T02G01##Indiv\r\nSchemanr:43\r\n  T01\r\n"
                "Ronde 1|01_02-03_04:A|05_06-07_08:B\r\n");
        // Column 2 holds the letter, 6 the boards a round, 12 the schema number and 14 the rounds
        // to list.
        t.st.LijnTabel.maak(2, 15);
        t.st.LijnTabel(1, 2) = "A";
        t.st.LijnTabel(1, 6) = "4";
        t.st.LijnTabel(1, 12) = "42";
        t.st.LijnTabel(1, 14) = "2";
        t.st.LijnTabel(2, 2) = "B";
        t.st.LijnTabel(2, 6) = "2";
        t.st.LijnTabel(2, 12) = "43";
        t.st.LijnTabel(2, 14) = "3";   // the schema has one round only
    }
    talmoro::TestStaat t;
};

TEST_F(LijstTest, PaarVoorbeeldVanEenRonde) {
    const QStringList slips = Bouw(t.st, {"A"}, Soort::SlipParen);
    // The chunk " 5- 8:C" gives both seats; group C is the third set of 4 boards, so it starts at
    // 2 * 4 + 1 = 9.
    EXPECT_TRUE(slips.contains("A05R0208:0508T03#09"));
    EXPECT_TRUE(slips.contains("A08R0205-0508T03#09"));
    const QStringList forms = Bouw(t.st, {"A"}, Soort::TafelParen);
    EXPECT_TRUE(forms.contains("AR02T03-0508#09"));
}

TEST_F(LijstTest, OvergeslagenTafelsPerSoort) {
    // Pair 7 without opponent: two entries, board "00" on the slips; " 0- 0:@" and the
    // empty table give none.
    const QStringList slips = Bouw(t.st, {"A"}, Soort::SlipParen);
    // Round 1 keeps three of its five tables and round 2 all three, with two seats each.
    EXPECT_EQ(slips.size(), 2 * (3 + 3));
    // The absent opponent 0 gets a seat entry as well, and "A00" sorts before every other pair.
    EXPECT_EQ(slips.front(), "A00R0107-0700T03#00");
    EXPECT_TRUE(slips.contains("A07R0100:0700T03#00"));
    // The personal forms keep the formula's board; the contract forms list " 0- 0:@".
    const QStringList form = Bouw(t.st, {"A"}, Soort::FormParen);
    EXPECT_TRUE(form.contains("A07R0100:0700T03#-03"));
    const QStringList tafels = Bouw(t.st, {"A"}, Soort::TafelParen);
    // Here round 1 keeps four tables, since only the empty one is passed over.
    EXPECT_EQ(tafels.size(), 4 + 3);
    EXPECT_TRUE(tafels.contains("AR01T04-0000#-03"));
    EXPECT_TRUE(std::is_sorted(tafels.begin(), tafels.end()));
}

TEST_F(LijstTest, IndividueleSpelersEnKorteSchema) {
    const QStringList l = Bouw(t.st, {"B"}, Soort::SlipIndiv);
    // Two tables of four players make eight entries.
    ASSERT_EQ(l.size(), 8);   // one round read, the missing rounds add nothing
    EXPECT_TRUE(l.contains("B01R0102:01_0203_04T01#01"));
    EXPECT_TRUE(l.contains("B04R0103-01_0203_04T01#01"));
    EXPECT_TRUE(l.contains("B06R0105:05_0607_08T02#03"));
    EXPECT_TRUE(Bouw(t.st, {"B"}, Soort::TafelIndiv).contains("BR01T02-05_0607_08#03"));
}

// Line B is asked for, yet the rest entries begin with A, because RustRegels writes that letter
// itself.
TEST_F(LijstTest, RustRegelsDragenAltijdLijnA) {
    t.st.IndivSchema = 1;
    t.st.IndivVariant = 2;
    t.st.StilzitSpelers = QStringList{QString(), "0910"};
    const QStringList l = Bouw(t.st, {"B"}, Soort::FormIndiv);
    EXPECT_TRUE(l.contains("A09R0100:00_0000_00T01#01"));
    EXPECT_TRUE(l.contains("A10R0100:00_0000_00T01#01"));
    t.st.IndivVariant = 1;
    t.st.StilzitSpelers = QStringList{QString(), "09", "3"};
    // Called directly, RustRegels returns round order: player 9 of round 1 stands before player 3
    // of round 2. Only Bouw sorts.
    EXPECT_EQ(RustRegels(t.st), (QStringList{"A09R0100:00_0000_00T01#01", "A03R0200:00_0000_00T01#01"}));
}

TEST(Bewegingslijst, TafelsInEenRondetekst) {
    struct Geval { int lengte, tafels; };
    // 12 and 20 are the exact halves, 1.5 and 2.5, and both go to the even 2.
    for (const Geval& g : std::vector<Geval>{{13, 2}, {12, 2}, {20, 2}, {28, 4}, {0, 0}, {8, 1}})
        EXPECT_EQ(AantalTafels(QString(g.lengte, u'x'), 8), g.tafels) << g.lengte;
}

}  // namespace
}  // namespace bewegingslijst_test
