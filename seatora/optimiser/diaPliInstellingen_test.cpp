/*
 * Works the settings dialog through its own controls and checks it against the state and the file
 * on disk. Each test fills a TestStaat, builds a dialog on its state and reads what the widgets
 * show or what a click left in that state.
 */
#include "diaPliInstellingen.h"

#include "TestStaat.h"
#include "modPliInstellingen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace diapliinstellingen_test {

using namespace seatora;

TEST(diaPliInstellingen, ZonderBestandDeStandaard) {
    TestStaat t;
    t.st.PlintoMap = t.pad("Plinto");
    QDir().mkpath(t.st.PlintoMap);
    t.st.OptInstellingenPad = modPliInstellingen::InstellingenPad(t.st);
    EXPECT_EQ(modPliInstellingen::Load_TLMpliIniFile(t.st), "");
    diaPliInstellingen d(t.st);
    d.show();
    EXPECT_EQ(d.cmbSamples->currentText(), "200");
    EXPECT_FALSE(d.chkBatch->isChecked());
    EXPECT_FALSE(d.chkLogboekAan->isChecked());
    EXPECT_FALSE(d.optLog[0]->isEnabled());
    EXPECT_TRUE(d.optLog[0]->isChecked());
    EXPECT_TRUE(d.optOptimC->isChecked());

    // Controls act at once; "Annuleren" keeps what was changed, but writes nothing.
    d.cmbSamples->setCurrentIndex(5);
    // Qt sends activated for a user's choice and not for setCurrentIndex, so the test emits it
    // after moving the index.
    emit d.cmbSamples->activated(5);
    d.chkLogboekAan->click();
    EXPECT_TRUE(d.optLog[2]->isEnabled());
    d.optLog[2]->click();
    d.cmdAnnuleren->click();
    EXPECT_EQ(t.st.AantalSamples, 1000);
    EXPECT_EQ(t.st.LogboekAan, 1);
    EXPECT_EQ(t.st.LogboekNiveau, 2);
    EXPECT_FALSE(QFile::exists(t.st.OptInstellingenPad));

    // A second dialog on the same state starts from the changed values, so its OK writes 1000
    // samples and log mode 2.
    diaPliInstellingen d2(t.st);

    d2.show();
    EXPECT_TRUE(d2.optLog[2]->isChecked());
    d2.cmdOk->click();
    EXPECT_TRUE(t.lees("Plinto/TLMpli.ini").startsWith("SAMP=1000\r\nBATCHAAN=0\r\nPLILAAN=1\r\nPLILMOD=2\r\n"));
}

// A number that is not in the list leaves the box at index -1, and opening the dialog does not
// overwrite the 300.
TEST(diaPliInstellingen, DriehonderdSamplesKiestNiets) {
    TestStaat t;
    t.st.AantalSamples = 300;
    t.st.OptimaliseerWijze = 1;
    diaPliInstellingen d(t.st);
    d.show();
    EXPECT_EQ(d.cmbSamples->currentIndex(), -1);
    EXPECT_EQ(t.st.AantalSamples, 300);
    EXPECT_FALSE(d.optOptimC->isChecked());
    EXPECT_TRUE(d.optOptimO->isChecked());
}

}  // namespace diapliinstellingen_test
