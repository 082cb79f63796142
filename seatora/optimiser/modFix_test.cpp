#include "TestStaat.h"
#include "modFix.h"

#include <gtest/gtest.h>

namespace modfix_test {

using namespace seatora;

TEST(modFix, KeuzesEnRegels) {
    TestStaat t;
    for (int i = 1; i <= 8; ++i)
        t.st.lblN.push_back(Naamlabel{QString("Speler %1 #1#Gr01- #2#%2 #3#%1").arg(i).arg(100000 + i)});
    t.st.VolleNaamPerSpeler.assign(200000, QString());
    t.st.VolleNaamPerSpeler[100001] = "Ans Bakker";
    t.st.VolleNaamPerSpeler[100002] = "Bert Claes";
    VulBord(t.st, {"A1|+|lbl1|lbl2|", "A7|+|lbl3|lbl8|", "A12|+|lbl5|lbl6|", "A13|+|0|0|"});
    t.st.LijnSchemaLijst = "#A7##A12##A9#";
    const QStringList paren = modFix::PaarKeuzes(t.st, 'A');
    ASSERT_EQ(paren.size(), 4);
    EXPECT_EQ(paren[1], "A1 Ans Bakker - Bert Claes" + QString(40, ' ') + "100001100002");
    // A9 has no pair on the board; A1 would be offered for A12 as well.
    EXPECT_EQ(modFix::PositieKeuzes(t.st, 'A', paren), QStringList({"-----", "A7", "A12"}));

    const QStringList pid{"0011\t0\t0\t100003-100004-x", "0012\t0\t0\t100001-100002-y", "0013\t0\t0\t000000-000000"};
    const QString blanks(20, ' ');
    EXPECT_EQ(modFix::FixPaarRegel(paren[1], "A7", pid, 2, {}), "A1   >>  A7" + blanks + "0012");
    // One player of registered pair 0011 with a guest: that pair's number.
    EXPECT_EQ(modFix::FixPaarRegel(paren[2], "A12", pid, 2, {}), "A7   >>  A12" + blanks + "0011");
    // Neither player registered: the line's new-pair number.
    const QStringList nieuw = modFix::NieuweParenLijn(paren, pid, 2, 50);
    EXPECT_EQ(nieuw, QStringList({"100005-100006_051"}));
    EXPECT_EQ(modFix::FixPaarRegel(paren[3], "A7", pid, 2, nieuw), "A12  >>  A7" + blanks + "051");
    EXPECT_EQ(modFix::FixPaarRegel(paren[3], "A7", pid, 2, {}), "");
    EXPECT_EQ(modFix::FixPaarRegel(paren[0], "A7", pid, 2, nieuw), "");

    const QStringList lijst{"A1   >>  A7" + blanks + "0012", "A12  >>  A9" + blanks + "051"};
    EXPECT_EQ(modFix::GeplaatsteParen(lijst), "_A1__A12_");
    EXPECT_EQ(modFix::BezettePosities(lijst), "_A7__A9_");
}

TEST(modFix, ParenbestandVanEenRondeLijn) {
    TestStaat t;
    t.st.PlintoMap = t.pad("Plinto");
    t.st.ActueleCompetitie = "Winter";
    t.st.ActueleRonde = 2;
    t.schrijf("Plinto/Winter_Ronde2/ParenB.txt",
              {" 3 ", "ID\tRust\tAanw\tNamen", "0001\t0\t0\t100001-100002-a", "0002\t0\t0\t100003-100004-b",
               "0003\t0\t0\t000000-000000"});
    QStringList pid;
    int vast = -1;
    ASSERT_TRUE(modFix::LeesRondeParen(t.st, 'B', pid, vast));
    EXPECT_EQ(pid.size(), 3);
    EXPECT_EQ(vast, 2);
    EXPECT_FALSE(modFix::LeesRondeParen(t.st, 'C', pid, vast));
    t.schrijf("Plinto/Winter_Ronde2/ParenB.txt", {" 3 ", "ID\tRust\tAanw\tNamen", "0001\t0\t0\t100001-100002-a", ""});
    EXPECT_FALSE(modFix::LeesRondeParen(t.st, 'B', pid, vast));
}

// An entry made before a run seated the line anew names the pair where it stands now, and a
// new pair's number as the line's order now gives it; the position stays.
TEST(modFix, RegelNaEenNieuweIndeling) {
    TestStaat t;
    for (int i = 1; i <= 6; ++i)
        t.st.lblN.push_back(Naamlabel{QString("Speler %1 #1#Gr01- #2#%2 #3#%1").arg(i).arg(100000 + i)});
    t.st.VolleNaamPerSpeler.assign(200000, QString("x"));
    t.st.LijnTabel.maak(1, 15);
    t.st.LijnTabel(1, 7) = "0";
    t.st.lstPID = {"0001\t0\t0\t100001-100002-a", "0002\t0\t0\t000000-000000"};
    t.st.AantalVasteParen = 1;
    const QString blanks(20, ' ');
    // Before: A1 the registered pair, A2 and A3 two new pairs (126 and 127).
    VulBord(t.st, {"A1|+|lbl1|lbl2|", "A2|+|lbl3|lbl4|", "A3|+|lbl5|lbl6|"});
    modFix::FixBron voor = modFix::FixBronVan(t.st, 1, {"01#100003-100004_126", "01#100005-100006_127"});
    const QString nieuw = modFix::FixPaarRegel(voor.paarKeuzes[3], "A1", voor.pid, voor.aantalVaste, voor.nieuweParen);
    ASSERT_EQ(nieuw, "A3   >>  A1" + blanks + "127");
    const QString vast = modFix::FixPaarRegel(voor.paarKeuzes[1], "A3", voor.pid, voor.aantalVaste, voor.nieuweParen);
    ASSERT_EQ(vast, "A1   >>  A3" + blanks + "0001");
    // After: the run put the pairs in another order; the new pairs count in that order.
    VulBord(t.st, {"A1|+|lbl6|lbl5|", "A2|+|lbl1|lbl2|", "A3|+|lbl3|lbl4|"});
    const modFix::FixBron na = modFix::FixBronVan(t.st, 1, {"01#100005-100006_126", "01#100003-100004_127"});
    EXPECT_EQ(modFix::FixPaarRegelNu(na, nieuw, "100005100006"), "A1   >>  A1" + blanks + "126");
    EXPECT_EQ(modFix::FixPaarRegelNu(na, vast, "100001100002"), "A2   >>  A3" + blanks + "0001");
    // A pair no longer on the line keeps its entry.
    EXPECT_EQ(modFix::FixPaarRegelNu(na, vast, "100011100012"), vast);
}

}  // namespace modfix_test
