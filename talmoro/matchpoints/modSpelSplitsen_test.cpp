// Split records: building them from the group boxes, refusing non-consecutive numbering,
// keeping them in SplitsRegels and SpelSplitsingen.txt, and rescoring the board.

#include "modSpelSplitsen.h"

#include "Getallen.h"
#include "ResultatenTestHulp.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Contracten.h"
#include "modAlgemeen_Spellen.h"

#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modspelsplitsen_test {

namespace {

using modSpelSplitsen::Tafel;

// Returns the file byte for byte. A file that cannot be opened gives "<ontbreekt>", so the tests
// can tell a missing file from one that exists but is empty.
QByteArray SplitsLeesBytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

// Board 5 of line A at three tables: 1-2, 3-4, 5-6.
const std::vector<Tafel> kSplitsTafels{{1, 2}, {3, 4}, {5, 6}};

// Puts a 0 in front of the given groups, so that the index is the pair number: SplitsGroepen({1,
// 0, 2, 0})[3] is 2.
std::vector<int> SplitsGroepen(std::initializer_list<int> g) {
    std::vector<int> v{0};
    v.insert(v.end(), g);
    return v;
}

TEST(modSpelSplitsen, RegelUitDeGroepen) {
    struct Geval {
        std::vector<int> groepen;  // per pair 1..6; 0 = no box (East-West pairs)
        std::optional<QString> regel;
    };
    // The East-West pair follows the North-South pair of its table, which is why 2 and 4 appear
    // with group 1 in the first case. A null text means one group for the whole board, hence no
    // record; nullopt means the numbering is refused. Group 1 may stay empty, as in the second
    // case, but a group above 1 may not be missing below a higher one that is used.
    const Geval gevallen[] = {
        {SplitsGroepen({1, 0, 1, 0, 2, 0}), QStringLiteral("A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,")},
        {SplitsGroepen({2, 0, 3, 0, 2, 0}), QStringLiteral("A05_AG3_GROEP1_NZ,_OW,_GROEP2_NZ,1,5,_OW,2,6,_GROEP3_NZ,3,_OW,4,")},
        {SplitsGroepen({1, 0, 1, 0, 1, 0}), QString()},
        {SplitsGroepen({1, 0, 3, 0, 1, 0}), std::nullopt},   // 3 without 2
        {SplitsGroepen({2, 0, 4, 0, 1, 0}), std::nullopt},   // 4 without 3
        {SplitsGroepen({3, 0, 4, 0, 1, 0}), std::nullopt},   // 4 without 2
        {SplitsGroepen({2, 0, 3, 0, 4, 0}), QStringLiteral("A05_AG4_GROEP1_NZ,_OW,_GROEP2_NZ,1,_OW,2,_GROEP3_NZ,3,_OW,4,"
                                                     "_GROEP4_NZ,5,_OW,6,")},
    };
    for (const Geval& g : gevallen) {
        const auto r = modSpelSplitsen::BouwRegel("A05", g.groepen, kSplitsTafels);
        EXPECT_EQ(r, g.regel) << (r ? r->toStdString() : "geweigerd");
    }
    EXPECT_EQ(modSpelSplitsen::Sleutel(2, 7), "B07");
    // The empty entry 0 is skipped. The last four digits of a table text are the two pairs, so
    // "A051012" is pair 10 against pair 12.
    EXPECT_EQ(modSpelSplitsen::TafelParen({QString(), "A050102", "A050304"}).size(), 2u);
    EXPECT_EQ(modSpelSplitsen::TafelParen({"A051012"})[0].ow, 12);
}

TEST(modSpelSplitsen, GroepenUitDeRegel) {
    const QString regel = "A05_AG3_GROEP1_NZ,_OW,_GROEP2_NZ,1,5,_OW,2,6,_GROEP3_NZ,3,_OW,4,";
    // In this list the North-South pairs 1, 3 and 5 get their groups 2, 3 and 2. The East-West
    // pairs stay at 1 although the record names them, and so does the unused entry 0.
    EXPECT_EQ(modSpelSplitsen::GroepenUitRegel(regel, 6, 1), (std::vector<int>{1, 2, 1, 3, 1, 2, 1}));
    // Here both pairs of a table carry the group, so 3 and 4 are both in group 3, and entry 0 is
    // 0.
    EXPECT_EQ(modSpelSplitsen::GekleurdeGroepen(regel, 6), (std::vector<int>{0, 2, 2, 3, 3, 2, 2}));
    // Pair 1 is not in ",11,".
    EXPECT_EQ(modSpelSplitsen::GroepenUitRegel("A05_AG2_GROEP1_NZ,_OW,_GROEP2_NZ,11,_OW,12,", 12, 1)[1], 1);
}

TEST(modSpelSplitsen, RegelVervangenToevoegenEnWissen) {
    QStringList r{QString(), "A05_AG2_x", "B03_AG2_y"};
    modSpelSplitsen::ZetRegel(r, "A05", "A05_AG3_z");
    EXPECT_EQ(r, (QStringList{QString(), "A05_AG3_z", "B03_AG2_y"}));  // in place
    modSpelSplitsen::ZetRegel(r, "A06", "A06_AG2_w");
    EXPECT_EQ(r.last(), "A06_AG2_w");                                  // appended
    // An empty text blanks the entry but keeps its place in the list, so the records behind it do
    // not shift.
    modSpelSplitsen::ZetRegel(r, "A05", QString());
    EXPECT_EQ(r, (QStringList{QString(), QString(), "B03_AG2_y", "A06_AG2_w"}));
}

// A session with line A of six pairs whose board 5 was played at three tables.
class SplitsZitting : public ::testing::Test {
protected:
    void SetUp() override {
        resultatentest::MaakLijnen(st, {{6, 1, 5, 1}});
        st.ContractenBestand = ts.pad("HandCtr.txt");
        st.SplitsingenBestand = ts.pad("SpelSplitsingen.txt");
        using resultatentest::Gespeeld;
        // In order of score 3-4 comes first with 650, then 1-2 with 620, then 5-6 with 600. The
        // expected matchpoints and imps below all follow from these three results.
        ASSERT_TRUE(resultatentest::SchrijfBestand(
            st.ContractenBestand, {Gespeeld(1, 1, 1, 2, 5, "N", "4", "S", "", "C"),
                                   Gespeeld(1, 1, 3, 4, 5, "N", "4", "S", "", "+1"),
                                   Gespeeld(1, 1, 5, 6, 5, "N", "3", "SA", "", "C")}));
        // The line and board are chosen before the two reads. After these, SplitsTafels must hold
        // the three tables of that board, from which the pairs are taken.
        st.SplitsLijn = 1;
        st.SplitsSpel = 5;
        modAlgemeen::LeesSpelSplitsingen(st);
        modAlgemeen::LeesContracten(st);
        ASSERT_EQ(st.LeesStatus, 0);
        modAlgemeen::BepaalTopLijn(st, 1);
        tafels = modSpelSplitsen::TafelParen(st.SplitsTafels);
        ASSERT_EQ(tafels.size(), 3u);
    }
    // One field of a pair's score on board 5 of line A. The tests read field 7, which holds the
    // matchpoints or, with imps switched on, the imps.
    QString mp(int paar, int veld) const { return st.ScoreTabel(1, 5, paar, veld); }
    // Must stay above `st`: members are initialised in the order of declaration, and `st` is bound
    // to a part of this object.
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    std::vector<Tafel> tafels;
};

TEST_F(SplitsZitting, SplitsenHerrekentEnSchrijft) {
    QString regel;
    // With all tables in one group a pair gets 2 for each table it beats: 3-4 beats two and gets
    // 4, 1-2 beats one and gets 2, and 5-6 gets 0.
    modSpelSplitsen::WijzigGroepen(st, 1, 5, SplitsGroepen({1, 0, 1, 0, 1, 0}), tafels, regel);
    EXPECT_EQ(QStringList({mp(1, 7), mp(3, 7), mp(5, 7)}), QStringList({"2", "4", "0"}));

    ASSERT_EQ(modSpelSplitsen::WijzigGroepen(st, 1, 5, SplitsGroepen({1, 0, 1, 0, 2, 0}), tafels, regel),
              modSpelSplitsen::Uitkomst::Opgeslagen);
    EXPECT_EQ(regel, "A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,");
    EXPECT_EQ(SplitsLeesBytes(st.SplitsingenBestand), "A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,\r\n");
    // Entry 0 of SplitsRegels is an unused blank that is not written to the file, so one record
    // makes a list of two.
    EXPECT_EQ(st.SplitsRegels, (QStringList{QString(), regel}));
    // Each group by itself: 5 alone, 1 below 3.
    EXPECT_NE(mp(5, 7), "0");
    // The scores are compared as numbers, since as texts "10" would sort before "9".
    EXPECT_LT(tlm::LeesDecimaal(mp(1, 7)), tlm::LeesDecimaal(mp(3, 7)));
    EXPECT_TRUE(ts.env.meldingen.teksten().isEmpty());

    // Another board is appended; this one again replaces its record in place.
    st.SplitsRegels << "A07_AG2_GROEP1_NZ,_OW,_GROEP2_NZ,1,_OW,2,";
    // Written first, so that the list and the file both hold the A07 record when the next change
    // is made.
    ASSERT_TRUE(modSpelSplitsen::SchrijfSplitsingen(st));
    modSpelSplitsen::WijzigGroepen(st, 1, 5, SplitsGroepen({2, 0, 1, 0, 1, 0}), tafels, regel);
    EXPECT_EQ(SplitsLeesBytes(st.SplitsingenBestand), "A05_AG2_GROEP1_NZ,3,5,_OW,4,6,_GROEP2_NZ,1,_OW,2,\r\n"
                                                "A07_AG2_GROEP1_NZ,_OW,_GROEP2_NZ,1,_OW,2,\r\n");

    // Back to one group: the record goes; the last one leaves an empty file.
    modSpelSplitsen::WijzigGroepen(st, 1, 5, SplitsGroepen({1, 0, 1, 0, 1, 0}), tafels, regel);
    EXPECT_EQ(regel, QString());
    EXPECT_EQ(SplitsLeesBytes(st.SplitsingenBestand), "A07_AG2_GROEP1_NZ,_OW,_GROEP2_NZ,1,_OW,2,\r\n");
    EXPECT_EQ(QStringList({mp(1, 7), mp(3, 7), mp(5, 7)}), QStringList({"2", "4", "0"}));
    // Blank entries before the record check that they leave no empty lines in the file, also when
    // nothing else remains.
    st.SplitsRegels = {QString(), QString(), "A07_AG2_GROEP1_NZ,_OW,_GROEP2_NZ,1,_OW,2,"};
    modSpelSplitsen::ZetRegel(st.SplitsRegels, "A07", QString());
    ASSERT_TRUE(modSpelSplitsen::SchrijfSplitsingen(st));
    EXPECT_EQ(SplitsLeesBytes(st.SplitsingenBestand), "");
}

TEST_F(SplitsZitting, NietOpvolgendVeranderNiets) {
    // Starts with a recognisable text, to show that a refusal leaves the caller's record alone.
    QString regel = "oud";
    ASSERT_EQ(modSpelSplitsen::WijzigGroepen(st, 1, 5, SplitsGroepen({1, 0, 3, 0, 1, 0}), tafels, regel),
              modSpelSplitsen::Uitkomst::NietOpvolgend);
    EXPECT_EQ(ts.env.meldingen.teksten(),
              QStringList{"De Groep-nummering moet opvolgend zijn!\r\n\r\nU moet dit aanpassen."});
    EXPECT_EQ(regel, "oud");
    EXPECT_FALSE(QFile::exists(st.SplitsingenBestand));
    // SetUp does not score the board, so an empty field proves that WijzigGroepen stopped before
    // the scoring.
    EXPECT_EQ(mp(1, 7), QString());  // not rescored
}

TEST_F(SplitsZitting, ButlerHoudtDeRegelMaarTeltEenGroep) {
    st.chkImpScores = 1;
    QString regel;
    // The record is stored as with matchpoints, but the groups do not count for the imps. Against
    // 620, the 650 is 30 better and gives +1, the 600 is 20 worse and gives -1. Table 5-6 scored
    // alone in its group would have had nothing to differ from.
    modSpelSplitsen::WijzigGroepen(st, 1, 5, SplitsGroepen({1, 0, 1, 0, 2, 0}), tafels, regel);
    EXPECT_EQ(st.SplitsRegels.size(), 2);
    // Datum of 620, 650 and 600: 620; the imps of the whole board.
    EXPECT_EQ(QStringList({mp(1, 7), mp(3, 7), mp(5, 7)}), QStringList({"0", "+1", "-1"}));
}

TEST_F(SplitsZitting, SchrijffoutLaatHetOudeBestandHeel) {
    QString regel;
    modSpelSplitsen::WijzigGroepen(st, 1, 5, SplitsGroepen({1, 0, 1, 0, 2, 0}), tafels, regel);
    const QString oud = regel;
    const QString goed = st.SplitsingenBestand;
    // The path runs through a folder that this test does not make, so the write fails. The path of
    // the good file is kept aside to check afterwards that its bytes did not change.
    st.SplitsingenBestand = ts.pad("ontbreekt/SpelSplitsingen.txt");
    ASSERT_EQ(modSpelSplitsen::WijzigGroepen(st, 1, 5, SplitsGroepen({2, 0, 1, 0, 1, 0}), tafels, regel),
              modSpelSplitsen::Uitkomst::SchrijfFout);
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Fout bij het opslaan!"});
    EXPECT_EQ(regel, QString());  // what the (unreadable) file holds
    EXPECT_EQ(SplitsLeesBytes(goed), oud.toLatin1() + "\r\n");
}

}  // namespace

}  // namespace modspelsplitsen_test
