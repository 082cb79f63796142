#include "NanoProgramma.h"

#include "Camera.h"
#include "ControllerEmulator.h"
#include "MachineSimulator.h"
#include "Melding.h"
#include "MotorBord.h"
#include "NanoVenster.h"
#include "SeriePoort.h"
#include "frmLogAnalyse.h"
#include "frmMain.h"
#include "ModNaarPVbestand.h"
#include "modOpstart.h"
#include "Vensters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "Vensterkeuring.h"

#include <gtest/gtest.h>

// Every window these tests show is checked when it is hidden or closed.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

#include <iostream>

namespace nanoprogramma_test {

namespace {

// The demo club's dealing-program folder, copied.
QString KopieerDemo(const QTemporaryDir& map) {
    const QDir bron(QStringLiteral(TLM_BRONMAP "/demo/club/BridgeZK/Zorkan"));
    const QString doel = map.filePath(QStringLiteral("BridgeZK/Zorkan"));
    QDir().mkpath(doel);
    for (const QString& f : bron.entryList(QDir::Files)) QFile::copy(bron.filePath(f), doel + u'/' + f);
    return doel;
}

// Zorkan-N on a copy of the demo folder, without a port and on a clock in virtual time.
struct OpDeDemo {
    QTemporaryDir map;
    platform::QtSeriePoort poort{QStringList()};
    platform::VirtueleKlok klok;
    tlm::TestMeldingen meldingen;
    zorkan::serieel::NanoProgramma p{poort, klok, meldingen, KopieerDemo(map)};
};

void Schrijf(const QString& pad, const QByteArray& tekst) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tekst);
}

}  // namespace

// Zorkan-N on the demo club with the controller emulator on a pseudo-terminal: the
// Esp32 search finds it, the lamp turns green, and the window shows the serial build.
TEST(ZorkanN, StartOpDeEmulatorEnToontHetLogboek) {
    QTemporaryDir map;
    const QString programmaMap = KopieerDemo(map);
    Schrijf(programmaMap + QStringLiteral("/ZKU.ini"),
            "MACHNR=ZKR-SIM\r\nSPELING=25\r\nOPTNOWZ=0\r\nKRTSRT=0\r\nBORDSTART=0\r\nBORDAANW=1\r\nALLEOPTIES=1\r\n"
            "GENEREEROPTIES=0\r\nLOGAAN=1\r\nMAXLOGDAGEN=30\r\nGEVOELSINDEX=0\r\nzkrch=1\r\n");
    platform::VirtueleKlok simKlok;
    platform::MachineModel model;
    model.ioLatentie = 0;
    model.motorLatentie = 0;
    platform::MachineSimulator sim(simKlok, model);
    sim.vulBak({QStringLiteral("SA"), QStringLiteral("HK")});
    platform::ControllerEmulator emu;
    ASSERT_FALSE(emu.apparaat().isEmpty());
    emu.zetMachine(&sim);
    platform::QtSeriePoort poort({QStringLiteral("/dev/bestaat-niet"), emu.apparaat()});
    platform::SysteemKlok klok;
    tlm::TestMeldingen meldingen;
    zorkan::serieel::NanoProgramma p(poort, klok, meldingen, programmaMap);
    zorkan::CameraKaartLezer camera(p.st);
    zorkan::serieel::ZetSerieleHerkenning(camera.h);
    zorkan::serieel::EmulatorBeeldBron beelden(emu, camera);
    camera.zetBron(&beelden);
    p.st.lezer = &camera;

    ASSERT_TRUE(p.Opstarten()) << meldingen.teksten().join(u'|').toStdString();
    EXPECT_EQ(p.link.ChipSoort, 2);
    EXPECT_EQ(p.link.MachineGevonden, 1);
    EXPECT_EQ(p.link.VrijePoortenTekst, QStringLiteral("#com2,1"));
    EXPECT_EQ(p.nano->Label60->text(), QStringLiteral("Compoortnr: 2"));
    EXPECT_EQ(p.nano->lampje->property("kleur").value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(p.st.GekozenKaartSoort, 1);   // KRTSRT=0 gives the first set
    EXPECT_EQ(p.st.ToonAlleOpties, 0);      // option 9 starts hidden
    EXPECT_EQ(p.venster->windowTitle(), QStringLiteral("Bridge-zorkan"));
    EXPECT_EQ(p.venster->lblVersie->text(), QStringLiteral("Programmaversie: NANO-202"));
    EXPECT_EQ(p.nano->cmbZKRchip->currentText(), QStringLiteral("Nano-Esp32"));
    EXPECT_TRUE(emu.uitgangen().endsWith(u'0'));   // the camera lights on, the motor off
    EXPECT_EQ(emu.uitgangen().at(2), u'1');

    // The maintenance gesture: the test panel with option 1 and the usable ports.
    p.venster->show();
    QTest::mouseClick(p.venster.get(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(1010, 690));
    EXPECT_TRUE(p.venster->FrameTest->isVisible());
    EXPECT_EQ(p.st.GekozenOptie, 1);
    EXPECT_TRUE(p.nano->Label53->isVisible());
    EXPECT_FALSE(p.venster->Option1[3]->isVisible());
    EXPECT_EQ(p.venster->chkLogboek->text(), QStringLiteral("TestLogboek"));

    // "Lees sensors" asks the controller: the card tray reads full.
    p.venster->cmdLeesMotorInput->click();
    EXPECT_TRUE(p.venster->chkMotorInp[0]->isChecked());

    // "Toon Logboek" opens the chart of the machine test log.
    QString titel;
    p.venster->voorModaal = [&](QDialog& d) { titel = d.windowTitle(); };
    p.nano->cmdToonLogfile->click();
    EXPECT_EQ(titel, QStringLiteral("ZKR analyse"));

    if (qEnvironmentVariableIsSet("ZORKANN_PNG")) p.venster->grab().save(qEnvironmentVariable("ZORKANN_PNG"));

    // Method 9: the hand-shuffled panel says that a PBN copy is made.
    p.venster->cmdMenu_Click();
    p.venster->Option1_Click(8);
    p.venster->cmdMenuAkkoord_Click();
    EXPECT_TRUE(p.venster->FrameKeus7->isVisible());
    auto* pbn = p.venster->FrameKeus7->findChild<QLabel*>(QStringLiteral("lblPBNkopie"));
    ASSERT_NE(pbn, nullptr);
    EXPECT_TRUE(pbn->isVisible());
    if (qEnvironmentVariableIsSet("ZORKANN_PNG9")) p.venster->grab().save(qEnvironmentVariable("ZORKANN_PNG9"));

    // Closing writes the serial build's settings: the chip kept, no MAXLOGDAGEN=.
    p.venster->close();
    p.Afsluiten();
    QFile f(programmaMap + QStringLiteral("/ZKU.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ini = f.readAll();
    EXPECT_FALSE(ini.contains("MAXLOGDAGEN="));
    EXPECT_TRUE(ini.endsWith("ZKRCH=1\r\n")) << ini.toStdString();
    EXPECT_FALSE(poort.isOpen());
}

// No controller answers: the lamp stays red and the activation tells the operator.
TEST(ZorkanN, ZonderControllerRoodLampje) {
    QTemporaryDir map;
    const QString programmaMap = KopieerDemo(map);
    Schrijf(programmaMap + QStringLiteral("/ZKU.ini"), "MACHNR=ZKR-SIM\r\nKRTSRT=1\r\nZKRCH=1\r\n");
    platform::ControllerEmulator emu;
    emu.stil = true;
    platform::QtSeriePoort poort({emu.apparaat()});
    platform::SysteemKlok klok;
    tlm::TestMeldingen meldingen;
    zorkan::serieel::NanoProgramma p(poort, klok, meldingen, programmaMap);
    ASSERT_TRUE(p.Opstarten());
    EXPECT_EQ(p.link.MachineGevonden, 0);
    EXPECT_EQ(p.nano->lampje->property("kleur").value<QColor>(), QColor(255, 0, 0));
    p.link.Form_Activate();
    ASSERT_FALSE(meldingen.teksten().isEmpty());
    EXPECT_TRUE(meldingen.teksten().back().startsWith(QStringLiteral("Er is geen response van de machine.")));
    p.venster->close();
    p.Afsluiten();
}

// The change log, the trouble-shooting text and the voltage box's tip, reached from the menu,
// the button "Probleem-oplossingen" and "Aanmaken machine-data".
TEST(ZorkanN, EigenTekstenInDeGedeeldeVensters) {
    const QString log = zorkan::serieel::NanoVenster::Wijzigingen();
    EXPECT_TRUE(log.startsWith(QStringLiteral("Wijzigingen in Zorkan.\r\n") + QString(70, u'-') +
                               QStringLiteral("\r\nVersie 103g\r\n - 'Clipboard-error' opgelost, checkboxen verwijderd uit voorscherm."
                                              "\r\n\r\nVersie 103f. \r\n")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("\r\nVersie 103 basisversie. (1 aug 2011)\r\n\r\n\r\n")));
    EXPECT_FALSE(log.contains(QStringLiteral("103h")));
    EXPECT_FALSE(log.contains(QStringLiteral("NANO")));
    // the versions newest first, each line a version line or a change line
    const QStringList versies = {"Versie 103g\r\n", "Versie 103f. \r\n", "Versie 103e. \r\n", "Versie 103db. \r\n",
                                 "Versie 103d. \r\n", "Versie 103c \r\n", "Versie 103b\r\n", "Versie 103a\r\n",
                                 "Versie 103 basisversie. (1 aug 2011)\r\n"};
    qsizetype waar = 0;
    for (const QString& v : versies) {
        const qsizetype i = log.indexOf(v, waar);
        EXPECT_GT(i, waar) << v.toStdString();
        waar = i;
    }
    for (const QString& regel : log.split(QStringLiteral("\r\n")).mid(2))
        EXPECT_TRUE(regel.isEmpty() || regel.startsWith(QStringLiteral("Versie 103")) || regel.startsWith(QStringLiteral(" - ")))
            << regel.toStdString();
    for (const char* regel : {" - Software volledig ondergebracht in 'Talmoro'(TLM).\r\n",
                              " - Door de steeds wijzigende indeling van PBN-bestanden is nu een universele leesroutine voorhanden.\r\n",
                              "'Bord als schakeleaar'.\r\n\r\nVersie 103a\r\n - Printen van spelverdelingen verbeterd ivm PDF-uitvoer.\r\n"})
        EXPECT_TRUE(log.contains(QLatin1String(regel))) << regel;

    const QString prob = zorkan::serieel::NanoVenster::ProbleemTekst();
    EXPECT_TRUE(prob.startsWith(QStringLiteral("\r\n\tSlippende kaart in de kaartbak\r\n  -- Druk licht op de stapel kaarten.\r\n")));
    EXPECT_TRUE(prob.contains(QStringLiteral("  -- De kaarten plakken aan elkaar. Remedie: schoonmaken.\r\n\r\n"
                                             "\tEen kaart valt in de (linker) opvangbak.\r\n     Oorzaken kunnen zijn:\r\n"
                                             "  -- Er is een verkeerde kaartsoort ingesteld in het linker schermdeel.\r\n")));
    EXPECT_TRUE(prob.contains(QStringLiteral(
        "     Remedie druk meerdere keren op de knop 'Lees kaart' totdat de achtergrond grijs is in plaats van wit.\r\n")));
    EXPECT_TRUE(prob.contains(QStringLiteral(
        "  -- Het machinenummer (ZKR---) is niet juist ingesteld. (wijzigen bij 'Gebruikers-instellingen')\r\n")));
    EXPECT_TRUE(prob.contains(QStringLiteral(
        "     Leg deze kaart(en) dan terug in de kaartaanvoerbak en druk nogmaal op 'Start het verdelen'.\r\n")));
    EXPECT_TRUE(prob.endsWith(QStringLiteral("\r\n\r\n\tSchokkende kaartverplaatsing in de machine.\r\n"
                                             "  -- Oorzaak kan zijn: een te stugge of te kromme kaart.\r\n"
                                             "     Remedie: de hele kaartset recht buigen.\r\n"
                                             "     Sommige kaarten zijn echter te stug en kunnen niet betrouwbaar worden gebruikt.\r\n")));
    EXPECT_EQ(prob.count(u'\t'), 3);
    EXPECT_FALSE(prob.contains(QStringLiteral("LOGBESTAND")));

    OpDeDemo d;
    zorkan::serieel::NanoProgramma& p = d.p;
    p.venster->Wijzigingen->trigger();
    auto* update = p.venster->findChild<frmUpdate*>();
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->windowTitle(), QStringLiteral("Wijzigingen in Zorkan"));
    EXPECT_TRUE(update->txtUpdateTekst->toPlainText().contains(QStringLiteral("'Clipboard-error' opgelost")));
    EXPECT_FALSE(update->txtUpdateTekst->toPlainText().contains(QStringLiteral("103h")));
    p.venster->cmdProbleemOpl->click();
    auto* problemen = p.venster->findChild<frmProblemen*>();
    ASSERT_NE(problemen, nullptr);
    EXPECT_TRUE(problemen->txt1->toPlainText().contains(QStringLiteral("Schokkende kaartverplaatsing")));
    EXPECT_FALSE(problemen->txt1->toPlainText().contains(QStringLiteral("LOGBESTAND")));
    p.venster->cmdTPinstellingen->click();
    auto* transport = p.venster->findChild<frmTransport*>();
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->txtWerkSpanning->toolTip(), QStringLiteral("Dient alleen als geheugensteun voor motorsnelheid."));
    // asked again, each window comes to the front once more, with the same text
    p.venster->cmdProbleemOpl->click();
    EXPECT_EQ(p.venster->findChildren<frmProblemen*>().size(), 1);
    EXPECT_FALSE(p.venster->findChild<frmProblemen*>()->txt1->toPlainText().contains(QStringLiteral("LOGBESTAND")));
}

// "Handleiding" opens the serial build's own manual, which the start puts in the program folder
// as the program's main does; the instructions the no-answer message names lie beside it.
TEST(ZorkanN, HandleidingOpentDeEigenHandleiding) {
    OpDeDemo d;
    zorkan::serieel::NanoProgramma& p = d.p;
    const QString programmaMap = d.map.filePath(QStringLiteral("BridgeZK/Zorkan"));
    modOpstart::ZetVoorbeeldbestandenKlaar(programmaMap);
    ASSERT_TRUE(p.Opstarten());
    QFile pdf(programmaMap + QStringLiteral("/Zorkan-N Handleiding.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(QFile::exists(programmaMap + QStringLiteral("/SerieleCompoortInstallatie.txt")));

    frmMain& v = *p.venster;
    v.show();
    QPushButton* knop = v.cmdGebrHandl;
    ASSERT_TRUE(knop->isVisible());
    EXPECT_EQ(knop->text(), QStringLiteral("Handleiding"));
    tlm::toets::BrengInBeeld(knop);   // (the window scrolls on a small screen)
    const QPoint midden = knop->mapTo(&v, knop->rect().center());
    ASSERT_EQ(v.childAt(midden), knop);
    const auto gemeld = d.meldingen.getoond.size();
    QTest::mouseClick(knop, Qt::LeftButton, {}, knop->rect().center());
    ASSERT_EQ(d.meldingen.geopend.size(), 1);
    EXPECT_EQ(QFileInfo(d.meldingen.geopend[0]).canonicalFilePath(), QFileInfo(pdf).canonicalFilePath());
    EXPECT_EQ(d.meldingen.getoond.size(), gemeld) << d.meldingen.teksten().join(u'|').toStdString();
    // the manual is there but no program opens it: that is said, with where it is
    d.meldingen.openLukt = false;
    QTest::mouseClick(knop, Qt::LeftButton, {}, knop->rect().center());
    ASSERT_EQ(d.meldingen.getoond.size(), gemeld + 1);
    EXPECT_EQ(d.meldingen.teksten().last(), QStringLiteral("De gebruikershandleiding kon niet worden geopend:\r\n") +
                                                QDir::toNativeSeparators(QFileInfo(d.meldingen.geopend.last()).filePath()) +
                                                QStringLiteral("\r\n\r\nOpen het bestand met een programma voor PDF-bestanden."));
    EXPECT_EQ(QFileInfo(d.meldingen.geopend.last()).canonicalFilePath(), QFileInfo(pdf).canonicalFilePath());
    // without the manual: not there
    d.meldingen.openLukt = true;
    ASSERT_TRUE(QFile::remove(programmaMap + QStringLiteral("/Zorkan-N Handleiding.pdf")));
    QTest::mouseClick(knop, Qt::LeftButton, {}, knop->rect().center());
    EXPECT_EQ(d.meldingen.teksten().last(), QStringLiteral("Gebruikershandleiding niet voorhanden!"));
    v.close();
    p.Afsluiten();
}

// The opener test: "000" first, then thirty cycles of the lowest ticked opener through the
// controller, "Start" red while it is open and black while it rests, the standard face after.
TEST(ZorkanN, OpenerTestDoorDeController) {
    OpDeDemo d;
    zorkan::serieel::NanoProgramma& p = d.p;
    tlm::TestMeldingen& meldingen = d.meldingen;
    frmMain& v = *p.venster;
    // At each opener command the button's colour and the label. A box is
    // ticked before the button turns red and unticked before it turns black.
    QStringList kleuren, labels;
    const auto toon = p.link.paneel.toonVakjes;
    p.link.paneel.toonVakjes = [&] {
        toon();
        kleuren << v.cmdStartOptillers->styleSheet();
        labels << v.Label23->text();
    };

    v.txtHtijd->setText(QStringLiteral("4x"));
    v.cmdStartOptillers->click();
    EXPECT_TRUE(p.link.verzonden().empty());
    EXPECT_EQ(meldingen.teksten().size(), 1u);

    v.txtHtijd->setText(QStringLiteral("40"));
    v.txtTtijd->setText(QStringLiteral("50"));
    v.chkvak[1]->setChecked(true);
    v.chkvak[3]->setChecked(true);
    v.cmdStartOptillers->click();
    EXPECT_EQ(v.Label23->text(), QStringLiteral("CyclTijd: 91"));
    EXPECT_FALSE(v.chkvak[0]->isChecked());
    EXPECT_TRUE(v.chkvak[1]->isChecked());
    EXPECT_FALSE(v.chkvak[3]->isChecked());
    ASSERT_EQ(p.link.verzonden().size(), 60u);
    ASSERT_EQ(kleuren.size(), 60);
    EXPECT_EQ(labels.first(), QStringLiteral("000"));
    EXPECT_EQ(kleuren.first(), QString());
    for (int i = 0; i < 60; ++i) {
        const bool open = i % 2 == 0;
        EXPECT_EQ(QString::fromLatin1(p.link.verzonden()[static_cast<size_t>(i)]), open ? QStringLiteral("a010002b") : QStringLiteral("a000002b"));
        if (i > 0) EXPECT_EQ(kleuren[i], open ? QStringLiteral("background: rgb(0, 0, 0);") : QStringLiteral("background: rgb(255, 0, 0);")) << i;
    }
    EXPECT_EQ(v.cmdStartOptillers->styleSheet(), QString());
}

// A whole deal in real time on the emulator (about 18 s): only when asked for with
// ZORKANN_ECHT, as a check of the timing on this machine.
TEST(ZorkanN, EchteDeelrunOpDeEmulator) {
    if (!qEnvironmentVariableIsSet("ZORKANN_ECHT")) GTEST_SKIP() << "a run of 18 s in real time; set ZORKANN_ECHT";
    QTemporaryDir map;
    const QString programmaMap = KopieerDemo(map);
    Schrijf(programmaMap + QStringLiteral("/ZKU.ini"), "MACHNR=ZKR-SIM\r\nKRTSRT=1\r\nLOGAAN=1\r\nZKRCH=1\r\n");
    platform::VirtueleKlok simKlok;
    platform::MachineModel model;
    model.ioLatentie = 0;
    model.motorLatentie = 0;
    platform::MachineSimulator sim(simKlok, model);
    QStringList pak;
    for (const char* k : {"K", "R", "H", "S"})
        for (const char* r : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"}) pak << QLatin1String(k) + QLatin1String(r);
    sim.vulBak(pak);
    platform::ControllerEmulator emu;
    emu.zetMachine(&sim);
    platform::QtSeriePoort poort({emu.apparaat()});
    platform::SysteemKlok klok;
    tlm::TestMeldingen meldingen;
    zorkan::serieel::NanoProgramma p(poort, klok, meldingen, programmaMap);
    zorkan::CameraKaartLezer camera(p.st);
    zorkan::serieel::ZetSerieleHerkenning(camera.h);
    zorkan::serieel::EmulatorBeeldBron beelden(emu, camera);
    camera.zetBron(&beelden);
    p.st.lezer = &camera;
    ASSERT_TRUE(p.Opstarten());
    p.venster->show();
    QTest::mouseClick(p.venster.get(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(1010, 690));
    p.venster->Option1_Click(4);   // option 5: sort by suit
    p.venster->cmdStartKaartlezen->click();
    int vol = 0;
    emu.metMachine([&](platform::MachineSimulator& m) {
        for (int k = 1; k <= 4; ++k) vol += m.inVak(k).size() == 13 ? 1 : 0;
        for (int k = 0; k <= 4; ++k) std::cout << "vak " << k << ": " << m.inVak(k).join(' ').toStdString() << "\n";
    });
    std::cout << p.st.MeldingTekst.toStdString() << " | " << p.st.VakkenGeopendTekst.toStdString() << " | "
              << meldingen.teksten().join(u'|').toStdString() << "\n";
    if (qEnvironmentVariableIsSet("ZORKANN_PNG")) p.venster->grab().save(qEnvironmentVariable("ZORKANN_PNG"));
    EXPECT_EQ(vol, 4);
    EXPECT_EQ(p.st.MeldingTekst, QStringLiteral("Alle 52 kaarten zijn gelezen."));
    p.venster->close();
    p.Afsluiten();
}

}  // namespace nanoprogramma_test
