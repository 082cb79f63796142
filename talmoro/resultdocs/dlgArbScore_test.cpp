#include "dlgArbScore.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace dlgarbscore_test {

// The caption of the one option a side shows chosen; "" when none or more than one is.
QString Gekozen(const QGroupBox* kant) {
    QString gekozen;
    int aantal = 0;
    for (const QRadioButton* k : kant->findChildren<QRadioButton*>())
        if (k->isVisible() && k->isChecked()) {
            gekozen = k->text();
            ++aantal;
        }
    return aantal == 1 ? gekozen : QString();
}

// The visible option of a side with this caption.
QRadioButton* Optie(const QGroupBox* kant, const QString& tekst) {
    for (QRadioButton* k : kant->findChildren<QRadioButton*>())
        if (k->isVisible() && k->text() == tekst) return k;
    return nullptr;
}

// What the dialog shows chosen for the split the contract holds, in any form the contracts
// file has it (the dialog's and the terminal import's "100-0", the log import's "NZ100OW0"),
// and what OK without changes stores: the same shares, in the dialog's own form (a share it
// does not offer among them).
TEST(dlgArbScore, VoorkeuzeEnOK) {
    struct Geval { QString kleur; QString nz, ow; QString ok; };
    const std::vector<Geval> gevallen = {
        {"40-60", "40%", "60%", "40-60"},        {"60-40", "60%", "40%", "60-40"},
        {"50-60", "50%", "60%", "50-60"},        {"SA", "50%", "50%", "50-50"},
        {"H", "50%", "50%", "50-50"},            {"...", "50%", "50%", "50-50"},
        {"", "50%", "50%", "50-50"},             {"70-30", "70%", "30%", "70-30"},
        {"50-50", "50%", "50%", "50-50"},        {"NZ50OW50", "50%", "50%", "50-50"},
        {"NZ60OW40", "60%", "40%", "60-40"},     {"NZ40OW60", "40%", "60%", "40-60"},
        {"100-0", "100%", "0%", "100-0"},        {"0-100", "0%", "100%", "0-100"},
        {"NZ100OW0", "100%", "0%", "100-0"},     {"NZ0OW100", "0%", "100%", "0-100"},
        {"NZ25OW75", "25%", "75%", "25-75"},     {"45-100", "45%", "100%", "45-100"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.kleur.toStdString());
        dlgArbScore dlg(g.kleur);
        EXPECT_EQ(dlg.windowTitle(), "Ingeven Arbitrale scores");
        EXPECT_TRUE(dlg.ArbScoreKeuze.isEmpty());
        dlg.show();
        EXPECT_EQ(Gekozen(dlg.FrameNZ).toStdString(), g.nz.toStdString());
        EXPECT_EQ(Gekozen(dlg.FrameOW).toStdString(), g.ow.toStdString());
        (dlg.OKButton)->click();
        EXPECT_EQ(dlg.ArbScoreKeuze.toStdString(), g.ok.toStdString());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

// A choice clicked on each side replaces the current split's share, 100 % and 0 % included.
TEST(dlgArbScore, KeuzeWijzigen) {
    {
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
    const struct {
        const char* kleur;
        const char* nz;   // clicked; nullptr: left as shown
        const char* ow;
        const char* ok;
    } gevallen[] = {
        {"NZ100OW0", "60%", "40%", "60-40"},
        {"0-100", "50%", nullptr, "50-100"},
        {"100-0", nullptr, "50%", "100-50"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.kleur);
        dlgArbScore dlg(QString::fromLatin1(g.kleur));
        dlg.show();
        for (const auto& [kant, tekst] : {std::pair{dlg.FrameNZ, g.nz}, std::pair{dlg.FrameOW, g.ow}}) {
            if (!tekst) continue;
            QRadioButton* optie = Optie(kant, QString::fromLatin1(tekst));
            ASSERT_NE(optie, nullptr) << tekst;
            optie->click();
            EXPECT_EQ(Gekozen(kant).toStdString(), tekst);
        }
        dlg.OKButton->click();
        EXPECT_EQ(dlg.ArbScoreKeuze.toStdString(), g.ok);
    }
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
