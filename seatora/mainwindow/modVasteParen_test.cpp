/*
 * Exercises the making and dissolving of fixed pairs against a pair file on disk and a small board
 * in memory. A typical test writes the file, lays out the board with zet, picks a row in
 * GekozenRegel and calls MaakVastPaar, which makes or dissolves the pair depending on what the
 * file already holds. The outcome is read back from the file's bytes, from VastePaarRegels and
 * from the collected messages. The file has to be written before zet, because the redraw there is
 * what works out which rows are marked.
 */
#include "modVasteParen.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modHoofdvenster.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modvasteparen_test {

using namespace seatora;

namespace {

// Four players 100001..100004 in group "Gr01-A" (player 4 in "Gr01-B" when asked), two rows.
struct VastStaat : TestStaat {
    explicit VastStaat(bool vierElders = false) {
        modAlgemeen::StartInstellingen(st);
        st.SpelersMap = pad("TLMspelers");
        st.NieuwePaarGroepen = 1;
        // Indexed by the player key itself, so the size must exceed the highest key used, 100004.
        st.GroepPerSpeler.assign(200000, QString());
        // Entry 0 is a filler, which lets board text "lbl1" belong to lblN[1].
        st.lblN.assign(1, Naamlabel{});
        for (int i = 1; i <= 4; ++i) {
            const int sleutel = 100000 + i;
            // The key stands between "#2#" and "#3#": player 2 gives "Speler2 #1#Gr01- #2#100002
            // #3#2".
            st.lblN.push_back(Naamlabel{"Speler" + QString::number(i) + " #1#Gr01- #2#" + QString::number(sleutel) +
                                        " #3#" + QString::number(i)});
            st.GroepPerSpeler[static_cast<size_t>(sleutel)] = (vierElders && i == 4) ? "Gr01-B" : "Gr01-A";
        }
        zet({"A1||lbl1|lbl2|", "A2||lbl3|lbl4|", ""});
    }
    // ToonDim recomputes VastePaarRegels, so a test that changes the file or the board calls this
    // afterwards to see fresh marks.
    void zet(const QStringList& rijen) {
        VulBord(st, rijen);
        modBord::ToonDim(st);
    }
    QByteArray groepBestand() const { return lees("TLMspelers/Parenmap/Gr01-A.txt"); }
};

TEST(VasteParen, NieuwPaarVervangtDeOudeParenVanBeideSpelers) {
    VastStaat t;
    // Player 1 is the first name of one old pair and player 4 the second name of another, so both
    // positions are covered. Those two entries go, 100005-100006 stays, and the new pair is added
    // at the end.
    t.schrijf("TLMspelers/Parenmap/Gr01-A.txt", {"100001-100009#100007-100004#100005-100006#"});
    t.zet({"A1||lbl1|lbl4|", ""});
    t.st.GekozenRegel = 1;
    ASSERT_TRUE(modVasteParen::MaakVastPaar(t.st));
    EXPECT_EQ(t.groepBestand(), QByteArray("100005-100006#100001-100004#\r\n"));
    EXPECT_EQ(t.st.VastePaarRegels, std::vector<int>{1});
}

TEST(VasteParen, TweeParenWordenEenNieuwPaar) {
    // k1-k2# and k3-k4#; k2 (player 1) and k3 (player 2) made a pair leaves k2-k3#.
    VastStaat t;
    t.schrijf("TLMspelers/Parenmap/Gr01-A.txt", {"100001-100002#100003-100004#"});
    t.zet({"A1||lbl2|lbl3|", ""});
    t.st.GekozenRegel = 1;
    ASSERT_TRUE(modVasteParen::MaakVastPaar(t.st));
    // Both old entries are gone, which leaves 100001 and 100004 without a fixed partner.
    EXPECT_EQ(t.groepBestand(), QByteArray("100002-100003#\r\n"));
}

TEST(VasteParen, OntbindenInBeideVolgorden) {
    // The file holds one order while the board shows both, so a pair must be recognised whichever
    // player comes first.
    for (const char* bord : {"A1||lbl1|lbl2|", "A1||lbl2|lbl1|"}) {
        VastStaat t;
        t.schrijf("TLMspelers/Parenmap/Gr01-A.txt", {"100001-100002#"});
        t.zet({bord, ""});
        EXPECT_EQ(modVasteParen::MenuTekst(t.st, 1), "Ontbindt dit paar op regel 1") << bord;
        EXPECT_EQ(t.st.VastePaarRegels, std::vector<int>{1}) << bord;
        t.st.GekozenRegel = 1;
        ASSERT_TRUE(modVasteParen::MaakVastPaar(t.st)) << bord;
        // Dissolving the last pair leaves a file with one empty line; the file is not removed.
        EXPECT_EQ(t.groepBestand(), QByteArray("\r\n")) << bord;
        EXPECT_TRUE(t.st.VastePaarRegels.empty()) << bord;
        EXPECT_EQ(modVasteParen::MenuTekst(t.st, 1), "Maak van deze 2 spelers op regel 1 een vast paar") << bord;
    }
}

TEST(VasteParen, GroepenVerschillenGeweigerd) {
    VastStaat t(true);
    t.st.GekozenRegel = 2;
    EXPECT_FALSE(modVasteParen::MaakVastPaar(t.st));
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    // "Speler1" and "Speler2" in the message number the two places on the row; the labels seated
    // there are Speler3 and Speler4.
    EXPECT_EQ(t.meldingen.teksten()[0], "NIET GOED, beide spelers moeten in dezelfde Groep cq Subgroep zitten.\r\n\r\n"
                                        "Speler1 zit in 'Gr01-A'\r\nSpeler2 zit in 'Gr01-B'");
    EXPECT_FALSE(QFile::exists(t.pad("TLMspelers/Parenmap/Gr01-B.txt")));
}

TEST(VasteParen, EenBestandVoorAlleLedenZonderGroepen) {
    VastStaat t(true);
    QDir().mkpath(t.pad("TLMspelers"));
    // With groups off, the differing groups of players 3 and 4 no longer matter and the pair goes
    // into one common file.
    t.st.NieuwePaarGroepen = 0;
    t.st.GekozenRegel = 2;
    ASSERT_TRUE(modVasteParen::MaakVastPaar(t.st));
    EXPECT_EQ(t.lees("TLMspelers/TLMparen.txt"), QByteArray("100003-100004#\r\n"));
    EXPECT_EQ(t.st.VastePaarRegels, std::vector<int>{2});
}

TEST(VasteParen, GroepsnaamDieGeenBestandsnaamIsWordtGeweigerd) {
    VastStaat t;
    // Both players get the same name, so the check on differing groups cannot be what refuses.
    // Taken from Parenmap, "../Gr01" would lead to TLMspelers/Gr01.txt, the path checked below.
    for (int k : {100001, 100002}) t.st.GroepPerSpeler[static_cast<size_t>(k)] = "../Gr01";
    t.st.GekozenRegel = 1;
    EXPECT_FALSE(modVasteParen::MaakVastPaar(t.st));
    EXPECT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_FALSE(QFile::exists(t.pad("TLMspelers/Gr01.txt")));
}

TEST(VasteParen, MislukteSchrijfactieWordtGemeld) {
    VastStaat t;
    t.schrijf("bestand", {"x"});
    t.st.SpelersMap = t.pad("bestand");  // a file, so no folder below it can be written
    t.st.NieuwePaarGroepen = 0;
    t.st.GekozenRegel = 1;
    EXPECT_FALSE(modVasteParen::MaakVastPaar(t.st));
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].contains("kan niet worden geschreven"));
    // The mark follows the file: a pair that could not be saved must not appear as fixed.
    EXPECT_TRUE(t.st.VastePaarRegels.empty());
}

TEST(VasteParen, MarkeringAlleenVoorVasteParen) {
    VastStaat t;
    t.schrijf("TLMspelers/Parenmap/Gr01-A.txt", {"100004-100003#"});
    // Row 1 seats two players who are no pair, row 2 has the filed pair in reverse order, and row
    // 3 has one of its players beside "0". Only row 2 may be marked.
    t.zet({"A1||lbl1|lbl2|", "A2||lbl3|lbl4|", "A3||lbl3|0|", ""});
    EXPECT_EQ(t.st.VastePaarRegels, std::vector<int>{2});
    t.st.IsIndividueel = 1;
    modBord::ToonDim(t.st);
    EXPECT_TRUE(t.st.VastePaarRegels.empty());
}

TEST(VasteParen, PopMenuBiedtHetAanOpEenRegelMetTweeSpelers) {
    VastStaat t;
    t.zet({"A1||lbl1|lbl2|", "A2||lbl3||", ""});
    // Looks for the action and not the text, so a change of wording or order in the menu does not
    // break this test.
    const auto heeft = [&](int regel) {
        for (const auto& i : modHoofdvenster::PopMenu(t.st, regel))
            if (i.actie == modHoofdvenster::PopActie::VastPaar) return true;
        return false;
    };
    EXPECT_TRUE(heeft(1));
    EXPECT_FALSE(heeft(2));
    // Row 3 is the blank closing row of the board.
    EXPECT_FALSE(heeft(3));
}

}  // namespace

}  // namespace modvasteparen_test
