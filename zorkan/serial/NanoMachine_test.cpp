// Zorkan-N's machine side without any window: the port search, the PBN copy of the
// hand-shuffled deal file and the closing of the link.
#include "NanoMachine.h"

#include "ControllerEmulator.h"
#include "MachineSimulator.h"
#include "Melding.h"
#include "ModNaarPVbestand.h"
#include "MotorBord.h"
#include "SeriePoort.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nanomachine_test {

void Schrijf(const QString& pad, const QByteArray& tekst) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tekst);
}

// The Esp32 chip of the settings: the search finds the emulator behind a port that does not
// exist, the connection answers; closing closes the port.
TEST(NanoMachine, ZoektDeControllerEnSluitDeLinkAf) {
    QTemporaryDir map;
    platform::VirtueleKlok simKlok;
    platform::MachineModel model;
    model.ioLatentie = 0;
    model.motorLatentie = 0;
    platform::MachineSimulator sim(simKlok, model);
    sim.vulBak({QStringLiteral("SA"), QStringLiteral("HK")});   // the controller answers with a card in the tray
    platform::ControllerEmulator emu;
    ASSERT_FALSE(emu.apparaat().isEmpty());
    emu.zetMachine(&sim);
    platform::QtSeriePoort poort({QStringLiteral("/dev/bestaat-niet"), emu.apparaat()});
    platform::SysteemKlok klok;
    tlm::TestMeldingen meldingen;
    zorkan::serieel::NanoMachine m(poort, klok, meldingen, map.path());
    m.st.ChipIndex = 1;
    m.ZoekController();
    EXPECT_EQ(m.link.ChipSoort, 2);
    EXPECT_EQ(m.link.MachineGevonden, 1) << meldingen.teksten().join(u'|').toStdString();
    EXPECT_TRUE(poort.isOpen());
    m.Afsluiten();
    EXPECT_FALSE(poort.isOpen());
}

// Without a controller on any port nothing answers, and closing still ends quietly.
TEST(NanoMachine, ZonderControllerGeenMachine) {
    QTemporaryDir map;
    platform::QtSeriePoort poort{QStringList()};
    platform::VirtueleKlok klok;
    tlm::TestMeldingen meldingen;
    zorkan::serieel::NanoMachine m(poort, klok, meldingen, map.path());
    m.ZoekController();
    EXPECT_EQ(m.link.MachineGevonden, 0);
    m.Afsluiten();
    EXPECT_FALSE(poort.isOpen());
}

// A board deleted from the hand-shuffled deal file renews its PBN copy and says so.
TEST(NanoMachine, EenVerwijderdSpelVernieuwtDePbnKopie) {
    QTemporaryDir map;
    platform::QtSeriePoort poort{QStringList()};
    platform::VirtueleKlok klok;
    tlm::TestMeldingen meldingen;
    zorkan::serieel::NanoMachine m(poort, klok, meldingen, map.path());
    m.st.BigdealMap = map.filePath(QStringLiteral("Bigdeal"));
    QDir().mkpath(m.st.BigdealMap);
    const QString zkd = map.filePath(QStringLiteral("serie3.zkd"));
    QByteArray hand;
    for (int i = 0; i < 52; ++i) hand += static_cast<char>('A' + i);
    Schrijf(zkd, "03" + hand + "\r\n01" + hand + "\r\n");
    m.st.Handgeschud.HandgeschudBestand = zkd;
    m.st.Handgeschud.HandgeschudSpelNr = 3;
    ModNaarPVbestand::VerwijderSpel(m.st, m.st.Handgeschud);
    ASSERT_FALSE(meldingen.teksten().isEmpty());
    EXPECT_EQ(meldingen.teksten().back(), QStringLiteral("Spel 3 is verwijderd uit 'serie3.zkd'."));
    QFile pbn(m.st.BigdealMap + QStringLiteral("/serie3.pbn"));
    ASSERT_TRUE(pbn.open(QIODevice::ReadOnly));
    const QByteArray tekst = pbn.readAll();
    EXPECT_TRUE(tekst.contains("[Board \"1\"]"));
    EXPECT_FALSE(tekst.contains("[Board \"3\"]"));
}

// A line of the deal file that holds no board (cut short while it was written) is passed over
// in the PBN copy, and said: the file, the copy and the line; the strip of present boards
// does not show it either.
TEST(NanoMachine, EenOvergeslagenRegelWordtGenoemd) {
    QTemporaryDir map;
    platform::QtSeriePoort poort{QStringList()};
    platform::VirtueleKlok klok;
    tlm::TestMeldingen meldingen;
    zorkan::serieel::NanoMachine m(poort, klok, meldingen, map.path());
    m.st.BigdealMap = map.filePath(QStringLiteral("Bigdeal"));
    QDir().mkpath(m.st.BigdealMap);
    const QString zkd = map.filePath(QStringLiteral("serie4.zkd"));
    QByteArray hand;
    for (int i = 0; i < 52; ++i) hand += static_cast<char>('A' + i);
    Schrijf(zkd, "03" + hand + "\r\n05" + hand.left(17) + "\r\n06" + hand + "\r\n");
    m.st.Handgeschud.HandgeschudBestand = zkd;
    m.st.Handgeschud.HandgeschudSpelNr = 3;
    ModNaarPVbestand::VerwijderSpel(m.st, m.st.Handgeschud);
    const QString pbnPad = QDir::toNativeSeparators(m.st.BigdealMap + QStringLiteral("/serie4.pbn"));
    EXPECT_TRUE(meldingen.teksten().contains("De PBN-kopie '" + pbnPad + "' heeft niet alle regels van '" + QDir::toNativeSeparators(zkd) +
                                             "':\r\nRegel van spel 5 heeft geen 52 geldige kaarten."))
        << meldingen.teksten().join(u'|').toStdString();
    EXPECT_EQ(m.st.Handgeschud.AanwezigeSpellen[5], 0);
    EXPECT_EQ(m.st.Handgeschud.AanwezigeSpellen[6], 6);
    QFile pbn(pbnPad);
    ASSERT_TRUE(pbn.open(QIODevice::ReadOnly));
    const QByteArray tekst = pbn.readAll();
    EXPECT_TRUE(tekst.contains("[Board \"6\"]"));
    EXPECT_FALSE(tekst.contains("[Board \"5\"]"));
}

}  // namespace nanomachine_test
