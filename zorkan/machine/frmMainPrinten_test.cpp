#include "Bestanden.h"
#include "Document.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Processen.h"
#include "TestMachine.h"
#include "frmGenereerBDnew.h"
#include "frmMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace frmmainprinten_test {

using namespace zorkan;

// Does nothing unless the environment variable names a folder. The result of save() is ignored, so
// a picture that cannot be written fails no test.
void BewaarGen(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("ZORKAN_SCHERMBEELDEN");
    if (!map.isEmpty()) w->grab().save(map + u'/' + QLatin1String(naam));
}

// The order of the members counts: f is built on t.st, so t must be made before it and destroyed
// after it.
struct GenMachine {
    TestMachine t{{}, false};
    frmMain f{t.st};
    QString prog;
    GenMachine() {
        EXPECT_TRUE(f.Laden());
        prog = QDir(t.st.BigdealMap).filePath("BDprog");
        // mkpath also makes missing parents, so BigdealMap itself exists from here on.
        QDir().mkpath(prog);
    }
};

TEST(frmGenereerBDnew, RunsOurGeneratorAndMovesItsFile) {
    GenMachine g;
    // The ini must be there before the click, since the button caption and the extension label are
    // checked against its format as soon as the dialog is built.
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(g.prog).filePath("bigdeal.ini"), "FORMATS=pbn\r\n"));
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(g.prog).filePath("deallog.txt"), "x"));
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(g.t.st.BigdealMap).filePath("oud.ini"), "x"));
    g.f.generatorProgramma = QDir(QCoreApplication::applicationDirPath()).filePath("Bigdealx");
    bool getoond = false;
    g.f.voorModaal = [&](QDialog& d) {
        getoond = true;
        // The cast holds because cmdGenereerBD_Click hands the hook a frmGenereerBDnew; the hook's
        // own type promises only a QDialog.
        auto& v = static_cast<frmGenereerBDnew&>(d);
        EXPECT_EQ(v.cmdBigdeal->text(), "Maak het PBN-bestand");
        EXPECT_EQ(v.Label1->text(), ".pbn");
        EXPECT_FALSE(QFile::exists(QDir(g.prog).filePath("deallog.txt")));
        EXPECT_EQ(v.cmbAantSp->currentText(), "24");
        EXPECT_FALSE(v.cmdBigdeal->isEnabled());
        v.show();
        // Typed key by key so that the field's filter takes part: the blank and the exclamation
        // mark are dropped and "club 1!" becomes "club1".
        QTest::keyClicks(v.Text1, "club 1!");
        EXPECT_EQ(v.Text1->text(), "club1");
        EXPECT_TRUE(v.cmdBigdeal->isEnabled());
        v.cmdBigdeal->click();
        EXPECT_EQ(v.Label4->text(), "Opgeslagen in bestand: 'club1.pbn'\r\nIn map: '" + g.t.st.BigdealMap + "'");
        EXPECT_TRUE(QFile::exists(QDir(g.t.st.BigdealMap).filePath("club1.pbn")));
        // Gone from the program folder as well as present in BigdealMap: the file was moved, not
        // copied.
        EXPECT_FALSE(QFile::exists(QDir(g.prog).filePath("club1.pbn")));
        EXPECT_FALSE(QFile::exists(QDir(g.t.st.BigdealMap).filePath("oud.ini")));
        BewaarGen(&v, "zorkan_genereer.png");
    };
    g.f.cmdGenereerBD->click();
    EXPECT_TRUE(getoond);
    QFile pbn(QDir(g.t.st.BigdealMap).filePath("club1.pbn"));
    ASSERT_TRUE(pbn.open(QIODevice::ReadOnly));
    // One Board tag a deal, so 24 matches the count the dialog offered by default.
    EXPECT_EQ(pbn.readAll().count("[Board "), 24);
}

TEST(frmGenereerBDnew, CommandLineAndFailures) {
    GenMachine g;
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(g.prog).filePath("bigdeal.ini"), "FORMATS=dup\r\n"));
    platform::TestProcessen p;
    g.f.processen = &p;
    g.f.generatorProgramma = "/geen/Bigdealx";
    g.f.voorModaal = [&](QDialog& d) {
        auto& v = static_cast<frmGenereerBDnew&>(d);
        EXPECT_EQ(v.cmdBigdeal->text(), "Maak het DUP-bestand");
        v.Text1->setText("club");
        v.cmdBigdeal->click();
        // A failing ASSERT leaves only this lambda; the test goes on after the click.
        ASSERT_EQ(p.starts.size(), 1u);
        EXPECT_EQ(p.starts[0].argumenten.mid(0, 2), (QStringList{"-n24", "-pclub"}));
        // Only the length of the third argument is fixed here, not its content.
        EXPECT_EQ(p.starts[0].argumenten[2].size(), 66);
        EXPECT_EQ(p.starts[0].werkmap, g.prog);
        EXPECT_TRUE(p.starts[0].wachten);
        EXPECT_EQ(v.Label4->text(), "Er is geen spellenbestand aangemaakt.");
        // a typed count outside 1..36 does not reach the command line
        v.cmbAantSp->setEditText("99");
        v.cmdBigdeal->click();
        // Still the one start from before: 99 was refused before any process was asked for.
        EXPECT_EQ(p.starts.size(), 1u);
        EXPECT_EQ(g.t.meldingen.teksten().last(), "Het aantal spellen moet een getal van 1 tot 36 zijn.");
        // a failed start names no file
        v.cmbAantSp->setEditText("12");
        // The name must equal generatorProgramma, or the start would not count as failed.
        p.ontbrekend << "/geen/Bigdealx";
        v.cmdBigdeal->click();
        EXPECT_EQ(g.t.meldingen.teksten().last(), "Fout in Shell");
        EXPECT_EQ(v.Label4->text(), "Fout in Shell");
    };
    g.f.cmdGenereerBD->click();
    // Each click builds a new dialog, so the rewritten ini takes effect on the next one. "pbnx"
    // has four letters, which shuts Frame1.
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(g.prog).filePath("bigdeal.ini"), "FORMATS=pbnx\r\n"));
    g.f.voorModaal = [&](QDialog& d) {
        auto& v = static_cast<frmGenereerBDnew&>(d);
        EXPECT_FALSE(v.Frame1->isEnabled());
    };
    g.f.cmdGenereerBD->click();
    EXPECT_EQ(g.t.meldingen.teksten().last(), "Er mag slechts 1 formaat van 3 letters worden opgegeven.\r\n\r\nU moet dat eerst wijzigen!");
}

TEST(frmGenereerPB, InstructionsAndTheLink) {
    GenMachine g;
    // Set before the click, because the caption is put together while the dialog is built.
    g.t.st.PlaybridgeHost = "pb.example";
    bool getoond = false;
    std::vector<QImage> beelden;
    g.f.voorModaal = [&](QDialog& d) {
        getoond = true;
        auto* txt = d.findChild<QPlainTextEdit*>("txtURLhelp");
        ASSERT_NE(txt, nullptr);
        EXPECT_TRUE(txt->toPlainText().contains(g.t.st.PlaybridgeMap));
        auto* link = d.findChild<QPushButton*>("cmbOpenUrl");
        EXPECT_EQ(link->text(), "Open de Link naar: pb.example");
        link->click();
        // value(0) gives an empty string when nothing was opened, so a dead button fails the check
        // instead of breaking the test.
        EXPECT_EQ(g.t.meldingen.geopend.value(0), "https://pb.example/pbgen_adv_form.asp");
        d.resize(660, 380);
        BewaarGen(&d, "zorkan_playbridge.png");
        beelden.push_back(d.grab().toImage());
    };
    g.f.cmdGenereerPB->click();
    EXPECT_TRUE(getoond);
    // "Print dit scherm": the window's picture on the paper in its own proportions, also a
    // window taller than the page would hold at 190 mm.
    beelden.push_back(QImage(400, 900, QImage::Format_RGB32));
    for (const QImage& beeld : beelden) {
        auto doc = frmMain::SchermafdrukDocument(beeld);
        tlm::Opnamevlak v;
        ASSERT_EQ(1, tlm::TekenDocument(*doc, v));
        const QStringList fouten = tlm::toets::Opmaakfouten(v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        const auto b = v.vanSoort(tlm::Opdrachtsoort::Afbeelding);
        ASSERT_EQ(1u, b.size());
        // The blank picture has ratio 900 / 400 = 2.25. At 190 mm wide it would be 427.5 mm high,
        // more than A4's 297, so width and height must shrink together.
        EXPECT_NEAR(b[0].hoogte / b[0].breedte, static_cast<double>(beeld.height()) / beeld.width(), 1e-9);
    }
}

TEST(frmGenereerPB, ASavedPageIsADealSource) {
    GenMachine g;
    g.f.Option1[5]->click();
    g.f.cmdMenuAkkoord->click();
    // Picks the saved pages as source, which must be done before the file is chosen.
    g.f.opt1[1]->click();
    EXPECT_EQ(g.t.st.SpelBron, 1);
    QDir().mkpath(g.t.st.PlaybridgeMap);
    const QString pad = QDir(g.t.st.PlaybridgeMap).filePath("avond.txt");
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, "Playbridge Hand Generator\r\nBOARD: 3 N\r\nVul: NEITHER ..\r\nN:AKT2  QJ3  K54  762\r\n"
                                         "987  AK2  QJT  AK54 ..\r\nE:QJ65  T98  A987  Q3\r\n43  7654  632  JT98\r\n"));
    // A given path is loaded directly; an empty one would bring up the file dialog.
    g.f.cmdKiesSpellenbestand_Click(pad);
    EXPECT_EQ(g.t.st.FoutStatus, 0);
    EXPECT_EQ(g.t.st.Spellen.laag, 3);
    // North's "AKT2" is stored in Dutch notation: K becomes H and T becomes 10, giving "AH102".
    EXPECT_EQ(g.t.st.Spellen.tabel(3, 4), "AH102");
    EXPECT_TRUE(g.f.cmdPrintSpelverd->isEnabled());
}

}  // namespace frmmainprinten_test
