/*
 * Plays a controller at the far end of a pseudo-terminal, so that a client can open the slave end
 * like a serial port. One worker thread cuts eight-character commands out of the bytes read from
 * the master end and answers them with a line of sensor flags. Those flags are the ones last set
 * by hand or, with a simulator attached, come from the simulated machine, which is first advanced
 * to the present. `m_slot` guards the state the thread shares with callers.
 */
#include "ControllerEmulator.h"

#include "MachineSimulator.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

namespace platform {

ControllerEmulator::ControllerEmulator() {
    char naam[256] = {};
    if (openpty(&m_master, &m_slave, naam, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // Raw bytes both ways: no echo, no line editing, no CR/LF translation.
    termios t{};
    if (tcgetattr(m_slave, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(m_slave, TCSANOW, &t);
    }
    m_apparaat = QString::fromLocal8Bit(naam);
    // Started last, since the thread uses the master descriptor at once; after a failed openpty
    // there is no thread to join.
    m_draad = std::thread([this] { draai(); });
}

ControllerEmulator::~ControllerEmulator() {
    // The thread must have ended before the descriptors it polls and writes are closed.
    m_stop = true;
    if (m_draad.joinable()) m_draad.join();
    if (m_slave >= 0) ::close(m_slave);
    if (m_master >= 0) ::close(m_master);
}

void ControllerEmulator::zetSensoren(const QString& zesVlaggen) {
    std::lock_guard<std::mutex> slot(m_slot);
    m_sensoren = zesVlaggen;
}

QString ControllerEmulator::uitgangen() const {
    std::lock_guard<std::mutex> slot(m_slot);
    return m_uitgangen;
}

QString ControllerEmulator::openers() const {
    std::lock_guard<std::mutex> slot(m_slot);
    return m_openers;
}

std::vector<QByteArray> ControllerEmulator::ontvangen() const {
    std::lock_guard<std::mutex> slot(m_slot);
    return m_ontvangen;
}

// Positions 1 to 4 hold flags, 5 and 6 the code: "a101001b" is code 01 with outputs 1 | 4 = 5.
// Other codes pass the current outputs on unchanged. Inputs come back lowest bit first, so 5 gives
// "101000".
QString ControllerOpMachine(MachineSimulator& sim, const QByteArray& opdracht) {
    const QByteArray code = opdracht.mid(5, 2);
    const auto vlag = [&](int k) { return opdracht.size() > k && opdracht.at(k) == '1'; };
    if (code == "02") sim.SetMotors(vlag(1) ? -1 : 0, 254, vlag(2) ? -1 : 0, 254, vlag(3) ? -1 : 0, 254, vlag(4) ? -1 : 0, 254, 0);
    int uit = sim.uitgangen();
    if (code == "01") uit = (vlag(1) ? 1 : 0) | (vlag(2) ? 2 : 0) | (vlag(3) ? 4 : 0) | (vlag(4) ? 8 : 0);
    int in = 0;
    sim.Digital_IO(in, uit);
    QString vlaggen;
    for (int bit = 0; bit < 6; ++bit) vlaggen += (in >> bit) & 1 ? u'1' : u'0';
    return vlaggen;
}

void ControllerEmulator::zetMachine(MachineSimulator* sim) {
    std::lock_guard<std::mutex> slot(m_slot);
    m_machine = sim;
    // Restarts the clock, so that time before the attaching is not simulated.
    m_machineTijd = std::chrono::steady_clock::now();
}

// The caller holds `m_slot` and has checked that `m_machine` is set.
void ControllerEmulator::machineBijwerken() {
    const auto nu = std::chrono::steady_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(nu - m_machineTijd).count();
    if (ms <= 0) return;
    m_machine->verder(ms);
    // Moves on by whole milliseconds only: of 2.7 ms elapsed, 2 are simulated and 0.7 counts
    // towards the next call.
    m_machineTijd += std::chrono::milliseconds(ms);
}

void ControllerEmulator::metMachine(const std::function<void(MachineSimulator&)>& doe) {
    std::lock_guard<std::mutex> slot(m_slot);
    if (!m_machine) return;
    machineBijwerken();
    // Runs under the lock, so `doe` must not call a method here that takes `m_slot` again.
    doe(*m_machine);
}

void ControllerEmulator::draai() {
    QByteArray buffer;
    while (!m_stop) {
        pollfd p{m_master, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
        char blok[256];
        const ssize_t n = ::read(m_master, blok, sizeof blok);
        if (n <= 0) continue;
        buffer.append(blok, static_cast<int>(n));
        // Commands are exactly eight characters from an "a" to a "b"; anything before an
        // "a" is noise and is skipped.
        for (;;) {
            const int begin = buffer.indexOf('a');
            if (begin < 0) {
                buffer.clear();
                break;
            }
            buffer.remove(0, begin);
            // An incomplete command waits in the buffer for the next read.
            if (buffer.size() < 8) break;
            const QByteArray opdracht = buffer.left(8);
            buffer.remove(0, 8);
            if (opdracht.at(7) != 'b') continue;
            antwoord(opdracht);
        }
    }
}

void ControllerEmulator::antwoord(const QByteArray& opdracht) {
    QByteArray regel;
    {
        // The lock ends before the sleeps and writes below, so a delayed answer does not hold up
        // other callers.
        std::lock_guard<std::mutex> slot(m_slot);
        m_ontvangen.push_back(opdracht);
        const QString vlaggen = QString::fromLatin1(opdracht.mid(1, 4));
        const QByteArray code = opdracht.mid(5, 2);
        if (code == "01") m_uitgangen = vlaggen;
        else if (code == "02") m_openers = vlaggen;
        if (m_machine) {
            machineBijwerken();
            m_sensoren = ControllerOpMachine(*m_machine, opdracht);
        }
        regel = "c" + m_sensoren.toLatin1() + "d\r\n";
    }
    // A silent controller has still recorded and carried out the command.
    if (stil) return;
    if (const int ms = vertragingMs; ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (echo) stuur(opdracht + "\r\n");
    if (splitsen) {
        // Cuts inside the flags: "c1010", then "00d" with the line end.
        stuur(regel.left(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        stuur(regel.mid(5));
    } else {
        stuur(regel);
    }
}

void ControllerEmulator::stuur(const QByteArray& tekst) {
    qsizetype gedaan = 0;
    while (gedaan < tekst.size()) {
        // A write may take only part of the bytes; the loop sends the rest.
        const ssize_t n = ::write(m_master, tekst.constData() + gedaan, static_cast<size_t>(tekst.size() - gedaan));
        if (n <= 0) return;
        gedaan += n;
    }
}

}  // namespace platform
