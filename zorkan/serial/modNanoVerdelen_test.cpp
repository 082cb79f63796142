#include "modNanoVerdelen.h"

#include "AppInit.h"
#include "Camera.h"
#include "Onleesbarekaart.h"
#include "NanoBord.h"
#include "TestMachine.h"
#include "ControllerEmulator.h"
#include "KaartTekenaar.h"
#include "Kaartbeeldfouten.h"
#include "MachineSimulator.h"
#include "Melding.h"
#include "MotorBord.h"
#include "SeriePoort.h"
#include "Staat.h"
#include "Testlogboek.h"
#include "modMachine.h"
#include "modTransport.h"
#include "modNANO.h"
#include "vvKaartData.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace modnanoverdelen_test {

using zorkan::serieel::NanoLink;
using zorkan::serieel::NanoRun;

namespace {

// A port on which the controller answers over the simulated machine in virtual time; an
// answer waits until the link next lets the window handle its events.
class MachinePoort : public platform::SeriePoort {
public:
    explicit MachinePoort(platform::MachineSimulator& s) : sim(s) {}
    platform::MachineSimulator& sim;
    struct Frame {
        qint64 tik;
        QByteArray tekst;
    };
    std::vector<Frame> frames;
    QByteArray wachtend;
    // Changes the flags of an answer (tests of what the machine cannot easily do).
    std::function<QString(QString)> bewerk;

    int open(int, int, Dtr) override {
        m_open = true;
        return 0;
    }
    bool isOpen() const override { return m_open; }
    void sluit() override { m_open = false; }
    int nummer() const override { return 1; }
    bool schrijf(const QByteArray& t) override {
        frames.push_back({sim.klok().tik(), t});
        QString vlaggen = platform::ControllerOpMachine(sim, t);
        if (bewerk) vlaggen = bewerk(vlaggen);
        wachtend = "c" + vlaggen.toLatin1() + "d\r\n";
        return true;
    }
    QByteArray leesAlles() override { return std::exchange(wachtend, QByteArray()); }
    void ontvang() {
        if (!wachtend.isEmpty() && opOntvangst) opOntvangst();
    }
    // The output frames ("01") in order, with their ticks.
    std::vector<Frame> uitgangen() const {
        std::vector<Frame> r;
        for (const Frame& f : frames)
            if (f.tekst.mid(5, 2) == "01") r.push_back(f);
        return r;
    }

private:
    bool m_open = false;
};

// The camera: the card in view of the simulated machine, a grab of 30 ms.
class SimLezer : public zorkan::KaartLezer {
public:
    explicit SimLezer(platform::MachineSimulator& s) : sim(s) {}
    bool aangesloten() const override { return true; }
    QString lees() override {
        sim.verder(30);
        return sim.kaartOnderCamera();
    }
    platform::MachineSimulator& sim;
};

QStringList Pak() {
    QStringList p;
    for (const char* k : {"K", "R", "H", "S"})
        for (const char* r : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"}) p << QLatin1String(k) + QLatin1String(r);
    return p;
}

platform::MachineModel Model() {
    platform::MachineModel m;
    m.ioLatentie = 0;
    m.motorLatentie = 0;
    return m;
}

// The run on the simulated machine with the demo machine's parameters.
struct Opstelling {
    explicit Opstelling(platform::MachineModel model = Model())
        : sim(klok, model), poort(sim), link(poort, klok, meldingen), st(meldingen, bord, klok), log(map.path()), run(link, log) {
        link.paneel.geefBeurt = [this] { poort.ontvang(); };
        QString regel = QStringLiteral(
            "TP001_O:ZKR-SIM_V:12Volt_M:100_B:0.25_A:150_H:200_N:2000_AF1:120_AF2:200_AF3:280_AF4:360_LC1:0_LC2:0_LC3:0_LC4:0");
        st.AktueleMachineNr = QStringLiteral("ZKR-SIM");
        modMachine::TPregelNaarMachineData(st, regel);
        st.lezer = &lezer;
        link.OpenPoort();
    }
    void start(int optie) {
        st.GekozenOptie = optie;
        modNanoVerdelen::cmdStartKaartlezen_Click(st, run);
    }
    QTemporaryDir map;
    platform::VirtueleKlok klok;
    platform::MachineSimulator sim;
    MachinePoort poort;
    tlm::TestMeldingen meldingen;
    platform::GeenMotorBord bord;
    NanoLink link;
    zorkan::Staat st;
    zorkan::serieel::Testlogboek log;
    NanoRun run;
    SimLezer lezer{sim};
};

TEST(NanoRun, OmgekeerdeReeksVerdeeltVierDrieTweeEen) {
    Opstelling o;
    const QStringList pak = Pak();
    o.sim.vulBak(pak);
    o.run.Omgekeerd = true;
    o.start(3);
    EXPECT_EQ(o.st.KaartTeller, 52);
    // Every card reaches its compartment, also with four cards between the first sensor
    // and the opener of compartment 4.
    EXPECT_EQ(o.sim.inVak(4), pak.mid(0, 13));
    EXPECT_EQ(o.sim.inVak(3), pak.mid(13, 13));
    EXPECT_EQ(o.sim.inVak(2), pak.mid(26, 13));
    EXPECT_EQ(o.sim.inVak(1), pak.mid(39, 13));
    EXPECT_GE(o.run.N9max, 4);
    EXPECT_TRUE(o.meldingen.teksten().isEmpty()) << o.meldingen.teksten().join(u'|').toStdString();
    EXPECT_EQ(o.st.VakkenGeopendTekst, QStringLiteral("Vakken geopend: 13  13  13  13  (52)"));
    EXPECT_EQ(o.st.LoopsTekst, QStringLiteral(" VrrdKrtTeller=52"));
    EXPECT_FALSE(o.sim.motorAan());
}

TEST(NanoRun, ZonderOmgekeerdDeReeksPerHand) {
    zorkan::Staat* st = nullptr;
    Opstelling o;
    st = &o.st;
    AppInit::VulVakReeksOmgekeerd(*st);
    EXPECT_EQ(st->VakReeks[1], 4);
    EXPECT_EQ(st->VakReeks[14], 3);
    EXPECT_EQ(st->VakReeks[27], 2);
    EXPECT_EQ(st->VakReeks[52], 1);
    EXPECT_EQ(st->VakReeks[0], 0);
    EXPECT_EQ(st->VakReeks[53], 0);
}

TEST(NanoRun, OptieVierMeldtNulKaarten) {
    Opstelling o;
    o.sim.vulBak(Pak());
    o.start(4);
    ASSERT_EQ(o.meldingen.teksten().size(), 1);
    EXPECT_EQ(o.meldingen.teksten()[0], QStringLiteral("Fout bij het delen: \r\n\r\nEr zijn 0 kaarten verwerkt.\r\n"));
    EXPECT_EQ(o.st.VakkenGeopendTekst, QStringLiteral("Vakken geopend: 0  0  0  0  (0)"));
}

TEST(NanoRun, LegeKaartbakWeigertDeRun) {
    Opstelling o;
    o.start(6);
    EXPECT_EQ(o.st.FoutStatus, 1);
    ASSERT_EQ(o.meldingen.teksten().size(), 1);
    EXPECT_TRUE(o.meldingen.teksten()[0].contains(QStringLiteral("De zorkan kan niet werken")));
    EXPECT_TRUE(o.poort.uitgangen().back().tekst.at(4) == '0');  // the motor never started
}

TEST(NanoRun, NoodstopInOptieZes) {
    Opstelling o;
    o.sim.vulBak(Pak());
    o.st.VolgensSpel = false;
    AppInit::VulTestSpellen(o.st);
    o.st.ActSpelNr = 1;
    o.st.LogAan = 1;
    const qint64 stop = o.klok.tik() + 3000;
    o.sim.noodstopVanaf(stop);
    o.start(6);
    // No report: no message, no closing text, the test log left open.
    EXPECT_TRUE(o.meldingen.teksten().isEmpty()) << o.meldingen.teksten().join(u'|').toStdString();
    EXPECT_TRUE(o.st.MeldingTekst.isEmpty());
    EXPECT_TRUE(o.st.VakkenGeopendTekst.isEmpty());
    EXPECT_TRUE(o.log.isOpen());
    o.log.Sluit();
    // The loop sees the stop at its next sensor answer; more than 100 ms later the motor
    // goes off (after the outputs' 300 ms spacing), and the reset follows.
    qint64 motorUit = -1;
    for (const auto& f : o.poort.uitgangen())
        if (f.tik > stop && f.tekst.at(4) == '0' && motorUit < 0) motorUit = f.tik;
    EXPECT_GT(motorUit, stop + 100 + 300);
    EXPECT_LT(motorUit, stop + 100 + 300 + 60);
    EXPECT_FALSE(o.sim.motorAan());
    EXPECT_EQ(o.sim.kleppen(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_LT(o.st.KaartTeller, 52);
}

TEST(NanoRun, SlottekstTeltDeKaartenBovenDe52) {
    bool alles = false;
    EXPECT_EQ(modNanoVerdelen::SlotTekst(QStringLiteral(" "), 54, alles),
              QStringLiteral("Alle 52 kaarten zijn gelezen. (En 2 onleesbare zijn over)"));
    EXPECT_TRUE(alles);
    EXPECT_EQ(modNanoVerdelen::SlotTekst(QString(), 52, alles), QStringLiteral("Alle 52 kaarten zijn gelezen."));
    const QString gemist = QStringLiteral("K2 K3 K4 K5 K6 K7 K8 K"); // 22 characters
    EXPECT_EQ(modNanoVerdelen::SlotTekst(gemist, 50, alles), QStringLiteral("Gemiste kaarten: K2 K3 K4 K5 K6 K7 K8 ...."));
    EXPECT_FALSE(alles);
    EXPECT_EQ(modNanoVerdelen::SlotTekst(QStringLiteral("SA "), 51, alles), QStringLiteral("Gemiste kaarten: SA "));
}

TEST(NanoRun, OptieZevenKaart53NergensHeen) {
    Opstelling o;
    o.st.GekozenOptie = 7;
    struct Geval {
        int teller;
        QString kaart;
        int vak;
    };
    const Geval gevallen[] = {{1, "SA", 1}, {13, "K2", 1}, {14, "K3", 2}, {39, "H2", 3}, {52, "R2", 4}, {53, "R3", 0}, {20, "", 0}};
    for (const Geval& g : gevallen) {
        o.st.Verd.fill(zorkan::VerdSlot{});
        o.st.KaartTeller = g.teller;
        modNanoVerdelen::NOZW_naarDim(o.st, o.run, g.kaart);
        EXPECT_EQ(o.st.Verd[1].vak, g.vak) << g.teller;
    }
}

TEST(NanoRun, GeenVrijeSlotStoptDeRunMotorUit) {
    Opstelling o;
    o.sim.vulBak(Pak());
    o.st.Looptijden = {0, 100000, 100000, 100000, 100000};  // no opener is ever due
    o.start(3);
    EXPECT_EQ(o.st.KaartTeller, 7);
    ASSERT_FALSE(o.meldingen.teksten().isEmpty());
    EXPECT_TRUE(o.meldingen.teksten()[0].startsWith(QStringLiteral("Grootte van dim Verd() niet juist!")));
    EXPECT_EQ(o.st.FoutStatus, 1);
    EXPECT_FALSE(o.sim.motorAan());
}

// The loops end 17 s (options 1 to 3) or 18 s (options 5 to 9) after the belt starts,
// whatever is left in the tray.
TEST(NanoRun, TijdlimietenVanDeLussen) {
    for (const int optie : {1, 5}) {
        Opstelling o;
        QStringList veel;
        for (int i = 0; i < 3; ++i) veel << Pak();
        o.sim.vulBak(veel);
        o.start(optie);
        const auto uit = o.poort.uitgangen();
        qint64 aan = -1, af = -1;
        for (const auto& f : uit) {
            if (f.tekst.at(4) == '1' && aan < 0) aan = f.tik;
            if (f.tekst.at(4) == '0' && aan >= 0 && af < 0) af = f.tik;
        }
        const qint64 limiet = optie == 1 ? 17000 : 18000;
        const qint64 uitloop = optie == 1 ? 800 : 100;
        ASSERT_GE(aan, 0);
        EXPECT_GT(af - aan, limiet + uitloop) << optie;
        EXPECT_LT(af - aan, limiet + uitloop + 300 + 40 + 200) << optie;
        EXPECT_GT(o.sim.opBand() + static_cast<int>(o.sim.gevallen().size()), 52);
    }
}

TEST(NanoRun, OptieZesDeeltEenTestspelMetSlottekst) {
    Opstelling o;
    AppInit::VulTestSpellen(o.st);
    o.st.VolgensSpel = false;
    o.st.ActSpelNr = 1;
    o.st.NOWZ = false;
    o.st.LogAan = 1;
    o.sim.vulBak(Pak());
    o.start(6);
    EXPECT_EQ(o.st.KaartTeller, 52);
    EXPECT_EQ(o.st.MeldingTekst, QStringLiteral("Alle 52 kaarten zijn gelezen."));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(o.sim.inVak(k).size(), 13) << k;
    for (const QString& kaart : o.sim.inVak(1)) EXPECT_EQ(AppInit::BepaalHandVanKaart(o.st, kaart), 1) << kaart.toStdString();
    EXPECT_FALSE(o.log.isOpen());
    QFile f(o.log.pad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(log.contains(QStringLiteral(",  Zorkan: ZKR-SIM")));
    EXPECT_TRUE(log.contains(QStringLiteral("-- VAK-1 open voor kaart ")));
    EXPECT_TRUE(log.contains(QStringLiteral("N9max = ")));
    EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("Alle 52 kaarten zijn gelezen.")));
}

// Zorkan-N's camera test with the camera of the simulated machine, read with the serial
// build's probing: two cards that lie under the camera unread (their rank signs printed over)
// bring at the end what to try, with the margin in force; the other 50 read.
TEST(NanoRun, EenKaartDieErLigtMaarNietGelezenIsZegtWatTeProberen) {
    Opstelling o;
    // the card types and the camera settings of the simulated machine, its first set
    zorkan::TestMachine kaarten;
    kaarten.st.GekozenKaartSoort = 1;
    zorkan::CameraKaartLezer camera(kaarten.st);
    zorkan::serieel::ZetSerieleHerkenning(camera.h);
    zorkan::SimBeeldBron beelden(o.sim, camera);
    beelden.bewerk = zorkan::toets::LettersAlsBlok(camera, {"K2", "HV"});
    camera.zetBron(&beelden);
    o.st.lezer = &camera;
    o.sim.vulBak(Pak());
    o.start(5);
    EXPECT_EQ(o.st.AantalValide, 50);
    EXPECT_EQ(o.meldingen.teksten(), QStringList{"2 kaarten lagen onder de camera, maar zijn niet gelezen.\r\n\r\n"
                                                 "Probeer een grotere 'Speling' (nu 25, bijvoorbeeld 50) of stel de camera scherper."});
    EXPECT_EQ(o.st.MeldingTekst.toStdString(), "Gemiste kaarten: K2 HV ");  // the rest of the pack, each card with its blank
    EXPECT_TRUE(kaarten.meldingen.teksten().isEmpty()) << kaarten.meldingen.teksten().join(u'|').toStdString();
}

TEST(NanoBandsnelheid, MetingGeluktEnNietGelukt) {
    {
        Opstelling o;
        o.sim.vulBak({QStringLiteral("SA")});
        double v = 0;
        QString meting, eenCm;
        EXPECT_TRUE(modNanoVerdelen::MeetBandsnelheid(o.st, o.run, v, meting, eenCm));
        EXPECT_NEAR(v, 0.25, 0.02);
        EXPECT_TRUE(meting.startsWith(QStringLiteral("Gemeten waarde 0")));
        EXPECT_FALSE(o.sim.motorAan());
    }
    {   // the machine-parameter window measures the same way through its hook
        Opstelling o;
        o.sim.vulBak({QStringLiteral("SA")});
        o.st.SerieleBandMeting = [&](zorkan::Staat& s, double& snel, QString& m1, QString& m2) {
            return modNanoVerdelen::MeetBandsnelheid(s, o.run, snel, m1, m2);
        };
        const modTransport::Meting m = modTransport::MeetBandsnelheid(o.st);
        EXPECT_TRUE(m.gelukt);
        EXPECT_NEAR(m.snelheid, 0.25, 0.02);
    }
    {   // the card never reaches the second sensor within 1500 ms
        platform::MachineModel traag = Model();
        traag.bandSnelheid = 0.05;
        Opstelling o(traag);
        o.sim.vulBak({QStringLiteral("SA")});
        double v = 0;
        QString meting, eenCm;
        EXPECT_FALSE(modNanoVerdelen::MeetBandsnelheid(o.st, o.run, v, meting, eenCm));
        EXPECT_EQ(meting, QStringLiteral("Niet gelukt"));
        EXPECT_TRUE(o.meldingen.teksten().isEmpty());
        EXPECT_FALSE(o.link.UitgangVakjes[1]);
        EXPECT_FALSE(o.link.UitgangVakjes[3]);
        EXPECT_FALSE(o.sim.motorAan());
    }
    {   // both sensors in one answer: no time between them
        Opstelling o;
        o.sim.vulBak({QStringLiteral("SA")});
        o.poort.bewerk = [&](QString f) {
            if (o.sim.motorAan()) {
                f[2] = u'1';
                f[3] = u'1';
            }
            return f;
        };
        double v = 0;
        QString meting, eenCm;
        EXPECT_FALSE(modNanoVerdelen::MeetBandsnelheid(o.st, o.run, v, meting, eenCm));
        EXPECT_EQ(meting, QStringLiteral("Niet gelukt"));
    }
}

TEST(NanoGebruikersIni, SeriëleVariant) {
    QTemporaryDir map;
    tlm::TestMeldingen m;
    platform::GeenMotorBord bord;
    platform::VirtueleKlok klok;
    zorkan::Staat st(m, bord, klok);
    st.SerieleBouw = true;
    st.GebruikersIniPad = map.filePath(QStringLiteral("ZKU.ini"));
    const auto schrijf = [&](const QByteArray& t) {
        QFile f(st.GebruikersIniPad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(t);
    };
    // A file of the motor-board build: "Nano", and written back without MAXLOGDAGEN=.
    schrijf("MACHNR=ZKR-SIM\r\nKRTSRT=0\r\nLOGAAN=1\r\nMAXLOGDAGEN=30\r\nGEVOELSINDEX=0\r\n");
    AppInit::LeesGebruikersIni(st);
    EXPECT_EQ(st.ChipIndex, 0);
    EXPECT_EQ(st.GekozenKaartSoort, 0);
    ASSERT_TRUE(AppInit::SchrijfGebruikersIni(st));
    QFile f(st.GebruikersIniPad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray terug = f.readAll();
    EXPECT_FALSE(terug.contains("MAXLOGDAGEN="));
    EXPECT_TRUE(terug.endsWith("GEVOELSINDEX=0\r\nZKRCH=0\r\n")) << terug.toStdString();
    f.close();
    schrijf("zkrch=1\r\n");
    AppInit::LeesGebruikersIni(st);
    EXPECT_EQ(st.ChipIndex, 1);
    schrijf("ZKRCH=1\r\nZKRCH=0\r\n");
    AppInit::LeesGebruikersIni(st);
    EXPECT_EQ(st.ChipIndex, 0);
}

TEST(NanoGebruikersIni, VoorkeurMachineregel) {
    const QStringList regels{QStringLiteral("TP001_O:ZKR1_V:12"), QStringLiteral("TP002_O:ZKR10_V:12"), QStringLiteral("TP003_O:ZKR2_V:12")};
    EXPECT_EQ(AppInit::VoorkeurMachinePositie(regels, QStringLiteral("zkr1"), 3), 2);  // the later line wins
    EXPECT_EQ(AppInit::VoorkeurMachinePositie(regels, QStringLiteral("ZKR2"), 1), 3);
    EXPECT_EQ(AppInit::VoorkeurMachinePositie(regels, QString(), 1), 3);
    EXPECT_EQ(AppInit::VoorkeurMachinePositie(regels, QStringLiteral("ZKR9"), 1), 1);
}

// The serial build's coarser probing under the camera's wobble, noise, blur, a card turned a
// little and smeared along the belt: every frame reads its own card or nothing, every card
// under shifts of up to 2 pixels and light noise, and most cards under the rest.
class NanoBeeldfouten : public ::testing::TestWithParam<int> {};

TEST_P(NanoBeeldfouten, BeeldfoutenMetSeriëleStappen) {
    const int set = GetParam();
    zorkan::KaartType kt;
    tlm::TestMeldingen m;
    zorkan::Herkenning h{kt, m};
    vvKaartData::VulKaartData(kt, QStringLiteral("ZKR-SIM"));
    vvKaartData::Initieer_GekozenKaartsoort(kt, set, QStringLiteral("R"), m);
    zorkan::serieel::ZetSerieleHerkenning(h);
    zorkan::KaartTekenaar t(kt);
    std::mt19937 gen(62u + static_cast<unsigned>(set));
    const zorkan::toets::Telling n = zorkan::toets::LeesOnderBeeldfouten(h, t, set, "serial", gen);
    EXPECT_GE(n.goed, n.totaal() * 65 / 100) << "set " << set;
}

INSTANTIATE_TEST_SUITE_P(Kaartsoorten, NanoBeeldfouten, ::testing::Values(1, 2, 3, 4));

// The serial build's coarser probing (x steps 0.2 and 0.15) reads every card of every set
// from the simulated camera, on the demo machine's mounting and on other ones: without zoom,
// shifted, mirrored and flipped. The motor build's finer probing reads the same pictures.
TEST(NanoHerkenning, NooitEenAndereKaartMetSeriëleStappen) {
    const QStringList rangen = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"};
    struct Stand {
        int zoom;
        double hor, ver;
        int spiegelen, flippen;
    };
    const Stand standen[] = {{10, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {10, 0.4, 0.1, 1, 1}};
    for (const Stand& c : standen)
        for (bool serieel : {true, false})
            for (int set = 1; set <= 4; ++set) {
                zorkan::TestMachine t;
                t.st.GekozenKaartSoort = set;
                t.st.MachineZoom = c.zoom;
                t.st.BeeldVerschuivingHor = c.hor;
                t.st.BeeldVerschuivingVer = c.ver;
                t.st.BeeldSpiegelen = c.spiegelen;
                t.st.BeeldFlippen = c.flippen;
                zorkan::CameraKaartLezer lezer(t.st);
                if (serieel) {
                    zorkan::serieel::ZetSerieleHerkenning(lezer.h);
                    ASSERT_EQ(lezer.h.SymbStapX, 0.2f);
                    ASSERT_EQ(lezer.h.LetterStapX, 0.15f);
                }
                zorkan::SimBeeldBron bron(t.sim, lezer);
                lezer.zetBron(&bron);
                QStringList fout;
                for (QChar k : QStringLiteral("KRHS"))
                    for (const QString& r : rangen) {
                        const QString code = QString(k) + r;
                        t.sim.vulBak({code});
                        const QString gelezen = lezer.lees();
                        if (gelezen != code) fout << code + QLatin1Char('>') + gelezen;
                    }
                // a card read wrong is a board dealt wrong: an unread card stops the machine instead
                for (const QString& f : fout)
                    EXPECT_TRUE(f.endsWith(QLatin1Char('>'))) << (serieel ? "serial" : "motor") << " probing, zoom " << c.zoom
                                                              << ", set " << set << ": " << f.toStdString();
                // every card of every set reads, on every stand of the camera
                EXPECT_TRUE(fout.isEmpty()) << (serieel ? "serial" : "motor") << " probing, zoom " << c.zoom << ", set " << set
                                            << ": " << fout.join(' ').toStdString();
            }
}

}  // namespace
}  // namespace modnanoverdelen_test

