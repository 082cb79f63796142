#include "modRankAfmeldlijst.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"

#include <gtest/gtest.h>
#include <vector>

namespace modRankAfmeldlijst_test {

using namespace seatora;

struct RaLid {
    const char* key;
    const char* voor;
    const char* achter;
    const char* mv;
};

// Members of group Gr05-VRIJDAG and their name labels.
struct RankStaat : TestStaat {
    explicit RankStaat(const std::vector<RaLid>& leden = {{"100001", "Jan", "Bakker", "M"}, {"100002", "Els", "Zwart", "V"},
                                                         {"100003", "Piet", "Aalders", "M"}, {"100004", "Kees", "de Boer", "M"},
                                                         {"100005", "Ria", "Mol", "V"}, {"100006", "Ans", "Berg", "V"}}) {
        modAlgemeen::StartInstellingen(st);
        st.SpelersMap = pad("Leden");
        st.lstB = {"Gr01-", "Gr05-VRIJDAG"};
        st.lstBGekozen = {true, true};
        const int n = static_cast<int>(leden.size());
        st.LedenTabel.maak(n, 18);
        st.lblN.assign(1, Naamlabel{});
        for (int i = 0; i < n; ++i) {
            st.LedenTabel(i + 1, 2) = leden[i].key;
            st.LedenTabel(i + 1, 3) = "Gr05-";
            st.LedenTabel(i + 1, 4) = QString::fromUtf8(leden[i].voor);
            st.LedenTabel(i + 1, 6) = QString::fromUtf8(leden[i].achter);
            st.LedenTabel(i + 1, 13) = leden[i].mv;
            st.LedenTabel(i + 1, 17) = "VRIJDAG";
            st.lblN.push_back(Naamlabel{QString::fromUtf8(leden[i].voor) + " " + QString::fromUtf8(leden[i].achter) + " #1#Gr05-VRIJDAG #2#" + leden[i].key +
                                        " #3#" + QString::number(i + 1)});
        }
        modBord::LabelsTerugNaarP2(st);
    }
};

TEST(modRankAfmeldlijst, ParenTekst) {
    EXPECT_EQ(modRankAfmeldlijst::LeesParenTekst("100001-100002#100003-100004").size(), 1);  // no closing "#": lost
    EXPECT_EQ(modRankAfmeldlijst::LeesParenTekst("100001-100002#100003-100004#").size(), 2);
}

TEST(modRankAfmeldlijst, DameVoorAanEnAlfabetisch) {
    RankStaat t;
    // Man first then woman; two men; a pair with an all-zero first key.
    t.schrijf("Leden/Parenmap/Gr05-VRIJDAG.txt", {"100001-100002#100004-100003#000000-100005#100006-100005#"});
    ASSERT_TRUE(modRankAfmeldlijst::HaalRankParen(t.st, 1));
    ASSERT_EQ(t.st.BordTabel.N(), 4);
    const auto naam = [&](int r, int c) { return modAlgemeen::HaalIdUitTekst(modAlgemeen::HaalLabelTekst(t.st, t.st.BordTabel(r, c))); };
    // Rows by the first player's surname: Aalders, Berg, Zwart.
    EXPECT_EQ(naam(1, 3), 100003);  // two men by surname: "Aalders" before "de Boer"
    EXPECT_EQ(naam(1, 5), 100004);
    EXPECT_EQ(naam(2, 3), 100006);  // two women: Berg before Mol
    EXPECT_EQ(naam(3, 3), 100002);  // the woman first
    EXPECT_EQ(naam(3, 5), 100001);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(t.st.BordTabel(r, 1), "ti");
        EXPECT_EQ(t.st.BordTabel(r, 4), "+");
    }
    EXPECT_EQ(t.st.BordTabel(4, 1), "");
    EXPECT_EQ(t.st.BordTabel(4, 7), "4");
}

// Surnames with an accented first letter in the Dutch order, within a pair and between pairs:
// Álvarez before Bakker, Çelik before Dekker, Østergaard before Wójcik.
TEST(modRankAfmeldlijst, AccentenInDeNederlandseVolgorde) {
    RankStaat t({{"100001", "Ana", "Wójcik", "M"}, {"100002", "Lars", "Østergaard", "M"}, {"100003", "Emre", "Çelik", "M"},
                 {"100004", "Daan", "Dekker", "M"}, {"100005", "José", "Álvarez", "M"}, {"100006", "Jan", "Bakker", "M"}});
    t.schrijf("Leden/Parenmap/Gr05-VRIJDAG.txt", {"100001-100002#100004-100003#100006-100005#"});
    ASSERT_TRUE(modRankAfmeldlijst::HaalRankParen(t.st, 1));
    const auto naam = [&](int r, int c) { return modAlgemeen::HaalIdUitTekst(modAlgemeen::HaalLabelTekst(t.st, t.st.BordTabel(r, c))); };
    EXPECT_EQ(naam(1, 3), 100005);  // Álvarez - Bakker
    EXPECT_EQ(naam(1, 5), 100006);
    EXPECT_EQ(naam(2, 3), 100003);  // Çelik - Dekker
    EXPECT_EQ(naam(2, 5), 100004);
    EXPECT_EQ(naam(3, 3), 100002);  // Østergaard - Wójcik
    EXPECT_EQ(naam(3, 5), 100001);
}

TEST(modRankAfmeldlijst, Fouten) {
    RankStaat t;
    EXPECT_FALSE(modRankAfmeldlijst::HaalRankParen(t.st, 1));
    EXPECT_EQ(t.meldingen.teksten().last(), "Er zijn nog geen samengestelde paren voor de groep/subgroep:  Gr05-VRIJDAG'");
    t.schrijf("Leden/Parenmap/Gr05-VRIJDAG.txt", {"100001-100002"});
    EXPECT_FALSE(modRankAfmeldlijst::HaalRankParen(t.st, 1));
    EXPECT_EQ(t.meldingen.teksten().last(), "Er zijn geen paren samengesteld in het eerste parenbestand, u kunt niet verder!");
    // A group text that is no plain file name reads no file outside the pairs folder.
    t.st.lstB[1] = "../../x";
    EXPECT_FALSE(modRankAfmeldlijst::HaalRankParen(t.st, 1));
    EXPECT_EQ(t.meldingen.teksten().last(), "Er zijn nog geen samengestelde paren voor de groep/subgroep:  ../../x'");
    // A player without a label: the message, the cell stays empty.
    t.st.lstB[1] = "Gr05-VRIJDAG";
    t.schrijf("Leden/Parenmap/Gr05-VRIJDAG.txt", {"100001-100099#"});
    ASSERT_TRUE(modRankAfmeldlijst::HaalRankParen(t.st, 1));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("Speler 100099 kan niet ingedeeld worden! (overleden?)"));
}

}  // namespace modRankAfmeldlijst_test
