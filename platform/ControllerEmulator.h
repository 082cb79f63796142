#pragma once
// A stand-in for the dealing machine's serial controller on a pseudo-terminal pair: the
// program opens the slave device (`apparaat()`) as its serial port; a thread of the
// emulator reads the eight-character commands from the master side and answers as the
// controller does. Every command is answered with one sensor line "c" + six flags + "d" +
// CR LF (so a sensor state arrives after any command); "01" sets the outputs, "02" the
// openers. For tests it can echo commands, split its answers over two writes (150 ms apart) and delay them.
//
//     platform::ControllerEmulator emu;
//     emu.zetSensoren("100011");          // cards in the tray, no board, stop released
//     register_.zet(platform::kExtraPoortSleutel, emu.apparaat());

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class MachineSimulator;

// The controller over the simulated machine: applies one command ("01" outputs, "02"
// openers, anything else only reads) and gives the sensor flags in frame order (card tray,
// shot, transport 1, transport 2, board absent, emergency stop released).
QString ControllerOpMachine(MachineSimulator& sim, const QByteArray& opdracht);

class ControllerEmulator {
public:
    ControllerEmulator();
    ~ControllerEmulator();
    ControllerEmulator(const ControllerEmulator&) = delete;
    ControllerEmulator& operator=(const ControllerEmulator&) = delete;

    // The slave device's path ("/dev/pts/7"); empty when no pseudo-terminal could be made.
    QString apparaat() const { return m_apparaat; }

    void zetSensoren(const QString& zesVlaggen);
    QString uitgangen() const;
    QString openers() const;
    // Every complete command received, in order.
    std::vector<QByteArray> ontvangen() const;

    // Test behaviour.
    std::atomic<bool> echo{false};       // send each command back as a line first
    std::atomic<bool> splitsen{false};   // write an answer in two pieces, 150 ms apart
    std::atomic<int> vertragingMs{0};    // wait this long before answering
    std::atomic<bool> stil{false};       // answer nothing

    // Runs the controller over a simulated machine whose virtual clock follows the real
    // time (the simulator's own latencies should be 0): its sensors are answered instead of
    // the fixed flags. `metMachine` runs something on the machine under the emulator's lock
    // (the camera looks at the card in view from another thread).
    void zetMachine(MachineSimulator* sim);
    void metMachine(const std::function<void(MachineSimulator&)>& doe);

private:
    void draai();
    void antwoord(const QByteArray& opdracht);
    void stuur(const QByteArray& tekst);

    int m_master = -1;
    int m_slave = -1;
    QString m_apparaat;
    std::atomic<bool> m_stop{false};
    std::thread m_draad;
    mutable std::mutex m_slot;
    QString m_sensoren = QStringLiteral("000011");
    QString m_uitgangen = QStringLiteral("0000");
    QString m_openers = QStringLiteral("0000");
    std::vector<QByteArray> m_ontvangen;
    MachineSimulator* m_machine = nullptr;
    std::chrono::steady_clock::time_point m_machineTijd;
    void machineBijwerken();
};

}  // namespace platform
