// Voiding and restoring a board in the contract entry grid, through the contracts file as
// the entry window writes and reads it.

#include "modSpelVervalt.h"

#include "Bestanden.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "modLeesCtrTbvWijz.h"

#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modspelvervalt_test {

namespace {

namespace vervalgrid = modLeesCtrTbvWijz;

// Compares on raw bytes, so that quotes and line ends count too. A file that cannot be opened
// reads as empty.
QByteArray VervalBytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds one line of the contracts file with thirteen quoted items; the third and fourth are fixed
// at "1". Field 14 of the grid has no item of its own here: it comes from what follows the row
// number in the key, so "2_CONTRAZIT" gives "CONTRAZIT".
QString VervalRec(const QString& sleutel, int lijn, int nz, int ow, int spel, const QString& leider,
                  const QString& niveau, const QString& kleur, const QString& dbl, const QString& res,
                  const QString& uitkomst) {
    tlm::WriteRegel w;
    for (const QString& s : {sleutel, QString::number(lijn), QStringLiteral("1"), QStringLiteral("1"),
                             QString::number(nz), QString::number(ow), QString::number(spel), leider, niveau, kleur,
                             dbl, res, uitkomst})
        w.tekst(s);
    return w.regel();
}

class SpelVervalt : public ::testing::Test {
protected:
    void SetUp() override {
        st.LijnTabel.maak(2, 15);
        for (int l : {1, 2}) {
            st.LijnTabel(l, 3) = "6";
            st.LijnTabel(l, 4) = "6";
            st.LijnTabel(l, 6) = "2";
            st.LijnTabel(l, 14) = "3";
        }
        st.ContractenBestand = ts.pad("HandCtr.txt");
        // Rows 1 and 2 are the ones to be voided. Row 3 is "NG" without a contract, row 4 is
        // another board and the last record another line; these three must come through unchanged.
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(
            st.ContractenBestand,
            {VervalRec("1", 1, 1, 2, 5, "N", "4", "H", "x", "-1", "S5"),
             VervalRec("2_CONTRAZIT", 1, 3, 4, 5, "O", "3", "SA", "", "C", "HA"),
             VervalRec("3", 1, 5, 6, 5, "", "NG", "", "", "", ""),
             VervalRec("4", 1, 1, 2, 6, "Z", "2", "S", "", "+1", "R3"),
             VervalRec("1", 2, 1, 2, 5, "W", "1", "K", "xx", "C", "K2")}));
        oud = VervalBytes(st.ContractenBestand);
        Lees();
    }
    // Fills the grid anew from the file. A failing ASSERT in here ends only this helper and not
    // the test that called it.
    void Lees() {
        vervalgrid::LeesContractenVoorIngave(st, {"A", "B"}, st.CtrWTabel);
        ASSERT_EQ(st.LeesStatus, 0);
    }
    // The round trip that moves a saved contract from the key to field 14, where Herstel looks for
    // it.
    void SchrijfEnLees() {
        ASSERT_TRUE(vervalgrid::SchrijfContractenUitIngave(st, st.CtrWTabel));
        Lees();
    }
    // Declared before `st`, which is bound to a part of it.
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    QByteArray oud;
};

TEST_F(SpelVervalt, VervallenEnHerstellen) {
    // Two and not three, since table 5-6 is "NG" already.
    EXPECT_EQ(modSpelVervalt::LaatVervallen(st.CtrWTabel, 1, 5), 2);
    // Right after voiding the key carries the contract.
    EXPECT_EQ(st.CtrWTabel(1, 1, vervalgrid::kVeldSleutel), "1_N_4_H_x_-1_S5");
    EXPECT_EQ(st.CtrWTabel(1, 1, vervalgrid::kVeldNiveau), "NG");
    EXPECT_EQ(st.CtrWTabel(1, 1, vervalgrid::kVeldLeider), "");
    EXPECT_EQ(st.CtrWTabel(1, 2, vervalgrid::kVeldExtra), "CONTRAZIT");
    SchrijfEnLees();
    const QByteArray vervallen = VervalBytes(st.ContractenBestand);
    // The empty doubling of row 2 leaves two "_" in a row, so the later parts keep their
    // positions. The earlier "CONTRAZIT" comes last, as the seventh part.
    EXPECT_TRUE(vervallen.startsWith(
        "\"1_N_4_H_x_-1_S5\",\"1\",\"1\",\"1\",\"1\",\"2\",\"5\",\"\",\"NG\",\"\",\"\",\"\",\"\"\r\n"
        "\"2_O_3_SA__C_HA_CONTRAZIT\",\"1\",\"1\",\"1\",\"3\",\"4\",\"5\",\"\",\"NG\""))
        << vervallen.toStdString();
    EXPECT_EQ(st.CtrWTabel(1, 1, vervalgrid::kVeldExtra), "N_4_H_x_-1_S5");

    // Voiding twice changes nothing.
    EXPECT_EQ(modSpelVervalt::LaatVervallen(st.CtrWTabel, 1, 5), 0);
    // Writing voided rows again must join key and field 14 to the same text and not add the
    // contract a second time.
    SchrijfEnLees();
    EXPECT_EQ(VervalBytes(st.ContractenBestand), vervallen);

    EXPECT_GT(modSpelVervalt::Herstel(st.CtrWTabel, 1, 5), 0);
    SchrijfEnLees();
    // The whole file is equal again, including the key "2_CONTRAZIT", so the mark survives voiding
    // and restoring.
    EXPECT_EQ(VervalBytes(st.ContractenBestand), oud);
}

TEST_F(SpelVervalt, HerstelZonderVervallenVeranderNiets) {
    // Board 5 does have an "NG" row, that of table 5-6, but without a saved contract there is
    // nothing to restore.
    EXPECT_EQ(modSpelVervalt::Herstel(st.CtrWTabel, 1, 5), 0);
    EXPECT_EQ(modSpelVervalt::Herstel(st.CtrWTabel, 1, 6), 0);
    SchrijfEnLees();
    EXPECT_EQ(VervalBytes(st.ContractenBestand), oud);
}

TEST_F(SpelVervalt, SleutelsWordenRijnummers) {
    // Keys that were not row numbers become row numbers; other boards and lines keep theirs.
    st.CtrWTabel(1, 1, vervalgrid::kVeldSleutel) = "17";
    // Voiding builds the key from the row's place in the grid, so the "17" is lost here and does
    // not come back on restoring.
    modSpelVervalt::LaatVervallen(st.CtrWTabel, 1, 5);
    SchrijfEnLees();
    EXPECT_GT(modSpelVervalt::Herstel(st.CtrWTabel, 1, 5), 0);
    EXPECT_EQ(st.CtrWTabel(1, 1, vervalgrid::kVeldSleutel), "1");
    EXPECT_EQ(st.CtrWTabel(1, 4, vervalgrid::kVeldSleutel), "4");
    EXPECT_EQ(st.CtrWTabel(1, 4, vervalgrid::kVeldNiveau), "2");
    EXPECT_EQ(st.CtrWTabel(2, 1, vervalgrid::kVeldNiveau), "1");
    // The table that did not play the board stays as it was.
    EXPECT_EQ(st.CtrWTabel(1, 3, vervalgrid::kVeldNiveau), "NG");
    EXPECT_EQ(st.CtrWTabel(1, 3, vervalgrid::kVeldExtra), "");
}

// Five "_" without any text still count as a saved contract, one whose fields were all empty.
// Three are too few.
TEST(modSpelVervalt, BewaardContractPatroon) {
    EXPECT_TRUE(modSpelVervalt::HeeftBewaardContract("N_4_H_x_-1_S5"));
    EXPECT_TRUE(modSpelVervalt::HeeftBewaardContract("_____"));
    EXPECT_FALSE(modSpelVervalt::HeeftBewaardContract("CONTRAZIT"));
    EXPECT_FALSE(modSpelVervalt::HeeftBewaardContract("a_b_c_d"));
}

}  // namespace

}  // namespace modspelvervalt_test
