// The ranking-session check: the settings of Ranking.ini, the lines of the session and the
// messages; and the two explanation texts.

#include "modRankSpecs.h"

#include "Bestanden.h"
#include "Staat.h"
#include "TestOmgeving.h"

#include <QDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modrankspecs_test {

namespace {

// Gives each test a fresh state and a session Dinsdag with four lines. The reference st is
// declared after ts because it is bound to a part of it.
class RankSpecs : public ::testing::Test {
protected:
    // The pairs begin with a comment line and have A twice, so a right count of four lines needs
    // both the skipping of comments and the removal of duplicates. The Rankings folder is only
    // named here; the tests make its subfolders.
    void SetUp() override {
        st.RankingsMap = ts.pad("Rankings");
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Dinsdag";
        QDir().mkpath(st.ZittingenMap + "/Dinsdag");
        Paren({"# lijnen A tot D", "A01 1 - 2", "A02 3 - 4", "B01 5 - 6", "C01 7 - 8", "D01 9 - 10"});
    }
    // Writes each item on a line of its own between double quotes, so the decimal comma of
    // CTSP=63,5 stands inside them. A second call with the same name replaces the file.
    void Ranking(const QString& naam, const QStringList& items) {
        QDir().mkpath(st.RankingsMap + u'/' + naam);
        QStringList regels;
        for (const QString& i : items) regels << u'"' + i + u'"';
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.RankingsMap + u'/' + naam + "/Ranking.ini", regels));
    }
    // Replaces the whole list of pairs, including the one from SetUp.
    void Paren(const QStringList& regels) {
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ZittingenMap + "/Dinsdag/Spelers.txt", regels));
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(RankSpecs, GevallenVanDeControle) {
    // butler and ti are the two switches in the state; the remaining fields are what must come
    // out.
    struct Geval {
        QStringList ini;
        int butler = 0;
        int ti = 0;
        int rankCompl = 0;
        QString label1;
        QString label6;
        QString waarschuwing;
    };
    const QString std3 = "Deze Sessie heeft standaard 3 Competitie-lijnen.";
    const QString vier = "Deze zitting bestaat uit 4 lijnen.";
    // Refusals on the settings leave both labels empty, while the refusal on the number of lines
    // comes later and has them filled: COMPL=2 allows three lines and the session has four. In the
    // Topintegraal case the same four-line session counts as one line, which is why COMPL=1
    // passes.
    const Geval gevallen[] = {
        {{"COMPL=3", "REKW=2", "CTSP=63,5"}, 0, 0, 3, std3, vier, ""},
        {{"COMPL=1", "REKW=2", "CTSP=63,5"}, 0, 1, 1, "Deze Sessie heeft standaard 1 Competitie-lijn.",
         "Deze zitting bestaat uit 1 lijnen.", ""},
        {{"COMPL=2", "REKW=2", "CTSP=63,5"}, 0, 0, 0, "Deze Sessie heeft standaard 2 Competitie-lijnen.", vier,
         "Voor deze situatie kan hier geen berekening gemaakt worden."},
        {{"COMPL=3", "REKW=3", "CTSP=63,5"}, 0, 0, 0, "", "",
         "De te berekenen Rankingpunten voor deze zittinguitslagen zijn alleen juist bij Rekenwijze 3. "
         "(Statisch gebalanceerd)\r\nDe ingestelde waarde is 4. De punten worden derhalve niet getoond."},
        {{"REKW=2", "CTSP=63,5"}, 0, 0, 0, "", "",
         "Voor deze Sessie is het aantal standaard competitie-lijnen nog niet opgegeven, dit moet u eerst doen."},
        {{"COMPL=3", "REKW=2", "CTSP=60", "CTSB=2"}, 1, 0, 3, std3, vier, ""},
        {{"COMPL=3", "REKW=2", "CTSP=63,5", "CTSB=3"}, 1, 0, 0, "", "",
         "De te berekenen Rankingpunten voor deze Butlerzitting zijn alleen juist bij een top van 2 Imps.\r\n"
         "De ingestelde waarde is 3. De punten worden derhalve niet getoond."},
        {{"COMPL=3", "REKW=2", "CTSP=60", "CTSB=2"}, 0, 0, 0, "", "",
         "De te berekenen Rankingpunten voor deze zittinguitslagen zijn alleen juist bij een top van 63.5%.\r\n"
         "Ze worden derhalve niet getoond."},
        // The last occurrence of a key wins.
        {{"COMPL=9", "REKW=2", "CTSP=63,5", "COMPL=3"}, 0, 0, 3, std3, vier, ""},
    };
    int i = 0;
    for (const Geval& g : gevallen) {
        // A new folder per case, R1, R2 and so on, keeps the settings of one case away from the
        // next. The number also marks the case in a failure message.
        const QString naam = QStringLiteral("R%1").arg(++i);
        Ranking(naam, g.ini);
        // The cases share one state, so both switches are set again every time.
        st.chkImpScores = g.butler;
        st.chkUitslag_TI = g.ti;
        // No case expects 7, so a value left untouched would be noticed, also where 0 is expected.
        st.RankCompl = 7;
        const auto k = modRankSpecs::KiesRankingSessie(st, naam);
        EXPECT_EQ(st.RankCompl, g.rankCompl) << i;
        EXPECT_EQ(k.label1, g.label1) << i;
        EXPECT_EQ(k.Label6, g.label6) << i;
        EXPECT_EQ(k.waarschuwing, g.waarschuwing) << i;
    }
}

TEST_F(RankSpecs, LijnenUitSpelersZonderCommentaar) {
    // The comment line at the top of the file must not add a line named #.
    EXPECT_EQ(modRankSpecs::LijnenVanZitting(st), (QStringList{"A", "B", "C", "D"}));
    // Five lines against a standard of three is the first count over the limit, as 3 + 1 is still
    // allowed.
    Paren({"A01 1 - 2", "B01 3 - 4", "C01 5 - 6", "D01 7 - 8", "E01 9 - 10"});
    Ranking("R", {"COMPL=3", "REKW=2", "CTSP=63,5"});
    const auto k = modRankSpecs::KiesRankingSessie(st, "R");
    EXPECT_EQ(st.RankCompl, 0);
    // The counted lines remain in the state although the points are refused.
    EXPECT_EQ(st.RankAantalLijnen, 5);
    EXPECT_EQ(k.waarschuwing, "Voor deze situatie kan hier geen berekening gemaakt worden.");
}

TEST_F(RankSpecs, OntbrekendeBestanden) {
    // No Ranking.ini: as COMPL 0.
    QDir().mkpath(st.RankingsMap + "/Leeg");
    // The folder exists but holds no settings file, so COMPL stays 0 and the first check refuses
    // it.
    auto k = modRankSpecs::KiesRankingSessie(st, "Leeg");
    EXPECT_EQ(st.RankCompl, 0);
    EXPECT_TRUE(k.waarschuwing.startsWith("Voor deze Sessie is het aantal standaard competitie-lijnen"));
    // No Spelers.txt: no lines.
    QFile::remove(st.ZittingenMap + "/Dinsdag/Spelers.txt");
    // These settings pass all earlier checks, so the warning can only come from the missing pairs.
    Ranking("R", {"COMPL=3", "REKW=2", "CTSP=63,5"});
    k = modRankSpecs::KiesRankingSessie(st, "R");
    EXPECT_EQ(st.RankCompl, 0);
    EXPECT_EQ(k.waarschuwing, "In deze zitting komen geen lijnen voor!");
    // A name that is no plain folder name is not read.
    EXPECT_EQ(modRankSpecs::LeesRankingIni(st, "../R").COMPL, 0);
    // A folder is listed whether or not it holds a Ranking.ini, so Leeg appears as well.
    EXPECT_EQ(modRankSpecs::RankingSessies(st), (QStringList{"Leeg", "R"}));
}

// Damaged settings files the fuzzing found: a value that no whole number holds counts as
// missing, the other keys are read as they stand.
TEST_F(RankSpecs, BeschadigdeRankingIni) {
    struct Geval { QStringList ini; int complWaarde; int rekw; };
    // The first value is above 2147483647, the largest 32-bit int, and reads as 0. In the second
    // case REKW after the bad COMPL is still read. The last shows that 2,9 is cut off to 2 and not
    // rounded to 3.
    const std::vector<Geval> gevallen = {
        {{"COMPL=11111111110"}, 0, 0},
        {{"COMPL=1E60", "REKW=3"}, 0, 3},
        {{"COMPL=2", "REKW=-1E300"}, 2, 0},
        {{"COMPL=2,9", "REKW=&HFFFFFFFFFF"}, 2, 0},
    };
    for (const Geval& g : gevallen) {
        // The same name each time, so every case overwrites the file of the one before.
        Ranking("B", g.ini);
        const auto r = modRankSpecs::LeesRankingIni(st, "B");
        EXPECT_EQ(r.COMPL, g.complWaarde) << g.ini.join(' ').toStdString();
        EXPECT_EQ(r.REKW, g.rekw) << g.ini.join(' ').toStdString();
    }
}

TEST(modRankSpecs, UitlegTeksten) {
    const QStringList opm = modRankSpecs::RankRekenOpmTekst().split("\r\n");
    ASSERT_EQ(opm.size(), 24);  // 23 lines, each ended by CR LF
    EXPECT_EQ(opm[0], "\t\tRankingpunten bij de zittinguitslag en de scorebriefjes.");
    EXPECT_EQ(opm[10], " STANDAARD\tWERKELIJK");
    EXPECT_EQ(opm[14], "    2 lijnen\t\t3, 2, of 1.");
    EXPECT_EQ(opm[22], " u ze NIET op de zittinguitslag en de scorebriefjes.");
    EXPECT_EQ(opm[23], "");
    const QStringList rw = modRankSpecs::RekenwijzeTekst().split("\r\n");
    // 31 lines and the empty piece after the last CR LF; index 30 is therefore the last line with
    // text.
    ASSERT_EQ(rw.size(), 32);
    EXPECT_EQ(rw[0], "\t\tWijze van uitslag-berekening in Talmoro.");
    EXPECT_EQ(rw[1], " ");
    // The space at the end belongs to the text and is compared too.
    EXPECT_EQ(rw[8], "    integraal en Butler-berekening ");
    EXPECT_EQ(rw[30], "    U bepaalt zelf of het zinvol is om die Rankingpunten te tonen.");
}

}  // namespace

}  // namespace modrankspecs_test
