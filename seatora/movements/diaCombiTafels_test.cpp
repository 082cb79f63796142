#include "diaCombiTafels.h"

#include "TestStaat.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace diacombitafels_test {

using namespace seatora;

TEST(diaCombiTafels, InstellenEnAkkoord) {
    TestStaat t;
    QFile::copy(QStringLiteral(TLM_BRONMAP) + "/talmoro/sessionstore/data/Schemas.txt", t.pad("Schemas.txt"));
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.ActueleZitting = "Dinsdag";
    QDir().mkpath(t.pad("Zittingen/Dinsdag"));
    t.st.LijnTabel.maak(3, 15);
    const int schema[] = {114, 110, 112};
    for (int i = 1; i <= 3; ++i) {
        t.st.LijnTabel(i, 2) = QString(QChar(64 + i));
        t.st.LijnTabel(i, 6) = "2";
        t.st.LijnTabel(i, 12) = QString::number(schema[i - 1]);
        t.st.LijnTabel(i, 14) = QString::number(schema[i - 1] - 101);
        t.st.LijnTabel(i, 15) = i == 2 ? "0" : QString::number(schema[i - 1] - 100);
    }
    diaCombiTafels d(t.st);
    bool einde = false;
    d.beeindigProgramma = [&] { einde = true; };
    ASSERT_EQ(d.List1->count(), 2);  // line B has no sit-out
    EXPECT_EQ(d.cmdOK->text(), "Einde 'Zitting opzetten'");
    EXPECT_EQ(d.cmbSpelE->currentText(), "Autom");
    d.List1->setCurrentRow(0);
    d.List1_Click();
    d.List2->setCurrentRow(0);
    d.List2_Click();  // the same line: the label keeps "----"
    EXPECT_EQ(d.Label5->text(), "----");
    EXPECT_FALSE(d.cmdStelin->isEnabled());
    d.List2->setCurrentRow(1);
    d.List2_Click();
    EXPECT_EQ(d.Label4->text(), "LIJN A");
    EXPECT_EQ(d.Label5->text(), "LIJN C");
    ASSERT_TRUE(d.cmdStelin->isEnabled());
    d.cmdStelin->click();
    EXPECT_EQ(d.Text1->toPlainText(), "Combitafel  D1:  Lijn A - Lijn C\n");
    EXPECT_EQ(d.cmdOK->text(), "Akkoord en Einde");
    EXPECT_EQ(d.Label4->text(), "----");
    d.cmdOK->click();
    EXPECT_TRUE(einde);
    EXPECT_EQ(t.meldingen.teksten().last(), "De Combitafels zijn ingesteld.");
    EXPECT_TRUE(QFile::exists(t.pad("Zittingen/Dinsdag/CTspecs-D.txt")));
    EXPECT_EQ(t.st.LijnTabel.rijen(), 4);
}

}  // namespace diacombitafels_test
