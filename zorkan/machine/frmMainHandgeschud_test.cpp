/*
 * Tests the panel for hand-shuffled boards and the windows around it on a real operator window fed
 * by a simulated machine. Each test builds a Venster, which wires the simulator, the camera reader
 * and the window together and opens option 9 through the menu. The test then clicks controls or
 * calls handlers and checks widgets, the machine state, the messages and the deal files on disk.
 * Questions to the user go to a message double that records them and takes prepared answers; the
 * file dialog test also opens a real Qt dialog.
 */
#include "Camera.h"
#include "SchermMeldingen.h"
#include "ModNaarPVbestand.h"
#include "TestMachine.h"
#include "ZKDbestand.h"
#include "frmMain.h"
#include "frmPicSpel.h"
#include "frmToonJpgs.h"
#include "Schuifvlak.h"
#include "Vensterkeuring.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace frmmainhandgeschud_test {

using namespace zorkan;

void BewaarBeeld(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("ZORKAN_SCHERMBEELDEN");
    if (!map.isEmpty()) w->grab().save(map + u'/' + QLatin1String(naam));
}

// The members are built in this order because each needs earlier ones: lezer takes t.st, bron
// takes t.sim and lezer. They are destroyed in reverse, so the window is gone before the state it
// works on.
struct Venster {
    TestMachine t{{}, false};
    CameraKaartLezer lezer{t.st};
    SimBeeldBron bron{t.sim, lezer};
    frmMain f{t.st};
    Venster() {
        // The reader gets its picture source and is put into the state before Laden, so the window
        // loads with a camera present.
        lezer.zetBron(&bron);
        t.st.lezer = &lezer;
        EXPECT_TRUE(f.Laden());
        f.show();
        // Option1 counts from 0, so index 8 is option 9.
        f.Option1[8]->click();
        f.cmdMenuAkkoord->click();
    }
};

TEST(frmMainHandgeschud, PanelStoresABoardReadByTheMachine) {
    Venster v;
    frmMain& f = v.f;
    ASSERT_EQ(v.t.st.GekozenOptie, 9);
    ASSERT_TRUE(f.FrameKeus7->isVisible());
    EXPECT_TRUE(f.txtUitleg3->toPlainText().contains("Werkwijze:"));
    EXPECT_EQ(f.cmbSpel->count(), 36);
    EXPECT_EQ(f.cmdVerwijderSpel->text(), "Verwijder de spelverdeling van spel 1 uit het bestand.");
    f.txtNaam9->setText("dinsdag");
    f.cmdMaakBestand->click();
    EXPECT_TRUE(f.txtNaam9->text().isEmpty());
    f.cmdKiesPVtxtBestand_Click(v.t.st.Handgeschud.HandgeschudBestand);
    EXPECT_TRUE(f.txtPadBestand9->text().endsWith("dinsdag.zkd"));
    // setCurrentIndex does not emit activated, so the handler is called by hand; row 2 is board 3.
    f.cmbSpel->setCurrentIndex(2);
    f.cmbSpel_Click(2);
    EXPECT_EQ(f.cmdVerwijderSpel->text(), "Verwijder de spelverdeling van spel 3 uit het bestand.");
    v.t.sim.vulBak(TestMachine::GesorteerdPak());
    f.cmdStartNaarPelvoro->click();
    EXPECT_EQ(v.t.st.FoutStatus, 0) << v.t.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(f.Label54_9->text(), "Melding: Verwerkt");
    EXPECT_EQ(v.t.st.Handgeschud.AanwezigeSpellen[3], 3);
    EXPECT_FALSE(f.txtGelezenKaart->text().isEmpty());
    // the right arrow moves to board 4
    f.ToetsNeer(Qt::Key_Right);
    EXPECT_EQ(v.t.st.Handgeschud.HandgeschudSpelNr, 4);
    EXPECT_EQ(f.cmbSpel->currentText(), "4");
    BewaarBeeld(&f, "zorkan_handgeschud.png");
}

TEST(frmMainHandgeschud, CtrlClickOnTheStripShowsTheDeal) {
    Venster v;
    frmMain& f = v.f;
    QDir().mkpath(v.t.st.ZKDMap);
    QString alle;
    for (int n = 1; n <= 52; ++n) alle += tlm::ZkdTeken(n);
    const QString pad = QDir(v.t.st.ZKDMap).filePath("twee.zkd");
    // The file holds boards 3 and 7 only, so counting the present boards would give 2 where the
    // box position gives 7.
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, (tlm::ZkdRegel(3, alle) + "\r\n" + tlm::ZkdRegel(7, alle) + "\r\n").toLatin1()));
    f.cmdKiesPVtxtBestand_Click(pad);
    // Same sum as in the drawing: w = 12, so x = 17 * 6 + 3 + 6 = 111, the middle of box 7, which
    // runs from 105 to 117.
    const int w = (f.pic3->width() - 6 - 35 * 5) / 36;
    const int x = (w + 5) * 6 + 3 + w / 2;
    QTest::mouseClick(f.pic3, Qt::LeftButton, Qt::ControlModifier, QPoint(x, 22));
    ASSERT_NE(f.frmPicSpelVenster, nullptr);
    auto* p = static_cast<frmPicSpel*>(f.frmPicSpelVenster.data());
    EXPECT_EQ(p->windowTitle(), "Spelverdeling van spel 7");
    EXPECT_EQ(p->lblSpel->text(), "Spel: 7");
    EXPECT_EQ(p->lblKwb->text(), "Z / Allen");
    // The cards are dealt in number order, so the first line holds a whole suit of thirteen and
    // the second, an empty suit, shows a dash.
    EXPECT_EQ(p->lbl1[0]->text(), "AHVB1098765432");
    EXPECT_EQ(p->lbl1[1]->text(), "-");
    BewaarBeeld(p, "zorkan_picspel.png");
    // a click without Ctrl closes it and opens nothing
    QTest::mouseClick(f.pic3, Qt::LeftButton, Qt::NoModifier, QPoint(x, 22));
    // Events run first, so that a deletion left to the event loop is done before the pointer is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.frmPicSpelVenster, nullptr);
}

TEST(frmMainHandgeschud, DeleteAsksFirst) {
    Venster v;
    frmMain& f = v.f;
    f.cmdVerwijderSpel->click();
    EXPECT_EQ(v.t.meldingen.teksten().last(), "Er is nog geen bestand met spelverdelingen gekozen.");
    QDir().mkpath(v.t.st.ZKDMap);
    const QString pad = QDir(v.t.st.ZKDMap).filePath("d.zkd");
    // two boards of 52 cards each
    QByteArray een, twee;
    for (int k = 1; k <= 52; ++k) {
        // een runs from character 65 up to 116 and twee from 116 down to 65. The two lines differ,
        // so the last check can tell which one was kept.
        een += static_cast<char>(64 + k);
        twee += static_cast<char>(64 + 53 - k);
    }
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, "01" + een + "\r\n02" + twee + "\r\n"));
    f.cmdKiesPVtxtBestand_Click(pad);
    v.t.meldingen.antwoorden = {tlm::Antwoord::OK};
    f.cmdVerwijderSpel->click();
    EXPECT_EQ(v.t.meldingen.teksten().last(), "\r\nU gaat de spelverdeling van spel 1 verwijderen uit het bestand!\r\n\r\nWeet u dat zeker?\r\n");
    QFile b(pad);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    // The remaining line keeps its number 02: deleting does not renumber the boards.
    EXPECT_EQ(b.readAll(), "02" + twee + "\r\n");
}

TEST(frmMainHandgeschud, ManualReadingShowsThePicture) {
    Venster v;
    v.t.sim.vulBak({"HV"});
    v.f.cmdLeesHandmatig->click();
    EXPECT_EQ(v.f.txtGelezenKaart->text(), "Harten V");
    EXPECT_FALSE(v.f.pic1->pixmap().isNull());
    BewaarBeeld(&v.f, "zorkan_leeskaart.png");
}

}  // namespace frmmainhandgeschud_test

namespace frmmainhandgeschud_test {

TEST(frmMainHandgeschud, CardSetPicturesWindow) {
    Venster v;
    const QString demo = QStringLiteral(TLM_BRONMAP "/demo/club/BridgeZK/Zorkan");
    // Three of the pictures are put where the window looks for them; the fourth frame is left
    // without a file for the checks below.
    for (const char* n : {"NBB-1501.jpg", "NBB-1508.jpg", "Nederlands-1.jpg"})
        QFile::copy(QDir(demo).filePath(n), v.t.pad(n));
    v.f.cmdToonKaartvorm->click();
    auto* w = static_cast<frmToonJpgs*>(v.f.frmToonJpgsVenster.data());
    ASSERT_NE(w, nullptr);
    // Its surface has its own size (the window itself, where the screen holds it), on the screen.
    EXPECT_EQ(tlm::Werkvlak(w)->size(), QSize(8225 / 15, 8885 / 15));
    if (!tlm::toets::OpKleinsteScherm()) EXPECT_EQ(w->size(), QSize(8225 / 15, 8885 / 15));
    EXPECT_EQ(tlm::toets::PastOpHetScherm(w), QString());
    EXPECT_EQ(w->windowTitle(), "Kaartsoorten");
    EXPECT_TRUE(w->Label1[3]->isVisible());
    EXPECT_FALSE(w->Label1[4]->isVisible());
    EXPECT_EQ(w->Label1[3]->geometry().topLeft(), QPoint(0, 279));
    EXPECT_FALSE(w->Image1[0]->pixmap().isNull());
    EXPECT_TRUE(w->Image1[3]->pixmap().isNull());  // no NBB-15011.jpg: an empty frame
    BewaarBeeld(w, "zorkan_kaartsoorten.png");
    w->cmdToon1[2]->click();
    ASSERT_NE(w->vergroot, nullptr);
    EXPECT_EQ(w->vergroot->windowTitle(), "Kaartsoort: Nederlands-1");
    w->cmdToon1[3]->click();
    EXPECT_EQ(v.t.meldingen.teksten().last(), "Het bestand is niet te vinden!\r\n");
}

TEST(frmMainHandgeschud, GreyTestAndLogDays) {
    Venster v;
    v.f.cmdNaarMenu->click();
    v.t.sim.vulBak({"S7"});
    v.f.cmdLeesHandmatig->click();
    v.f.cmbGrijstest_Click();
    EXPECT_FALSE(v.f.pic1->pixmap().isNull());
    BewaarBeeld(&v.f, "zorkan_grijstest.png");
    v.f.txtMaxLogDagen->setText("-7.6");
    // Called directly, so the test does not hang on a real change of focus. The sign is dropped
    // and 7.6 rounds to 8, in the field and in the state alike.
    v.f.txtMaxLogDagen_LostFocus();
    EXPECT_EQ(v.f.txtMaxLogDagen->text(), "8");
    EXPECT_EQ(v.t.st.MaxLogDagen, 8);
}

}  // namespace frmmainhandgeschud_test

namespace frmmainhandgeschud_test {

// The file frame names the folder of the deal files; a club's folder may be long, and the
// caption still reads whole, on two lines within the frame.
TEST(frmMainHandgeschud, TheFileFrameCaptionReadsWholeWithALongFolder) {
    Venster v;
    frmMain& f = v.f;
    const QString map = QStringLiteral("/home/bridgeclub/Documenten/Bridgeclub De Vier Windstreken Oost/Programma's/BridgeZK/ZKDmap");
    // The window already stands on option 9 with the old folder. The caption is written when the
    // panel opens, so the test goes back to the menu and opens it again.
    v.t.st.ZKDMap = map;
    f.cmdNaarMenu->click();
    f.Option1[8]->click();
    f.cmdMenuAkkoord->click();
    ASSERT_TRUE(f.fraBestand9->isVisible());
    const QString kop = QStringLiteral("De spelverdelingen worden opgeslagen in onderstaand bestand in de map '") + map + u'\'';
    EXPECT_EQ(f.lblBestand9->text(), kop);
    EXPECT_TRUE(f.lblBestand9->isVisible());
    EXPECT_TRUE(f.lblBestand9->wordWrap());
    // the whole caption fits the label's height and width, and the label lies inside the frame
    // above its first control
    EXPECT_LE(f.lblBestand9->heightForWidth(f.lblBestand9->width()), f.lblBestand9->height());
    EXPECT_TRUE(f.fraBestand9->rect().contains(f.lblBestand9->geometry()));
    // The label ends at 6 + 36 - 1 = 41 and the field starts at 66; the 20 pixels leave room for
    // the line of text between them.
    EXPECT_LE(f.lblBestand9->geometry().bottom(), f.txtMap9->geometry().top() - 20);
    const QPoint midden = f.lblBestand9->mapTo(&f, f.lblBestand9->rect().center());
    // childAt gives the topmost control at that point, so this fails if another one covers the
    // caption.
    EXPECT_EQ(f.childAt(midden), f.lblBestand9);
    EXPECT_EQ(f.fraBestand9->toolTip(), kop);
    BewaarBeeld(&f, "keus9-lange-map.png");
}

// "Open een bestand dat al bestaat" asks in Dutch for a file of hand-shuffled deals in the
// program's deal folder, with the deal files shown first; on the real dialog too: its title,
// its folder, the ZKD filter chosen and a deal file in sight, "Alle bestanden" one choice away.
TEST(frmMainHandgeschud, DeBestandskeuzeVraagtOmEenZkdBestand) {
    Venster v;
    frmMain& f = v.f;
    QDir().mkpath(v.t.st.ZKDMap);
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(v.t.st.ZKDMap).filePath("dinsdag.zkd"), "01" + QByteArray(52, 'A') + "\r\n"));
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(v.t.st.ZKDMap).filePath("lees mij.txt"), "x\r\n"));
    f.cmdKiesPVtxtBestand->click();  // cancelled: nothing chosen
    ASSERT_EQ(v.t.meldingen.bestandVragen.size(), 1);
    ASSERT_EQ(v.t.meldingen.bestandFilters.size(), 1);
    const QString vraag = v.t.meldingen.bestandVragen[0];
    const QString titel = vraag.section(u'|', 0, 0), map = vraag.section(u'|', 1);
    const QString filter = v.t.meldingen.bestandFilters[0];
    EXPECT_EQ(titel, "Kies een bestand met handgeschudde spelverdelingen");
    EXPECT_EQ(map, v.t.st.ZKDMap);
    EXPECT_TRUE(f.txtPadBestand9->text().isEmpty());

    // The same question on the real dialog.
    tlm::SchermMeldingen scherm;
    QString gezienTitel, gezienFilter, gezienMap;
    QStringList filters, bestanden;
    QTimer zoek;
    zoek.setInterval(20);
    // kiesBestandMetFilter blocks until its dialog closes, so the timer looks for the dialog from
    // within the dialog's own event loop.
    QObject::connect(&zoek, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        // Stopped before the wait below, which runs events itself; another tick would enter this
        // code again.
        zoek.stop();
        gezienTitel = d->windowTitle();
        gezienFilter = d->selectedNameFilter();
        gezienMap = d->directory().absolutePath();
        filters = d->nameFilters();
        // The files the dialog lists, once it has read its folder.
        if (auto* lijst = d->findChild<QTreeView*>("treeView")) {
            QElapsedTimer t;
            t.start();
            // The file model fills in the background. The wait ends at the first row or after 5
            // seconds, so an empty list fails a check instead of hanging the test.
            while (lijst->model()->rowCount(lijst->rootIndex()) == 0 && t.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            for (int r = 0; r < lijst->model()->rowCount(lijst->rootIndex()); ++r)
                bestanden << lijst->model()->index(r, 0, lijst->rootIndex()).data().toString();
        }
        d->reject();
    });
    zoek.start();
    EXPECT_TRUE(scherm.kiesBestandMetFilter(titel, map, filter).isEmpty());
    EXPECT_EQ(gezienTitel, "Kies een bestand met handgeschudde spelverdelingen");
    EXPECT_EQ(gezienFilter, "ZKD-spelverdelingen (*.zkd *.ZKD)");
    EXPECT_EQ(filters, QStringList({"ZKD-spelverdelingen (*.zkd *.ZKD)", "Alle bestanden (*)"}));
    EXPECT_EQ(gezienMap, QDir(v.t.st.ZKDMap).absolutePath());
    // "lees mij.txt" is in the folder too, but the chosen filter hides it.
    EXPECT_EQ(bestanden, QStringList{"dinsdag.zkd"});
}

}  // namespace frmmainhandgeschud_test
