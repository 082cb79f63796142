/*
 * Simulates a card sorting machine on a virtual clock: cards leave the tray, ride the belt and
 * drop at an open flap or off the end. Nothing moves by itself; bijwerken works out the stretch
 * since m_laatst with the motor and flaps as they stood. So a call that sets outputs first settles
 * the past, then changes the state, lets its latency pass and settles again.
 */
#include "MachineSimulator.h"

namespace platform {

MachineSimulator::MachineSimulator(VirtueleKlok& klok, MachineModel model)
    : m_klok(klok), m_model(model), m_laatst(klok.tik()) {}

void MachineSimulator::vulBak(const QStringList& kaarten) { m_bak = kaarten; }

QString MachineSimulator::kaartOnderCamera() const { return m_bak.isEmpty() ? QString() : m_bak.first(); }

void MachineSimulator::verder(qint64 ms) {
    bijwerken();
    m_klok.verder(ms);
    bijwerken();
}

void MachineSimulator::bijwerken() {
    const qint64 nu = m_klok.tik();
    if (nu <= m_laatst) return;
    if (m_motor) {
        const double v = m_model.bandSnelheid;
        // cards that left the tray during this interval
        while (!m_bak.isEmpty() && m_volgendeAanvoer <= nu) {
            // With speed 1, exit 0, m_laatst 100, a feed at 104 and now 110, the card starts at -4
            // and moves 10, ending at 6: the six ticks since it left. The max covers a feed time
            // that lapsed while the tray was empty.
            const qint64 sinds = std::max(m_volgendeAanvoer, m_laatst);
            // it moves below with the others over the whole interval: start it where it
            // would have been at the interval's start
            m_band.push_back({m_bak.takeFirst(), m_model.bakUitgang - v * static_cast<double>(sinds - m_laatst)});
            m_volgendeAanvoer += m_model.aanvoerInterval;
        }
        const double stap = v * static_cast<double>(nu - m_laatst);
        for (size_t i = 0; i < m_band.size();) {
            Kaart& k = m_band[i];
            const double oud = k.voorkant;
            k.voorkant += stap;
            int vak = -1;
            // A card drops only in the step in which its front crosses an open flap's position:
            // with a flap at 300, a step from 298 to 303 counts, one that starts at 300 does not.
            for (int f = 0; f < 4 && vak < 0; ++f)
                if (m_klep[static_cast<size_t>(f)] && oud < m_model.afstanden[static_cast<size_t>(f)] &&
                    k.voorkant >= m_model.afstanden[static_cast<size_t>(f)])
                    vak = f + 1;
            if (vak < 0 && k.voorkant - m_model.kaartLengte > m_model.bandEinde) vak = 0;
            if (vak >= 0) {
                m_gevallen.push_back({k.code, vak, nu});
                m_band.erase(m_band.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    // Moves on with the motor off too, so a standstill is not made up as travel later.
    m_laatst = nu;
}

bool MachineSimulator::bedekt(double sensor) const {
    for (const Kaart& k : m_band)
        if (k.voorkant >= sensor && k.voorkant - m_model.kaartLengte < sensor) return true;
    return false;
}

int MachineSimulator::ingangen() const {
    int w = 0;
    if (!m_bak.isEmpty()) w |= 1;
    if (bedekt(m_model.shotPositie)) w |= 2;
    if (bedekt(0)) w |= 4;
    if (bedekt(m_model.meetAfstand)) w |= 8;
    if (!m_bord || m_bordWegVoor > 0) w |= 16;
    if (m_noodstopVanaf < 0 || m_klok.tik() < m_noodstopVanaf) w |= 32;
    return w;
}

bool MachineSimulator::Digital_IO(int& ingangenUit, int uitgangen) {
    bijwerken();
    const bool motor = (uitgangen & 8) != 0;
    // Only on the switch from off to on: a repeated call must not restart the feed interval.
    if (motor && !m_motor) m_volgendeAanvoer = m_klok.tik();
    m_motor = motor;
    m_uitgangen = uitgangen;
    if (automatisch && !m_motor && m_band.empty() && m_bak.isEmpty() && bijvullen) {
        m_bak = bijvullen();
        // Counted down after each reading, so this call and the next report bit 16.
        m_bordWegVoor = 2;
    }
    m_klok.verder(m_model.ioLatentie);
    bijwerken();
    ingangenUit = ingangen();
    if (m_bordWegVoor > 0) --m_bordWegVoor;
    return true;
}

bool MachineSimulator::SetMotors(int aan1, int, int aan2, int, int aan3, int, int aan4, int, int) {
    bijwerken();
    const std::array<bool, 4> nieuw{aan1 != 0, aan2 != 0, aan3 != 0, aan4 != 0};
    for (size_t f = 0; f < 4; ++f)
        if (nieuw[f] != m_klep[f]) m_bewegingen.push_back({m_klok.tik(), static_cast<int>(f) + 1, nieuw[f]});
    m_klep = nieuw;
    m_klok.verder(m_model.motorLatentie);
    bijwerken();
    return true;
}

QStringList MachineSimulator::inVak(int vak) const {
    QStringList l;
    for (const Val& v : m_gevallen)
        if (v.vak == vak) l << v.kaart;
    return l;
}

// Cards in the tray or on the belt stay, and are still registered when they drop.
void MachineSimulator::wisRegistratie() {
    m_gevallen.clear();
    m_bewegingen.clear();
}

}  // namespace platform
