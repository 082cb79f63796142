#include "ModSpelKeus.h"
#include "TestMachine.h"
#include "Vensters.h"
#include "frmMain.h"
#include "modMachine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include "Vensterkeuring.h"

#include <gtest/gtest.h>

// Every window these tests show is checked when it is hidden or closed: it fits the screen,
// its captions read whole and its controls stand clear of each other.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten({
    {QStringLiteral("frmMain"), QStringLiteral("ZKcapWin"),
     QStringLiteral("the camera's capture window stands just below the recognition picture, over the window, as the "
                    "capture window of the camera does; it shows only while \"CapWindow Visible\" is ticked")},
});

namespace frmmain_test {

using namespace zorkan;

QByteArray ZesBorden() {
    QByteArray pbn;
    for (int b = 5; b <= 10; ++b)
        pbn += QStringLiteral("[Board \"%1\"]\r\n[Dealer \"E\"]\r\n[Vulnerable \"All\"]\r\n[Deal \"N:AKQJT98765432... "
                              ".AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n\r\n").arg(b).toLatin1();
    return pbn;
}

void Bewaar(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("ZORKAN_SCHERMBEELDEN");
    if (!map.isEmpty()) w->grab().save(map + u'/' + QLatin1String(naam));
}

// The file dialog of the deal choice names its file kinds in Dutch, per source: the generated
// deal files, the saved pages, the workbooks (cancelled: nothing is loaded).
TEST(frmMain, TheDealFileDialogSpeaksDutch) {
    TestMachine t({}, false);
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    for (int bron : {0, 1, 2}) {
        t.st.SpelBron = bron;
        f.cmdKiesSpellenbestand_Click(QString());
        EXPECT_EQ(t.st.FoutStatus, 1);
    }
    EXPECT_EQ(t.meldingen.bestandFilters,
              QStringList({"Spelverdelingen (*.pbn *.csv *.bri *.dge *.dup *.dlm *.PBN *.CSV *.BRI *.DGE *.DUP *.DLM);;Alle bestanden (*)",
                           "Tekstbestanden (*.txt *.TXT);;Alle bestanden (*)", "Excel-bestanden (*.xls *.XLS);;Alle bestanden (*)"}));
}

TEST(frmMain, MenuOptie4EnHetVerdeelpaneel) {
    TestMachine t({}, false);
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    f.show();
    QApplication::processEvents();
    // "Einde" stands where it is drawn, in view without scrolling where the screen has room for
    // the window; a screen too small scrolls it in view.
    EXPECT_EQ(tlm::toets::KeurVenster(&f, tlm::toets::UitzonderingenBijSluiten()), QStringList());
    if (!tlm::toets::PastZonderSchuiven(&f)) tlm::toets::BrengInBeeld(f.cmdEinde);
    EXPECT_TRUE(tlm::toets::ToontHeel(f.cmdEinde));
    EXPECT_TRUE(f.FrameMenu->isVisible());
    EXPECT_EQ(6, t.st.GekozenOptie);
    EXPECT_EQ("Machinedata van ZKR-SIM", f.Label40->text());
    Bewaar(&f, "zorkan_menu.png");
    f.Option1[3]->click();
    EXPECT_EQ(4, t.st.GekozenOptie);
    f.cmdMenuAkkoord->click();
    EXPECT_TRUE(f.FrameKeus6->isVisible());
    EXPECT_TRUE(f.FrameKeus4->isVisible());
    EXPECT_FALSE(f.fraKaartsoort->isEnabled());
    EXPECT_FALSE(f.cmdStartDupli->isEnabled());
    t.schrijf("zes.pbn", ZesBorden());
    f.cmdKiesSpellenbestand_Click(t.pad("zes.pbn"));
    int zichtbaar = 0;
    for (QPushButton* b : f.cmdB) zichtbaar += b->isVisible() ? 1 : 0;
    EXPECT_EQ(6, zichtbaar);
    EXPECT_EQ(5, t.st.GekozenSpelNr);
    EXPECT_EQ("Spel: 5", f.lblSpel->text());
    EXPECT_EQ("O / Allen", f.lblKwb->text());
    EXPECT_TRUE(f.cmdStartDupli->isEnabled());
    // arrows within the loaded boards; Space deals the board
    QTest::keyClick(f.pic1, Qt::Key_Left);
    EXPECT_EQ(5, t.st.GekozenSpelNr);
    QTest::keyClick(f.pic1, Qt::Key_Right);
    EXPECT_EQ(6, t.st.ActSpelNr);
    t.sim.vulBak(TestMachine::GesorteerdPak());
    QTest::keyClick(f.pic1, Qt::Key_Space);
    EXPECT_EQ("Laatst verwerkte spel = 6", f.Label21->text());
    EXPECT_EQ(13, t.sim.inVak(1).size());
    EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
    Bewaar(&f, "zorkan_verdelen.png");
    f.cmdTerug1->click();
    EXPECT_TRUE(f.FrameMenu->isVisible());
}

// A DLM file's header may promise more boards than it holds: only the boards it holds are
// offered, in the board list, the board buttons, the arrow keys and the print button's tip.
TEST(frmMain, DlmBereikBinnenDeSpeltabel) {
    QFile demo(QStringLiteral(TLM_BRONMAP "/demo/club/BridgeZK/Bigdeal/serie12.dlm"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const QByteArray inhoud = demo.readAll();
    struct Geval {
        int van, tot, laag, hoog;
    };
    for (const Geval& g : {Geval{1, 99, 1, 12}, Geval{1, 12, 1, 12}, Geval{3, 40, 3, 12}}) {
        TestMachine t({}, false);
        frmMain f(t.st);
        ASSERT_TRUE(f.Laden());
        f.show();
        f.Option1[3]->click();
        f.cmdMenuAkkoord->click();
        t.schrijf("reeks.dlm", QByteArray(inhoud)
                                   .replace("From board=1\r\n", QStringLiteral("From board=%1\r\n").arg(g.van).toLatin1())
                                   .replace("To board=12\r\n", QStringLiteral("To board=%1\r\n").arg(g.tot).toLatin1()));
        f.cmdKiesSpellenbestand_Click(t.pad("reeks.dlm"));
        ASSERT_EQ(t.st.FoutStatus, 0) << t.meldingen.teksten().join("|").toStdString();
        EXPECT_EQ(t.st.Spellen.laag, g.laag) << g.van << "-" << g.tot;
        EXPECT_EQ(t.st.Spellen.hoog, g.hoog) << g.van << "-" << g.tot;
        EXPECT_EQ(f.cmbSpellen->count(), g.hoog - g.laag + 1) << g.van << "-" << g.tot;
        for (int n = 1; n <= 36; ++n)
            EXPECT_EQ(f.cmdB[static_cast<size_t>(n - 1)]->isVisible(), n >= g.laag && n <= g.hoog) << n << " of " << g.van << "-" << g.tot;
        EXPECT_EQ(f.cmdPrintSpelverd->toolTip(), QStringLiteral("Printen van de spellen %1 tot %2").arg(g.laag).arg(g.hoog));
        for (int i = 0; i < 40; ++i) QTest::keyClick(f.pic1, Qt::Key_Right);
        EXPECT_LE(t.st.GekozenSpelNr, g.hoog) << g.van << "-" << g.tot;
        EXPECT_LE(t.st.ActSpelNr, g.hoog) << g.van << "-" << g.tot;
    }
}

// Deal files as the dealing program reads them: a file with a gap offers the boards it holds
// and no other; a board number that is no board (a word, 0, beyond 36) or a board given twice
// with two deals loads nothing and says which line; no board appears in row 0.
TEST(frmMain, SpellenbestandenMetGatenEnFouten) {
    // five lines a board, the Board tag first
    auto bord = [](const char* boardTag) {
        return QByteArray(boardTag) +
               "\r\n[Dealer \"E\"]\r\n[Vulnerable \"All\"]\r\n[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 "
               "432.AKQJ.T98.765\"]\r\n\r\n";
    };
    // the same board with north's and east's hands swapped
    auto ander = [](const char* boardTag) {
        return QByteArray(boardTag) +
               "\r\n[Dealer \"E\"]\r\n[Vulnerable \"All\"]\r\n[Deal \"N:T98.765.432.AKQJ AKQJ.T98.765.432 765.432.AKQJ.T98 "
               "432.AKQJ.T98.765\"]\r\n\r\n";
    };
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        std::vector<int> borden;  // the boards offered; none: refused
        const char* melding;      // what the refusal says
    };
    const Geval gevallen[] = {
        {"gat.pbn", bord("[Board \"1\"]") + bord("[Board \"2\"]") + bord("[Board \"4\"]"), {1, 2, 4}, ""},
        // valid PBN: blanks inside the tag and after its bracket
        {"blanco.pbn", bord("[Board  \"1\" ]") + bord("[Board \"2\"]   "), {1, 2}, ""},
        {"woord.pbn", bord("[Board \"1\"]") + bord("[Board \"abc\"]"), {},
         "Regel 6 van het bestand 'woord.pbn': het spelnummer 'abc' is geen getal van 1 tot 36."},
        {"nul.pbn", bord("[Board \"0\"]") + bord("[Board \"1\"]"), {},
         "Regel 1 van het bestand 'nul.pbn': het spelnummer '0' is geen getal van 1 tot 36."},
        // a board beyond the table: the boards before it are offered (with the too-many message)
        {"veertig.pbn", bord("[Board \"1\"]") + bord("[Board \"40\"]"), {1}, ""},
        // the same board again: with the same deal one board (a game for every table), with
        // another deal refused
        {"zelfde.pbn", bord("[Board \"3\"]") + bord("[Board \"4\"]") + bord("[Board \"3\"]"), {3, 4}, ""},
        // the second half of a series of 48: the boards that fit the table are offered
        {"25-48.pbn", [&] {
             QByteArray b;
             for (int n = 25; n <= 48; ++n) b += bord(QByteArray("[Board \"" + QByteArray::number(n) + "\"]").constData());
             return b;
         }(),
         {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}, ""},
        {"dubbel.pbn", bord("[Board \"3\"]") + bord("[Board \"4\"]") + ander("[Board \"3\"]"), {},
         "Spel 3 staat twee keer in het bestand 'dubbel.pbn' met een andere verdeling: op regel 1 en op regel 11."},
    };
    for (const Geval& g : gevallen) {
        TestMachine t({}, false);
        frmMain f(t.st);
        ASSERT_TRUE(f.Laden());
        f.show();
        f.Option1[3]->click();
        f.cmdMenuAkkoord->click();
        t.schrijf(QLatin1String(g.naam), g.inhoud);
        f.cmdKiesSpellenbestand_Click(t.pad(QLatin1String(g.naam)));
        std::vector<int> zichtbaar;
        for (int n = 1; n <= 36; ++n)
            if (f.cmdB[static_cast<size_t>(n - 1)]->isVisible()) zichtbaar.push_back(n);
        EXPECT_EQ(zichtbaar, g.borden) << g.naam;
        EXPECT_TRUE(t.st.Spellen.tabel.waarde(0, 1).isEmpty()) << g.naam;
        if (g.borden.empty()) {
            EXPECT_EQ(t.st.FoutStatus, 1) << g.naam;
            ASSERT_FALSE(t.meldingen.teksten().isEmpty()) << g.naam;
            EXPECT_TRUE(t.meldingen.teksten().last().startsWith(QLatin1String(g.melding))) << t.meldingen.teksten().last().toStdString();
            EXPECT_FALSE(f.cmdStartDupli->isEnabled()) << g.naam;
            continue;
        }
        EXPECT_EQ(t.st.FoutStatus, 0) << g.naam << ": " << t.meldingen.teksten().join("|").toStdString();
        // the arrow keys pass over the board the file does not hold
        std::vector<int> gekozen;
        for (size_t i = 0; i < g.borden.size(); ++i) {
            gekozen.push_back(t.st.GekozenSpelNr);
            QTest::keyClick(f.pic1, Qt::Key_Right);
        }
        EXPECT_EQ(gekozen, g.borden) << g.naam;
    }
}

// A board of the table that the file does not hold is not dealt.
TEST(frmMain, EenOntbrekendSpelWordtNietVerdeeld) {
    TestMachine t({}, false);
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    f.show();
    f.Option1[3]->click();
    f.cmdMenuAkkoord->click();
    QByteArray pbn;
    for (int b : {1, 2, 4})
        pbn += QStringLiteral("[Board \"%1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"N:AKQJ.T98.765.432 "
                              "T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\r\n\r\n")
                   .arg(b)
                   .toLatin1();
    t.schrijf("gat.pbn", pbn);
    f.cmdKiesSpellenbestand_Click(t.pad("gat.pbn"));
    ASSERT_EQ(t.st.FoutStatus, 0);
    t.st.ActSpelNr = 3;
    ModSpelKeus::VerdeelActSpel(t.st);
    EXPECT_EQ(t.st.FoutStatus, 1);
    EXPECT_EQ(t.meldingen.teksten().last(), QStringLiteral("Spel 3 zit niet in het spellenbestand: er wordt niet verdeeld."));
}

TEST(frmMain, TestpaneelEnWeigeringen) {
    TestMachine t({}, false);
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    f.show();
    // the machine-data button holds its whole caption
    EXPECT_GE(f.cmdTPinstellingen->width(),
              f.cmdTPinstellingen->fontMetrics().horizontalAdvance(f.cmdTPinstellingen->text()) + 12);
    // option 6 without a camera refuses
    f.cmdMenuAkkoord->click();
    t.schrijf("zes.pbn", ZesBorden());
    f.cmdKiesSpellenbestand_Click(t.pad("zes.pbn"));
    f.cmdStartDupli->click();
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("Er is geen camera aangesloten."));
    f.cmdTerug1->click();
    // maintenance: the test panel with option 2
    f.Option1_Click(7);
    EXPECT_EQ(1, t.st.GekozenOptie);
    f.cmdMenuAkkoord_Click();
    EXPECT_TRUE(f.FrameTest->isVisible());
    f.Option1[1]->click();
    f.chkHistorie->click();
    f.chkTV->click();
    t.sim.vulBak(TestMachine::GesorteerdPak());
    f.cmdStartKaartlezen->click();
    EXPECT_EQ("Vakken geopend: 12  18  8  14  (52)", f.Label39->text());
    EXPECT_TRUE(f.Label48->text().startsWith("Loops="));
    Bewaar(&f, "zorkan_test.png");
    f.cmdToonOpeners->click();
    auto* grafiek = f.findChild<frmToonOpeners*>();
    ASSERT_NE(nullptr, grafiek);
    Bewaar(grafiek, "zorkan_openers.png");
    f.cmdTVregels->click();
    auto* tv = f.findChild<frmToonTV*>();
    ASSERT_NE(nullptr, tv);
    EXPECT_TRUE(tv->txtTV->toPlainText().contains("VAK-2 open (1) ..."));
    Bewaar(tv, "zorkan_tijdsverdeling.png");
    f.txtHtijd->setText("40");
    f.txtTtijd->setText("50");
    f.cmdStartOptillers->click();
    EXPECT_TRUE(f.Label23->text().startsWith("CyclTijd: "));
}

// The machine's board: every exchange with it counted (a turn of a loop that looks at it).
class TelBord : public platform::MotorBord {
public:
    explicit TelBord(platform::MotorBord& echt) : m_echt(echt) {}
    int InitMotoBee() override { return m_echt.InitMotoBee(); }
    bool Digital_IO(int& ingangen, int uitgangen) override {
        ++beurten;
        return m_echt.Digital_IO(ingangen, uitgangen);
    }
    bool SetMotors(int a1, int s1, int a2, int s2, int a3, int s3, int a4, int s4, int l) override {
        return m_echt.SetMotors(a1, s1, a2, s2, a3, s3, a4, s4, l);
    }
    int beurten = 0;

private:
    platform::MotorBord& m_echt;
};

// With the automatic board start, "Start" waits for a board to be placed: meanwhile the loop
// rests between its looks at the board sensor, instead of turning without pause (a processor
// kept busy all evening). Its looks over a fixed time, counted at the board, are few: a loop
// that only hands the window its events turns tens of thousands of times in that time. Space
// ends the wait as ever.
TEST(frmMain, WachtenOpEenBordHoudtDeProcessorNietBezig) {
    TestMachine t({}, false);
    TelBord bord(t.sim);
    t.st.bord = &bord;
    frmMain f(t.st);
    ASSERT_TRUE(f.Laden());
    f.show();
    f.Option1[3]->click();
    f.optBordStart[1]->click();  // "Bord als start-schakelaar"
    ASSERT_EQ(t.st.BordStart, 1);
    f.cmdMenuAkkoord->click();
    t.schrijf("zes.pbn", ZesBorden());
    f.cmdKiesSpellenbestand_Click(t.pad("zes.pbn"));
    ASSERT_TRUE(f.cmdStartDupli->isEnabled());
    t.sim.zetBord(false);  // no board in the machine
    bord.beurten = 0;
    QTimer::singleShot(600, f.pic1, [&f] { QTest::keyClick(f.pic1, Qt::Key_Space); });
    f.cmdStartDupli->click();
    EXPECT_GE(bord.beurten, 1);
    EXPECT_LE(bord.beurten, 40) << "the board was looked at " << bord.beurten << " times in 0,6 s";
    EXPECT_TRUE(t.sim.gevallen().empty());  // nothing dealt
    EXPECT_TRUE(f.FrameMenu->isVisible());  // Space ended it, back in the menu
    EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
}

TEST(frmTransport, LijnenEnToetsfilter) {
    TestMachine t;
    QWidget ouder;
    auto* v = ToonVenster<frmTransport>(&ouder, t.st);
    ASSERT_EQ(1, v->cmbTP->count());
    EXPECT_EQ("ZKR-SIM", v->txtTPoms->text());
    EXPECT_EQ("480", v->lblLooptijd[0]->text());
    EXPECT_EQ(" 1 cm = 40 msec", v->Label31->text());
    QTest::keyClicks(v->txtCameraData, "ab_c");
    EXPECT_EQ("simabc", v->txtCameraData->text());  // "_" is refused
    QTest::keyClicks(v->txtHoudTijd, "x5");
    EXPECT_EQ("2005", v->txtHoudTijd->text());
    v->cmdTPtoevoegen->click();
    EXPECT_EQ(2, v->cmbTP->count());
    EXPECT_TRUE(v->cmbTP->currentText().startsWith("TP002_O:ZKR-SIM_V:12Volt_M:100_B:0.25_A:150_H:2005"));
    Bewaar(v, "zorkan_machineparameters.png");
}

// The machine window saves onto the file as another copy of the program left it. A save with no
// box touched writes nothing over the other's change of the shown line (though the window would
// write that line otherwise: it lacks two values); the other's added machine and changed line
// stay, the line changed here is written in its place; a line the other deleted and this window
// changed is said, named by its machine.
TEST(frmTransport, OpslaanNaEenAndereKopie) {
    TestMachine t;
    const QString rest = "_V:12Volt_M:100_B:0.25_A:150_H:200_N:2000_AF1:120_AF2:200_AF3:280_AF4:360_LC1:0_LC2:0_LC3:0_LC4:0_"
                         "CAM:sim_CLR:R_CZM:10_CSP:0_CFL:0";
    const QString sim = "TP001_O:ZKR-SIM" + rest;  // no "_CHV:" and "_CVV:"
    const QString b = "TP002_O:B" + rest + "_CHV:0_CVV:0";
    const auto lees = [&t] {
        QFile f(t.pad("ZKR.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).toStdString() : std::string();
    };
    const auto schrijf = [&t](const QStringList& regels) { t.schrijf("ZKR.ini", (regels.join("\r\n") + "\r\n").toLatin1()); };
    const auto tekst = [](const QStringList& regels) { return (regels.join("\r\n") + "\r\n").toStdString(); };
    schrijf({"TP000=1", sim, b});
    QWidget ouder;
    auto* v = ToonVenster<frmTransport>(&ouder, t.st);
    ASSERT_EQ(2, v->cmbTP->count());
    ASSERT_EQ("ZKR-SIM", v->txtTPoms->text());

    // The other changes the shown line; this window saves without a box touched.
    const QString sim2 = QString(sim).replace("_N:2000", "_N:1500");
    schrijf({"TP000=1", sim2, b});
    v->cmdOpslaanIni->click();
    EXPECT_EQ(lees(), tekst({"TP000=1", sim2, b}));
    EXPECT_EQ("1500", v->txtNalooptijd->text());  // the window shows the file as it is now

    // The other changes machine B and adds machine C; this window changes the relay hold time.
    const QString b2 = QString(b).replace("_B:0.25", "_B:0.3");
    const QString c = QString(b).replace("TP002_O:B", "TP003_O:C");
    schrijf({"TP000=1", sim2, b2, c});
    v->txtHoudTijd->setText("250");
    v->cmdOpslaanIni->click();
    const QString sim3 = QString(sim2).replace("_H:200", "_H:250") + "_CHV:_CVV:";
    EXPECT_EQ(lees(), tekst({"TP000=1", sim3, b2, c}));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("\r\nOpgeslagen in bestand "));
    ASSERT_EQ(3, v->cmbTP->count());
    EXPECT_EQ(b2, v->cmbTP->itemText(1));
    EXPECT_EQ(0, v->cmbTP->currentIndex());
    EXPECT_EQ(250, t.st.Houdtijd);

    // The other deletes machine C; this window changes it: its line is kept, and said.
    schrijf({"TP000=1", sim3, b2});
    v->cmbTP->setCurrentIndex(2);
    v->ToonRegel(2);
    v->txtCameraData->setText("usb");
    const qsizetype voor = t.meldingen.teksten().size();
    v->cmdOpslaanIni->click();
    const QString c2 = QString(c).replace("_CAM:sim", "_CAM:usb");
    EXPECT_EQ(lees(), tekst({"TP000=1", sim3, b2, c2}));
    ASSERT_GT(t.meldingen.teksten().size(), voor);
    const QString woord = t.meldingen.teksten().at(voor);
    EXPECT_TRUE(woord.contains("ZKR.ini' is gewijzigd sinds het hier werd gelezen")) << woord.toStdString();
    EXPECT_TRUE(woord.contains("Machine 'C': daar '(verwijderd)', hier '" + c2 + "'")) << woord.toStdString();
    EXPECT_EQ(c2, v->cmbTP->currentText());
    EXPECT_EQ("sim", t.st.CameraType);  // the current machine's line applies again, not the one shown
}

TEST(frmInstellingen, MachinenummerKiezen) {
    TestMachine t;
    QWidget ouder;
    auto* v = ToonVenster<frmInstellingen>(&ouder, t.st);
    EXPECT_TRUE(v->lblMachNrs->text().contains("ZKR-SIM"));
    v->txtMachineNr->setText("  zkr-sim ");
    v->txtMachineNr_LostFocus();
    EXPECT_EQ("zkr-sim", t.st.AktueleMachineNr);
    v->txtMachineNr->setText("ZKR999");
    v->txtMachineNr_LostFocus();
    EXPECT_TRUE(t.meldingen.teksten().last().contains("Het Machine-nummer is niet juist!"));
    EXPECT_EQ("zkr-sim", t.st.AktueleMachineNr);
    Bewaar(v, "zorkan_instellingen.png");
}

TEST(Informatie, ProblemenTekst) {
    const QString t = frmProblemen::VulProbleemTekst(0);
    EXPECT_TRUE(t.startsWith("\r\n\tSlippende kaart in de kaartbak\r\n  -- Druk licht op de stapel kaarten."));
    EXPECT_TRUE(t.endsWith("Logbestanden worden na 0 dagen automatisch verwijderd!\r\n"));
    EXPECT_TRUE(frmUpdate::Wijzigingen().startsWith("Versie 103h\r\n - Kaartsoort NBB-15011 (nieuw) toegevoegd.\r\n\r\n"));
    EXPECT_EQ(3, frmAbout::Tekst().split("\r\n\r\n").size());
}

}  // namespace frmmain_test
