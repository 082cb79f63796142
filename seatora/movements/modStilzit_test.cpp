#include "TestStaat.h"
#include "Toetsbestanden.h"
#include "modStilzit.h"

#include <gtest/gtest.h>

namespace modstilzit_test {

using namespace seatora;
using modStilzit::StilzitZitting;

TEST(modStilzit, LettersVanEenParenbestand) {
    const std::vector<std::pair<QString, QString>> gevallen{
        {"A01 100001 - 100002\r\nA02 0 - 0\r\nB01 1 - 2\r\nC07 0 - 0", "AC"},  // the last line counts
        {"A01 100001 - 100002\r\nA02 100003 - 100004\r\n", ""},
        {"# geen paren\r\nA02 0 - 0\r\n", ""},  // a first line without "-": no pairs
        // A competition individual "A01 123450 - 0" is no sit-out; a comment is no part of it.
        {"A01 123450 - 0\r\nB01 100010 - 100000\r\nB02 0 - 0 # stilzit\r\n", "B"},
    };
    for (const auto& [inhoud, letters] : gevallen) EXPECT_EQ(modStilzit::StilzitLetters(inhoud), letters) << inhoud.toStdString();
}

TEST(modStilzit, Tabel) {
    const QString leeg = modStilzit::ToonStilzitTabel({});
    EXPECT_EQ(leeg, QString(4, ' ') + "Totalen:\n" + QString(12, '-') + "\n");

    const QString t = modStilzit::ToonStilzitTabel({{"Rank 1", "AC"}, {"Rank 2", "A"}});
    const QStringList r = t.split('\n');
    // Letters at W + 5 i (1-based), totals right-aligned ending there.
    EXPECT_EQ(r[0], "    Totalen:    2         1");
    EXPECT_EQ(r[1], QString(r[0].size(), '-'));
    EXPECT_EQ(r[2], "Rank 1          A         C");
    EXPECT_EQ(r[3], "Rank 2          A");

    // A label of 20 characters moves everything 8 to the right.
    const QStringList r20 = modStilzit::ToonStilzitTabel({{"Twintig_tekens_lang_", "A"}}).split('\n');
    EXPECT_EQ(r20[0], QString(12, ' ') + "Totalen:    1");
    EXPECT_EQ(r20[2], "Twintig_tekens_lang_    A");
}

TEST(modStilzit, LosseEnCompetitieZittingen) {
    TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.CompetitiesMap = t.pad("Comps");
    t.schrijf("Zittingen/Rank Dinsdag/Spelers.txt", {"A01 100001 - 100002", "A02 0 - 0"});
    t.schrijf("Zittingen/rank woensdag/Spelers.txt", {"A01 100001 - 100002", "B02 0 - 0"});
    t.schrijf("Zittingen/Vrijdag/Spelers.txt", {"A01 100001 - 100002", "C02 0 - 0"});
    auto l = modStilzit::LeesLosseZittingen(t.st, true);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->size(), 2u);
    EXPECT_EQ((*l)[0].label, "Rank Dinsdag");
    EXPECT_EQ((*l)[1].letters, "B");
    l = modStilzit::LeesLosseZittingen(t.st, false);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->size(), 3u);
    // One unreadable loose session ends the listing, naming its file.
    QDir().mkpath(t.pad("Zittingen/Zonder paren"));
    QString fout;
    EXPECT_FALSE(modStilzit::LeesLosseZittingen(t.st, false, &fout));
    EXPECT_TRUE(fout.contains("Zonder paren")) << fout.toStdString();

    QStringList compdata;
    for (int i = 1; i <= 10; ++i) compdata << "\"x\"";
    compdata << "2" << "3";
    t.schrijf("Comps/Voorjaar/Compdata.txt", compdata);
    t.schrijf("Comps/Voorjaar/Ronde-2/Zitting-3/Spelers.txt", {"A01 1 - 2", "B05 0 - 0"});
    t.schrijf("Comps/Voorjaar/Ronde-1/Zitting-1/Spelers.txt", {"A01 1 - 2", "A05 0 - 0"});
    t.schrijf("Comps/Voorjaar/Ronde-3/Zitting-1/Spelers.txt", {"A01 1 - 2", "A05 0 - 0"});  // beyond 2 rounds
    t.schrijf("Comps/Zonder/Ronde-1/Zitting-1/Spelers.txt", {"A01 1 - 2", "A05 0 - 0"});    // no Compdata.txt
    const auto c = modStilzit::LeesCompetitieZittingen(t.st);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 2u);
    EXPECT_EQ((*c)[0].label, "Voorjaar_R1_Z1");
    EXPECT_EQ((*c)[1].label, "Voorjaar_R2_Z3");
    EXPECT_EQ((*c)[1].letters, "B");
    // A session's pairs file that is there but does not read: no table, the file named.
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(t.pad("Comps/Voorjaar/Ronde-2/Zitting-1/Spelers.txt")));
    QString compFout;
    EXPECT_FALSE(modStilzit::LeesCompetitieZittingen(t.st, &compFout));
    EXPECT_TRUE(compFout.contains("Zitting-1")) << compFout.toStdString();
}

}  // namespace modstilzit_test
