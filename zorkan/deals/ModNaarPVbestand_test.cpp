#include "ModNaarPVbestand.h"

#include "Camera.h"
#include "TestMachine.h"
#include "ZKDbestand.h"

#include <QFile>
#include <gtest/gtest.h>

namespace modnaarpvbestand_test {

using namespace zorkan;

QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Handgeschud, NewFileNames) {
    TestMachine t;
    HandgeschudStaat& h = t.st.Handgeschud;
    EXPECT_TRUE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, " zitting "));
    EXPECT_EQ(QFileInfo(h.HandgeschudBestand).fileName(), "zitting.zkd");
    EXPECT_TRUE(QFile::exists(h.HandgeschudBestand));
    EXPECT_EQ(t.meldingen.teksten().last(), "\r\nHet bestand 'zitting.zkd' is aangemaakt.\r\n\r\nOpen het bestand nu met de knop hiernaast.\r\n");
    EXPECT_TRUE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, "B.ZKD"));
    EXPECT_EQ(QFileInfo(h.HandgeschudBestand).fileName(), "B.ZKD.zkd");
    for (const char* c : {"/", ","}) {
        EXPECT_FALSE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, QStringLiteral("a%1b").arg(QLatin1String(c))));
        EXPECT_EQ(t.meldingen.teksten().last(), QStringLiteral("\r\nNiet toegestane karakter (%1) in bestandsnaam!\r\n").arg(QLatin1String(c)));
        EXPECT_TRUE(h.HandgeschudBestand.isEmpty());
    }
    // an existing file: Cancel keeps it as the chosen file, untouched
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(t.st.ZKDMap).filePath("zitting.zkd"), "01x\r\n"));
    t.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    EXPECT_FALSE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, "zitting"));
    EXPECT_EQ(QFileInfo(h.HandgeschudBestand).fileName(), "zitting.zkd");
    EXPECT_EQ(Inhoud(h.HandgeschudBestand), "01x\r\n");
}

TEST(Handgeschud, DeleteBoardRewritesTheRest) {
    TestMachine t;
    HandgeschudStaat& h = t.st.Handgeschud;
    QDir().mkpath(t.st.ZKDMap);
    const QString pad = QDir(t.st.ZKDMap).filePath("a.zkd");
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, "01aaa\r\n03bbb\r\n\r\n02ccc\r\n03ddd\r\n"));
    ModNaarPVbestand::KiesBestand(t.st, h, "/elders/a.zkd");  // taken by its name from the deal folder
    EXPECT_EQ(h.HandgeschudBestand, pad);
    EXPECT_EQ(h.AanwezigeSpellen[3], 3);
    EXPECT_EQ(h.AanwezigeSpellen[4], 0);
    h.HandgeschudSpelNr = 3;
    ModNaarPVbestand::VerwijderSpel(t.st, h);
    EXPECT_EQ(t.st.FoutStatus, 0);
    EXPECT_EQ(Inhoud(pad), "01aaa\r\n02ccc\r\n");
    EXPECT_EQ(h.AanwezigeSpellen[3], 0);
}

struct CameraMachine {
    TestMachine t;
    CameraKaartLezer lezer{t.st};
    SimBeeldBron bron{t.sim, lezer};
    CameraMachine() {
        lezer.zetBron(&bron);
        t.st.lezer = &lezer;
        t.st.CameraAangesloten = 1;
        modOpstart::Option1_Click(t.st, 8);  // option 9
    }
};

TEST(Handgeschud, TheMachineStoresAHandShuffledBoard) {
    CameraMachine c;
    TestMachine& t = c.t;
    HandgeschudStaat& h = t.st.Handgeschud;
    ASSERT_TRUE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, "avond"));
    ModNaarPVbestand::KiesBestand(t.st, h, h.HandgeschudBestand);
    h.HandgeschudSpelNr = 5;
    // the stack: north, east, west, south; within each hand any order
    QStringList pak = TestMachine::GesorteerdPak();
    std::reverse(pak.begin(), pak.end());
    t.sim.vulBak(pak);
    ModNaarPVbestand::LeesHandgeschudSpel(t.st, h);
    EXPECT_EQ(t.st.FoutStatus, 0) << t.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(h.Label54, "Verwerkt");
    EXPECT_EQ(h.AanwezigeSpellen[5], 5);
    const tlm::ZkdInhoud z = tlm::LeesZkd(Inhoud(h.HandgeschudBestand));
    ASSERT_EQ(z.borden.count(5), 1u);
    QStringList n, o, zd, w;
    for (int i = 0; i < 13; ++i) {
        n << pak[i];
        o << pak[13 + i];
        w << pak[26 + i];
        zd << pak[39 + i];
    }
    EXPECT_EQ(z.borden.at(5), tlm::ZkdVanGelezenKaarten(n + o + w + zd));
    // west's cards (read third) stand in places 40 to 52
    int hoogste = 0;
    for (const QString& k : w) hoogste = std::max(hoogste, tlm::ZkdKaartNummer(k));
    EXPECT_EQ(z.borden.at(5).at(51).unicode() - 64, hoogste);
}

TEST(Handgeschud, RefusedStacks) {
    {  // 51 cards
        CameraMachine c;
        HandgeschudStaat& h = c.t.st.Handgeschud;
        ASSERT_TRUE(ModNaarPVbestand::MaakNieuwBestand(c.t.st, h, "x"));
        QStringList pak = TestMachine::GesorteerdPak();
        pak.removeLast();
        c.t.sim.vulBak(pak);
        h.HandgeschudSpelNr = 1;
        ModNaarPVbestand::LeesHandgeschudSpel(c.t.st, h);
        EXPECT_EQ(c.t.meldingen.teksten().last(), "Er zijn 51 kaarten gelezen, in plaats van 52.\r\n\r\nEr wordt afgebroken!");
        EXPECT_TRUE(Inhoud(h.HandgeschudBestand).isEmpty());
    }
    {  // a card read twice
        CameraMachine c;
        HandgeschudStaat& h = c.t.st.Handgeschud;
        ASSERT_TRUE(ModNaarPVbestand::MaakNieuwBestand(c.t.st, h, "x"));
        QStringList pak = TestMachine::GesorteerdPak();
        pak[10] = pak[3];
        c.t.sim.vulBak(pak);
        h.HandgeschudSpelNr = 1;
        ModNaarPVbestand::LeesHandgeschudSpel(c.t.st, h);
        EXPECT_TRUE(c.t.meldingen.teksten().join("|").contains("De machine heeft 1 of meerdere kaarten niet kunnen lezen!"));
        EXPECT_TRUE(Inhoud(h.HandgeschudBestand).isEmpty());
    }
    {  // no file
        CameraMachine c;
        ModNaarPVbestand::LeesHandgeschudSpel(c.t.st, c.t.st.Handgeschud);
        EXPECT_EQ(c.t.meldingen.teksten().last(), "\r\nU hebt nog geen bestand gekozen!\r\n");
    }
}

}  // namespace modnaarpvbestand_test
