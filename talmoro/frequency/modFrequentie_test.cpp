/*
 * Checks the frequency tables and the leader lists, mostly through contract files that the fixture
 * tests write themselves. Such a test writes its file with Schrijf and then lets
 * BouwFrequentieTabel read it into fg by way of the shared state st, so the file must exist before
 * the build. The parsing, rounding and averaging helpers get literal input. One test carries its
 * leader list on to the drawing code and measures where the names land.
 */
#include "modFrequentie.h"

#include "Getallen.h"
#include "LeiderPrTekening.h"
#include "Opnamevlak.h"
#include "ResultatenTestHulp.h"
#include "ToetsPaarnamen.h"

#include <gtest/gtest.h>

namespace modfrequentie_test {

namespace {

using resultatentest::Gespeeld;
using resultatentest::MaakLijnen;

TEST(VerwerkSpelnrs, Lijsten) {
    // The highest board is 24 in every case. A reversed range counts upward, and a repeated board
    // keeps its first place: "5,5,3-6" gives 5, then 3, 4 and 6. With a null expectation just the
    // length is checked.
    const std::pair<const char*, const char*> gevallen[] = {
        {"3,2,5-9,12", "-03--02--05--06--07--08--09--12-"},
        {"9-5", "-05--06--07--08--09-"},
        {"5,5,3-6", "-05--03--04--06-"},
        // An item is read as typed or gives no board: a range without one of its ends, a
        // blank between digits and a letter are no board (once 1 to 5, 1 to 20, 24 and 7).
        {"-5", ""},
        {"20-", ""},
        {"0,30", ""},
        {"", ""},
        {"3 4", ""},
        {"2 4", ""},
        {"a7", ""},
        {"3, 2 ,5 - 9;12", "-03--02--05--06--07--08--09--12-"},
        {"1-99999999999", nullptr},   // clamped: every board once, at once
    };
    for (const auto& [in, uit] : gevallen) {
        const QString r = modFrequentie::VerwerkSpelnrs(QString::fromUtf8(in), 24);
        // A board takes four characters, two digits between two hyphens, so 24 boards once each
        // make 96; a repeated board would make the text longer.
        if (uit) EXPECT_EQ(r, QString::fromUtf8(uit)) << in;
        else EXPECT_EQ(r.size(), 24 * 4) << in;
    }
}

TEST(MaakPunt, KommaWordtPunt) {
    QString t = "7,5";
    EXPECT_FLOAT_EQ(modFrequentie::MaakPunt(t), 7.5f);
    EXPECT_EQ(t, "7.5");
    QString leeg;
    EXPECT_FLOAT_EQ(modFrequentie::MaakPunt(leeg), 0.0f);
}

TEST(RijenVoorParen, HalfNaarEven) {
    // Half of 13 is 6.5 and goes down to 6, half of 15 is 7.5 and goes up to 8; rounding .5 upward
    // would give 7 for the first.
    EXPECT_EQ(modFrequentie::RijenVoorParen(13), 6);
    EXPECT_EQ(modFrequentie::RijenVoorParen(15), 8);
    EXPECT_EQ(modFrequentie::RijenVoorParen(12), 6);
}

class BouwTest : public ::testing::Test {
protected:
    void SetUp() override {
        MaakLijnen(st, {{6, 1, 2, 1}});
        st.ContractenBestand = ts.pad("HandCtr.txt");
        st.RekenLijn = 1;
        st.AlleenRekenLijn = 1;
        st.DecimaalTeken = u',';
        for (int p = 1; p <= 6; ++p) {
            // The key is 1000 plus ten times the pair, plus 1 for North or 2 for South: South of
            // pair 3 is 1032.
            st.SpelerNamen.zet(1000 + p * 10 + 1, QStringLiteral("Noord%1 Een").arg(p));
            st.SpelerNamen.zet(1000 + p * 10 + 2, QStringLiteral("Zuid%1 Twee").arg(p));
        }
        fg.MaxSpelnummer = 2;
    }
    void Schrijf(const QStringList& regels) { ASSERT_TRUE(resultatentest::SchrijfBestand(st.ContractenBestand, regels)); }
    talmoro::TestStaat ts;
    // st refers into ts, so ts has to be declared first: members are initialised in the order of
    // their declaration.
    talmoro::Staat& st = ts.st;
    modFrequentie::FrequentieGegevens fg;
};

TEST_F(BouwTest, VeldenPerSoortRij) {
    // After the first two arguments come the NS pair, the EW pair, the board, the declarer's seat,
    // level, suit, double, result and lead. A special board puts its code in the place of the
    // level and has no declarer.
    Schrijf({Gespeeld(1, 1, 1, 2, 1, "N", "4", "H", "", "C", "S2"),
             Gespeeld(1, 1, 3, 4, 1, "W", "3", "SA", "x", "-1", "H5"),
             Gespeeld(1, 1, 5, 6, 1, "", "PAS", "", "", ""),
             Gespeeld(1, 1, 1, 2, 2, "", "NG", "", "", ""),
             Gespeeld(1, 1, 3, 4, 2, "", "ARBS", "60-40", "", ""),
             Gespeeld(1, 1, 5, 6, 2, "Z", "2", "S", "xx", "+1", "K3")});
    ASSERT_TRUE(modFrequentie::BouwFrequentieTabel(st, fg, false));
    EXPECT_EQ(fg.R, 3);
    using namespace modFrequentie;
    // Board 1: 4H made by North, 3SA doubled one down by West, passed out.
    EXPECT_EQ(fg.veld(1, 1, kContractNZ), "4H  C");
    // The contract stands in the column of the declaring side and the other column stays empty. A
    // passed-out board has no declarer and fills both.
    EXPECT_EQ(fg.veld(1, 1, kContractOW), "");
    EXPECT_EQ(fg.veld(1, 1, kLeider), "N");
    EXPECT_EQ(fg.veld(1, 1, kPaarNZ), "1");
    EXPECT_EQ(fg.veld(1, 1, kPaarOW), "2");
    EXPECT_EQ(fg.veld(1, 1, kUitkomst), "S2");
    EXPECT_EQ(fg.veld(1, 1, kScoreNZ), "420");
    EXPECT_EQ(fg.veld(1, 2, kContractOW), "3SAX -1");
    EXPECT_EQ(fg.veld(1, 2, kContractNZ), "");
    EXPECT_EQ(fg.veld(1, 2, kLeider), "W");
    EXPECT_EQ(fg.veld(1, 2, kScoreNZ), "100");
    EXPECT_EQ(fg.veld(1, 3, kContractNZ), "Pas");
    EXPECT_EQ(fg.veld(1, 3, kContractOW), "Pas");
    EXPECT_EQ(fg.veld(1, 3, kScoreNZ), "0");
    EXPECT_EQ(fg.veld(1, 3, kLeider), "");
    // Matchpoints with a top of 4 and their percentages: 420 beats both others.
    EXPECT_DOUBLE_EQ(tlm::Val(fg.veld(1, 1, kResultaatNZ)), 4.0);
    EXPECT_FALSE(fg.veld(1, 1, kResultaatNZ).contains(u','));
    EXPECT_DOUBLE_EQ(tlm::Val(fg.veld(1, 1, kResultaatOW)), 0.0);
    // A bottom is a written zero; an empty field stands for a board without a result, as with NG
    // below.
    EXPECT_FALSE(fg.veld(1, 1, kResultaatOW).isEmpty());
    EXPECT_EQ(fg.veld(1, 1, kPercNZ), "100");
    EXPECT_EQ(fg.veld(1, 1, kPercOW), "0");
    // Each beaten table gives 2 points: 420 gets 4 of 4, 100 gets 2 and 0 gets none, so the three
    // percentages are 100, 50 and 0.
    EXPECT_EQ(fg.veld(1, 3, kPercNZ), "0");
    // Board 2: not played, arbitral, redoubled.
    EXPECT_EQ(fg.veld(2, 1, kContractNZ), "NG");
    EXPECT_EQ(fg.veld(2, 1, kPaarNZ), "1");
    EXPECT_EQ(fg.veld(2, 1, kPaarOW), "2");
    EXPECT_EQ(fg.veld(2, 1, kResultaatNZ), "");
    EXPECT_EQ(fg.veld(2, 1, kPercNZ), "");
    EXPECT_EQ(fg.veld(2, 2, kContractOW), "Arbs");
    EXPECT_EQ(fg.veld(2, 2, kScoreNZ), "");
    // An arbitral board has no score, yet its 60-40 still yields a board result.
    EXPECT_FALSE(fg.veld(2, 2, kResultaatNZ).isEmpty());
    EXPECT_EQ(fg.veld(2, 3, kContractNZ), "2SXX +1");
    EXPECT_EQ(fg.veld(2, 3, kLeider), "Z");
}

TEST_F(BouwTest, ButlerGeenPercentagesEnGeenLeiderlijsten) {
    Schrijf({Gespeeld(1, 1, 1, 2, 1, "N", "4", "H", "", "C"), Gespeeld(1, 1, 3, 4, 1, "N", "4", "H", "", "-1")});
    st.chkImpScores = 1;
    // Starts as true, so that the false below must come from the call. The call itself still
    // returns true, because the contracts were read and the table was filled.
    bool gevuld = true;
    ASSERT_TRUE(modFrequentie::BouwFrequentieTabel(st, fg, true, &gevuld));
    EXPECT_FALSE(gevuld);
    EXPECT_EQ(fg.veld(1, 1, modFrequentie::kPercNZ), "");
    EXPECT_FALSE(fg.veld(1, 1, modFrequentie::kResultaatNZ).isEmpty());
    EXPECT_TRUE(fg.lstLP.isEmpty());
}

TEST_F(BouwTest, LeiderPrestaties) {
    Schrijf({Gespeeld(1, 1, 1, 2, 1, "N", "4", "H", "", "C"), Gespeeld(1, 1, 3, 4, 1, "Z", "4", "H", "", "-1"),
             Gespeeld(1, 1, 5, 6, 1, "O", "3", "SA", "", "C"), Gespeeld(1, 1, 1, 2, 2, "N", "1", "SA", "", "C"),
             Gespeeld(1, 1, 3, 4, 2, "", "PAS", "", "", ""), Gespeeld(1, 1, 5, 6, 2, "W", "2", "K", "", "C")});
    bool gevuld = false;
    ASSERT_TRUE(modFrequentie::BouwFrequentieTabel(st, fg, true, &gevuld));
    EXPECT_TRUE(gevuld);
    // North of pair 1 declared both boards; South of pair 3 one; East of 6 and West of 6.
    EXPECT_EQ(fg.lstLPlijnen, QStringList{"A"});
    // An id is the line letter, the pair in two digits, and a for North or East or b for South or
    // West. Five played contracts fall to four players, because North of pair 1 declared twice and
    // is counted as 2x.
    EXPECT_EQ(fg.LeiderIds, "#A01a#A03b#A06a#A06b");
    ASSERT_EQ(fg.List2.size(), 4);
    EXPECT_TRUE(fg.List2.at(0).startsWith("A01a#Noord1 Een#")) << fg.List2.at(0).toStdString();
    EXPECT_TRUE(fg.List2.at(0).endsWith("%#2x"));
    EXPECT_TRUE(fg.List2.at(1).startsWith("A03b#Zuid3 Twee#"));
    // The passed-out board gives no item.
    EXPECT_EQ(fg.lstLP.size(), 5);
}

// A hyphen inside a name never splits the pair: the declarer's own name whole on the
// leader list, and on its print within the "Speler" column.
TEST_F(BouwTest, LeiderlijstMetKoppeltekens) {
    st.SpelerNamen.zet(1011, "Brouwer-Smit");
    st.SpelerNamen.zet(1012, "Bart de Vries");
    st.SpelerNamen.zet(1031, "Anneke Brouwer-Smit");
    st.SpelerNamen.zet(1032, QString::fromUtf16(u"Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk"));
    Schrijf({Gespeeld(1, 1, 1, 2, 1, "N", "4", "H", "", "C"), Gespeeld(1, 1, 3, 4, 1, "Z", "4", "H", "", "-1"),
             Gespeeld(1, 1, 5, 6, 1, "O", "3", "SA", "", "C"), Gespeeld(1, 1, 1, 2, 2, "Z", "1", "SA", "", "C"),
             Gespeeld(1, 1, 3, 4, 2, "N", "2", "K", "", "C"), Gespeeld(1, 1, 5, 6, 2, "W", "2", "K", "", "C")});
    bool gevuld = false;
    ASSERT_TRUE(modFrequentie::BouwFrequentieTabel(st, fg, true, &gevuld));
    ASSERT_TRUE(gevuld);
    QStringList namen;
    for (const QString& item : fg.List2) namen << item.section(u'#', 0, 1);
    EXPECT_TRUE(namen.contains("A01a#Brouwer-Smit")) << namen.join(" | ").toStdString();
    EXPECT_TRUE(namen.contains("A01b#Bart de Vries")) << namen.join(" | ").toStdString();
    EXPECT_TRUE(namen.contains("A03a#Anneke Brouwer-Smit")) << namen.join(" | ").toStdString();
    EXPECT_TRUE(namen.contains("A03b#Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk"))
        << namen.join(" | ").toStdString();
    tlm::Opnamevlak v;
    LeiderPrTekening::TekenOverzicht(v, st, fg.List2, "A");
    const auto* lang = v.zoekTekstMet("Barneveld");
    ASSERT_NE(lang, nullptr);
    // The name must lie between 37 and 94 with 1 kept free at the right; the tiny tolerance takes
    // up floating-point rounding.
    EXPECT_GE(lang->links, 37.0 - 1e-9);
    EXPECT_LE(lang->rechts(), 94.0 - 1.0) << lang->tekst.toStdString();
    EXPECT_TRUE(tlm::toets::NamenOverDeKolom(v, [](const QString& t) { return t.contains("Brouwer") || t.contains("Barnev"); })
                    .isEmpty());
}

TEST(LeiderGemiddelden, VierSpellen) {
    modFrequentie::FrequentieGegevens fg;
    // The percentages hold a point, since the comma separates the fields. A05a averages (50 + 60 +
    // 70 + 40) / 4 = 55, and the decimal sign passed in is used for List2.
    fg.lstLP = {"A05a,Jan Smit,50,1", "A05a,Jan Smit,60,2", "A05a,Jan Smit,70,3", "A05a,Jan Smit,40,4",
                "A07b,Els Bos,66.66667,1"};
    fg.LeiderIds = "#A05a#A07b";
    modFrequentie::BerekenLeiderGemiddelden(fg, u',');
    EXPECT_EQ(fg.List2, (QStringList{"A05a#Jan Smit#55,00%#4x", "A07b#Els Bos#66,67%#1x"}));
}

}  // namespace

}  // namespace modfrequentie_test
