/*
 * Builds the numbered list of serial ports and drives one of them through Qt Serial Port. A
 * QtSeriePoort gets its list when it is made, and open picks from it by position. From a
 * successful open until sluit the QSerialPort lives in m_poort; without it writing fails and
 * reading gives nothing. Arriving characters run opOntvangst, whose handler can fetch them with
 * leesAlles.
 */
#include "SeriePoort.h"

#include "Register.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>

namespace platform {

QStringList PoortLijst(const Register* reg) {
    QStringList namen;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) namen << info.systemLocation();
    std::sort(namen.begin(), namen.end());
    if (reg) {
        const auto extra = reg->lees(kExtraPoortSleutel);
        if (extra && !extra->trimmed().isEmpty() && !namen.contains(extra->trimmed())) namen << extra->trimmed();
    }
    return namen;
}

QtSeriePoort::QtSeriePoort(QStringList poorten) : m_poorten(std::move(poorten)) {}

QtSeriePoort::~QtSeriePoort() = default;

int QtSeriePoort::open(int nummer, int baud, Dtr dtr) {
    if (isOpen()) return kInGebruik;
    if (nummer < 1 || nummer > m_poorten.size()) return kGeenPoort;
    // Held locally until the port is open and set up, so that a failed open leaves m_poort and
    // m_nummer unchanged.
    auto poort = std::make_unique<QSerialPort>(m_poorten.at(nummer - 1));
    poort->setBaudRate(baud);
    poort->setDataBits(QSerialPort::Data8);
    poort->setParity(QSerialPort::NoParity);
    poort->setStopBits(QSerialPort::OneStop);
    poort->setFlowControl(QSerialPort::NoFlowControl);
    if (!poort->open(QIODevice::ReadWrite)) {
        switch (poort->error()) {
        case QSerialPort::DeviceNotFoundError:
            return kGeenPoort;
        case QSerialPort::PermissionError:
        case QSerialPort::OpenError:
            return kInGebruik;
        default:
            return static_cast<int>(poort->error());
        }
    }
    // A pseudo-terminal has no modem lines: their errors change nothing.
    poort->setRequestToSend(false);
    if (dtr != Dtr::Ongewijzigd) poort->setDataTerminalReady(dtr == Dtr::Aan);
    poort->clearError();
    // The port is also the context object, so the connection ends with it. opOntvangst is looked
    // up at each signal and may be set after open.
    QObject::connect(poort.get(), &QSerialPort::readyRead, poort.get(), [this] {
        if (opOntvangst) opOntvangst();
    });
    m_poort = std::move(poort);
    m_nummer = nummer;
    return 0;
}

bool QtSeriePoort::isOpen() const { return m_poort && m_poort->isOpen(); }

// m_nummer is left alone: nummer() still gives the last port opened.
void QtSeriePoort::sluit() {
    if (m_poort) m_poort->close();
    m_poort.reset();
}

bool QtSeriePoort::schrijf(const QByteArray& tekst) {
    if (!isOpen()) return false;
    if (m_poort->write(tekst) != tekst.size()) return false;
    m_poort->flush();
    return true;
}

QByteArray QtSeriePoort::leesAlles() { return isOpen() ? m_poort->readAll() : QByteArray(); }

}  // namespace platform
