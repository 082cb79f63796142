/*
 * Answers the shared program's motor board calls through the serial link, and its camera calls
 * from the emulator's machine. The board keeps no outputs or sensors of its own: it writes the
 * link's boxes, has the link send them and reads the link's last sensor state.
 */
#include "NanoBord.h"

#include "ControllerEmulator.h"
#include "MachineSimulator.h"
#include "modNANO.h"

namespace zorkan::serieel {

bool NanoMotorBord::Digital_IO(int& ingangen, int uitgangen) {
    if (actief) {
        bool anders = false;
        for (size_t k = 0; k < 4; ++k) {
            const bool aan = ((uitgangen >> k) & 1) != 0;
            // The old box is compared before it is overwritten, so an unchanged pattern sends no
            // output command. Bits 0 to 3 count: uitgangen 5 switches on boxes 0 and 2.
            anders = anders || m_link.UitgangVakjes[k] != aan;
            m_link.UitgangVakjes[k] = aan;
        }
        if (anders) {
            if (m_link.paneel.toonVakjes) m_link.paneel.toonVakjes();
            m_link.ZetUitgangen();
        }
        m_link.VraagSensoren();
    }
    const SensorStand& s = m_link.Sensoren;
    ingangen = 0;
    const int vlaggen[6] = {s.LdrKaartbak, s.LdrShot, s.LdrTrans1, s.LdrTrans2, s.BordAfwezig, s.Noodstop};
    // Only the value 1 sets a bit: LdrShot and Noodstop at 1 give 2 + 32 = 34.
    for (int bit = 0; bit < 6; ++bit)
        if (vlaggen[bit] == 1) ingangen |= 1 << bit;
    return true;
}

bool NanoMotorBord::SetMotors(int aan1, int, int aan2, int, int aan3, int, int aan4, int, int) {
    if (!actief) return true;
    const int aan[4] = {aan1, aan2, aan3, aan4};
    for (size_t k = 0; k < 4; ++k) m_link.OpenerVakjes[k] = aan[k] != 0;
    if (m_link.paneel.toonVakjes) m_link.paneel.toonVakjes();
    m_link.ZetOpeners();
    return true;
}

void ZetSerieleHerkenning(Herkenning& h) {
    h.GrijsModulo = true;
    h.SymbStapX = 0.2f;
    h.SymbStapY = 0.4f;
    h.LetterStapX = 0.15f;
    h.LetterStapY = 0.4f;
    h.BandStap = 1.5f;
}

QImage EmulatorBeeldBron::laatsteFrame() {
    QString kaart;
    m_emu.metMachine([&](platform::MachineSimulator& m) { kaart = m.kaartOnderCamera(); });
    return FrameVanKaart(m_lezer, kaart);
}

}  // namespace zorkan::serieel
