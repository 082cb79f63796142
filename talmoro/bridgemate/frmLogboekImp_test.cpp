#include "frmLogboekImp.h"

#include "TestOmgeving.h"
#include "TekenPaneel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmlogboekimp_test {

using namespace talmoro;

namespace {
const QString kLogboekImpProef = QStringLiteral(TLM_BRONMAP "/talmoro/bridgemate/testdata/BMProlog.log");

void LogboekImpKies(TestStaat& t, frmLogboekImp& f, const QString& pad) {
    t.env.meldingen.gekozenBestanden.push_back(pad);
    f.opt3->click();
    f.cmdKiesMap->click();
}
}  // namespace

TEST(frmLogboekImp, LezenFilterenEnOpslaan) {
    TestStaat t;
    frmLogboekImp f(t.st);
    f.show();
    EXPECT_FALSE(f.cmdLeesDeZitting->isEnabled());
    f.opt3->click();
    EXPECT_EQ(f.txtLogPadFile->text(), "Kies zelf een map");
    EXPECT_TRUE(f.Label6->text().isEmpty());
    EXPECT_EQ(f.cmbZitting->count(), 0);
    LogboekImpKies(t, f, kLogboekImpProef);
    EXPECT_EQ(f.Label6->text(), "ca 1KB");
    EXPECT_EQ(f.Label3->text(), "15 (11)");
    ASSERT_EQ(f.cmbZitting->count(), 3);
    EXPECT_EQ(f.cmbZitting->currentText(), "05-03-2024  21:00:00   TLM00");
    EXPECT_TRUE(f.cmdLeesDeZitting->isEnabled());

    // the newest opening has nothing before midnight
    f.cmdLeesDeZitting->click();
    EXPECT_EQ(f.Text1->toPlainText(), "\t\tGeen contracten voor deze zitting gevonden.");
    EXPECT_FALSE(f.cmdZoek->isEnabled());

    f.cmbZitting->setCurrentIndex(2);
    f.cmdLeesDeZitting->click();
    EXPECT_EQ(f.Label8->text(), "8");
    EXPECT_EQ(f.Label22->text(), "1");
    EXPECT_EQ(f.LijnLetters, "ABC");
    EXPECT_TRUE(f.cmdZoek->isEnabled());
    EXPECT_NE(f.P5->opname, nullptr);
    EXPECT_TRUE(f.Text1->toPlainText().startsWith("\t\t\tZitting: TLM00, regels vanaf: 05-03-2024  19:01:00\n"));
    EXPECT_EQ(f.cmbL->count(), 4);

    // line B, board 05
    f.cmbL->setCurrentText("B");
    f.cmbS->setCurrentText("05");
    f.cmdZoek->click();
    EXPECT_EQ(f.Label8->text(), "1");
    f.cmdNaarBestand->click();
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Er zijn 1 contracten tijdelijk bewaard.");
    QFile b(t.pad("LogCTR.temp"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(b.readAll()), QStringLiteral("\"05-03-2024  19:01:00   TLM00\"\r\n"
                           "\"2\",\"2\",\"1\",\"3\",\"4\",\"5\",\"Z\",\"4\",\"H\",\"\",\"+1\",\"H10\",\"\"\r\n"));
    b.close();

    // Reset alone keeps the list; Zoek after it shows everything again
    f.cmdReset->click();
    EXPECT_EQ(f.Label8->text(), "1");
    f.cmdZoek->click();
    EXPECT_EQ(f.Label8->text(), "8");
}

TEST(frmLogboekImp, ToelichtingOpentHetUitlegvenster) {
    TestStaat t;
    frmLogboekImp f(t.st);
    QStringList getoond;
    f.toonModaal = [&getoond](QDialog& d) {
        getoond << d.objectName() + u':' + d.windowTitle();
        if (auto* tekst = d.findChild<QPlainTextEdit*>(QStringLiteral("txtHints")))
            getoond << tekst->toPlainText().section(u'\n', 0, 0);
    };
    f.cmdInstructie->click();
    EXPECT_EQ(QStringList({"frmLogboekHelp:Toelichting", "\t\tTOELICHTING."}), getoond);
    EXPECT_TRUE(t.env.meldingen.teksten().isEmpty());
}

TEST(frmLogboekImp, OptiesEnOnleesbaar) {
    TestStaat t;
    t.st.ZOD28Uit = 1;
    frmLogboekImp f(t.st);
    f.show();
    EXPECT_TRUE(f.opt1->isVisible());
    EXPECT_FALSE(f.opt2->isVisible());
    EXPECT_TRUE(f.opt3->isVisible());
    f.opt1->click();
    EXPECT_TRUE(f.txtLogPadFile->text().endsWith("/Bridgemate Control/Logs/BMProlog.log"));
    EXPECT_EQ(f.cmbZitting->count(), 0);
    // a cancelled file choice empties the path
    f.opt3->click();
    f.cmdKiesMap->click();
    EXPECT_TRUE(f.txtLogPadFile->text().isEmpty());
    // saving before any reading writes only the first record
    f.cmdNaarBestand->click();
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Er zijn 0 contracten tijdelijk bewaard.");
}

}  // namespace frmlogboekimp_test
