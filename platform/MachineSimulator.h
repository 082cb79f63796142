#pragma once
// A simulated dealing machine in virtual time: a tray stack of cards, a belt that carries
// each card past the shot sensor (LDR2), LDR3 at 0 mm, LDR4 at the measuring distance and
// the four flaps; a card drops into compartment k when its front reaches flap k while that
// flap is open, else it runs off the belt (compartment 0). Every exchange with the board
// moves the clock on by a set latency. It records where each card fell and when each flap
// moved.
#include "MotorBord.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace platform {

struct MachineModel {
    double bandSnelheid = 0.25;                      // mm per ms
    double meetAfstand = 100;                        // LDR4, mm after LDR3
    std::array<double, 4> afstanden{120, 200, 280, 360};  // flaps, mm after LDR3
    double shotPositie = -60;                        // LDR2
    double bakUitgang = -80;                         // front of a card as it leaves the tray
    double kaartLengte = 50;                         // along the belt, mm
    double bandEinde = 460;                          // beyond it a card falls off the belt
    qint64 aanvoerInterval = 300;                    // ms between two cards leaving the tray
    qint64 ioLatentie = 12;                          // ms that one input/output exchange takes
    qint64 motorLatentie = 1;                        // ms that one flap call takes
};

class MachineSimulator : public MotorBord {
public:
    explicit MachineSimulator(VirtueleKlok& klok, MachineModel model = {});

    int InitMotoBee() override { return aanwezig ? 1 : 0; }
    bool Digital_IO(int& ingangen, int uitgangen) override;
    bool SetMotors(int aan1, int snelheid1, int aan2, int snelheid2, int aan3, int snelheid3, int aan4,
                   int snelheid4, int laatste) override;

    // The tray, the first card leaving first (it is the one under the camera).
    void vulBak(const QStringList& kaarten);
    QString kaartOnderCamera() const;
    // Moves the clock on (a camera grab, a wait) with the belt running as it is.
    void verder(qint64 ms);

    void zetBord(bool geplaatst) { m_bord = geplaatst; }
    void zetNoodstop(bool ingedrukt) { m_noodstopVanaf = ingedrukt ? 0 : -1; }
    void noodstopVanaf(qint64 tik) { m_noodstopVanaf = tik; }
    bool motorAan() const { return m_motor; }
    std::array<bool, 4> kleppen() const { return m_klep; }
    int uitgangen() const { return m_uitgangen; }

    // Demonstration: with the belt stopped and empty and the tray empty, the tray is filled
    // again with `bijvullen()` and a board is taken away and put back.
    bool automatisch = false;
    std::function<QStringList()> bijvullen;
    bool aanwezig = true;  // the board answers InitMotoBee

    struct Val {
        QString kaart;
        int vak;  // 1-4, 0 off the belt
        qint64 tik;
    };
    struct Klepbeweging {
        qint64 tik;
        int vak;
        bool open;
    };
    const std::vector<Val>& gevallen() const { return m_gevallen; }
    const std::vector<Klepbeweging>& klepbewegingen() const { return m_bewegingen; }
    QStringList inVak(int vak) const;
    void wisRegistratie();
    int opBand() const { return static_cast<int>(m_band.size()); }
    VirtueleKlok& klok() { return m_klok; }
    const MachineModel& model() const { return m_model; }

private:
    struct Kaart {
        QString code;
        double voorkant;
    };
    void bijwerken();
    bool bedekt(double sensor) const;
    int ingangen() const;

    VirtueleKlok& m_klok;
    MachineModel m_model;
    QStringList m_bak;
    std::vector<Kaart> m_band;
    std::array<bool, 4> m_klep{};
    bool m_motor = false;
    bool m_bord = true;
    qint64 m_noodstopVanaf = -1;
    qint64 m_laatst = 0;
    qint64 m_volgendeAanvoer = 0;
    int m_uitgangen = 0;
    int m_bordWegVoor = 0;  // exchanges during which the board is away (demonstration)
    std::vector<Val> m_gevallen;
    std::vector<Klepbeweging> m_bewegingen;
};

}  // namespace platform
