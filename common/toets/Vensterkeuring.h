#pragma once
// What a user sees of a window, checked the same way in every program's window tests:
// the window fits a small screen, every one-line caption reads whole and a wrapped caption
// has the height of its lines, and no two controls side by side lie over each other.
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace tlm::toets {

// A place where a window's own layout cuts or covers a control on purpose. `venster` is the
// object name (else the class name) of the window, `control` the object name of the control
// ("*" for every control of that window); `reden` says why.
struct Uitzondering {
    QString venster;
    QString control;
    QString reden;
};

// The smallest screen the programs are made for.
inline constexpr QSize KleinScherm{1366, 768};

// Lets a window manager (when the tests run on a real display) place and frame the windows
// just shown, and the window rules fit them with that frame; without one it does nothing.
void WachtOpVensterbeheer();

// Empty when the window with its frame lies within the available part of its screen; else
// what sticks out, readable.
QString PastOpHetScherm(const QWidget* venster);

// The faults of one top-level window, each a readable line; empty when there are none.
QStringList KeurVenster(QWidget* venster, const std::vector<Uitzondering>& uitzonderingen = {});

// The same for every visible top-level window of the program.
QStringList KeurZichtbareVensters(const std::vector<Uitzondering>& uitzonderingen = {});

// Turns on the check of every top-level window of this test program as it is hidden, closed
// or deleted: a fault fails the test that showed the window. A program's window tests call
// it once (at static initialisation), with the exceptions its windows have.
bool KeurVenstersBijSluiten(std::vector<Uitzondering> uitzonderingen = {});
// Adds exceptions without turning the check on (the environment variable TLM_KEUR_VENSTERS=1
// turns it on for any window test program, to try it on part of a program's windows).
bool VoegUitzonderingenToe(std::vector<Uitzondering> uitzonderingen);
// Whether it was turned on, and with which exceptions.
bool KeurBijSluitenAan();
const std::vector<Uitzondering>& UitzonderingenBijSluiten();

// Turns on, for this test program, the check that every test closes the windows it opened: a
// top-level window still shown when a test ends fails that test, and is closed and deleted
// then, so that the next test starts without it whatever the order the tests run in. Called
// once, at static initialisation, like KeurVenstersBijSluiten.
bool SluitVenstersNaElkeToets();
bool SluitVenstersNaElkeToetsAan();

}  // namespace tlm::toets
