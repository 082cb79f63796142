/*
 * Drives the operator window's menu bar, its camera and format choices, the live preview and the
 * start-up readings, and checks what reaches the camera source, the state and the labels. Each
 * window test puts a camera source into a CameraKaartLezer, hands that reader to the state and
 * only then loads the window. The source is a scripted fake, the simulated machine's camera or the
 * real Qt camera layer. Choice dialogs are answered through voorModaal, so nothing blocks, and
 * warnings are collected by the test machine. A few tests call the Qt source directly, without a
 * window.
 */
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
#include <QCheckBox>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <thread>
#include <gtest/gtest.h>

namespace frmmaincamera_test {

using namespace zorkan;

// Camera devices as a machine without a camera cannot give them: each device its formats.
class NepCamera : public BeeldBron {
public:
    // A device counts as connected as soon as one is chosen; -1 stands for none.
    bool aangesloten() const override { return gekozen >= 0; }
    QImage laatsteFrame() override { return {}; }
    QStringList apparaten() const override { return namen; }
    // value() gives an empty list for a device that has no entry, so a test may leave formatenPer
    // unfilled.
    QStringList formaten() const override { return gekozen >= 0 ? formatenPer.value(gekozen) : QStringList(); }
    int apparaat() const override { return gekozen; }
    int formaat() const override { return fmt; }
    // Choosing a device forgets the format. This lets a test notice an unwanted call: after
    // Annuleren the format must still be there.
    void kiesApparaat(int i) override {
        gekozen = i;
        fmt = -1;
    }
    void kiesFormaat(int i) override { fmt = i; }
    QStringList namen;
    QList<QStringList> formatenPer;
    int gekozen = -1, fmt = -1;
};

void BewaarCamera(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("ZORKAN_SCHERMBEELDEN");
    // Pictures are written only when the environment variable names a folder. The result of save
    // is not checked, so a failed write fails no test.
    if (!map.isEmpty()) w->grab().save(map + u'/' + QLatin1String(naam));
}

struct CameraVenster {
    // The order of the members matters: reader and window both refer to the state in t, and the
    // window is destroyed first. The source is only borrowed, so a test must declare it before
    // this struct.
    TestMachine t{{}, false};
    CameraKaartLezer lezer{t.st};
    frmMain f{t.st};
    explicit CameraVenster(BeeldBron* bron) {
        lezer.zetBron(bron);
        // The reader is in place before Laden, so the start-up already runs with the test's
        // camera.
        t.st.lezer = &lezer;
        EXPECT_TRUE(f.Laden());
        // Shown because isVisible() of a child control is true only when its window is visible
        // too.
        f.show();
    }
};

// The operator window on the simulated machine with its camera.
struct SimVenster {
    // Here the source is a member, built after the reader it refers to. The window is loaded but
    // not shown; a test that needs it on the screen calls show itself.
    TestMachine t{{}, false};
    CameraKaartLezer lezer{t.st};
    SimBeeldBron sim{t.sim, lezer};
    frmMain f{t.st};
    SimVenster() {
        lezer.zetBron(&sim);
        t.st.lezer = &lezer;
        EXPECT_TRUE(f.Laden());
    }
};

// Answers the choice window: the rows it offers and the one selected on opening, then the
// row to choose (-1: Annuleren).
struct Keuze {
    QString venster;
    QStringList rijen;
    // -2 is neither a row nor Qt's "no row" of -1, so it remains recognisable when the dialog
    // never opened.
    int huidig = -2;
    // The returned function keeps a pointer to this object, which must live as long as voorModaal
    // may be called. Rows are appended, so each opening of a dialog needs a fresh Keuze.
    std::function<void(QDialog&)> kies(int rij) {
        return [this, rij](QDialog& d) {
            venster = d.objectName();
            auto* l = d.findChild<QListWidget*>(QStringLiteral("lstKeuze"));
            for (int i = 0; i < l->count(); ++i) rijen << l->item(i)->text();
            // Read before the row is changed below; otherwise it would report the answer and not
            // the initial selection.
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
            // The row is set before OK is clicked, because CameraKeuze takes the list's current
            // row once the dialog is accepted.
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
    // The actions are compared in order, including the "&" that marks each keyboard shortcut.
    for (QAction* a : v.f.menuBalk->actions()) hoofd << a->text();
    EXPECT_EQ(hoofd, (QStringList{"&Instellingen", "&Laatste wijzigingen", "&About...", "&Sluiten"}));
    QStringList instellingen;
    for (QAction* a : v.f.menuBalk->actions().first()->menu()->actions()) instellingen << a->text();
    EXPECT_EQ(instellingen, (QStringList{"&Formaat...", "C&amera..."}));
    // (in the window: on a small screen the controls stand on a page that scrolls, below the bar)
    EXPECT_GE(v.f.pic1->mapTo(&v.f, QPoint(0, 0)).y(), v.f.menuBalk->height() + 20);
    EXPECT_GE(v.f.FrameMenu->mapTo(&v.f, QPoint(0, 0)).y(), v.f.menuBalk->height());
    // Both windows are looked up as children of the operator window, which shows that they opened
    // with it as parent.
    v.f.mnuAbout->trigger();
    v.f.Wijzigingen->trigger();
    EXPECT_NE(v.f.findChild<frmAbout*>(), nullptr);
    auto* wijz = v.f.findChild<frmUpdate*>();
    ASSERT_NE(wijz, nullptr);
    // "Terug", the default button, closes the change log.
    ASSERT_NE(wijz->cmdTerug, nullptr);
    EXPECT_EQ(wijz->cmdTerug->text(), "Terug");
    EXPECT_TRUE(wijz->cmdTerug->isDefault());
    EXPECT_TRUE(wijz->isVisible());
    wijz->cmdTerug->click();
    EXPECT_FALSE(wijz->isVisible());
}

TEST(frmMainCamera, DeviceAndFormatAreChosenFromTheCameraLayer) {
    NepCamera nep;
    nep.namen = {"USB2.0 Camera", "Ingebouwde camera"};
    nep.formatenPer = {{"640 x 480, 30 beelden/s"}, {"320 x 240, 30 beelden/s", "640 x 480, 30 beelden/s", "1280 x 720, 10 beelden/s"}};
    CameraVenster v(&nep);
    // Two devices are listed but none is chosen, so gekozen is -1 and the camera counts as not
    // connected.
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
    // The source reported -1, and the dialog turned that into row 0.
    EXPECT_EQ(apparaat.huidig, 0);
    EXPECT_EQ(nep.gekozen, 1);
    // Choosing row 1 makes the fake connected; the window has to refresh the flag and the label
    // itself, without a restart.
    EXPECT_EQ(v.t.st.CameraAangesloten, 1);
    EXPECT_EQ(v.f.lblCamFound->text(), "");

    Keuze formaat;
    // Row 2 is the third format of device 1, "1280 x 720, 10 beelden/s"; device 0 has only one
    // format, so this also shows that the list belongs to the chosen device.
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
    // The format survives the cancelled device choice. Had kiesApparaat been called, even with 1
    // again, fmt would be -1.
    EXPECT_EQ(nep.fmt, 2);
}

TEST(frmMainCamera, AMachineWithoutACamera) {
    QtCameraBron echt;  // the platform's own list of devices
    // The outcome depends on the hardware, so with a real camera attached the test is skipped.
    if (!echt.apparaten().isEmpty()) GTEST_SKIP() << "this machine has a camera";
    EXPECT_EQ(echt.apparaat(), -1);
    EXPECT_FALSE(echt.aangesloten());
    EXPECT_TRUE(echt.laatsteFrame().isNull());
    CameraVenster v(&echt);
    bool getoond = false;
    v.f.voorModaal = [&](QDialog&) { getoond = true; };
    v.f.mnuSource->trigger();
    v.f.mnuFormat->trigger();
    // With an empty list the handlers warn and return before a dialog is made, so voorModaal is
    // never called.
    EXPECT_FALSE(getoond);
    EXPECT_EQ(v.t.meldingen.teksten(), (QStringList{"Er is geen camera gevonden.", "Er is geen camera gekozen."}));
    EXPECT_EQ(v.t.st.CameraAangesloten, 0);
}

TEST(frmMainCamera, TheSimulatedMachinesCamera) {
    SimVenster v;
    TestMachine& t = v.t;
    SimBeeldBron& sim = v.sim;
    CameraKaartLezer& lezer = v.lezer;
    frmMain& f = v.f;
    Keuze apparaat, formaat;
    // The simulated camera offers one device and one format, so row 0 is the only valid answer in
    // both dialogs.
    f.voorModaal = apparaat.kies(0);
    f.mnuSource->trigger();
    EXPECT_EQ(apparaat.rijen, QStringList{"Camera van de gesimuleerde machine"});
    f.voorModaal = formaat.kies(0);
    f.mnuFormat->trigger();
    EXPECT_EQ(formaat.rijen, QStringList{"320 x 240, 30 beelden/s"});
    EXPECT_EQ(t.st.CameraAangesloten, 1);
    // No warning may appear: both lists were filled and the choices were accepted.
    EXPECT_TRUE(t.meldingen.getoond.empty());
}

TEST(frmMainCamera, FormatText) {
    // A whole rate is written without decimals, while 7.5 keeps its fraction.
    EXPECT_EQ(QtCameraBron::FormaatTekst(640, 480, 30), "640 x 480, 30 beelden/s");
    EXPECT_EQ(QtCameraBron::FormaatTekst(320, 240, 7.5f), "320 x 240, 7.5 beelden/s");
}

}  // namespace frmmaincamera_test

namespace frmmaincamera_test {

// A camera that is found only once it is connected again (plugged in after the start), with
// a frame larger than the picture.
class LaterAangesloten : public BeeldBron {
public:
    // Not connected until verbindOpnieuw has run once; the counter also tells how often the window
    // connected anew.
    bool aangesloten() const override { return verbonden > 0; }
    QImage laatsteFrame() override { return beeld; }
    QImage voorbeeld() override { return beeld; }
    void verbindOpnieuw() override { ++verbonden; }
    QImage beeld = Vlak(Qt::red);
    int verbonden = 0;
    static QImage Vlak(Qt::GlobalColor kleur) {
        // At 640 x 480 the frame is twice the preview's size in both directions, so the test also
        // covers the scaling to 320 x 240.
        QImage b(640, 480, QImage::Format_RGB32);
        b.fill(kleur);
        return b;
    }
};

TEST(frmMainCamera, CapWindowShowsTheLivePreviewUnderTheCameraPicture) {
    LaterAangesloten camera;
    CameraVenster v(&camera);
    frmMain& f = v.f;
    EXPECT_FALSE(f.chkCapWinAan->isChecked());
    EXPECT_FALSE(f.capWin->isVisible());
    EXPECT_EQ(f.lblCamFound->text(), "Camera niet aangesloten");
    // ticking the box connects the camera anew and shows what it sees, 8 pixels under pic1
    f.chkCapWinAan->click();
    // One click gives exactly one reconnection, and the flag and label follow from it at once.
    EXPECT_EQ(camera.verbonden, 1);
    EXPECT_EQ(v.t.st.CameraAangesloten, 1);
    EXPECT_EQ(f.lblCamFound->text(), "");
    ASSERT_TRUE(f.capWin->isVisible());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With pic1 at y 30 and
    // 240 high, bottom() is 269 and the preview starts at 278.
    EXPECT_EQ(f.capWin->geometry(), QRect(f.pic1->x(), f.pic1->geometry().bottom() + 1 + 8, 320, 240));
    const QImage getoond = f.capWin->pixmap().toImage();
    ASSERT_EQ(getoond.size(), QSize(320, 240));
    EXPECT_EQ(QColor(getoond.pixel(160, 120)), QColor(Qt::red));
    // it stands over the controls there while it is shown
    const QPoint lees = f.cmdLeesHandmatig->geometry().center();
    // childAt gives the topmost visible child at that point, so this fails if the preview is not
    // raised above the button.
    EXPECT_EQ(f.childAt(lees), f.capWin);
    // the preview follows the camera at its rate
    EXPECT_TRUE(f.capTimer->isActive());
    EXPECT_EQ(f.capTimer->interval(), 100);
    camera.beeld = LaterAangesloten::Vlak(Qt::blue);
    // Called directly in place of waiting for the timer, which keeps the test independent of real
    // time.
    f.VernieuwCapWin();
    EXPECT_EQ(QColor(f.capWin->pixmap().toImage().pixel(160, 120)), QColor(Qt::blue));
    BewaarCamera(&f, "zorkan_capwindow.png");
    // clearing the box connects again and hides the preview
    f.chkCapWinAan->click();
    // Unticking reconnects as well, so the count goes from 1 to 2.
    EXPECT_EQ(camera.verbonden, 2);
    EXPECT_FALSE(f.capWin->isVisible());
    EXPECT_FALSE(f.capTimer->isActive());
    EXPECT_NE(f.childAt(lees), f.capWin);
}

TEST(frmMainCamera, CapWindowWithoutACameraShowsNoPicture) {
    NepCamera nep;  // no device
    CameraVenster v(&nep);
    v.f.chkCapWinAan->click();
    // The preview area still opens, but the flag is 0, so the source is not asked for a picture
    // and the text takes its place.
    EXPECT_TRUE(v.f.capWin->isVisible());
    EXPECT_TRUE(v.f.capWin->pixmap().isNull());
    EXPECT_EQ(v.f.capWin->text(), "Geen camerabeeld");
    EXPECT_EQ(v.f.lblCamFound->text(), "Camera niet aangesloten");
}

TEST(frmMainCamera, CapWindowOnTheSimulatedMachineShowsTheCardAtTheShotSensor) {
    SimVenster v;
    TestMachine& t = v.t;
    SimBeeldBron& sim = v.sim;
    CameraKaartLezer& lezer = v.lezer;
    frmMain& f = v.f;
    f.show();
    t.sim.vulBak({"RV"});
    // The simulated clock is noted before the click so that any machine time spent by the preview
    // would show.
    const qint64 begin = t.klok.tik();
    f.chkCapWinAan->click();
    // Both sides go through QPixmap, so a conversion of the pixel format cannot make equal
    // pictures differ.
    EXPECT_EQ(f.capWin->pixmap().toImage(), QPixmap::fromImage(sim.voorbeeld()).toImage());
    EXPECT_EQ(t.klok.tik(), begin);  // the preview grabs nothing
    BewaarCamera(&f, "zorkan_capwindow_sim.png");
}

}  // namespace frmmaincamera_test

namespace frmmaincamera_test {

TEST(frmMainCamera, TheStartUpReadsTwentyCardsAndShowsTheLast) {
    SimVenster v;
    TestMachine& t = v.t;
    SimBeeldBron& sim = v.sim;
    CameraKaartLezer& lezer = v.lezer;
    frmMain& f = v.f;
    t.sim.vulBak({"HV"});
    f.setEnabled(false);  // as while the splash shows
    f.Opwarmen();
    // The counter covers the reader's whole life, so this also shows that Laden made no counted
    // readings of its own.
    EXPECT_EQ(lezer.Lezingen, 20);
    EXPECT_EQ(f.txtGelezenKaart->text(), "Harten V");
    // pic1 must show the reader's own last picture, not an earlier one of the twenty.
    EXPECT_EQ(f.pic1->pixmap().toImage(), QPixmap::fromImage(lezer.h.pic1.image()).toImage());
    // without a card set, or without a camera, nothing is read
    t.st.GekozenKaartSoort = 0;
    f.Opwarmen();
    // The card set is restored first, so that the next call is stopped by the missing camera
    // alone. The total stays at 20 after both calls.
    t.st.GekozenKaartSoort = 1;
    t.st.CameraAangesloten = 0;
    f.Opwarmen();
    EXPECT_EQ(lezer.Lezingen, 20);
}

}  // namespace frmmaincamera_test

namespace frmmaincamera_test {

TEST(frmMainCamera, TheCameraFrameArrivesWithoutATurnOfTheWindowSystem) {
    QtCameraBron echt;
    // Before any frame has arrived the source gives a null image.
    EXPECT_TRUE(echt.laatsteFrame().isNull());
    QVideoFrame frame(QVideoFrameFormat(QSize(320, 240), QVideoFrameFormat::Format_BGRX8888));
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 240; ++y) {
        // Rows are found through bytesPerLine, since a row may take more than the 320 x 4 = 1280
        // bytes of its pixels.
        auto* rij = reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0));
        for (int x = 0; x < 320; ++x) rij[x] = 0xff00ff00u;  // green
    }
    // The frame is unmapped before it is delivered, so that the receiver can map it for reading.
    frame.unmap();
    // as the camera's own thread delivers it, while a run polls the machine
    std::thread camera([&] { echt.sink()->setVideoFrame(frame); });
    // The join ensures that delivery is finished. No event loop runs between it and the next line,
    // so a source that relied on a queued signal would still give a null image.
    camera.join();
    const QImage b = echt.laatsteFrame();
    ASSERT_EQ(b.size(), QSize(320, 240));
    EXPECT_EQ(QColor(b.pixel(100, 100)), QColor(0, 255, 0));
    // The preview gives the same picture as the last frame.
    EXPECT_EQ(echt.voorbeeld(), b);
}

}  // namespace frmmaincamera_test
