// The searches through all stored sessions: a player's sessions and the lines with a sit-out.

#include "Bestanden.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "modZittingZoeken.h"

#include <QDir>
#include <gtest/gtest.h>

namespace modZittingZoeken_test {

// A test state with its own folders for single sessions and competitions. An ASSERT inside a
// helper only leaves that helper; the test itself runs on.
struct Store : talmoro::TestStaat {
    Store() {
        st.ZittingenMap = pad("Zittingen");
        st.CompsMap = pad("Comps");
        QDir().mkpath(st.ZittingenMap);
        QDir().mkpath(st.CompsMap);
    }
    // Writes the pairs file that makes a folder a readable session; a folder made without it
    // stands for an unreadable one.
    void paren(const QString& map, const QStringList& regels) {
        QDir().mkpath(map);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Spelers.txt", regels));
    }
    // Writes only the competition's data file, twelve records with the rounds and sessions last.
    // No session folder is made, so a test adds just those it wants to exist.
    void comp(const QString& naam, int rondes, int zittingen) {
        QDir().mkpath(st.CompsMap + "/" + naam);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.CompsMap + "/" + naam + "/Compdata.txt",
                                              {"\"" + naam + "\"", "\"d\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "4", "1", "2",
                                               QString::number(rondes), QString::number(zittingen)}));
    }
};

// Aalders comes before both de Vries entries, which tie on their last word and are then ordered by
// the entry itself, 100001 before 100002. Key 12 is padded to 0012, and a player without a group
// code keeps three blanks before the name.
TEST(KomtVoorIn, PlayerListSortedByLastWordWithoutPlaceholderAndEmptyNames) {
    talmoro::TestStaat t;
    t.st.SpelerNamen.zet(100002, "Bert de Vries");
    t.st.SpelerNamen.zet(100001, "Anne de Vries");
    t.st.SpelerNamen.zet(12, "Carla Aalders");
    t.st.SpelerNamen.zet(230, "(naam ontbreekt)");
    t.st.SpelerNamen.zet(100003, "");
    t.st.SpelerKenmerken.zetRij(12, {"", "12", "CLUB"});
    EXPECT_EQ(modKomtVoorIn::SpelerLijst(t.st),
              QStringList({"-----", "0012 CLUB  Carla Aalders", "100001   Anne de Vries", "100002   Bert de Vries"}));
    EXPECT_EQ(modKomtVoorIn::Sleutel("0012 CLUB  Carla Aalders"), 12);
    EXPECT_EQ(modKomtVoorIn::Sleutel("-----"), 0);
}

TEST(KomtVoorIn, FindsTheFirstLineOfEachSessionByWholeKeys) {
    Store s;
    // The texts 112 and 120 both contain "12" but are other keys, so A01 must not match. B01 does
    // hold key 12, yet only the first matching line, A02, is reported.
    s.paren(s.st.ZittingenMap + "/Dinsdag", {"# Dinsdag", "A01 112 - 120", "A02 12 - 100001", "B01 12 - 7"});
    s.paren(s.st.ZittingenMap + "/Woensdag", {"A01 112 - 120"});
    QDir().mkpath(s.st.ZittingenMap + "/Leeg");
    s.comp("Voorjaar", 3, 4);
    s.paren(s.st.CompsMap + "/Voorjaar/Ronde-2/Zitting-3", {"A01 5 - 12"});
    EXPECT_EQ(modKomtVoorIn::ZoekInLosseZittingen(s.st, 12), QStringList{"Dinsdag    in: A02 12 - 100001"});
    int beurten = 0;
    EXPECT_EQ(modKomtVoorIn::ZoekInCompZittingen(s.st, 12, [&] { ++beurten; }),
              QStringList{"Comp Voorjaar__R-2__Z-3    in: A01 5 - 12"});
    // Three rounds of four sessions give at least 12 calls, though only round 2, session 3 is on
    // disk.
    EXPECT_GE(beurten, 12);   // every session of the competition, made or not
    // Key 0, which "-----" gives, finds nothing.
    EXPECT_TRUE(modKomtVoorIn::ZoekInLosseZittingen(s.st, 0).isEmpty());
}

TEST(LijnStilzit, NoSessionGivesTheEmptyTotalsRow) {
    EXPECT_EQ(modLijnStilzit::StilzitTabel({}), "    Totalen:\r\n------------\r\n");
}

TEST(LijnStilzit, TableCountsPerLineAndPlacesTheLetters) {
    const std::vector<modLijnStilzit::Zitting> z{{"Dinsdag", "AA"}, {"Een heel lange naam", "Z"}, {"Geen", ""}};
    const QStringList rijen = modLijnStilzit::StilzitTabel(z).split("\r\n");
    // The name column is as wide as the longest name, here the 19 characters of "Een heel lange
    // naam".
    const int W = 19;
    // Totals, rule and three sessions make five rows; the sixth is the empty text after the last
    // CR LF.
    ASSERT_EQ(rijen.size(), 6);
    EXPECT_EQ(rijen[0].mid(W - 8, 8), "Totalen:");
    EXPECT_EQ(rijen[0].mid(W + 3, 2), " 2");   // line A: positions W+4 and W+5
    // Each letter takes five positions, so Z, 25 letters after A, has its total at 3 + 25 * 5 =
    // 128 past the name column.
    EXPECT_EQ(rijen[0].mid(W + 128, 2), " 1");
    EXPECT_EQ(rijen[1], QString(rijen[0].size(), '-'));
    EXPECT_EQ(rijen[2], "Dinsdag" + QString(W - 7 + 4, ' ') + "A");   // shown once
    EXPECT_EQ(rijen[3].size(), W + 130);
    EXPECT_EQ(rijen[3].right(1), "Z");
    EXPECT_EQ(rijen[4], "Geen" + QString(W - 4, ' '));
}

TEST(LijnStilzit, SingleAndCompetitionSessions) {
    Store s;
    s.paren(s.st.ZittingenMap + "/BWS-dinsdag", {"A01 1 - 2", "A02 0 - 0", "B01 3 - 4", "B02 0 - 0"});
    s.paren(s.st.ZittingenMap + "/Rank-woensdag", {"A01 1 - 2"});
    s.paren(s.st.ZittingenMap + "/Indiv", {"A01 5", "A02 0"});
    std::vector<modLijnStilzit::Zitting> z;
    ASSERT_TRUE(modLijnStilzit::LosseStilzits(s.st, false, true, z));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].letters, "AB");
    // "Rank-woensdag" passes the filter on "RANK", so case does not count. The list still held the
    // BWS session; a size of 1 shows that it is filled anew.
    ASSERT_TRUE(modLijnStilzit::LosseStilzits(s.st, true, false, z));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].letters, "");
    ASSERT_TRUE(modLijnStilzit::LosseStilzits(s.st, false, false, z));
    // Without a filter the individual session is listed too.
    EXPECT_EQ(z.size(), 3u);
    // One unreadable session ends the list.
    QDir().mkpath(s.st.ZittingenMap + "/Kapot");
    EXPECT_FALSE(modLijnStilzit::LosseStilzits(s.st, false, false, z));

    s.comp("Najaar", 2, 2);
    // A comment line above the pairs is passed over; an individual session has no pairs.
    s.paren(s.st.CompsMap + "/Najaar/Ronde-1/Zitting-1", {"# ronde 1", "A01 1 - 2", "A02 0 - 0"});
    // No sit-out here, so this session stays out of the list. Round 2, session 2 is never made and
    // is passed over.
    s.paren(s.st.CompsMap + "/Najaar/Ronde-1/Zitting-2", {"A01 1 - 2"});
    s.paren(s.st.CompsMap + "/Najaar/Ronde-2/Zitting-1", {"A01 5", "A02 0"});
    ASSERT_TRUE(modLijnStilzit::CompStilzits(s.st, z));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].naam, "Najaar_R1_Z1");
    EXPECT_EQ(z[0].letters, "A");
}

}  // namespace modZittingZoeken_test
