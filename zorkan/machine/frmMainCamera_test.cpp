#include "Camera.h"
#include "QtCameraBron.h"
#include "TestMachine.h"
#include "Vensters.h"
#include "frmMain.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace frmmaincamera_test {

using namespace zorkan;

// Camera devices as a machine without a camera cannot give them: each device its formats.
class NepCamera : public BeeldBron {
public:
    bool aangesloten() const override { return gekozen >= 0; }
    QImage laatsteFrame() override { return {}; }
    QStringList apparaten() const override { return namen; }
    QStringList formaten() const override { return gekozen >= 0 ? formatenPer.value(gekozen) : QStringList(); }
    int apparaat() const override { return gekozen; }
    int formaat() const override { return fmt; }
    void kiesApparaat(int i) override {
        gekozen = i;
        fmt = -1;
    }
    void kiesFormaat(int i) override { fmt = i; }
    QStringList namen;
    QList<QStringList> formatenPer;
    int gekozen = -1, fmt = -1;
};

struct CameraVenster {
    TestMachine t{{}, false};
    CameraKaartLezer lezer{t.st};
    frmMain f{t.st};
    explicit CameraVenster(BeeldBron* bron) {
        lezer.zetBron(bron);
        t.st.lezer = &lezer;
        EXPECT_TRUE(f.Laden());
        f.show();
    }
};

// Answers the choice window: the rows it offers and the one selected on opening, then the
// row to choose (-1: Annuleren).
struct Keuze {
    QString venster;
    QStringList rijen;
    int huidig = -2;
    std::function<void(QDialog&)> kies(int rij) {
        return [this, rij](QDialog& d) {
            venster = d.objectName();
            auto* l = d.findChild<QListWidget*>(QStringLiteral("lstKeuze"));
            for (int i = 0; i < l->count(); ++i) rijen << l->item(i)->text();
            huidig = l->currentRow();
            const QString map = qEnvironmentVariable("ZORKAN_SCHERMBEELDEN");
            if (!map.isEmpty()) {
                d.show();
                d.grab().save(map + u'/' + venster + QStringLiteral(".png"));
            }
            if (rij < 0) {
                d.findChild<QPushButton*>(QStringLiteral("cmdAnnuleren"))->click();
                return;
            }
            l->setCurrentRow(rij);
            d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        };
    }
};

TEST(frmMainCamera, TheMenuBarAboveTheWindow) {
    NepCamera nep;
    CameraVenster v(&nep);
    ASSERT_NE(v.f.menuBalk, nullptr);
    QStringList hoofd;
    for (QAction* a : v.f.menuBalk->actions()) hoofd << a->text();
    EXPECT_EQ(hoofd, (QStringList{"&Instellingen", "&Laatste wijzigingen", "&About...", "&Sluiten"}));
    QStringList instellingen;
    for (QAction* a : v.f.menuBalk->actions().first()->menu()->actions()) instellingen << a->text();
    EXPECT_EQ(instellingen, (QStringList{"&Formaat...", "C&amera..."}));
    EXPECT_GE(v.f.pic1->y(), v.f.menuBalk->height() + 20);
    EXPECT_GE(v.f.FrameMenu->y(), v.f.menuBalk->height());
    v.f.mnuAbout->trigger();
    v.f.Wijzigingen->trigger();
    EXPECT_NE(v.f.findChild<frmAbout*>(), nullptr);
    EXPECT_NE(v.f.findChild<frmUpdate*>(), nullptr);
}

TEST(frmMainCamera, DeviceAndFormatAreChosenFromTheCameraLayer) {
    NepCamera nep;
    nep.namen = {"USB2.0 Camera", "Ingebouwde camera"};
    nep.formatenPer = {{"640 x 480, 30 beelden/s"}, {"320 x 240, 30 beelden/s", "640 x 480, 30 beelden/s", "1280 x 720, 10 beelden/s"}};
    CameraVenster v(&nep);
    EXPECT_EQ(v.t.st.CameraAangesloten, 0);
    EXPECT_EQ(v.f.lblCamFound->text(), "Camera niet aangesloten");
    // no device chosen yet: no formats to choose
    v.f.mnuFormat->trigger();
    EXPECT_EQ(v.t.meldingen.teksten(), QStringList{"Er is geen camera gekozen."});

    Keuze apparaat;
    v.f.voorModaal = apparaat.kies(1);
    v.f.mnuSource->trigger();
    EXPECT_EQ(apparaat.venster, "frmVideoBron");
    EXPECT_EQ(apparaat.rijen, nep.namen);
    EXPECT_EQ(apparaat.huidig, 0);
    EXPECT_EQ(nep.gekozen, 1);
    EXPECT_EQ(v.t.st.CameraAangesloten, 1);
    EXPECT_EQ(v.f.lblCamFound->text(), "");

    Keuze formaat;
    v.f.voorModaal = formaat.kies(2);
    v.f.mnuFormat->trigger();
    EXPECT_EQ(formaat.venster, "frmVideoFormaat");
    EXPECT_EQ(formaat.rijen, nep.formatenPer[1]);
    EXPECT_EQ(nep.fmt, 2);
    // the current choices are selected on opening; Annuleren changes nothing
    Keuze opnieuw, bron;
    v.f.voorModaal = opnieuw.kies(-1);
    v.f.mnuFormat->trigger();
    EXPECT_EQ(opnieuw.huidig, 2);
    EXPECT_EQ(nep.fmt, 2);
    v.f.voorModaal = bron.kies(-1);
    v.f.mnuSource->trigger();
    EXPECT_EQ(bron.huidig, 1);
    EXPECT_EQ(nep.gekozen, 1);
    EXPECT_EQ(nep.fmt, 2);
}

TEST(frmMainCamera, AMachineWithoutACamera) {
    QtCameraBron echt;  // the platform's own list of devices
    if (!echt.apparaten().isEmpty()) GTEST_SKIP() << "this machine has a camera";
    EXPECT_EQ(echt.apparaat(), -1);
    EXPECT_FALSE(echt.aangesloten());
    EXPECT_TRUE(echt.laatsteFrame().isNull());
    CameraVenster v(&echt);
    bool getoond = false;
    v.f.voorModaal = [&](QDialog&) { getoond = true; };
    v.f.mnuSource->trigger();
    v.f.mnuFormat->trigger();
    EXPECT_FALSE(getoond);
    EXPECT_EQ(v.t.meldingen.teksten(), (QStringList{"Er is geen camera gevonden.", "Er is geen camera gekozen."}));
    EXPECT_EQ(v.t.st.CameraAangesloten, 0);
}

TEST(frmMainCamera, TheSimulatedMachinesCamera) {
    TestMachine t{{}, false};
    CameraKaartLezer lezer{t.st};
    SimBeeldBron sim{t.sim, lezer};
    lezer.zetBron(&sim);
    t.st.lezer = &lezer;
    frmMain f{t.st};
    ASSERT_TRUE(f.Laden());
    Keuze apparaat, formaat;
    f.voorModaal = apparaat.kies(0);
    f.mnuSource->trigger();
    EXPECT_EQ(apparaat.rijen, QStringList{"Camera van de gesimuleerde machine"});
    f.voorModaal = formaat.kies(0);
    f.mnuFormat->trigger();
    EXPECT_EQ(formaat.rijen, QStringList{"320 x 240, 30 beelden/s"});
    EXPECT_EQ(t.st.CameraAangesloten, 1);
    EXPECT_TRUE(t.meldingen.getoond.empty());
}

TEST(frmMainCamera, FormatText) {
    EXPECT_EQ(QtCameraBron::FormaatTekst(640, 480, 30), "640 x 480, 30 beelden/s");
    EXPECT_EQ(QtCameraBron::FormaatTekst(320, 240, 7.5f), "320 x 240, 7.5 beelden/s");
}

}  // namespace frmmaincamera_test
