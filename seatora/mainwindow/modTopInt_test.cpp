/*
 * Exercises the division of a top-integral list step by step on a board built in memory. TiStaat
 * supplies numbered pairs with predictable member ids, and the tests pass either small lambdas or
 * an in-memory database in place of the competition file. Expected rows are compared by column,
 * where list index 0 is board row 1, so an index is always one less than the row it checks.
 */
#include "modTopInt.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"

#include <gtest/gtest.h>

#include <map>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modtopint_test {

using namespace seatora;

namespace {

// n "ti" rows, pair i holding labels 2i-1 and 2i (member ids 100000 + label).
struct TiStaat : TestStaat {
    // Entry 0 of lblN is a filler, because label numbers start at 1. The board gets one row more
    // than there are pairs, empty but for its number, which is why the expected columns below end
    // in an extra item.
    explicit TiStaat(int paren) {
        modAlgemeen::StartInstellingen(st);
        st.WijzigenToegestaan = 1;
        st.lblN.assign(1, Naamlabel{});
        // Label 7 becomes "S7 #1#Gr01- #2#100007 #3#7"; the lookups receive the number after #2#
        // as member id.
        for (int i = 1; i <= 2 * paren; ++i)
            st.lblN.push_back(Naamlabel{"S" + QString::number(i) + " #1#Gr01- #2#" + QString::number(100000 + i) + " #3#" +
                                        QString::number(i)});
        st.BordTabel.maak(paren + 1);
        for (int r = 1; r <= paren; ++r) {
            st.BordTabel(r, 1) = "ti";
            st.BordTabel(r, 3) = "lbl" + QString::number(2 * r - 1);
            st.BordTabel(r, 4) = "+";
            st.BordTabel(r, 5) = "lbl" + QString::number(2 * r);
            st.BordTabel(r, 7) = QString::number(r);
        }
        st.BordTabel(paren + 1, 7) = QString::number(paren + 1);
        modBord::ToonDim(st);
    }
    QStringList kolom(int k) const {
        QStringList r;
        for (int i = 1; i <= st.BordTabel.N(); ++i) r << st.BordTabel(i, k);
        return r;
    }
};

// The two refusals are tried in the order in which TIopdelen checks them; the second is reached
// only once FoutGezien is back to 0. The last check shows that neither touched the line cells.
TEST(TopInt, WeigertZolangErRodeVakkenZijnOfGeenCompetitie) {
    TiStaat t(4);
    t.st.FoutGezien = 1;
    EXPECT_FALSE(modTopInt::TIopdelen(t.st, 18));
    EXPECT_EQ(t.meldingen.teksten().back(), "U bent nog niet klaar met het toewijzen van spelers.");
    t.st.FoutGezien = 0;
    EXPECT_FALSE(modTopInt::TIopdelen(t.st, 18));
    EXPECT_TRUE(t.meldingen.teksten().back().startsWith("Het Actuele competitiebestand is niet te vinden."));
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(t.kolom(1), (QStringList{"ti", "ti", "ti", "ti", ""}));
}

// A table of the competition database that cannot be read whole stops the division before
// the board changes, with the reason.
TEST(TopInt, BeschadigdeCompetitiedatabaseVeranderdNiets) {
    TiStaat t(4);
    // The leading backslash has to be stripped before the name passes as a single file name;
    // otherwise the test would end at another message.
    t.st.NBBCompBestand = "\\comp7.mdb";
    t.st.NBBCompRonde = "2";
    t.st.NBBDataRoot = t.pad("NBBR");
    // Ignores the path and returns a fresh database at each call, since the caller takes
    // ownership.
    t.st.omgeving.openAccess = [](const QString&) {
        auto db = std::make_unique<platform::GeheugenAccess>();
        // paren is readable, so the refusal must come from compstand, the second table in the
        // check.
        db->tabelLijst.push_back({"paren", {"competitiepaarid", "compronde", "idspeler1", "idspeler2", "idspeler3", "lijn"},
                                  {{"11", "2", "100007", "100008", "", "A"}}});
        db->beschadigd["compstand"] = "Het bestand 'comp7.mdb' is beschadigd: de tabel 'compstand' kan niet helemaal worden gelezen.";
        return std::unique_ptr<platform::AccessBron>(std::move(db));
    };
    const QStringList voor = t.kolom(3);
    EXPECT_FALSE(modTopInt::TIopdelen(t.st, 18));
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"Het bestand 'comp7.mdb' is beschadigd: de tabel 'compstand' kan niet helemaal "
                                                 "worden gelezen.\n\nEr wordt afgebroken!"});
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(t.kolom(3), voor);
    EXPECT_EQ(t.kolom(1), (QStringList{"ti", "ti", "ti", "ti", ""}));
}

// The cases sit on the borders of the rule: 19 and 20 pairs separate one line from two, 35 and 36
// separate the fixed two lines from the computed number. With 59 pairs and a maximum of 14 there
// are 59 / 14 + 1 = 5 lines of 11, and the 4 pairs left over go to the first four. 21 pairs give
// 11 and 10, which stay because just one is odd.
TEST(TopInt, LijnGroottes) {
    struct Geval { int paren, max; std::vector<int> groottes; };
    const std::vector<Geval> gevallen{{19, 18, {19}},         {20, 18, {10, 10}},         {21, 18, {11, 10}},
                                      {22, 18, {12, 10}},     {35, 18, {18, 17}},         {36, 18, {12, 12, 12}},
                                      {59, 14, {12, 12, 12, 12, 11}}, {37, 12, {10, 10, 8, 9}}};
    for (const auto& g : gevallen) EXPECT_EQ(modTopInt::LijnGroottes(g.paren, g.max), g.groottes) << g.paren;
}

TEST(TopInt, HerSorteerOpBesteRangZonderRangAchteraan) {
    TiStaat t(4);
    // Pair 1 has no rank, pair 2 rank 7 and 3, pair 3 rank 5, pair 4 no rank.
    const std::map<long long, int> rangen{{100003, 7}, {100004, 3}, {100005, 5}};
    // The keys become 32000, min(7, 3) = 3, min(5, 32000) = 5 and 32000, so the order is pair 2,
    // 3, 1, 4. Pairs 1 and 4 tie and keep their order.
    ASSERT_TRUE(modTopInt::HerSorteer(t.st, [&](long long id, int& rang) {
        const auto it = rangen.find(id);
        rang = it == rangen.end() ? 32000 : it->second;
        return true;
    }));
    EXPECT_EQ(t.kolom(3), (QStringList{"lbl3", "lbl5", "lbl1", "lbl7", ""}));
    // Column 7 counts positions and does not move with the pairs; the empty fifth row keeps its
    // number.
    EXPECT_EQ(t.kolom(7), (QStringList{"1", "2", "3", "4", "5"}));
    // A competition without a top-integral rank stops it.
    EXPECT_FALSE(modTopInt::HerSorteer(t.st, [](long long, int&) { return false; }));
    EXPECT_EQ(t.meldingen.teksten().back(), "Er bestaat geen Topintegraal-Rang in deze competitie.");
}

// Each pair row covers one outcome of the lookup: 11 has a total and a rank, 12 has a rank but
// total 0, and 13 has a total but a rank that is no number.
TEST(TopInt, RangUitDeCompetitiedatabase) {
    platform::GeheugenAccess db;
    platform::AccessTabel paren;
    paren.naam = "paren";
    paren.kolommen = {"competitiepaarid", "compronde", "idspeler1", "idspeler2", "idspeler3"};
    paren.rijen = {{"11", "2", "100001", "100002", ""}, {"12", "2", "100003", "100004", "100009"}, {"13", "1", "100005", "100006", ""}};
    platform::AccessTabel stand;
    stand.naam = "compstand";
    stand.kolommen = {"paarid", "rangberekendti", "totaal"};
    stand.rijen = {{"11", "4", "52.5"}, {"12", "1", "0"}, {"13", "x", "50"}};
    db.tabelLijst = {paren, stand};
    const auto rang = modTopInt::RangUitDatabase(db, "2");
    int v = 0;
    EXPECT_TRUE(rang(100002, v));
    EXPECT_EQ(v, 4);
    EXPECT_TRUE(rang(100009, v));  // the third player of a pair, without a total
    EXPECT_EQ(v, 32000);
    EXPECT_TRUE(rang(100005, v));  // only in another round
    EXPECT_EQ(v, 32000);
    // Asked for round 1, the same player is found in pair 13, whose rank "x" makes the lookup fail
    // instead of giving 32000.
    EXPECT_FALSE(modTopInt::RangUitDatabase(db, "1")(100005, v));
}

// 22 pairs become lines of 12 and 10. Line A fills rows 1 to 12, row 13 is empty, and line B runs
// from row 14 to row 23, which uses exactly the 23 rows of the board.
TEST(TopInt, VerdelenGeeftLijnenMetLegeRegelErtussen) {
    TiStaat t(22);
    modTopInt::VerdeelInLijnen(t.st, 18);
    const QStringList k1 = t.kolom(1);
    EXPECT_EQ(k1.first(), "A1");
    EXPECT_EQ(k1[11], "A12");
    EXPECT_EQ(k1[12], "");
    EXPECT_EQ(k1[13], "B1");
    EXPECT_EQ(k1[22], "B10");
    EXPECT_EQ(t.st.lstLijn, (QStringList{"A", "B"}));
    EXPECT_EQ(t.st.TopIntegraalLijst, 0);
}

}  // namespace

// Covers moving an unranked pair first, then the refusal on an incomplete row, and last the line
// lookup that feeds this step from the database.
TEST(TopInt, NieuweParenNaarHetMiddenVanHunCompetitielijn) {
    TiStaat t(22);
    // Pairs 1..20 have ranks; pair 21 plays in line B and has none; pair 22 plays in no line.
    const auto rang = [](long long id, int& r) {
        // Ids up to 100040 are labels 1 to 40, the players of pairs 1 to 20.
        r = id <= 100040 ? static_cast<int>(id - 100000) : 32000;
        return true;
    };
    const auto lijn = [](long long id) { return id == 100041 || id == 100042 ? 2 : 0; };
    ASSERT_TRUE(modTopInt::NieuweParen(t.st, rang, lijn));
    const QStringList k3 = t.kolom(3);
    // 22 pairs make two lines of 11: the middle of line B is row 11 + 5.
    EXPECT_EQ("lbl41", k3[15]);
    // Pair 22 has no rank either, but its line is 0, so it is passed over and stays in row 22.
    EXPECT_EQ("lbl43", k3[21]);
    // Pair 16, holding labels 31 and 32, has made room and moved down one row to 17.
    EXPECT_EQ("lbl31", k3[16]);
    // The position number stays with the row, although another pair now stands there.
    EXPECT_EQ(t.kolom(7)[15], "16");
    // A row without two players stops the step.
    t.st.BordTabel(22, 5).clear();
    EXPECT_FALSE(modTopInt::NieuweParen(t.st, rang, lijn));
    EXPECT_EQ("Op regel 22 ontbreken 1 of 2 spelers, er wordt afgebroken.", t.meldingen.teksten().back());

    platform::GeheugenAccess db;
    platform::AccessTabel paren;
    paren.naam = "paren";
    paren.kolommen = {"competitiepaarid", "compronde", "idspeler1", "idspeler2", "idspeler3", "lijn"};
    paren.rijen = {{"11", "2", "100001", "100002", "", "B"}, {"12", "2", "100003", "100004", "", "3"},
                   {"13", "1", "100005", "100006", "", "A"}};
    db.tabelLijst = {paren};
    // The line is given once as the letter "B" and once as the number "3"; player 100005 plays
    // only in round 1 and so has no line in round 2.
    const auto lijnVan = modTopInt::LijnUitDatabase(db, "2");
    EXPECT_EQ(2, lijnVan(100002));
    EXPECT_EQ(3, lijnVan(100003));
    EXPECT_EQ(0, lijnVan(100005));
}

}  // namespace modtopint_test
