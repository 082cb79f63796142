#include "ControllerEmulator.h"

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
    m_draad = std::thread([this] { draai(); });
}

ControllerEmulator::~ControllerEmulator() {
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
        std::lock_guard<std::mutex> slot(m_slot);
        m_ontvangen.push_back(opdracht);
        const QString vlaggen = QString::fromLatin1(opdracht.mid(1, 4));
        const QByteArray code = opdracht.mid(5, 2);
        if (code == "01") m_uitgangen = vlaggen;
        else if (code == "02") m_openers = vlaggen;
        regel = "c" + m_sensoren.toLatin1() + "d\r\n";
    }
    if (stil) return;
    if (const int ms = vertragingMs; ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (echo) stuur(opdracht + "\r\n");
    if (splitsen) {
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
        const ssize_t n = ::write(m_master, tekst.constData() + gedaan, static_cast<size_t>(tekst.size() - gedaan));
        if (n <= 0) return;
        gedaan += n;
    }
}

}  // namespace platform
