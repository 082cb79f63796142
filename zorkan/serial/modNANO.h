#pragma once
// The host side of the serial link to the dealing machine's controller: the port and its
// settings, the search for the machine's port, the three eight-character commands (outputs,
// openers, sensor request), the reception of the six sensor flags and the machine test log.
//
// Frames to the controller: "a" + four flags + command ("01" outputs, "02" openers, "03"
// sensor request with "0000") + "b", no line end. From the controller: "c" + six flags + "d",
// lines ended by CR LF.
//
// The link keeps the state of the panel's output and opener boxes: a box the user clicks
// calls ZetUitgangVakje / ZetOpenerVakje, which send the command when the value changes,
// exactly as a change the program makes does; the panel only shows them.
//
//     zorkan::serieel::NanoLink link(poort, klok, meldingen);
//     link.paneel.toonVakjes = [&] { ... };   // shows link.UitgangVakjes / OpenerVakjes
//     link.ZoekVrijeCompoort_NanoEsp();
//     link.ControleerVerbinding();             // MachineGevonden, the lamp

#include <QByteArray>
#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Klok;
class SeriePoort;
}  // namespace platform
namespace tlm {
class Meldingen;
}

namespace zorkan::serieel {

// The six machine inputs in frame order.
struct SensorStand {
    int LdrKaartbak = 0;   // 1: cards in the tray
    int LdrShot = 0;       // 0 -> 1: a new card in front of the camera
    int LdrTrans1 = 0;     // 1: a card at the first transport sensor
    int LdrTrans2 = 0;
    int BordAfwezig = 0;   // 1: no board in the machine
    int Noodstop = 0;      // 0: emergency stop pressed, 1: released
    int veld(int k) const;   // k = 1..6
};

// "a" + four flags + command + "b".
QString ControllerOpdracht(const QString& vlaggen, const QString& opdracht);

// The flags of the first line of one read that is exactly "c" + six characters + "d";
// nothing when no line of the read qualifies.
std::optional<QString> EersteSensorRegel(const QByteArray& ontvangen);

// What the host shows and asks of the machine panel; each has a harmless default.
struct NanoPaneel {
    std::function<void()> toonVakjes;                     // the output and opener boxes changed
    std::function<void(const QString&)> toonUitvoer;      // "Output:" + Uitgangen + "-" + Openers
    std::function<void(const QString&)> toonInvoer;       // "Input: " + the six flags
    std::function<void(const SensorStand&)> toonSensoren; // the six sensor boxes
    std::function<void(const QString&)> toonPoortTekst;   // Label53: the usable ports
    std::function<void(const QString&)> toonCompoort;     // Label60
    std::function<void(const QColor&)> tekenLampje;       // the connection lamp
    std::function<void()> geefBeurt;                      // lets the window handle its events once
};

class NanoLink {
public:
    NanoLink(platform::SeriePoort& poort, platform::Klok& klok, tlm::Meldingen& meldingen);

    NanoPaneel paneel;

    // Link state.
    int ChipSoort = 1;                 // 1 "Nano", 2 "Nano-Esp32"
    int ComPoortNr = 1;
    std::vector<int> VrijePoorten;     // ascending
    QString VrijePoortenTekst;         // "#com3,1#com5,2"
    QString Uitgangen = QStringLiteral("0000");
    QString Openers = QStringLiteral("0000");
    QString UitgangenEenmalig, OpenersEenmalig;
    QString LaatsteOpenersOpdracht;
    int MachineGevonden = 0;
    // The panel's boxes: LED kb-sh-tr1, LED tranp2, LEDs camera, Motor aan/uit; Vak-1 N,
    // Vak-2 O, Vak-3 W, Vak-4 Z. Element k - 1 is box k.
    std::array<bool, 4> UitgangVakjes{};
    std::array<bool, 4> OpenerVakjes{};
    int FoutStatus = 0;
    SensorStand Sensoren;
    static constexpr int kMaxPoorten = 20;

    // A box set by the user or the program: a change sends its command.
    void ZetUitgangVakje(int k, bool aan);
    void ZetOpenerVakje(int k, bool aan);

    // The three commands; each opens the port first when it is closed.
    void VraagSensoren();
    void ZetUitgangen();
    void ZetOpeners();

    void OpenPoort();
    // 0 the port opened (it stays open), 1 in use by another program, 2 no such port.
    int TestPoort(int nummer);
    void ZoekVrijePoorten();
    // The start-up searches: the first usable port whose card-tray sensor reads 1.
    void ZoekVrijeCompoort_Nano();
    void ZoekVrijeCompoort_NanoEsp();
    // Lamp and MachineGevonden after the search.
    void ControleerVerbinding();
    // The message shown at every activation while no machine answered.
    static QString GeenResponsTekst();
    void Form_Activate();

    // Reception: the port's receive event, and one sensor line applied.
    void OnComm();
    void Verwerk_Sensorinput(const QString& vlaggen);

    // "Reset Motor+Optil" and the emergency stop (untick the motor box, send the outputs).
    void cmdResetRelais_Click();
    void Noodstoppen();

    // Every frame written, in order (for the test log and tests).
    const std::vector<QByteArray>& verzonden() const { return m_verzonden; }

private:
    // Tries the usable ports in order; `machineOpPoort` answers for the port just opened.
    void ZoekCompoort(const std::function<bool()>& machineOpPoort);
    void wachtTot(qint64 tik);
    void wachtMeerDan(qint64 ms);
    void schrijf(const QString& frame);
    void beurt();
    void toonUitvoer();

    platform::SeriePoort& m_poort;
    platform::Klok& m_klok;
    tlm::Meldingen& m_meldingen;
    std::vector<QByteArray> m_verzonden;
};

}  // namespace zorkan::serieel
