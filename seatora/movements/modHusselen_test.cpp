/*
 * Tests the shuffling of pairs on small boards built in memory: the random order itself, a shuffle
 * inside one line, the mixing of several lines and the rule on where an empty pair may sit. A case
 * fills a board through HsOpzet, turns it into a shuffle structure with REnaarHusselen and then
 * changes or inspects that structure; one case also writes it back with HusselenNaarRe. The random
 * generators have fixed seeds, so a run can be repeated.
 */
#include "TestStaat.h"
#include "modHusselen.h"

#include <gtest/gtest.h>

namespace modhusselen_test {

using namespace seatora;

// Lines of the given sizes; the last line's last place is an empty pair when `leeg`.
struct HsOpzet : TestStaat {
    HsOpzet(const std::vector<int>& maten, bool leeg = false) {
        QStringList rijen;
        int label = 0;
        for (size_t n = 0; n < maten.size(); ++n) {
            st.lstLijn << QString(QChar(65 + static_cast<int>(n)));
            for (int j = 1; j <= maten[n]; ++j) {
                if (leeg && n + 1 == maten.size() && j == maten[n]) {
                    rijen << QString("%1%2||0|0|").arg(QChar(65 + static_cast<int>(n))).arg(j);
                    continue;
                }
                // The first pair gets players 100001 and 100002 with labels 1 and 2, the next
                // 100003 and 100004 with labels 3 and 4. The count runs on across the lines, so no
                // player sits twice.
                st.lblN.push_back(Naamlabel{QString("S #1#Gr01- #2#%1 #3#%2").arg(100001 + label).arg(label + 1)});
                st.lblN.push_back(Naamlabel{QString("S #1#Gr01- #2#%1 #3#%2").arg(100002 + label).arg(label + 2)});
                rijen << QString("%1%2|+|lbl%3|lbl%4|").arg(QChar(65 + static_cast<int>(n))).arg(j).arg(label + 1).arg(label + 2);
                label += 2;
            }
            // A blank row closes every line, the last one too. Sizes {6, 5} give A1..A6 in rows
            // 1-6, a blank row 7, B1..B5 in rows 8-12 and a blank row 13.
            rijen << "|||";
        }
        VulBord(st, rijen);
        st.NaamPerSpeler.assign(200000, QString());
    }
};

TEST(modHusselen, GenerateMaaktEenVolgorde) {
    std::mt19937 g(7);
    for (int n : {1, 2, 10, 30}) {
        std::vector<int> v = modHusselen::Generate(n, g);
        ASSERT_EQ(static_cast<int>(v.size()), n + 1);
        // Place 0 is not part of the order, so sorting starts at 1; a double or missing number
        // then shows up as a difference from 1..n.
        std::sort(v.begin() + 1, v.end());
        for (int i = 1; i <= n; ++i) EXPECT_EQ(v[static_cast<size_t>(i)], i);
    }
    EXPECT_EQ(modHusselen::Generate(1, g)[1], 1);
}

TEST(modHusselen, BinnenDeLijnBlijftDeStilzitStaan) {
    HsOpzet t({6, 5}, true);
    auto l = modHusselen::REnaarHusselen(t.st);
    const auto org = l;
    EXPECT_EQ(l.paren[2], 5);
    EXPECT_EQ(l.legePaar[2], 5);
    std::mt19937 g(3);
    modHusselen::HusselLijn(l, org, 2, g);
    EXPECT_TRUE(l.lijnPa[2][5].k1.isEmpty());
    EXPECT_TRUE(modHusselen::ToonLijnPa(t.st, l).contains("B5\t\t\r\n"));
    QStringList was;
    for (int j = 1; j <= 4; ++j) was << l.lijnPa[2][static_cast<size_t>(j)].wasPaar;
    was.sort();
    EXPECT_EQ(was, QStringList({"1", "2", "3", "4"}));
    // The board after the write-back: the same pairs with their players, numbered 1..5.
    modHusselen::HusselenNaarRe(t.st, l);
    EXPECT_EQ(t.st.BordTabel(7, 1), "");
    EXPECT_EQ(t.st.BordTabel(8, 1), "B1");
    EXPECT_EQ(t.st.BordTabel(12, 1), "B5");
    EXPECT_EQ(t.st.BordTabel(12, 3), "0");
    EXPECT_TRUE(t.st.BordTabel(8, 3).startsWith("lbl"));
    EXPECT_EQ(t.st.BordTabel(8, 6), "");
    EXPECT_EQ(t.st.BordTabel(13, 7), "13");
}

TEST(modHusselen, MengenInBlokken) {
    struct Geval {
        std::vector<int> maten;
        int d, e;
    };
    // The expected d fits the smallest line divided by the number of lines, rounded down: 10/2 =
    // 5, 10/3 = 3 and 2/3 = 0.
    for (const Geval& c : {Geval{{10, 10}, 5, 2}, Geval{{10, 11, 12}, 3, 3}, Geval{{10, 11, 2}, 0, 0}}) {
        HsOpzet t(c.maten);
        const auto l = modHusselen::REnaarHusselen(t.st);
        std::vector<int> gekozen;
        for (size_t i = 1; i <= c.maten.size(); ++i) gekozen.push_back(static_cast<int>(i));
        // Starting at -1 shows that the zeros of the last case come from Blokken itself.
        int d = -1, e = -1;
        modHusselen::Blokken(l, gekozen, d, e);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(e, c.e);
    }
    // Two lines of 10: line A keeps five of its own pairs and gets five of line B.
    HsOpzet t({10, 10});
    auto l = modHusselen::REnaarHusselen(t.st);
    std::mt19937 g(11);
    ASSERT_TRUE(modHusselen::MengLijnen(l, {1, 2}, g));
    int eigen = 0;
    for (int j = 1; j <= 10; ++j) eigen += l.lijnPa[1][static_cast<size_t>(j)].wasLijn == "1";
    EXPECT_EQ(eigen, 5);
    HsOpzet klein({10, 11, 2});
    auto k = modHusselen::REnaarHusselen(klein.st);
    EXPECT_FALSE(modHusselen::MengLijnen(k, {1, 2, 3}, g));
}

TEST(modHusselen, StilzitMoetHetHoogstePaarZijn) {
    HsOpzet t({4, 5}, true);
    EXPECT_EQ(modHusselen::ContrStilzitHoogstenr(t.st), "");
    std::swap(t.st.BordTabel.rijen[7], t.st.BordTabel.rijen[10]);  // B2 <-> B5 (the empty pair)
    const QString m = modHusselen::ContrStilzitHoogstenr(t.st);
    // The swap moved whole rows, so the label B5 went along to the second place of line B. This
    // message quotes the label, while ControleerLegeParen below names the place, 2.
    EXPECT_TRUE(m.startsWith("Om te HUSSELEN moet een stilzit altijd het hoogste paarnummer in de lijn zijn.\r\n\r\nIn lijn B is de STILZIT B5."))
        << m.toStdString();
    const auto l = modHusselen::REnaarHusselen(t.st);
    EXPECT_TRUE(modHusselen::ControleerLegeParen(l, {2}).endsWith("In lijn B is dat het geval met paar 2, wijzig dit in paar 5"));
}

}  // namespace modhusselen_test
