#include "diaCombiTafels.h"

#include "TestStaat.h"
#include "modHoofdvenster.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <map>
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

// "Demo combitafel": lines A and B of 5 pairs, pair 6 out, on Howell 6 at 4 boards a round
// (5 rounds over the 6 groups A-F: boards 1-24). "Stel in" A against B with "Autom": the
// combination table C plays boards 25-28, group G, in every round, and no pair of either line
// meets a group twice (with the old first board 21, group F, pairs 1 and 2 of each line would
// play F in round 4 and again at the combination table).
TEST(diaCombiTafels, DemoCombitafelAutom) {
    DemoStaat t("Demo combitafel");
    ASSERT_TRUE(modHoofdvenster::Opstarten(t.st));
    ASSERT_EQ(t.st.LijnTabel.rijen(), 2);
    diaCombiTafels d(t.st);
    d.beeindigProgramma = [] {};
    ASSERT_EQ(d.List1->count(), 2);
    ASSERT_EQ(d.cmbSpelE->currentText(), "Autom");
    d.List1->setCurrentRow(0);
    d.List1_Click();
    d.List2->setCurrentRow(1);
    d.List2_Click();
    d.cmdStelin->click();
    ASSERT_EQ(d.Text1->toPlainText(), "Combitafel  C1:  Lijn A - Lijn B\n");
    d.cmdOK->click();
    ASSERT_EQ(t.meldingen.teksten().last(), "De Combitafels zijn ingesteld.");
    const QString map = "Zittingen/Demo combitafel/";
    const QStringList specs = QString::fromLatin1(t.lees(map + "CTspecs-C.txt")).split("\r\n");
    // Round 1: 6-1:A in both lines, so pair 1 of A meets pair 1 of B; boards 25 to 28.
    EXPECT_EQ(specs.value(1), "3,1,A,B,1,1,1,1,25,28,,,,,");
    EXPECT_EQ(t.st.LijnTabel(3, 4), "28");
    EXPECT_EQ(t.st.LijnTabel(3, 6), "4");
    // The groups each pair plays: those of its line's rounds and G when it meets pair 6.
    const QStringList howell = QString::fromLatin1(t.lees("Schemas.txt")).split("\r\n");
    const qsizetype kop = howell.indexOf(QRegularExpression("^00000106.*"));
    ASSERT_GE(kop, 0);
    const QStringList combi = QString::fromLatin1(t.lees(map + "Schemas.txt")).split("\r\n").filter(QRegularExpression("^Ronde "));
    ASSERT_EQ(combi.size(), 5);
    std::map<int, QStringList> groepen;
    for (int r = 1; r <= 5; ++r) {
        const QStringList tafels = howell.value(kop + 2 + r).split(u'|').mid(1);
        ASSERT_EQ(tafels.size(), 3);
        for (const QString& tafel : tafels) {
            const int ns = tafel.section(u'-', 0, 0).trimmed().toInt(), ew = tafel.section(u'-', 1).section(u':', 0, 0).trimmed().toInt();
            const QString g = tafel.section(u':', 1).trimmed();
            // The pair that meets the absent pair 6 plays at the combination table instead.
            if (ns == 6 || ew == 6) groepen[ns == 6 ? ew : ns] << combi[r - 1].right(1);
            else {
                groepen[ns] << g;
                groepen[ew] << g;
            }
        }
    }
    for (int p = 1; p <= 5; ++p) {
        const QStringList& l = groepen[p];
        EXPECT_EQ(QSet<QString>(l.begin(), l.end()).size(), l.size()) << p << ": " << l.join(',').toStdString();
        EXPECT_TRUE(l.contains("G")) << p;
    }
}

}  // namespace diacombitafels_test
