#include "dlgArbScore.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace dlgarbscore_test {

TEST(dlgArbScore, VoorkeuzeEnOK) {
    struct Geval { QString kleur; QString ok; };
    const std::vector<Geval> gevallen = {
        {"40-60", "40-60"}, {"60-40", "60-40"}, {"50-60", "50-60"},
        {"SA", "50-50"}, {"H", "50-50"}, {"...", "50-50"}, {"", "50-50"}, {"70-30", "50-50"},
    };
    for (const auto& g : gevallen) {
        dlgArbScore dlg(g.kleur);
        EXPECT_EQ(dlg.windowTitle(), "Ingeven Arbitrale scores");
        EXPECT_TRUE(dlg.ArbScoreKeuze.isEmpty());
        dlg.show();
        (dlg.OKButton)->click();
        EXPECT_EQ(dlg.ArbScoreKeuze, g.ok) << g.kleur.toStdString();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

TEST(dlgArbScore, KeuzeWijzigen) {
    dlgArbScore dlg("50-50");
    auto* nz = dlg.findChild<QRadioButton*>("optASnz_2");
    auto* ow = dlg.findChild<QRadioButton*>("optASow_0");
    ASSERT_NE(nz, nullptr);
    ASSERT_NE(ow, nullptr);
    EXPECT_EQ(nz->text(), "60%");
    dlg.show();
    (nz)->click();
    (ow)->click();
    (dlg.findChild<QPushButton*>("OKButton"))->click();
    EXPECT_EQ(dlg.ArbScoreKeuze, "60-40");
}

TEST(dlgArbScore, AnnulerenEnSluiten) {
    {
        dlgArbScore dlg("40-60");
        dlg.show();
        dlg.optASnz[2]->setChecked(true);
        (dlg.findChild<QPushButton*>("CancelButton"))->click();
        EXPECT_EQ(dlg.ArbScoreKeuze, "");
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    {
        dlgArbScore dlg("40-60");
        dlg.show();
        dlg.close();
        EXPECT_EQ(dlg.ArbScoreKeuze, "");
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
}

}  // namespace dlgarbscore_test
