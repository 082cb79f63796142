#include "Camera.h"

#include "KaartTekenaar.h"
#include "ModSpelKeus.h"
#include "TestMachine.h"
#include "modMachine.h"

#include <QDir>
#include <gtest/gtest.h>

namespace camera_test {

using namespace zorkan;

QByteArray EenPbnBord() {
    return "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
           "[Deal \"N:AK2.AK2.AK2.AKQJ QJT9.QJT9.QJT9.T 876543.876543..2 ..876543.9876543\"]\r\n";
}

// The simulated machine with its camera: frames drawn for the card at the shot sensor, then
// corrected and recognised as a real camera's are.
struct CameraMachine {
    TestMachine t;
    CameraKaartLezer lezer{t.st};
    SimBeeldBron bron{t.sim, lezer};
    CameraMachine() {
        lezer.zetBron(&bron);
        t.st.lezer = &lezer;
        t.st.CameraAangesloten = 1;
    }
};

TEST(Camera, SimulatedCameraDealsAShuffledBoardByRecognition) {
    CameraMachine c;
    TestMachine& t = c.t;
    ASSERT_EQ(t.st.MachineZoom, 10);  // the demo machine zooms: the frames are corrected
    modOpstart::Option1_Click(t.st, 5);  // option 6
    t.schrijf("een.pbn", EenPbnBord());
    ModSpelKeus::LaadSpellenbestand(t.st, t.pad("een.pbn"));
    ASSERT_EQ(0, t.st.FoutStatus);
    t.st.ActSpelNr = 1;
    QStringList pak = TestMachine::GesorteerdPak();
    std::reverse(pak.begin(), pak.end());
    std::rotate(pak.begin(), pak.begin() + 23, pak.end());
    t.sim.vulBak(pak);
    ModSpelKeus::VerdeelActSpel(t.st);
    EXPECT_EQ("Alle 52 kaarten zijn gelezen.", t.st.MeldingTekst);
    const QStringList noord = t.sim.inVak(1);
    EXPECT_EQ(13, noord.size());
    EXPECT_TRUE(noord.contains("SA") && noord.contains("KB") && noord.contains("R2"));
    EXPECT_TRUE(t.sim.inVak(4).contains("S5") && t.sim.inVak(4).contains("K2"));  // south, NOWZ
    EXPECT_EQ(13, t.sim.inVak(2).size());
    EXPECT_EQ(13, t.sim.inVak(3).size());
    EXPECT_TRUE(QFile::exists(t.pad("Logbestanden/ZK-een.log")));
}

TEST(Camera, AnUnreadableCardIsMissedAndDropsNowhere) {
    CameraMachine c;
    TestMachine& t = c.t;
    modOpstart::Option1_Click(t.st, 4);  // option 5, the camera test
    c.bron.onleesbaar = {"H7"};
    t.sim.vulBak(TestMachine::GesorteerdPak());
    modMachine::cmdStartKaartlezen_Click(t.st);
    EXPECT_TRUE(t.st.MeldingTekst.startsWith("Gemiste kaarten: ")) << t.st.MeldingTekst.toStdString();
    EXPECT_TRUE(t.st.MeldingTekst.contains("H7"));
    EXPECT_EQ((QStringList{"H7"}), t.sim.inVak(0));
}

TEST(Camera, EachSetReadsFromRecordedFrames) {
    QTemporaryDir tmp;
    for (int set = 1; set <= 4; ++set) {
        TestMachine t;
        t.st.GekozenKaartSoort = set;
        CameraKaartLezer lezer(t.st);
        ASSERT_EQ(lezer.KiesKaartsoort(set), 0);
        // frames as the demo machine's camera records them
        CameraKaartLezer opname(t.st);
        SimBeeldBron sim(t.sim, opname);
        t.sim.vulBak({"RV"});
        const QString pad = QDir(tmp.path()).filePath(QString::number(set) + QStringLiteral(".png"));
        ASSERT_TRUE(sim.laatsteFrame().save(pad));
        BestandBeeldBron bron({pad});
        lezer.zetBron(&bron);
        EXPECT_EQ(lezer.lees(), QStringLiteral("RV")) << set;
    }
}

TEST(Camera, MarginThatIsNoNumberKeepsThePreviousOne) {
    TestMachine t;
    CameraKaartLezer lezer(t.st);
    t.st.SpelingTekst = QStringLiteral("30");
    lezer.lees();
    EXPECT_EQ(lezer.h.Speling, 30);
    t.st.SpelingTekst = QStringLiteral("abc");
    lezer.lees();
    EXPECT_EQ(lezer.h.Speling, 30);
}

}  // namespace camera_test
