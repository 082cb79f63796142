#include "Camera.h"
#include "Melding.h"
#include "Onleesbarekaart.h"
#include "TestMachine.h"
#include "frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace frmmainoptisch_test {

using namespace zorkan;

void BewaarOptisch(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("ZORKAN_SCHERMBEELDEN");
    if (!map.isEmpty()) w->grab().save(map + u'/' + QLatin1String(naam));
}

// The operator window on the simulated machine with its camera; each reading takes the card
// that lies next in the tray.
struct OptischVenster {
    TestMachine t{{}, false};
    CameraKaartLezer lezer{t.st};
    SimBeeldBron bron{t.sim, lezer};
    frmMain f{t.st};
    OptischVenster() {
        lezer.zetBron(&bron);
        t.st.lezer = &lezer;
        EXPECT_TRUE(f.Laden());
        f.show();
    }
    // Reads one card by "Lees kaart": the number of pixels of the mark colours.
    int lees(const QString& kaart, QRgb kleur = modHerkenning::kMerkZwart) {
        t.sim.vulBak({kaart});
        f.cmdLeesHandmatig->click();
        const QImage b = lezer.h.pic1.image();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) == kleur ? 1 : 0;
        return n;
    }
};

TEST(frmMainOptisch, StartValuesAndTheThresholdDisplay) {
    OptischVenster v;
    frmMain& f = v.f;
    for (QCheckBox* c : {f.chkToonTestlijn, f.chkToonSamples1, f.chkSampleStip, f.chkLensvergroting, f.chkToonSamplesOmtrek,
                         f.chkKaartPan0, f.chkToonSamples})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(f.optGW[1]->isChecked());
    EXPECT_EQ(f.lblGrijsGrenswaarde->text(), "90");
    EXPECT_EQ(v.lezer.h.lblGrijsGrenswaarde, "90");  // what the grey test reads before a reading
    EXPECT_EQ(f.txtSampleLetter->text(), "2");
    EXPECT_EQ(f.txtPogingnr->text(), "1");
    EXPECT_EQ(f.Label12->text(), "1-" + QString::number(v.lezer.kt.SymbPositie.I));
    EXPECT_GT(v.lezer.kt.SymbPositie.I, 0);
    EXPECT_EQ(f.Label45->text(), v.lezer.kt.Label45);

    v.lees("S10");
    EXPECT_EQ(f.txtGelezenKaart->text(), "Schoppen 10");
    // half mean: the threshold label and Label24 from the measured ends and the mode
    const QStringList lr = f.lblGrijswaardeLR->text().split(u'-');
    ASSERT_EQ(lr.size(), 2);
    const double e = std::min(lr[0].toDouble(), lr[1].toDouble()), m = f.Label18->text().toDouble();
    EXPECT_EQ(f.lblGrijsGrenswaarde->text(), QString::number((e + m) / 2.0));
    EXPECT_EQ(f.Label24->text(), QString::number((e - m) / 2.0));
    EXPECT_TRUE(f.Label24->isEnabled());
    // lowest plus margin: the threshold the recognition uses
    f.optGW[0]->click();
    EXPECT_FALSE(f.Label24->isEnabled());
    v.lees("S10");
    EXPECT_EQ(f.lblGrijsGrenswaarde->text(), QString::number(v.lezer.h.GrijsGrenswaarde));
    EXPECT_EQ(v.lezer.h.GrijsGrenswaarde, v.lezer.h.Speling + static_cast<int>(m));
    BewaarOptisch(&f, "zorkan_optisch.png");
}

TEST(frmMainOptisch, TheMarksOfEachOptionAreDrawnIntoThePicture) {
    OptischVenster v;
    frmMain& f = v.f;
    const int kaal = v.lees("HV");
    EXPECT_EQ(f.txtGelezenKaart->text(), "Harten V");
    struct Geval {
        QCheckBox* vak;
        QRgb kleur;
    };
    const Geval gevallen[] = {{f.chkToonTestlijn, modHerkenning::kMerkZwart},
                              {f.chkLensvergroting, modHerkenning::kMerkZwart},
                              {f.chkToonSamples1, modHerkenning::kMerkGrijs}};
    const int kaalGrijs = v.lees("HV", modHerkenning::kMerkGrijs);
    for (const Geval& g : gevallen) {
        g.vak->click();
        const int met = v.lees("HV", g.kleur);
        EXPECT_GT(met, g.kleur == modHerkenning::kMerkGrijs ? kaalGrijs : kaal) << g.vak->objectName().toStdString();
        g.vak->click();
        EXPECT_EQ(v.lees("HV", g.kleur), g.kleur == modHerkenning::kMerkGrijs ? kaalGrijs : kaal);
    }
    // the sample points as dots draw fewer pixels than as crosses
    f.chkToonSamples1->click();
    const int kruisjes = v.lees("HV", modHerkenning::kMerkGrijs);
    f.chkSampleStip->click();
    const int stippen = v.lees("HV", modHerkenning::kMerkGrijs);
    EXPECT_LT(stippen, kruisjes);
    EXPECT_GT(stippen, kaalGrijs);
    BewaarOptisch(f.pic1, "zorkan_samplepunten.png");
}

TEST(frmMainOptisch, TheSampleViewStopsTheChosenRankAttempt) {
    OptischVenster v;
    frmMain& f = v.f;
    f.txtSampleLetter->setText("12");
    f.txtPogingnr->setText("1");
    v.lees("HV");
    EXPECT_EQ(f.txtGelezenKaart->text(), "Harten V");  // the view is off
    f.chkToonSamples->click();
    v.lees("HV");
    EXPECT_NE(f.txtGelezenKaart->text(), "Harten V");  // the queen's first attempt only shows its points
    f.txtSampleLetter->setText("13");
    v.lees("HV");
    EXPECT_EQ(f.txtGelezenKaart->text(), "Harten V");
}

// "Lees kaart" on a card that lies there unread (its rank sign printed over) says what to try,
// with the margin in force; a card that reads, and a blank card (no print: no card), say
// nothing; the twenty readings of the start-up say nothing either. A court card of
// "Nederlands-1" whose frame side did not come out cannot be measured: its own message says
// what to try, and the window adds none.
TEST(frmMainOptisch, ACardThatLiesThereUnreadSaysWhatToTry) {
    TestMachine t{{}, false};
    CameraKaartLezer lezer{t.st};
    SimBeeldBron bron{t.sim, lezer};
    frmMain f{t.st};
    lezer.zetBron(&bron);
    t.st.lezer = &lezer;
    bron.bewerk = toets::LettersAlsBlok(lezer, {"HV"});
    bron.onleesbaar = {"K3"};
    ASSERT_TRUE(f.Laden());
    f.show();
    t.sim.vulBak({"HV"});
    f.Opwarmen();
    ASSERT_EQ(lezer.Lezingen, 20);  // the start-up read the card
    EXPECT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join(u'|').toStdString();
    const auto lees = [&](const QString& kaart) {
        t.meldingen.getoond.clear();
        t.sim.vulBak({kaart});
        f.cmdLeesHandmatig->click();
        return t.meldingen.teksten();
    };
    EXPECT_EQ(lees("HV"), QStringList{"Er ligt een kaart in het kaartvak, maar die is niet gelezen.\r\n\r\n"
                                      "Probeer een grotere 'Speling' (nu 25, bijvoorbeeld 50) of stel de camera scherper."});
    EXPECT_EQ(t.meldingen.getoond.at(0).soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_TRUE(f.txtGelezenKaart->text().isEmpty());
    EXPECT_TRUE(lees("S10").isEmpty());
    EXPECT_EQ(f.txtGelezenKaart->text(), "Schoppen 10");
    EXPECT_TRUE(lees("K3").isEmpty());
    // the margin the reading was made with
    f.txtSpeling->setText("48");
    t.st.SpelingTekst = "48";
    EXPECT_EQ(lees("HV"), QStringList{"Er ligt een kaart in het kaartvak, maar die is niet gelezen.\r\n\r\n"
                                      "Probeer een grotere 'Speling' (nu 48, bijvoorbeeld 58) of stel de camera scherper."});

    // Nederlands-1, the queen of hearts without the left side of its picture's frame (picture
    // units 66.5 to 68.3: its pixels 251 to 258)
    t.st.SpelingTekst = "25";
    f.optKrtSrt[2]->click();
    ASSERT_EQ(lezer.kt.KaartsoortNr, 3);
    bron.bewerk = [&](const QString& kaart, const QImage& frame) {
        return kaart == "HV" ? toets::BeeldDeelGeverfd(lezer, frame, QRectF(251, 50, 8, 192), QColor(235, 235, 235)) : frame;
    };
    EXPECT_EQ(lees("HV"), QStringList{"De Lens-vergroting kan niet worden bepaald, maar er ligt wel een kaart in het kaartvak.\r\n\r\n"
                                      "Probeer een grotere 'Speling' (nu 25, bijvoorbeeld 50) of stel de camera scherper."});
}

TEST(frmMainOptisch, GreyTestAndRunUntickTheirMarks) {
    OptischVenster v;
    frmMain& f = v.f;
    v.lees("S10");
    f.chkToonTestlijn->click();
    f.chkToonSamples1->click();
    f.chkLensvergroting->click();
    f.cmbGrijstest->click();
    EXPECT_FALSE(f.chkToonTestlijn->isChecked());
    EXPECT_FALSE(f.chkToonSamples1->isChecked());
    EXPECT_FALSE(v.lezer.h.ToonTestlijn);
    EXPECT_TRUE(f.chkLensvergroting->isChecked());
    // a run starts without the lens marks
    f.Option1[0]->click();
    f.cmdMenuAkkoord->click();
    f.cmdStartKaartlezen->click();
    EXPECT_FALSE(f.chkLensvergroting->isChecked());
    EXPECT_FALSE(v.lezer.h.ToonLensvergroting);
}

TEST(frmMainOptisch, CardPanZeroReachesTheFrameCorrection) {
    OptischVenster v;
    EXPECT_FALSE(v.lezer.Instelling().KaartPan0);
    v.f.chkKaartPan0->click();
    EXPECT_TRUE(v.lezer.Instelling().KaartPan0);
    v.lees("KA");
    EXPECT_EQ(v.f.txtGelezenKaart->text(), "Klaveren A");  // the simulated camera is mounted alike
}

}  // namespace frmmainoptisch_test

namespace frmmainoptisch_test {

// Counts the paint events a widget gets.
class VerfTeller : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return QObject::eventFilter(o, e);
    }
};

TEST(frmMainOptisch, TheCameraSwitchesStartAsTheStartUpSetsThem) {
    OptischVenster v;
    frmMain& f = v.f;
    EXPECT_TRUE(f.chkRefresh->isChecked());
    EXPECT_TRUE(v.lezer.RefreshBeelden);
    EXPECT_FALSE(f.chkPlek1->isChecked());
    EXPECT_FALSE(f.chkPlek2->isChecked());
    EXPECT_FALSE(f.chkCapWinAan->isChecked());
    QStringList pauzes;
    for (int i = 0; i < f.cmbPauze->count(); ++i) pauzes << f.cmbPauze->itemText(i);
    EXPECT_EQ(pauzes, (QStringList{"0", "20", "40", "60", "80", "100", "120", "140", "160", "180", "200"}));
    EXPECT_EQ(f.cmbPauze->currentText(), "0");
    EXPECT_FALSE(f.cmbPauze->isEditable());
    EXPECT_EQ(f.cmbPauze->toolTip(), "Delay-tijd voor plek1 of plek2 (clipboard-actie)");
}

TEST(frmMainOptisch, ThePlaceWaitsLengthenTheCameraTime) {
    OptischVenster v;
    frmMain& f = v.f;
    v.lees("S10");
    EXPECT_EQ(f.lblCameratijd->text(), "30");  // the simulated camera's grab
    f.chkPlek1->click();
    f.cmbPauze->setCurrentIndex(2);
    EXPECT_EQ(v.lezer.PauzeTekst, "40");
    v.lees("S10");
    EXPECT_EQ(f.lblCameratijd->text(), "71");
    f.chkPlek2->click();
    v.lees("S10");
    EXPECT_EQ(f.lblCameratijd->text(), "112");
    EXPECT_EQ(f.txtGelezenKaart->text(), "Schoppen 10");
    f.chkPlek1->click();
    f.chkPlek2->click();
    v.lees("S10");
    EXPECT_EQ(f.lblCameratijd->text(), "30");
}

TEST(frmMainOptisch, RefreshShowsEveryReadingOfARunAtOnce) {
    for (const bool verversen : {true, false}) {
        OptischVenster v;
        frmMain& f = v.f;
        if (f.chkRefresh->isChecked() != verversen) f.chkRefresh->click();
        EXPECT_EQ(v.lezer.RefreshBeelden, verversen);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        VerfTeller verf;
        f.pic1->installEventFilter(&verf);
        f.Option1_Click(4);  // option 5, the camera test: a run gives the window no turn
        QStringList pak;
        for (const QString& k : {"SA", "H10", "RV", "K2", "S3"}) pak << k;
        v.t.sim.vulBak(pak);
        const int lezingenVoor = v.lezer.Lezingen;
        f.cmdStartKaartlezen->click();
        const int lezingen = v.lezer.Lezingen - lezingenVoor;
        EXPECT_GE(lezingen, 5) << verversen;
        // with the switch each reading is painted as it comes, without it none until the run ends
        if (verversen) EXPECT_GE(verf.n, lezingen);
        else EXPECT_EQ(verf.n, 0);
        // after the run pic1 holds the last reading's picture either way
        EXPECT_EQ(f.pic1->pixmap().toImage(), QPixmap::fromImage(v.lezer.h.pic1.image()).toImage()) << verversen;
        f.pic1->removeEventFilter(&verf);
    }
}

}  // namespace frmmainoptisch_test

namespace frmmainoptisch_test {

TEST(frmMainOptisch, TheScanBandIsDrawnOnTheCameraPicture) {
    OptischVenster v;
    v.t.sim.vulBak({"S10"});
    v.f.chkToonAftastGebied->click();
    const QImage b = v.f.pic1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage camera = v.lezer.h.pic1.image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(b.size(), camera.size());
    int geel = 0, gelijk = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            geel += b.pixelColor(x, y) == QColor(255, 255, 0) ? 1 : 0;
            gelijk += b.pixel(x, y) == camera.pixel(x, y) ? 1 : 0;
        }
    EXPECT_GT(geel, 300);
    EXPECT_EQ(gelijk + geel, b.width() * b.height());
    EXPECT_EQ(v.f.txtGelezenKaart->text(), "Schoppen 10");
}

}  // namespace frmmainoptisch_test
