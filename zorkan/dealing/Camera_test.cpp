#include "Camera.h"

#include "KaartTekenaar.h"
#include "Melding.h"
#include "Onleesbarekaart.h"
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

// A card that lies under the camera but is not read (its rank sign printed over: the suit
// reads, no rank does) brings at the end of the camera test and of a deal what to try, with the
// margin in force, in the message of the run's faults or on its own; a blank card (nothing
// printed: no card) does not. The texts as the operator reads them, written out by hand.
TEST(Camera, ACardThatLiesThereUnreadSaysWhatToTry) {
    const QString advies25 = "Probeer een grotere 'Speling' (nu 25, bijvoorbeeld 50) of stel de camera scherper.";
    struct Geval {
        const char* naam;
        int optie;
        QStringList geblokt, blanco;
        const char* speling;
        bool dubbel;  // the fourth card lies in the tray once more in the eleventh place
        QStringList meldingen;
    };
    const Geval gevallen[] = {
        {"camera test, two unread", 5, {"K2", "HV"}, {}, "25", false,
         {"2 kaarten lagen onder de camera, maar zijn niet gelezen.\r\n\r\n" + advies25}},
        {"camera test, one unread, margin 45", 5, {"S7"}, {}, "45", false,
         {"1 kaart lag onder de camera, maar is niet gelezen.\r\n\r\nProbeer een grotere 'Speling' (nu 45, bijvoorbeeld 55) of stel de camera scherper."}},
        {"camera test, a blank card", 5, {}, {"H7"}, "25", false, {}},
        {"camera test, unread and a double", 5, {"R9"}, {}, "25", true,
         {"Fout bij het delen: \r\nEr zijn 52 kaarten verwerkt.\r\nGelezen kaarten: 52\r\nValide kaarten: 50\r\nMogelijke doublures:  K5\r\n"
          "\r\n1 kaart lag onder de camera, maar is niet gelezen.\r\n\r\n" + advies25}},
        {"a deal, one unread", 6, {"SA"}, {}, "25", false,
         {"1 kaart lag onder de camera, maar is niet gelezen.\r\n\r\n" + advies25,
          "52 kaarten gelezen maar niet alle handen hebben 13 kaarten!"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        CameraMachine c;
        TestMachine& t = c.t;
        modOpstart::Option1_Click(t.st, g.optie - 1);
        t.st.SpelingTekst = QString::fromLatin1(g.speling);
        if (g.optie == 6) {
            t.schrijf("een.pbn", EenPbnBord());
            ModSpelKeus::LaadSpellenbestand(t.st, t.pad("een.pbn"));
            ASSERT_EQ(0, t.st.FoutStatus);
            t.st.ActSpelNr = 1;
        }
        c.bron.onleesbaar = g.blanco;
        c.bron.bewerk = toets::LettersAlsBlok(c.lezer, g.geblokt);
        QStringList pak = TestMachine::GesorteerdPak();
        if (g.dubbel) pak[10] = pak[3];
        ASSERT_EQ(pak[3], "K5");
        t.sim.vulBak(pak);
        t.meldingen.getoond.clear();
        if (g.optie == 6) ModSpelKeus::VerdeelActSpel(t.st);
        else modMachine::cmdStartKaartlezen_Click(t.st);
        EXPECT_EQ(t.meldingen.teksten(), g.meldingen);
        EXPECT_EQ(t.st.NietGelezenMetKaart, g.geblokt.size());
        for (const QString& k : g.geblokt + g.blanco) EXPECT_TRUE(t.st.MeldingTekst.contains(k)) << t.st.MeldingTekst.toStdString();
    }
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

const char* const kOpnameKaarten[4] = {"HA", "H10", "RV", "K5"};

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

TEST(Camera, EveryCardOfEverySetReadsThroughTheSimulatedCamera) {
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
                const QString gelezen = lezer.lees();
                if (gelezen != code) fout << code + QLatin1Char('>') + gelezen;
            }
        // Every card of every set reads through the demo machine's camera, with its zoom and
        // each set's own pan and zoom correction.
        EXPECT_TRUE(fout.isEmpty()) << "set " << set << ": " << fout.join(' ').toStdString();
    }
}

}  // namespace camera_test

namespace camera_test {

// A recorded frame of the ace of spades in set 1 (the test machine's set), read on the
// virtual clock: the grab and correction of a file take no time there.
struct OpnameLezer {
    TestMachine t;
    CameraKaartLezer lezer{t.st};
    BestandBeeldBron bron{{OpnamePad(1, "HA")}};
    std::vector<qint64> vakkenBediend;  // the ticks of the flap service
    OpnameLezer() {
        lezer.zetBron(&bron);
        lezer.bedienVakken = [this] { vakkenBediend.push_back(t.klok.tik()); };
    }
};

TEST(Camera, ThePlaceWaitsDelayTheGrabOnTheClock) {
    struct Geval {
        bool plek1, plek2;
        const char* pauze;
        qint64 cameratijd;  // grab and correction
        qint64 eersteBediening;  // flap service after the grab, from its start
    };
    const Geval gevallen[] = {
        {false, false, "200", 0, 0},   // no place ticked: no wait
        {true, false, "0", 1, 1},      // delay 0: until the clock moves on
        {true, false, "40", 41, 41},   // until the tick exceeds the start plus 40
        {false, true, "40", 41, 0},    // before the frame is taken: after the first service
        {true, true, "200", 402, 201},
    };
    for (const Geval& g : gevallen) {
        OpnameLezer o;
        o.lezer.Plek1 = g.plek1;
        o.lezer.Plek2 = g.plek2;
        o.lezer.PauzeTekst = QLatin1String(g.pauze);
        const qint64 begin = o.t.klok.tik();
        EXPECT_EQ(o.lezer.lees(), "HA") << g.pauze;
        EXPECT_EQ(o.lezer.Cameratijd, g.cameratijd) << g.plek1 << g.plek2 << g.pauze;
        EXPECT_EQ(o.lezer.Grabtijd, 0);
        // the flaps are served after the grab, after the correction and after the recognition
        ASSERT_EQ(o.vakkenBediend.size(), 3u);
        EXPECT_EQ(o.vakkenBediend[0] - begin, g.eersteBediening);
        EXPECT_EQ(o.vakkenBediend[1] - begin, g.cameratijd);
    }
}

TEST(Camera, TheWaitIsTracedInTheTimeDistribution) {
    OpnameLezer o;
    o.t.st.TijdControleAan = 1;
    modMachine::Init_Tijdcontrole(o.t.st);
    o.lezer.Plek1 = true;
    o.lezer.PauzeTekst = QStringLiteral("60");
    o.lezer.lees();
    const QStringList& a = o.t.st.TVaktie;
    const auto na = [&](const char* tekst) { return o.t.st.TVtick[static_cast<size_t>(a.indexOf(QLatin1String(tekst)))]; };
    ASSERT_TRUE(a.contains("Grab: Begin") && a.contains("Net na Grabframe") && a.contains("Net na Clipboardcopy") &&
                a.contains("Net na paintpic in pic1") && a.contains("Lezen: Einde"))
        << a.join('|').toStdString();
    EXPECT_EQ(na("Net na Clipboardcopy") - na("Net na Grabframe"), 61);
}

TEST(Camera, TheRefreshRunsAfterEveryReadingWhileSwitchedOn) {
    OpnameLezer o;
    int vernieuwd = 0;
    QString gelezenBijVernieuwen;
    o.lezer.vernieuwBeelden = [&] {
        ++vernieuwd;
        gelezenBijVernieuwen = o.lezer.h.GelezenKaartCode;  // the picture of this reading is ready
    };
    o.lezer.lees();
    EXPECT_EQ(vernieuwd, 0);
    o.lezer.RefreshBeelden = true;
    o.lezer.lees();
    o.lezer.lees();
    EXPECT_EQ(vernieuwd, 2);
    EXPECT_EQ(gelezenBijVernieuwen, "HA");
    EXPECT_EQ(o.lezer.Lezingen, 3);
}

TEST(Camera, ThePreviewTakesNoFrameAndMovesNothingOn) {
    // the simulated camera: the card at the shot sensor, without the grab's time
    TestMachine t;
    CameraKaartLezer lezer(t.st);
    SimBeeldBron sim(t.sim, lezer);
    lezer.zetBron(&sim);
    t.sim.vulBak({"H10"});
    const qint64 begin = t.klok.tik();
    const QImage voorbeeld = sim.voorbeeld();
    EXPECT_EQ(t.klok.tik(), begin);
    EXPECT_EQ(voorbeeld, sim.laatsteFrame());
    EXPECT_EQ(t.klok.tik(), begin + 30);
    // recorded frames: the one grabbed last, the next one stays next
    BestandBeeldBron bestanden({OpnamePad(1, "HA"), OpnamePad(1, "K5")});
    EXPECT_TRUE(bestanden.voorbeeld().isNull());
    const QImage eerste = bestanden.laatsteFrame();
    EXPECT_EQ(bestanden.voorbeeld(), eerste);
    EXPECT_EQ(bestanden.voorbeeld(), eerste);
    EXPECT_EQ(bestanden.laatsteFrame(), QImage(OpnamePad(1, "K5")));
}

}  // namespace camera_test

namespace camera_test {

TEST(Camera, TheRunKeepsTheGrabTimeAloneAsItsGrabTimes) {
    CameraMachine c;
    TestMachine& t = c.t;
    modOpstart::Option1_Click(t.st, 4);  // option 5, the camera test
    c.lezer.Plek1 = true;
    c.lezer.PauzeTekst = QStringLiteral("20");
    t.sim.vulBak(TestMachine::GesorteerdPak());
    modMachine::cmdStartKaartlezen_Click(t.st);
    ASSERT_EQ(t.st.GrabTijden.size(), 52u);
    for (qint64 g : t.st.GrabTijden) EXPECT_EQ(g, 30);  // the simulated grab, not the wait
    EXPECT_EQ(c.lezer.Cameratijd, 51);
    EXPECT_TRUE(t.st.GrabtijdenTekst.contains("030-030-030")) << t.st.GrabtijdenTekst.toStdString();
}

}  // namespace camera_test
