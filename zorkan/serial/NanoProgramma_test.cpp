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

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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

// Every board stored or deleted renews the PBN copy of the deal file in the BigDeal folder;
// a deletion ends with its message.
TEST(ZorkanN, HandgeschudBestandKrijgtEenPbnKopie) {
    QTemporaryDir map;
    const QString programmaMap = KopieerDemo(map);
    platform::QtSeriePoort poort({});
    platform::VirtueleKlok klok;
    tlm::TestMeldingen meldingen;
    zorkan::serieel::NanoProgramma p(poort, klok, meldingen, programmaMap);
    p.st.BigdealMap = map.filePath(QStringLiteral("Bigdeal"));
    QDir().mkpath(p.st.BigdealMap);
    const QString zkd = map.filePath(QStringLiteral("serie3.zkd"));
    // boards 3 and 1: north holds the clubs, east the diamonds, south the hearts, west the spades
    QByteArray hand;
    for (int i = 0; i < 52; ++i) hand += static_cast<char>('A' + i);
    Schrijf(zkd, "03" + hand + "\r\n01" + hand + "\r\n");
    zorkan::HandgeschudStaat& h = p.st.Handgeschud;
    h.HandgeschudBestand = zkd;
    h.HandgeschudSpelNr = 3;
    ModNaarPVbestand::VerwijderSpel(p.st, h);
    EXPECT_EQ(p.st.FoutStatus, 0);
    ASSERT_FALSE(meldingen.teksten().isEmpty());
    EXPECT_EQ(meldingen.teksten().back(), QStringLiteral("Spel 3 is verwijderd uit 'serie3.zkd'."));
    QFile pbn(p.st.BigdealMap + QStringLiteral("/serie3.pbn"));
    ASSERT_TRUE(pbn.open(QIODevice::ReadOnly));
    const QByteArray tekst = pbn.readAll();
    EXPECT_TRUE(tekst.contains("[Board \"1\"]"));
    EXPECT_FALSE(tekst.contains("[Board \"3\"]"));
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
