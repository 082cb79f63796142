#pragma once
// The serial build behind the shared dealing program's machine calls: the motor board's
// three calls answered through the controller link (outputs and openers by their commands,
// inputs by a sensor request), and the camera of the controller emulator's machine.
//
//     zorkan::serieel::NanoMotorBord bord(link);   // Staat st(meldingen, bord, klok)
//     bord.actief = true;                          // after the port search
#include "Camera.h"
#include "MotorBord.h"

namespace platform {
class ControllerEmulator;
}

namespace zorkan::serieel {
class NanoLink;

class NanoMotorBord : public platform::MotorBord {
public:
    explicit NanoMotorBord(NanoLink& link) : m_link(link) {}
    // Until the port search has run nothing is sent: the calls answer the last state.
    bool actief = false;

    int InitMotoBee() override { return 1; }
    // Sends the outputs when they changed and asks the sensors; the six inputs as the motor
    // board gives them (card tray in bit 0 ... emergency stop released in bit 5).
    bool Digital_IO(int& ingangen, int uitgangen) override;
    bool SetMotors(int aan1, int snelheid1, int aan2, int snelheid2, int aan3, int snelheid3, int aan4, int snelheid4,
                   int laatste) override;

private:
    NanoLink& m_link;
};

// The serial build's probing in the recognition: grey = colour value modulo 256 (-1, dark,
// outside the picture), the symbol's left edge searched in steps of 0.2 across and 0.4·s
// down, the rank sign's edges in steps of 0.15 and 0.4, the magnification band's step 1.5.
void ZetSerieleHerkenning(Herkenning& h);

// The camera over the emulator's machine: the card that lies in view.
class EmulatorBeeldBron : public BeeldBron {
public:
    EmulatorBeeldBron(platform::ControllerEmulator& emu, CameraKaartLezer& lezer) : m_emu(emu), m_lezer(lezer) {}
    bool aangesloten() const override { return true; }
    QImage laatsteFrame() override;

private:
    platform::ControllerEmulator& m_emu;
    CameraKaartLezer& m_lezer;
};

}  // namespace zorkan::serieel
