#pragma once
// The motor board of the dealing machine (belt motor, lights, four flaps, six sensor
// inputs) behind the three calls of its maker's library, and the millisecond clock that
// times the machine. A real driver plugs in behind the same interface.
#include <QtGlobal>

class QElapsedTimer;

namespace platform {

// A 64-bit monotonic millisecond clock.
class Klok {
public:
    virtual ~Klok() = default;
    virtual qint64 tik() const = 0;
    // One step of a busy wait on the clock: a virtual clock moves on by a millisecond.
    virtual void rust() {}
};

// The system's monotonic clock.
class SysteemKlok : public Klok {
public:
    SysteemKlok();
    ~SysteemKlok() override;
    qint64 tik() const override;
private:
    QElapsedTimer* m_t;
};

// A clock that only moves when told: tests and the simulated machine.
class VirtueleKlok : public Klok {
public:
    explicit VirtueleKlok(qint64 start = 10000) : m_tik(start) {}
    qint64 tik() const override { return m_tik; }
    void verder(qint64 ms) { m_tik += ms; }
    void rust() override { ++m_tik; }
private:
    qint64 m_tik;
};

class MotorBord {
public:
    virtual ~MotorBord() = default;
    // Opens the board; 0 when no board is found.
    virtual int InitMotoBee() = 0;
    // Sends the four output bits and reads the six input bits. False when the library
    // cannot be called.
    virtual bool Digital_IO(int& ingangen, int uitgangen) = 0;
    // Each flap: on (-1) or off (0) and a speed; then 0. False when the call fails.
    virtual bool SetMotors(int aan1, int snelheid1, int aan2, int snelheid2, int aan3, int snelheid3,
                           int aan4, int snelheid4, int laatste) = 0;
};

// The board when no driver is present: no board found; every exchange fails.
class GeenMotorBord : public MotorBord {
public:
    int InitMotoBee() override { return 0; }
    bool Digital_IO(int&, int) override { return false; }
    bool SetMotors(int, int, int, int, int, int, int, int, int) override { return false; }
};

}  // namespace platform
