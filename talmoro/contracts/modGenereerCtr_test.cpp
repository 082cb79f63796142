/*
 * Tests the draw by itself and the rewriting of real files in a test folder. The generators have
 * fixed seeds, so a failure can be repeated. TestStaat supplies the state, the folder and the list
 * of messages shown, which the file tests compare with what should have been reported.
 */
#include "modGenereerCtr.h"

#include "Toetsbestanden.h"
#include "Bestanden.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <set>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modgenereerctr_test {

namespace {

// The rarest results, such as -1 at a given level, have a chance of 1/7 * 1/4 * 1/3 = 1/84. In
// 20000 draws that is about 238 hits, enough to fill every expected set.
TEST(GenereerCtr, AlleenMogelijkeContracten) {
    std::mt19937 toeval(20261217);
    std::map<QString, std::set<QString>> perNiveau;
    std::set<QString> dbl;
    for (int i = 0; i < 20000; ++i) {
        const QStringList c = modGenereerCtr::TrekContract(toeval);
        ASSERT_EQ(c.size(), 5);
        EXPECT_TRUE(QStringLiteral("NOZW").contains(c[0]));
        EXPECT_TRUE(QStringLiteral("NSHRK").contains(c[2]));
        perNiveau[c[1]].insert(c[4]);
        dbl.insert(c[3]);
    }
    const std::set<QString> min{"-1", "-2", "-3"};
    // Level 4 is the last where +3 fits (10 + 3 = 13 tricks) and level 5 the first where it is cut
    // back.
    const std::map<QString, std::set<QString>> verwacht{
        {"1", {"C", "+1", "+2", "+3"}}, {"4", {"C", "+1", "+2", "+3"}}, {"5", {"C", "+1", "+2"}},
        {"6", {"C", "+1"}}, {"7", {"C"}}};
    for (const auto& [niveau, plus] : verwacht) {
        std::set<QString> alle = plus;
        alle.insert(min.begin(), min.end());
        // Comparing whole sets catches both an impossible result and a possible one that is no
        // longer drawn.
        EXPECT_EQ(perNiveau[niveau], alle) << niveau.toStdString();
    }
    EXPECT_EQ(dbl, (std::set<QString>{"", "x"}));   // never "xx"
}

// The three records start with a full contract, with empty contract fields and with "NG" in the
// level field; all three must come out with a drawn level.
TEST(GenereerCtr, OudBestandBlijftEnSleutelsEnUitkomstenOok) {
    talmoro::TestStaat ts;
    const QStringList oud{R"("1","1","1","1","1","4","1","N","4","H","","C","S10")",
                          R"("2_ContraZit","1","1","1","1","4","2","","","","","","")",
                          R"("3__N_4_H__C_","1","1","1","1","4","3","","NG","","","","")"};
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(ts.pad("HandCtr.txt"), oud));
    std::mt19937 toeval(7);
    ASSERT_TRUE(modGenereerCtr::GenereerTestContracten(ts.st, ts.map.path(), toeval));
    EXPECT_EQ(*tlm::LeesRegels(ts.pad("HandCtr-oud.txt")), oud);
    const QStringList nieuw = *tlm::LeesRegels(ts.pad("HandCtr.txt"));
    ASSERT_EQ(nieuw.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // A plain split is enough because no field here holds a comma. The quotes stay on the
        // parts, so an empty field reads as two quotes.
        const QStringList a = oud[i].split(','), b = nieuw[i].split(',');
        EXPECT_EQ(b.mid(0, 7), a.mid(0, 7));
        EXPECT_EQ(b[12], a[12]);
        EXPECT_NE(b[8], R"("")");
        EXPECT_NE(b[8], R"("NG")");
    }
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
}

// The three failures run in turn on one state: no file, a damaged record, a file that fails while
// being read. Messages add up, so they are compared after the second call, before the third can
// add its own.
TEST(GenereerCtr, BeschadigdOfOntbrekendVerandertNiets) {
    talmoro::TestStaat ts;
    std::mt19937 toeval(7);
    EXPECT_FALSE(modGenereerCtr::GenereerTestContracten(ts.st, ts.map.path(), toeval));
    EXPECT_FALSE(QFile::exists(ts.pad("HandCtr-oud.txt")));
    // The first record is sound and only the second is short, so a partial rewrite would show in
    // the comparison below.
    const QStringList oud{R"("1","1","1","1","1","4","1","N","4","H","","C","S10")", R"("2","1")"};
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(ts.pad("HandCtr.txt"), oud));
    EXPECT_FALSE(modGenereerCtr::GenereerTestContracten(ts.st, ts.map.path(), toeval));
    EXPECT_EQ(*tlm::LeesRegels(ts.pad("HandCtr.txt")), oud);
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList({"Fout bij het genereren van de test-contracten.",
                                                       "Fout bij het genereren van de test-contracten."}));
    // A contracts file that does not read to its end: the copy kept aside before stays.
    ASSERT_TRUE(tlm::SchrijfAtomair(ts.pad("HandCtr-oud.txt"), "de vorige kopie\r\n"));
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(ts.pad("HandCtr.txt")));
    EXPECT_FALSE(modGenereerCtr::GenereerTestContracten(ts.st, ts.map.path(), toeval));
    EXPECT_EQ(tlm::LeesBestand(ts.pad("HandCtr-oud.txt")), QByteArray("de vorige kopie\r\n"));
}

}  // namespace

}  // namespace modgenereerctr_test
