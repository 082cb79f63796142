#include "frmLogboekImp.h"

#include "Bestanden.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "TekenPaneel.h"
#include "SchermMeldingen.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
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

    // the newest opening runs to the end of the log, its line at 23:59:59 included
    f.cmdLeesDeZitting->click();
    EXPECT_EQ(f.Label8->text(), "1");
    EXPECT_EQ(f.LijnLetters, "A");
    EXPECT_EQ(f.lblNietGetoond->text(), "Gelezen tot het einde van het logbestand.");

    // the oldest up to the next opening; what it does not show is said
    f.cmbZitting->setCurrentIndex(2);
    f.cmbZitting_Click();
    EXPECT_TRUE(f.lblNietGetoond->text().isEmpty());
    EXPECT_FALSE(f.lblNietGetoond->isVisible());
    f.cmdLeesDeZitting->click();
    EXPECT_EQ(f.Label8->text(), "7");
    EXPECT_EQ(f.Label22->text(), "1");
    EXPECT_EQ(f.LijnLetters, "ABC");
    EXPECT_EQ(f.lblNietGetoond->text(), "Gelezen tot de volgende opening (05-03-2024  20:30:00).\n"
                                        "Niet getoond: 1 regel met een oproep van de wedstrijdleiding (WL OPROEP); "
                                        "1 onleesbare contractregel: regel 12 van 'BMProlog.log'.");
    EXPECT_TRUE(f.lblNietGetoond->isVisible());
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
    // The contract window reads what this window wrote, and only that.
    EXPECT_EQ(t.st.LogCTRGeschreven, *tlm::LeesBestand(t.pad("LogCTR.temp")));

    // Reset alone keeps the list; Zoek after it shows everything again
    f.cmdReset->click();
    EXPECT_EQ(f.Label8->text(), "1");
    f.cmdZoek->click();
    EXPECT_EQ(f.Label8->text(), "7");
}

// The demo's log with two contracts logged after midnight: "Lees de zitting" on the opening
// of 19:30 shows them with the rest of the evening, and saves them.
TEST(frmLogboekImp, DemoLogboekNaMiddernacht) {
    TestStaat t;
    QFile bron(QStringLiteral(TLM_BRONMAP "/demo/BMProlog.log"));
    ASSERT_TRUE(bron.open(QIODevice::ReadOnly));
    QByteArray log = bron.readAll();
    if (!log.endsWith('\n')) log += "\r\n";
    log += "09-12-2026  00:05:10    BRIDGEMATE PRO: A3, 3-6, ronde 1, spel 5, 3 SA = door N, uitkomst = S5\r\n"
           "09-12-2026  00:06:40    BRIDGEMATE PRO: A3, 3-6, ronde 1, spel 6, 2 H +1 door W, uitkomst = R3\r\n";
    const QString pad = t.pad("BMProlog.log");
    QFile doel(pad);
    ASSERT_TRUE(doel.open(QIODevice::WriteOnly));
    doel.write(log);
    doel.close();
    frmLogboekImp f(t.st);
    f.show();
    LogboekImpKies(t, f, pad);
    EXPECT_EQ(f.Label3->text(), "14 (12)");
    ASSERT_EQ(f.cmbZitting->count(), 1);
    EXPECT_EQ(f.cmbZitting->currentText(), "08-12-2026  19:30:05   TLM00");
    f.cmdLeesDeZitting->click();
    // 12 contract lines: 11 rows, the director call not.
    EXPECT_EQ(f.Label8->text(), "11");
    EXPECT_EQ(f.lblNietGetoond->text(), "Gelezen tot het einde van het logbestand.\n"
                                        "Niet getoond: 1 regel met een oproep van de wedstrijdleiding (WL OPROEP).");
    EXPECT_TRUE(f.Text1->toPlainText().contains("(A)\t3\t1\t3\t6\t5\tN\t3\tSA\t\tC\tS5\t")) << f.Text1->toPlainText().toStdString();
    EXPECT_TRUE(f.Text1->toPlainText().contains("(A)\t3\t1\t3\t6\t6\tW\t2\tH\t\t+1\tR3\t")) << f.Text1->toPlainText().toStdString();
    // The text whole on the screen, under the list.
    QApplication::processEvents();
    EXPECT_TRUE(f.lblNietGetoond->isVisible());
    EXPECT_GE(f.lblNietGetoond->height(), f.lblNietGetoond->heightForWidth(f.lblNietGetoond->width()));
    EXPECT_GE(f.lblNietGetoond->y(), f.Text1->geometry().bottom());
    const QString scherm = qEnvironmentVariable("TLM_SCHERMAFDRUK");   // a folder to look at the window
    if (!scherm.isEmpty()) f.grab().save(scherm + "/frmLogboekImp.png");
    f.cmdNaarBestand->click();
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Er zijn 11 contracten tijdelijk bewaard.");
    const auto regels = tlm::LeesRegels(t.pad("LogCTR.temp"));
    ASSERT_TRUE(regels.has_value());
    EXPECT_EQ(12, regels->size());
    EXPECT_TRUE(regels->contains(R"("1","3","1","3","6","6","W","2","H","","+1","R3","")")) << regels->join('|').toStdString();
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

// A log that cannot be read lists no opening and says why, naming the file.
TEST(frmLogboekImp, OnleesbaarLogboekGeeftGeenOpeningen) {
    TestStaat t;
    frmLogboekImp f(t.st);
    f.show();
    const QString pad = t.pad("BMProlog.log");
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
    LogboekImpKies(t, f, pad);
    EXPECT_EQ(f.cmbZitting->count(), 0);
    EXPECT_FALSE(f.cmdLeesDeZitting->isEnabled());
    ASSERT_FALSE(t.env.meldingen.teksten().isEmpty());
    EXPECT_TRUE(t.env.meldingen.teksten().last().startsWith("Het bestand '" + pad + "' kan niet helemaal worden gelezen ("))
        << t.env.meldingen.teksten().last().toStdString();
}

// The file choice offers the log file "BmProLog.log" first and every file second, in the
// program's own file dialog too.
TEST(frmLogboekImp, BestandskeuzeFiltertOpHetLogbestand) {
    const QString filter = "log-file (BmProLog.log);;Alle bestanden (*)";
    {
        TestStaat t;
        frmLogboekImp f(t.st);
        f.show();
        t.env.meldingen.gekozenBestanden.push_back(kLogboekImpProef);
        f.opt3->click();
        f.cmdKiesMap->click();
        EXPECT_EQ(QStringList{filter}, t.env.meldingen.bestandFilters);
        EXPECT_EQ(kLogboekImpProef, f.txtLogPadFile->text());
    }
    tlm::SchermMeldingen scherm;
    TestOmgeving env;
    Omgeving omgeving{scherm, env.register_, env.processen, env.vensters};
    Staat st(omgeving);
    frmLogboekImp f(st);
    f.show();
    QStringList gezien;
    QString gekozen;
    QTimer kijk;
    QObject::connect(&kijk, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        gezien = d->nameFilters();
        gekozen = d->selectedNameFilter();
        d->reject();
    });
    kijk.start(20);
    f.opt3->click();
    f.cmdKiesMap->click();
    kijk.stop();
    EXPECT_EQ(QStringList({"log-file (BmProLog.log)", "Alle bestanden (*)"}), gezien);
    EXPECT_EQ(QStringLiteral("log-file (BmProLog.log)"), gekozen);
    EXPECT_TRUE(f.txtLogPadFile->text().isEmpty());  // cancelled
}

// The first two options name their folders as far as the option is wide, the middle left
// out where the path is longer; the whole folder is the tool tip, and the option still
// chooses the whole path.
TEST(frmLogboekImp, MapOptiesHeelOfInHetMiddenIngekort) {
    // A user's profile deep in the disk (the option names its AppData folder).
    const bool was = qEnvironmentVariableIsSet("USERPROFILE");
    const QByteArray profiel = qgetenv("USERPROFILE");
    qputenv("USERPROFILE", "/home/een-zeer-lange-gebruikersnaam-van-de-club/met/nog/wat/mappen/erbij/en/nog/meer");
    TestStaat t;
    frmLogboekImp f(t.st);
    f.resize(f.minimumSize());
    f.show();
    QApplication::processEvents();
    for (QRadioButton* o : {f.opt1, f.opt2}) {
        SCOPED_TRACE(o->objectName().toStdString());
        QStyleOptionButton optie;
        optie.initFrom(o);
        const int indicator = o->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &optie, o) +
                              o->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &optie, o);
        EXPECT_LE(indicator + o->fontMetrics().horizontalAdvance(o->text()), o->width()) << o->text().toStdString();
        EXPECT_TRUE(o->toolTip().startsWith("/home/een-zeer-lange-gebruikersnaam")) << o->toolTip().toStdString();
        ASSERT_TRUE(o->text().contains(QChar(0x2026))) << o->text().toStdString();
        EXPECT_TRUE(o->toolTip().startsWith(o->text().section(QChar(0x2026), 0, 0)));
        EXPECT_TRUE(o->toolTip().endsWith(o->text().section(QChar(0x2026), 1)));
    }
    EXPECT_TRUE(f.opt1->toolTip().endsWith("/Bridgemate Control/Logs"));
    f.opt1->click();
    EXPECT_EQ(f.opt1->toolTip() + "/BMProlog.log", f.txtLogPadFile->text());
    if (was) qputenv("USERPROFILE", profiel);
    else qunsetenv("USERPROFILE");
    // A path the option holds is shown whole.
    TestStaat t2;
    frmLogboekImp g(t2.st);
    g.show();
    QApplication::processEvents();
    ASSERT_LT(g.opt1->fontMetrics().horizontalAdvance(frmLogboekImp::LogMap1()) + 30, g.opt1->width());
    EXPECT_EQ(frmLogboekImp::LogMap1(), g.opt1->text());
    EXPECT_EQ(frmLogboekImp::LogMap1(), g.opt1->toolTip());
}

}  // namespace frmlogboekimp_test
