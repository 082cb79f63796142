#include "Camera.h"

#include "KaartTekenaar.h"
#include "ModSpelKeus.h"
#include "TestMachine.h"
#include "modMachine.h"

#include <QDir>
#include <QFileInfo>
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

namespace camera_test {

const char* const kOpnameKaarten[4] = {"SA", "H10", "RV", "K2"};

QString OpnamePad(int set, const char* kaart) {
    return QStringLiteral(TLM_BRONMAP "/zorkan/dealing/opnamen/set%1_%2.png").arg(set).arg(QLatin1String(kaart));
}

// Makes the recorded frames anew (ZORKAN_OPNAMEN=1): frames of the demo machine's camera.
TEST(Camera, RecordFrames) {
    if (qEnvironmentVariable("ZORKAN_OPNAMEN") != QLatin1String("1")) GTEST_SKIP() << "frames are kept in zorkan/dealing/opnamen";
    for (int set = 1; set <= 4; ++set) {
        TestMachine t;
        t.st.GekozenKaartSoort = set;
        CameraKaartLezer opname(t.st);
        SimBeeldBron sim(t.sim, opname);
        for (const char* k : kOpnameKaarten) {
            t.sim.vulBak({QLatin1String(k)});
            QDir().mkpath(QFileInfo(OpnamePad(set, k)).absolutePath());
            ASSERT_TRUE(sim.laatsteFrame().save(OpnamePad(set, k)));
        }
    }
}

TEST(Camera, RecordedFramesOfEverySetAreRead) {
    for (int set = 1; set <= 4; ++set) {
        TestMachine t;
        t.st.GekozenKaartSoort = set;
        CameraKaartLezer lezer(t.st);
        QStringList bestanden;
        for (const char* k : kOpnameKaarten) bestanden << OpnamePad(set, k);
        BestandBeeldBron bron(bestanden);
        lezer.zetBron(&bron);
        for (const char* k : kOpnameKaarten) EXPECT_EQ(lezer.lees(), QLatin1String(k)) << set;
    }
}

}  // namespace camera_test

namespace camera_test {

TEST(Camera, EveryCardThroughTheSimulatedCamera) {
    const QStringList rangen = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"};
    for (int set = 1; set <= 4; ++set) {
        TestMachine t;
        t.st.GekozenKaartSoort = set;
        CameraKaartLezer lezer(t.st);
        SimBeeldBron bron(t.sim, lezer);
        lezer.zetBron(&bron);
        QStringList fout;
        for (QChar k : QStringLiteral("KRHS"))
            for (const QString& r : rangen) {
                const QString code = QString(k) + r;
                t.sim.vulBak({code});
                if (lezer.lees() != code) fout << code;
            }
        EXPECT_TRUE(fout.isEmpty()) << "set " << set << ": " << fout.join(' ').toStdString();
    }
}

}  // namespace camera_test
