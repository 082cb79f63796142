/*
 * Drives the splash window, the operator window and the frmToonTV windows on a simulated machine,
 * and checks both the widgets and the values that reach the shared state. The window tests first
 * build a TestMachine and hand its state t.st to frmMain; the window is declared later, so it is
 * destroyed before the state it refers to. Laden has to succeed and the window has to be shown
 * before the clicks start, since isVisible is false for a child of a hidden window. Readings and
 * runs take their cards from the tray of t.sim, which is filled beforehand.
 */
#include "TestMachine.h"
#include "Vensters.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "Schuifvlak.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace frmmainhulp_test {

using namespace zorkan;

// Saves a picture of the widget only if the environment variable names a directory; otherwise
// nothing is written. That directory must already exist, because QPixmap::save creates none. The
// result of save is ignored, so a failed write does not fail the test.
void Bewaar(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("ZORKAN_SCHERMBEELDEN");
    if (!map.isEmpty()) w->grab().save(map + u'/' + QLatin1String(naam));
}

// The splash closes only after two events, the timer tick and ReadyToWork, in either order. Here
// ReadyToWork comes first, so it must leave the splash up and the tick must close it.
TEST(frmSplash, SnelleStartWachtOpDeTimer) {
    QWidget hoofd;
    frmSplash s(&hoofd);
    s.ShowSplash();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(hoofd.isEnabled());
    EXPECT_EQ(300, s.SplashTimer->interval());
    EXPECT_TRUE(s.SplashTimer->isActive());
    Bewaar(&s, "zorkan_splash.png");
    s.ReadyToWork();  // start-up done within 300 ms
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(hoofd.isVisible());
    // The test calls the handler itself instead of waiting 300 ms. A direct call does not stop a
    // QTimer, so the inactive timer checked below shows that the handler ends it.
    s.SplashTimer_Timer();
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.SplashTimer->isActive());
    EXPECT_TRUE(hoofd.isEnabled());
    EXPECT_TRUE(hoofd.isVisible());
}

// The reverse order: the tick alone changes nothing visible, and ReadyToWork then closes the
// splash and releases the main window.
TEST(frmSplash, LangeStartSluitBijKlaar) {
    QWidget hoofd;
    frmSplash s(&hoofd);
    s.ShowSplash();
    s.SplashTimer_Timer();  // 300 ms passed, camera still connecting
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(hoofd.isEnabled());
    s.ReadyToWork();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(hoofd.isEnabled());
    EXPECT_TRUE(hoofd.isVisible());
}

TEST(frmMainGebaren, ShiftCtrlOpHetVensterToontHetTestpaneel) {
    TestMachine t({}, false);
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    f.show();
    const QPoint leeg(336, 300);  // between the left column and the panels
    // QTest sends the click to f whatever lies at that point, so this check is what proves the
    // spot is bare. If the layout moves a control there, the test stops here.
    ASSERT_EQ(nullptr, tlm::ControlOp(&f, leeg));
    QTest::mouseClick(&f, Qt::LeftButton, Qt::ControlModifier, leeg);
    EXPECT_TRUE(f.FrameMenu->isVisible());
    QTest::mouseClick(&f, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, leeg);
    EXPECT_TRUE(f.FrameTest->isVisible());
    EXPECT_FALSE(f.FrameMenu->isVisible());
    // GekozenOptie counts from 1 and Option1 from 0, so the gesture's choice 1 belongs to
    // Option1[0].
    EXPECT_EQ(1, t.st.GekozenOptie);
    EXPECT_TRUE(f.Option1[0]->isChecked());
    // on a control it is no gesture of the window
    f.cmdMenu->click();
    QTest::mouseClick(f.lblVersie, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(f.FrameMenu->isVisible());
}

// Opening FrameCorr takes Shift and Ctrl together on a bare spot of FrameKeus6. The two clicks
// before it each miss one condition: first Shift is absent, then the click lands on Label21.
TEST(frmMainGebaren, CorrectiesLiveBijstellen) {
    TestMachine t({}, false);
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    f.show();
    f.cmdMenuAkkoord->click();  // option 6: the dealing panel
    ASSERT_TRUE(f.FrameKeus6->isVisible());
    EXPECT_FALSE(f.FrameCorr->isVisible());
    const QPoint vrij(600, 140);
    ASSERT_EQ(nullptr, f.FrameKeus6->childAt(vrij));
    QTest::mouseClick(f.FrameKeus6, Qt::LeftButton, Qt::ControlModifier, vrij);
    EXPECT_FALSE(f.FrameCorr->isVisible());
    QTest::mouseClick(f.Label21, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);  // a control on the panel
    EXPECT_FALSE(f.FrameCorr->isVisible());
    QTest::mouseClick(f.FrameKeus6, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, vrij);
    ASSERT_TRUE(f.FrameCorr->isVisible());
    EXPECT_EQ(100, f.hs[0]->minimum());
    EXPECT_EQ(370, f.hs[1]->maximum());
    EXPECT_EQ(-100, f.hs[2]->minimum());
    // not "Aan": the bars change nothing
    f.hs[0]->setValue(120);
    // The bar stood at 120, yet the state keeps 150. Ticking chkTest then fills the boxes from the
    // state, so the step below starts at 150 and not at 120: 150 + 4 = 154. The page step likewise
    // takes 200 down to 190.
    EXPECT_DOUBLE_EQ(150, t.st.Looptijdaftrek);
    f.chkTest->click();
    EXPECT_EQ("150", f.txtHs[0]->text());
    EXPECT_EQ("200", f.txtHs[1]->text());
    EXPECT_EQ("0", f.txtHs[2]->text());
    f.hs[0]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_DOUBLE_EQ(154, t.st.Looptijdaftrek);
    EXPECT_EQ("154", f.txtHs[0]->text());
    f.hs[1]->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(190, t.st.Houdtijd);
    f.chkCorrV[1]->click();
    f.chkCorrV[3]->click();
    f.hs[2]->setValue(-6);
    // chkCorrV counts from 0 and Correcties from 1: boxes 1 and 3 pass the bar's -6 to entries 2
    // and 4, while entry 1 stays 0.
    EXPECT_EQ(0, t.st.Correcties[1]);
    EXPECT_EQ(-6, t.st.Correcties[2]);
    EXPECT_EQ(-6, t.st.Correcties[4]);
    Bewaar(&f, "zorkan_correcties.png");
    // unticking empties the boxes and keeps the tuned values
    f.chkTest->click();
    EXPECT_TRUE(f.txtHs[0]->text().isEmpty());
    EXPECT_FALSE(f.chkCorrV[1]->isChecked());
    EXPECT_DOUBLE_EQ(154, t.st.Looptijdaftrek);
    EXPECT_EQ(-6, t.st.Correcties[2]);
    // The gesture that opened the panel also closes it.
    QTest::mouseClick(f.FrameKeus6, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, vrij);
    EXPECT_FALSE(f.FrameCorr->isVisible());
}

TEST(frmMainGebaren, AftastgebiedEnKruisdraden) {
    TestMachine t({}, false);
    t.st.lezer = &t.lezer;
    t.sim.vulBak(TestMachine::GesorteerdPak());
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    f.show();
    const QColor geel(255, 255, 0), rood(255, 0, 0);
    f.chkToonAftastGebied->click();
    QImage b = f.pic1->pixmap().toImage();
    const int cy = b.height() / 2;
    // Heights are taken from the picture's middle, so the checks hold for another picture size. On
    // the middle line x 50 is yellow and x 45 is not, which pins the edge of the band to within
    // five pixels.
    EXPECT_EQ(geel, b.pixelColor(1, cy - 10));
    EXPECT_EQ(geel, b.pixelColor(40, cy + 10));
    EXPECT_EQ(geel, b.pixelColor(50, cy));
    EXPECT_EQ(geel, b.pixelColor(b.width() - 2, cy + 10));
    EXPECT_NE(geel, b.pixelColor(45, cy));
    f.chkToonCameraHart->click();
    b = f.pic1->pixmap().toImage();
    EXPECT_EQ(rood, b.pixelColor(b.width() / 2, 3));
    EXPECT_EQ(rood, b.pixelColor(3, b.height() / 2));
    Bewaar(f.pic1, "zorkan_aftastgebied.png");
    // unticked: a new reading without the band
    f.chkToonAftastGebied->click();
    b = f.pic1->pixmap().toImage();
    EXPECT_NE(geel, b.pixelColor(1, cy - 10));
    // The red cross is gone as well, although its box was clicked only once: the new picture
    // replaces the one it was drawn on.
    EXPECT_NE(rood, b.pixelColor(b.width() / 2, 3));
    // the timing labels under the picture
    EXPECT_FALSE(f.lblCameratijd->isVisible());
    f.chkTijdControleAan->click();
    EXPECT_TRUE(f.lblCameratijd->isVisible());
    EXPECT_EQ("30", f.lblCameratijd->text());  // the simulated grab
    f.chkTijdControleAan->click();
    EXPECT_FALSE(f.lblLeestijd->isVisible());
}

TEST(frmToonTV, GrafiekDetailsEnSelectie) {
    TestMachine t({}, false);
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    f.show();
    // Index 7 is option 8. It is confirmed first, and option 3 is picked afterwards from that
    // mode.
    f.Option1_Click(7);
    f.cmdMenuAkkoord_Click();
    f.Option1[2]->click();  // option 3: cards 1-13 to compartment 1, ...
    EXPECT_TRUE(f.Option1[2]->isChecked());
    f.chkTV->click();
    t.sim.vulBak(TestMachine::GesorteerdPak());
    f.cmdStartKaartlezen->click();
    f.cmdTVregels->click();
    // The window is found as a child of f, so this also checks that cmdTVregels created it under
    // the operator window.
    auto* tv = f.findChild<frmToonTV*>();
    ASSERT_NE(nullptr, tv);
    // on load the per-card chart and its text list
    EXPECT_TRUE(tv->txtTV->toPlainText().startsWith("Regel\tTick\tVerschil\tAktie\n" + QString(100, u'-') + "\n1\t"));
    EXPECT_EQ("55", tv->LblV[10]->text());
    EXPECT_EQ("4", tv->lblH[3]->text());
    EXPECT_TRUE(tv->lblH[3]->isVisible());
    const QImage voor = tv->picTV->pixmap().toImage();
    int magenta = 0;
    // Card 14's bar is sought in the three pixel rows 8 * 14 + 33 = 145 to 147, over the full
    // width. Counting magenta pixels leaves the bar's exact start and length free.
    for (int x = 0; x < voor.width(); ++x)
        for (int y = 8 * 14 + 33; y <= 8 * 14 + 35; ++y) magenta += voor.pixelColor(x, y) == QColor(255, 0, 255) ? 1 : 0;
    EXPECT_GT(magenta, 10);  // card 14's bar to its flap
    Bewaar(tv, "zorkan_tijdsverdeling_grafiek.png");
    // a wrong card number warns and opens nothing
    tv->txtKrtnr->setText("53");
    tv->findChild<QPushButton*>("cmdToonDetails")->click();
    EXPECT_EQ("U moet eerst het een juist kaartnummer opgeven van waaraf alles getoond wordt.", t.meldingen.teksten().last());
    EXPECT_EQ(nullptr, tv->findChild<frmToonTVdetails*>());
    // The spaces around the number must be ignored: " 3 " counts as card 3.
    tv->txtKrtnr->setText(" 3 ");
    tv->findChild<QPushButton*>("cmdToonDetails")->click();
    auto* det = tv->findChild<frmToonTVdetails*>();
    ASSERT_NE(nullptr, det);
    EXPECT_EQ(3, tv->GekozenKaartnr);
    EXPECT_EQ(151, det->strepen);
    EXPECT_EQ("1500", det->lblS[15]->text());
    Bewaar(det, "zorkan_tvdetails.png");
    // asked again while open: the same window with its old chart
    tv->txtKrtnr->setText("9");
    tv->findChild<QPushButton*>("cmdToonDetails")->click();
    EXPECT_EQ(1, tv->findChildren<frmToonTVdetails*>().size());
    // a listing clears the chart; its labels stay
    tv->findChild<QPushButton*>("cmdToon")->click();
    const QImage na = tv->picTV->pixmap().toImage();
    int nietGeel = 0;
    // Looks at all pixels from row 40 down, so a single leftover piece of a bar or line fails the
    // test. The rows above 40 are left out.
    for (int x = 0; x < na.width(); ++x)
        for (int y = 40; y < na.height(); ++y) nietGeel += na.pixelColor(x, y) != QColor(255, 255, 192) ? 1 : 0;
    EXPECT_EQ(0, nietGeel);
    EXPECT_EQ("55", tv->LblV[10]->text());
    EXPECT_TRUE(tv->txtTV->toPlainText().contains("VAK-1 open (1)"));
}

TEST(frmMainGebaren, ToonSpellenInDebug) {
    TestMachine t({}, false);
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    f.show();
    EXPECT_FALSE(f.chkToonSpellen->isEnabled());
    f.Option1_Click(7);
    f.cmdMenuAkkoord_Click();
    f.Option1[2]->click();
    t.sim.vulBak(TestMachine::GesorteerdPak());
    f.cmdStartKaartlezen->click();
    EXPECT_TRUE(f.LaatsteSpelOverzicht.isEmpty());
    // with deals loaded it can be ticked; with "Verdelen volgens spel:" the run traces the board
    t.schrijf("een.pbn", "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
                         "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n\r\n");
    // The handler gets the path directly, so no file dialog has to be answered. VernieuwUitStaat
    // then brings the loaded deals to the widgets, which is when chkToonSpellen must be enabled.
    f.cmdKiesSpellenbestand_Click(t.pad("een.pbn"));
    f.VernieuwUitStaat();
    ASSERT_TRUE(f.chkToonSpellen->isEnabled());
    f.chkToonSpellen->click();
    f.optSpel->click();
    t.sim.vulBak(TestMachine::GesorteerdPak());
    f.cmdStartKaartlezen->click();
    EXPECT_TRUE(f.LaatsteSpelOverzicht.contains("NOORD")) << f.LaatsteSpelOverzicht.toStdString();
}

}  // namespace frmmainhulp_test
