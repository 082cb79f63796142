#pragma once
// The serial port of the dealing machine's controller, numbered as the program knows its
// ports: port n (from 1) is the n-th entry of the port list. The list holds the system's
// serial ports in name order and, last, one extra device named in the register (a
// controller emulator on a pseudo-terminal, or a port the system does not list).
//
//     platform::QtSeriePoort poort(platform::PoortLijst(&register_));
//     if (poort.open(3, 115200, SeriePoort::Dtr::Aan) == 0) poort.schrijf("a000003b");
//     poort.opOntvangst = [&] { verwerk(poort.leesAlles()); };

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSerialPort;

namespace platform {

class Register;

// The register value that names the extra device.
inline const QString kExtraPoortSleutel = QStringLiteral("HKEY_CURRENT_USER\\Software\\Talmoro\\Zorkan-N\\ExtraPoort");

// The system's serial ports in name order, then the device of the register value when it
// is set and not listed already.
QStringList PoortLijst(const Register* reg);

class SeriePoort {
public:
    enum class Dtr { Uit, Aan, Ongewijzigd };
    // The errors `open` reports.
    static constexpr int kGeenPoort = 8002;   // no port of that number
    static constexpr int kInGebruik = 8005;   // the port is open already or in use

    virtual ~SeriePoort() = default;
    // Opens port `nummer` with 8 data bits, no parity, one stop bit, no handshake, RTS off
    // and DTR as asked. 0 when it is open, else kGeenPoort, kInGebruik or another error.
    [[nodiscard]] virtual int open(int nummer, int baud, Dtr dtr) = 0;
    virtual bool isOpen() const = 0;
    virtual void sluit() = 0;
    virtual int nummer() const = 0;
    // Writes the text as one piece; false when it could not be written.
    [[nodiscard]] virtual bool schrijf(const QByteArray& tekst) = 0;
    // Every character waiting.
    virtual QByteArray leesAlles() = 0;
    // Called from the event loop when characters have arrived.
    std::function<void()> opOntvangst;
};

// The port through Qt Serial Port. DTR and RTS errors (a pseudo-terminal has neither
// line) are ignored.
class QtSeriePoort : public SeriePoort {
public:
    explicit QtSeriePoort(QStringList poorten);
    ~QtSeriePoort() override;
    [[nodiscard]] int open(int nummer, int baud, Dtr dtr) override;
    bool isOpen() const override;
    void sluit() override;
    int nummer() const override { return m_nummer; }
    [[nodiscard]] bool schrijf(const QByteArray& tekst) override;
    QByteArray leesAlles() override;
    const QStringList& poorten() const { return m_poorten; }

private:
    QStringList m_poorten;
    std::unique_ptr<QSerialPort> m_poort;
    int m_nummer = 0;
};

}  // namespace platform
