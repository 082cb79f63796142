// The corrections tables: pairs and scores from the session files, saved entries that
// follow their pair, the corrected scores and both files byte for byte.

#include "modZitCorr.h"

#include "Bestanden.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modzitcorr_test {

namespace {

// A missing file gives a marker text instead of empty bytes, so a byte comparison fails with a
// readable reason and an absent file can't pass for an empty one.
QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

// SetUp runs before every test: it writes a session of five pairs in two lines, and the test then
// adds, replaces or removes files in that folder before it calls the module.
class ZitCorrTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = ts.pad("Zitting");
        QDir().mkpath(map);
        // A comment line, an empty pair, a pair without a record and a key ("12") that is
        // part of another pair's key ("1234").
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Spelers.txt",
                                              {"# Dinsdag", "A01 12 - 13", "A02 1234 - 77", "A03 0 - 0",
                                               "", "B01 301 - 302", "B02 303 - 304"}));
        // The A2 record stands before A1, so a search for "12" that accepts part of a key would
        // stop at "1234 - 77" and give A01 the score 70,5. B1 carries 10003,5, which has to come
        // out as 3,5.
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(
            map + "/PercZit.txt", {"\"0\",\"1\",\"A2\",\"1234 - 77\",\"70,5\",\"21\",\"0\"",
                                   "\"0\",\"2\",\"A1\",\"12 - 13\",\"40,25\",\"21\",\"0\"",
                                   "\"0\",\"1\",\"B1\",\"301 - 302\",\"10003,5\",\"18\",\"0\""}));
    }
    // Must stay above st: members are built in the order they are declared, and st binds to a
    // member of ts.
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    QString map;
};

// Compares the whole table, since a wrong match shows up as a score on the wrong row. Columns 4
// and 5 hold the two halves of the pair entry, 8 the score and 9 the sixth field of its record.
// Column 10 stays empty because no corrections have been put in yet.
TEST_F(ZitCorrTest, ParenEnScoresPerLijnEnPaar) {
    ASSERT_TRUE(modZitCorr::VulOverzicht(st, map));
    const auto& t = st.OverzichtTabel;
    ASSERT_EQ(t.bovenRij(), 5);
    ASSERT_EQ(t.bovenKolom(), 10);
    struct Rij { QStringList cellen; };
    const std::vector<QStringList> verwacht = {
        {"1", "A", "01", "12", "13", "", "", "40,25", "21", ""},
        {"2", "A", "02", "1234", "77", "", "", "70,5", "21", ""},
        {"3", "A", "03", "0", "0", "", "", "", "", ""},
        {"4", "B", "01", "301", "302", "", "", "3,5", "18", ""},   // Butler offset taken off
        {"5", "B", "02", "303", "304", "", "", "", "", ""},         // no record
    };
    for (int r = 1; r <= 5; ++r)
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(t(r, k), verwacht[r - 1][k - 1]) << r << "," << k;
}

TEST_F(ZitCorrTest, ZonderUitslagLeesStatusEen) {
    QFile::remove(map + "/PercZit.txt");
    EXPECT_FALSE(modZitCorr::VulOverzicht(st, map));
    EXPECT_EQ(st.LeesStatus, 1);
    // The record stops after its third field, before the pair and the score.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/PercZit.txt", {"\"0\",\"1\",\"A1\""}));  // cut short
    EXPECT_FALSE(modZitCorr::VulOverzicht(st, map));
}

TEST_F(ZitCorrTest, BestandenByteVoorByte) {
    ASSERT_TRUE(modZitCorr::MaakPercZitCorr(st, map));
    const QByteArray leeg = "5,10\r\n" + QByteArray("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n").repeated(5);
    EXPECT_EQ(Lees(map + "/PercZitCorr.txt"), leeg);
    // An existing file is left alone.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/PercZitCorr.txt", {"1,10", "\"1\",\"A\",\"01\",\"\",\"\",\"\",\"\",\"\",\"\",\"-2\""}));
    // The file now has one row while the session has five pairs, and it still has to survive. The
    // proof comes later: had it been replaced by empty entries, A01 would end at 40,25 instead of
    // 38,25.
    ASSERT_TRUE(modZitCorr::MaakPercZitCorr(st, map));
    ASSERT_TRUE(modZitCorr::VulOverzicht(st, map));
    // Has to come before BerekenGecorrigeerd, which overwrites column 8 of the table.
    modZitCorr::BewaarKopieGrid(st);
    const auto opgeslagen = modZitCorr::LeesPercZitCorr(map);
    ASSERT_TRUE(opgeslagen);
    modZitCorr::HerstelCorrecties(st, *opgeslagen);
    modZitCorr::BerekenGecorrigeerd(st);
    ASSERT_TRUE(modZitCorr::SchrijfPercZitGecorr(st, map));
    // A01: 40,25 with entry -2 gives 38,25. Rows without an entry keep their score, and rows
    // without a score stay empty in column 8 instead of turning into 0.
    EXPECT_EQ(Lees(map + "/PercZitGecorr.txt"),
              "5,10\r\n"
              "\"1\",\"A\",\"01\",\"12\",\"13\",\"\",\"\",\"38,25\",\"21\",\"-2\"\r\n"
              "\"2\",\"A\",\"02\",\"1234\",\"77\",\"\",\"\",\"70,5\",\"21\",\"\"\r\n"
              "\"3\",\"A\",\"03\",\"0\",\"0\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"4\",\"B\",\"01\",\"301\",\"302\",\"\",\"\",\"3,5\",\"18\",\"\"\r\n"
              "\"5\",\"B\",\"02\",\"303\",\"304\",\"\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(st.OverzichtKopie(1, 8), "40,25");
    ASSERT_TRUE(modZitCorr::BewaarPercZitCorr(st, map));
    // By now column 8 of the table holds 38,25 and column 9 holds 21, but neither may reach the
    // entries file. The pair columns, empty in the one row saved before, are filled from the
    // session.
    EXPECT_EQ(Lees(map + "/PercZitCorr.txt"),
              "5,10\r\n"
              "\"1\",\"A\",\"01\",\"12\",\"13\",\"\",\"\",\"\",\"\",\"-2\"\r\n"
              "\"2\",\"A\",\"02\",\"1234\",\"77\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"3\",\"A\",\"03\",\"0\",\"0\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"4\",\"B\",\"01\",\"301\",\"302\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"5\",\"B\",\"02\",\"303\",\"304\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

// Saved row 1 (A02) belongs on row 2 and saved row 3 (B01) on row 4; matching by row number would
// put +1,5 on A01 and -1 on A03.
TEST_F(ZitCorrTest, CorrectiesVolgenHunPaar) {
    // Saved when B had one pair and A had a pair 09 that is gone now.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(
        map + "/PercZitCorr.txt",
        {"3,10", "\"1\",\"A\",\"02\",\"\",\"\",\"\",\"\",\"\",\"\",\"+1,5\"",
         "\"2\",\"A\",\"09\",\"\",\"\",\"\",\"\",\"\",\"\",\"-3\"",
         "\"3\",\"B\",\"01\",\"\",\"\",\"\",\"\",\"\",\"\",\"-1\""}));
    ASSERT_TRUE(modZitCorr::VulOverzicht(st, map));
    modZitCorr::BewaarKopieGrid(st);
    // The optional is dereferenced without a check, which holds only because the file written
    // above is whole: it announces three rows and has three.
    modZitCorr::HerstelCorrecties(st, *modZitCorr::LeesPercZitCorr(map));
    modZitCorr::BerekenGecorrigeerd(st);
    const auto& t = st.OverzichtTabel;
    EXPECT_EQ(t(2, 10), "+1,5");
    EXPECT_EQ(t(2, 8), "72");
    EXPECT_EQ(t(4, 10), "-1");
    EXPECT_EQ(t(4, 8), "2,5");
    for (int r : {1, 3, 5}) EXPECT_EQ(t(r, 10), "") << r;
    // Always from the uncorrected score.
    modZitCorr::BerekenGecorrigeerd(st);
    // Starting from column 8 instead would add the entry twice and give 73,5.
    EXPECT_EQ(t(2, 8), "72");
}

// Three kinds of refusal: two rows announced but one present, a first line without counts, and no
// file. Each gives an empty optional, so a caller can tell it from a table without corrections.
TEST_F(ZitCorrTest, OnleesbareCorrecties) {
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/PercZitCorr.txt",
                                          {"2,10", "\"1\",\"A\",\"01\",\"\",\"\",\"\",\"\",\"\",\"\",\"-2\""}));
    EXPECT_FALSE(modZitCorr::LeesPercZitCorr(map));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/PercZitCorr.txt", {"x"}));
    EXPECT_FALSE(modZitCorr::LeesPercZitCorr(map));
    QFile::remove(map + "/PercZitCorr.txt");
    EXPECT_FALSE(modZitCorr::LeesPercZitCorr(map));
}

// A corrections table is read whole or refused, naming the file and the line: the variants a
// program or an editor leaves (LF line ends, a blank line, an end-of-file character, blanks
// and unquoted cells) are read as they are; a cut record, a missing or an extra row and a
// first line without its counts are refused.
TEST_F(ZitCorrTest, CorrectietabelHeelOfGeweigerd) {
    const QByteArray a01 = "\"1\",\"A\",\"01\",\"12\",\"13\",\"\",\"\",\"40,25\",\"21\",\"+2\"";
    const QByteArray a02 = "\"2\",\"A\",\"02\",\"1234\",\"77\",\"\",\"\",\"70,5\",\"21\",\"\"";
    // Cutting the final two bytes leaves ten cells with the tenth quote still open; cutting at 30
    // bytes leaves exactly seven closed cells. Those are two different reasons in the table below.
    const QByteArray b01 = "\"3\",\"B\",\"01\",\"301\",\"302\",\"\",\"\",\"3,5\",\"18\",\"-3\"";
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        const char* reden;  // empty: read whole
    };
    const Geval gevallen[] = {
        {"heel", "3,10\r\n" + a01 + "\r\n" + a02 + "\r\n" + b01 + "\r\n", ""},
        {"lf", "3,10\n" + a01 + "\n" + a02 + "\n" + b01, ""},
        {"lege-regel-ertussen", "3,10\r\n" + a01 + "\r\n\r\n" + a02 + "\r\n" + b01 + "\r\n\r\n", ""},
        {"eindteken", "3,10\r\n" + a01 + "\r\n" + a02 + "\r\n" + b01 + "\r\n\x1a", ""},
        {"blanken-en-kale-cellen", " 3 , 10 \r\n" + a01 + "\r\n" + a02 + "\r\n3,B,01,301,302,,,3.5,18,-3\r\n", ""},
        {"afgebroken-in-de-laatste-cel", "3,10\r\n" + a01 + "\r\n" + a02 + "\r\n" + b01.left(b01.size() - 2),
         "regel 4: het record is afgebroken"},
        {"afgebroken-in-het-record", "3,10\r\n" + a01 + "\r\n" + a02 + "\r\n" + b01.left(30),
         "regel 4: 7 velden in plaats van 10"},
        {"rij-weg", "3,10\r\n" + a01 + "\r\n" + b01 + "\r\n", "het bestand eindigt na 2 van de 3 rijen"},
        {"rij-te-veel", "2,10\r\n" + a01 + "\r\n" + a02 + "\r\n" + b01 + "\r\n", "regel 4: meer rijen dan de 2 van regel 1"},
        {"kop-zonder-getallen", "\"x\",\"y\"\r\n" + a01 + "\r\n", "regel 1: geen aantal rijen en kolommen"},
        {"andere-kolommen", "1,9\r\n" + a01 + "\r\n", "regel 1: 9 kolommen in plaats van 10"},
        {"leeg", "", "regel 1: geen aantal rijen en kolommen"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString pad = map + "/PercZitGecorr.txt";
        // SchrijfAtomair takes the bytes as one block, so a case decides for itself about its line
        // ends and whether the last line has one.
        ASSERT_TRUE(tlm::SchrijfAtomair(pad, g.inhoud));
        QString fout;
        const auto t = modZitCorr::LeesCorrectieTabel(pad, &fout);
        if (*g.reden) {
            EXPECT_FALSE(t);
            EXPECT_EQ(fout, "Het bestand '" + QDir::toNativeSeparators(pad) + "' is beschadigd (" + g.reden + ").");
            continue;
        }
        // ASSERT leaves the whole test, so a failure here also keeps the later cases from running;
        // the trace names the case that stopped it.
        ASSERT_TRUE(t) << fout.toStdString();
        ASSERT_EQ(t->bovenRij(), 3);
        EXPECT_EQ((*t)(1, 10), "+2");
        EXPECT_EQ((*t)(2, 4), "1234");
        EXPECT_EQ((*t)(3, 2), "B");
        EXPECT_EQ((*t)(3, 10), "-3");
    }
}

// The window's saved entries are read the same way.
TEST_F(ZitCorrTest, OpgeslagenCorrectiesNoemenHunRegel) {
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/PercZitCorr.txt",
                                          {"2,10", "\"1\",\"A\",\"01\",\"\",\"\",\"\",\"\",\"\",\"\",\"-2\""}));
    QString fout;
    EXPECT_FALSE(modZitCorr::LeesPercZitCorr(map, &fout));
    EXPECT_TRUE(fout.endsWith("PercZitCorr.txt' is beschadigd (het bestand eindigt na 1 van de 2 rijen).")) << fout.toStdString();
}

TEST_F(ZitCorrTest, MisluktSchrijvenWordtGemeldEnLaatHetOudeBestand) {
    ASSERT_TRUE(modZitCorr::VulOverzicht(st, map));
    // A folder that holds something cannot be replaced by a file, so the write fails whatever the
    // user's rights are.
    QDir().mkpath(map + "/PercZitGecorr.txt/bezet");  // a folder in the file's place
    EXPECT_FALSE(modZitCorr::SchrijfPercZitGecorr(st, map));
    ASSERT_FALSE(ts.env.meldingen.teksten().isEmpty());
    EXPECT_TRUE(ts.env.meldingen.teksten().last().startsWith("Fout bij het opslaan van '"));
    EXPECT_TRUE(QFileInfo(map + "/PercZitGecorr.txt/bezet").isDir());
}

TEST(ZitCorr, ControleVanDeCorrectie) {
    struct Geval { QString invoer; QString score; modZitCorr::Controle c; QString opslag; };
    using modZitCorr::Controle;
    // The limits are 0 and 100, both included: 1 on 99 and -1 on 1 pass, while 0,1 on 99,95 makes
    // 100,05 and is too large. A point is accepted as decimal sign and stored as a comma; a lone
    // "+" counts as an empty box.
    const std::vector<Geval> gevallen = {
        {"1.5", "50", Controle::Goed, "+1,5"},
        {"+1,50", "50", Controle::Goed, "+1,5"},
        {"-1,5", "50", Controle::Goed, "-1,5"},
        {"-2.0", "50", Controle::Goed, "-2"},
        {"0", "50", Controle::Goed, "0"},
        {"  ", "50", Controle::Goed, ""},
        {"+", "50", Controle::Goed, ""},
        {"2", "99", Controle::TeGroot, ""},
        {"1", "99", Controle::Goed, "+1"},
        {"-2", "1", Controle::TeKlein, ""},
        {"-1", "1", Controle::Goed, "-1"},
        {"+35", "60", Controle::Goed, "+35"},
        {"+41", "60", Controle::TeGroot, ""},
        {"0", "100", Controle::Goed, "0"},
        {"0,1", "99,95", Controle::TeGroot, ""},
    };
    for (const auto& g : gevallen) {
        // Starts with a text that no case expects, so an accepted entry that leaves opslag
        // untouched fails, also where "" is expected.
        QString opslag = "<niets>";
        EXPECT_EQ(modZitCorr::ControleerCorrectie(g.invoer, g.score, &opslag), g.c) << g.invoer.toStdString();
        if (g.c == Controle::Goed) EXPECT_EQ(opslag, g.opslag) << g.invoer.toStdString();
    }
}

TEST(ZitCorr, DeelGetallenEnEnkeleGetallen) {
    // Half-typed text has to pass, or the number could not be finished: "+1.5" goes through "+"
    // and "+1.". The empty text passes so that the box can be cleared.
    for (const QString s : {"+", "-", "+1", "+1.", "+1.5", "+1,", "+1,5", "-2", "4", "45", ""})
        EXPECT_TRUE(modZitCorr::IsDeelGetal(s)) << s.toStdString();
    for (const QString s : {"a", "1+", "1.5.", "--", "1,5,", "1 5"})
        EXPECT_FALSE(modZitCorr::IsDeelGetal(s)) << s.toStdString();
    EXPECT_EQ(modZitCorr::EnkelTekst(61.97f + 1.5f), "63,47");
    EXPECT_EQ(modZitCorr::EnkelTekst(-2.0), "-2");
    EXPECT_EQ(modZitCorr::EnkelTekst(0.0), "0");
    // The zero before the comma is not a significant digit, so seven threes remain.
    EXPECT_EQ(modZitCorr::EnkelTekst(1.0 / 3.0), "0,3333333");
}

}  // namespace

}  // namespace modzitcorr_test
