#include "modNANO.h"

#include "ControllerEmulator.h"
#include "Melding.h"
#include "MotorBord.h"
#include "Register.h"
#include "SeriePoort.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace modnano_test {

using zorkan::serieel::NanoLink;

namespace {

// A port whose numbers answer as set up; what the host writes is kept, and the
// controller's answers wait until the window next handles its events.
class NepPoort : public platform::SeriePoort {
public:
    std::map<int, int> fouten;   // port number -> error of open (absent: no such port)
    std::vector<int> geopend;
    std::vector<QByteArray> geschreven;
    std::deque<QByteArray> wachtend;
    std::function<QByteArray(int poort, const QByteArray& frame)> antwoord;

    int open(int n, int, Dtr) override {
        if (m_open) return kInGebruik;
        const auto f = fouten.find(n);
        if (f == fouten.end()) return kGeenPoort;
        if (f->second != 0) return f->second;
        m_open = true;
        m_nummer = n;
        geopend.push_back(n);
        return 0;
    }
    bool isOpen() const override { return m_open; }
    void sluit() override { m_open = false; }
    int nummer() const override { return m_nummer; }
    bool schrijf(const QByteArray& t) override {
        geschreven.push_back(t);
        if (antwoord) {
            const QByteArray a = antwoord(m_nummer, t);
            if (!a.isEmpty()) wachtend.push_back(a);
        }
        return m_open;
    }
    QByteArray leesAlles() override {
        QByteArray r;
        if (!wachtend.empty()) {
            r = wachtend.front();
            wachtend.pop_front();
        }
        return r;
    }
    // The window's turn: one receive event per read waiting.
    void beurt() {
        while (!wachtend.empty() && opOntvangst) opOntvangst();
    }

private:
    bool m_open = false;
    int m_nummer = 0;
};

struct NepLink {
    NepPoort poort;
    platform::VirtueleKlok klok;
    tlm::TestMeldingen meldingen;
    NanoLink link{poort, klok, meldingen};
    NepLink() { link.paneel.geefBeurt = [this] { poort.beurt(); }; }
};

QStringList Frames(const std::vector<QByteArray>& v) {
    QStringList r;
    for (const QByteArray& b : v) r << QString::fromLatin1(b);
    return r;
}

}  // namespace

TEST(modNANO, Opdrachten) {
    EXPECT_EQ(zorkan::serieel::ControllerOpdracht("0000", "03"), "a000003b");
    EXPECT_EQ(zorkan::serieel::ControllerOpdracht("1000", "01"), "a100001b");
    EXPECT_EQ(zorkan::serieel::ControllerOpdracht("1010", "01"), "a101001b");
    EXPECT_EQ(zorkan::serieel::ControllerOpdracht("0000", "02"), "a000002b");
}

TEST(modNANO, AlleenDeEersteVolledigeSensorregelVanEenLeesbeurt) {
    const struct {
        QByteArray ontvangen;
        std::optional<QString> vlaggen;
    } gevallen[] = {
        {"c110011d\r\nc010011d\r\n", QString("110011")},
        {"a000003b\r\nc100011d\r\n", QString("100011")},
        {"c1000", std::nullopt},
        {"11d\r\n", std::nullopt},
        {"c10001d\r\n", std::nullopt},
        {"c1000111d\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& g : gevallen) EXPECT_EQ(zorkan::serieel::EersteSensorRegel(g.ontvangen), g.vlaggen) << g.ontvangen.constData();
}

TEST(modNANO, OntvangstZetDeSensorstand) {
    NepLink t;
    t.poort.fouten[1] = 0;
    QString invoer;
    t.link.paneel.toonInvoer = [&](const QString& s) { invoer = s; };
    // Two lines in one read: only the first counts; a line split over two reads counts never.
    t.poort.wachtend = {"c110011d\r\nc010011d\r\n", "c0000", "11d\r\n"};
    t.poort.beurt();
    EXPECT_EQ(invoer, "Input: 110011");
    EXPECT_EQ(t.link.Sensoren.LdrKaartbak, 1);
    EXPECT_EQ(t.link.Sensoren.LdrShot, 1);
    EXPECT_EQ(t.link.Sensoren.LdrTrans1, 0);
    EXPECT_EQ(t.link.Sensoren.BordAfwezig, 1);
    EXPECT_EQ(t.link.Sensoren.Noodstop, 1);
    // Flags 1, 0, 0, 0, 1, 1: cards in the tray, no board, stop released; "x" counts 0.
    t.link.Verwerk_Sensorinput("1x0011");
    EXPECT_EQ(t.link.Sensoren.LdrShot, 0);
    EXPECT_EQ(t.link.Sensoren.veld(5), 1);
}

TEST(modNANO, UitgangenOpenersEnHunWachttijden) {
    NepLink t;
    t.poort.fouten[1] = 0;
    QString uitvoer;
    t.link.paneel.toonUitvoer = [&](const QString& s) { uitvoer = s; };

    qint64 voor = t.klok.tik();
    t.link.UitgangenEenmalig = "1000";
    t.link.ZetUitgangen();
    EXPECT_GT(t.klok.tik() - voor, 300);
    EXPECT_EQ(uitvoer, "Output:1000-0000");
    t.link.ZetUitgangVakje(4, true);   // the motor box: its change sends the boxes
    EXPECT_TRUE(t.link.UitgangenEenmalig.isEmpty());

    voor = t.klok.tik();
    t.link.ZetOpeners();                 // the first opener command always goes
    t.link.ZetOpeners();                 // the same again: not sent
    EXPECT_EQ(t.klok.tik(), voor);
    t.link.ZetOpenerVakje(2, true);

    voor = t.klok.tik();
    t.link.VraagSensoren();
    EXPECT_GT(t.klok.tik() - voor, 2);
    EXPECT_LT(t.klok.tik() - voor, 10);

    t.link.cmdResetRelais_Click();      // all openers shut, only the camera lights on
    EXPECT_EQ(Frames(t.poort.geschreven), QStringList({"a100001b", "a000101b", "a000002b", "a010002b", "a000003b",
                                                       "a000002b", "a001001b"}));
    EXPECT_EQ(uitvoer, "Output:0010-0000");
}

TEST(modNANO, VrijePoortenEnZoektochtInVolgorde) {
    NepLink t;
    t.poort.fouten = {{2, platform::SeriePoort::kInGebruik}, {3, 0}, {5, 0}, {7, 99}};
    t.link.ComPoortNr = 3;
    // The machine hangs on port 5: only there the tray sensor reads 1.
    t.poort.antwoord = [](int poort, const QByteArray&) -> QByteArray {
        return poort == 5 ? "c100011d\r\n" : "c000011d\r\n";
    };
    t.link.ZoekVrijePoorten();
    // A port with another error counts as usable, as the probe says.
    EXPECT_EQ(t.link.VrijePoortenTekst, "#com3,1#com5,2#com7,3");
    EXPECT_EQ(t.link.VrijePoorten, std::vector<int>({3, 5, 7}));
    EXPECT_TRUE(t.poort.isOpen());
    EXPECT_EQ(t.poort.nummer(), 3);

    t.poort.geopend.clear();
    t.link.ZoekVrijeCompoort_NanoEsp();
    EXPECT_EQ(t.link.ComPoortNr, 5);
    EXPECT_EQ(t.poort.nummer(), 5);
    EXPECT_EQ(t.poort.geschreven.back(), "a101001b");
    t.link.ControleerVerbinding();
    EXPECT_EQ(t.link.MachineGevonden, 1);
}

TEST(modNANO, GeenMachineGeeftRoodLampjeEnMelding) {
    NepLink t;
    t.poort.fouten = {{3, 0}};
    t.poort.antwoord = [](int, const QByteArray&) -> QByteArray { return "c000011d\r\n"; };
    QColor lampje;
    t.link.paneel.tekenLampje = [&](const QColor& c) { lampje = c; };
    t.link.ZoekVrijeCompoort_Nano();
    t.link.ControleerVerbinding();
    EXPECT_EQ(lampje, QColor(255, 0, 0));
    EXPECT_EQ(t.link.MachineGevonden, 0);
    EXPECT_EQ(t.link.ComPoortNr, 3);   // the last port tried stays open
    EXPECT_TRUE(t.poort.isOpen());
    t.link.Form_Activate();
    ASSERT_FALSE(t.meldingen.teksten().isEmpty());
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("Er is geen response van de machine."));
}

TEST(modNANO, PoortDieNietOpengaatWaarschuwtEnDeOpdrachtGaatDoor) {
    NepLink t;
    t.link.ComPoortNr = 4;   // no such port
    t.link.VraagSensoren();
    EXPECT_EQ(t.link.FoutStatus, 1);
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Communicatie ontbreekt!"));
    EXPECT_EQ(Frames(t.poort.geschreven), QStringList({"a000003b"}));
    t.link.VraagSensoren();   // and again at the next command
    EXPECT_EQ(t.meldingen.teksten().size(), 2);
}

// The real serial port against the controller emulator on a pseudo-terminal.
TEST(modNANO, EmulatorOpPseudoterminal) {
    platform::ControllerEmulator emu;
    ASSERT_FALSE(emu.apparaat().isEmpty());
    emu.zetSensoren("100011");
    platform::GeheugenRegister reg;
    reg.zet(platform::kExtraPoortSleutel, emu.apparaat());
    EXPECT_TRUE(platform::PoortLijst(&reg).endsWith(emu.apparaat()));

    // Port 1 does not exist, port 2 is the emulator.
    platform::QtSeriePoort poort({"/dev/bestaat-niet", emu.apparaat()});
    platform::SysteemKlok klok;
    tlm::TestMeldingen meldingen;
    NanoLink link(poort, klok, meldingen);
    link.ChipSoort = 2;
    // Real events take a moment to arrive: the window's turn waits briefly for them.
    link.paneel.geefBeurt = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 30); };
    link.ZoekVrijeCompoort_NanoEsp();
    EXPECT_EQ(link.VrijePoortenTekst, "#com2,1");
    EXPECT_EQ(link.ComPoortNr, 2);
    link.ControleerVerbinding();
    EXPECT_EQ(link.MachineGevonden, 1);
    // The search lit sensors and camera; the check then sent the boxes (camera lights only).
    QElapsedTimer t;
    t.start();
    while (emu.ontvangen().size() < 5 && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QStringList frames;
    for (const QByteArray& b : emu.ontvangen()) frames << QString::fromLatin1(b);
    EXPECT_EQ(frames, QStringList({"a100001b", "a000003b", "a000003b", "a101001b", "a001001b"}));
    EXPECT_EQ(emu.uitgangen(), "0010");

    // An echo before the answer, and an answer split over two reads. What is still on
    // its way is read first: one read that holds an old line applies only that one.
    const auto laatAankomen = [](int ms) {
        QElapsedTimer w;
        w.start();
        while (w.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    laatAankomen(200);
    emu.echo = true;
    emu.zetSensoren("010011");
    link.VraagSensoren();
    t.restart();
    while (link.Sensoren.LdrShot != 1 && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(link.Sensoren.LdrShot, 1);
    EXPECT_EQ(link.Sensoren.LdrKaartbak, 0);
    emu.echo = false;
    laatAankomen(200);
    emu.splitsen = true;
    emu.zetSensoren("100011");
    link.VraagSensoren();
    laatAankomen(400);
    EXPECT_EQ(link.Sensoren.LdrKaartbak, 0);   // the halves arrived in two reads

    // The port is taken: a second program cannot open it.
    platform::QtSeriePoort ander({emu.apparaat()});
    EXPECT_EQ(ander.open(1, 115200, platform::SeriePoort::Dtr::Uit), platform::SeriePoort::kInGebruik);
}

}  // namespace modnano_test
