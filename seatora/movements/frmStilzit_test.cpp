/*
 * Tests both dialogs through their public widgets, with clicks and signals in place of a user. The
 * first test follows the chosen line number through the list and the two options. The second
 * writes small session folders under the paths of a TestStaat and compares the text shown after
 * each change of choice, ending with a read that fails.
 */
#include "frmStilzit.h"

#include "TestStaat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace frmstilzit_test {

using namespace seatora;

TEST(diaIndelingVoorw, KeuzeVanDeStilzitLijn) {
    TestStaat t;
    diaIndelingVoorw d(t.st, 17, 3);
    d.show();
    EXPECT_EQ(d.Label1->text(), "Het aantal paren in deze zitting is 17, dus ONEVEN.\nGeef aan in welke lijn de stilzit moet komen.");
    ASSERT_EQ(d.cmbLijnen->count(), 3);
    EXPECT_EQ(d.cmbLijnen->itemText(2), "C");
    EXPECT_EQ(d.StilzitLijn(), 1);
    // setCurrentIndex alone leaves StilzitLijn at 1, so the signal a user's pick would send is
    // emitted by hand.
    d.cmbLijnen->setCurrentIndex(2);
    emit d.cmbLijnen->activated(2);
    EXPECT_EQ(d.StilzitLijn(), 3);
    bool getoond = false;
    // Replaces the function that would open a modal window and hold up the test.
    d.toonStilzits = [&] { getoond = true; };
    d.cmdLeesStilzits->click();
    EXPECT_TRUE(getoond);
    EXPECT_EQ(d.StilzitLijn(), 3);
    d.Option2->click();
    EXPECT_EQ(d.StilzitLijn(), 0);
    EXPECT_FALSE(d.cmbLijnen->isEnabled());
    d.Option1->click();
    EXPECT_EQ(d.StilzitLijn(), 1);
}

TEST(frmToonLijnStilzit, LosseEnCompetitie) {
    TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.CompetitiesMap = t.pad("Comps");
    // Table A02 with 0 - 0 gives line A its sit-out here, and B02 does so for line B in the next
    // session.
    t.schrijf("Zittingen/Rank 1/Spelers.txt", {"A01 100001 - 100002", "A02 0 - 0"});
    t.schrijf("Zittingen/Dinsdag/Spelers.txt", {"A01 100001 - 100002", "B02 0 - 0"});
    frmToonLijnStilzit w(t.st);
    w.show();
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.Text1->toPlainText().contains("Rank 1          A"));
    EXPECT_FALSE(w.Text1->toPlainText().contains("Dinsdag"));
    w.chkRank->click();
    EXPECT_TRUE(w.Text1->toPlainText().contains("Dinsdag              B"));
    w.Option2->click();
    // No competition sessions were written, so only the totals heading is left.
    EXPECT_EQ(w.Text1->toPlainText(), "    Totalen:\n------------\n");
    // An unreadable loose session: the message naming its file, an empty table.
    QDir().mkpath(t.pad("Zittingen/Leeg"));
    // chkRank is still off, so the folder without Rank in its name is read too.
    w.Option1->click();
    EXPECT_TRUE(t.meldingen.teksten().value(0).startsWith("Fout bij het lezen.\r\n")) << t.meldingen.teksten().value(0).toStdString();
    EXPECT_TRUE(t.meldingen.teksten().value(0).contains("Leeg")) << t.meldingen.teksten().value(0).toStdString();
    EXPECT_TRUE(w.Text1->toPlainText().isEmpty());
}

}  // namespace frmstilzit_test
