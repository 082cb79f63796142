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
// object name (else the class name) of the window, `control` the object name of the control or
// of a frame it stands in (every control in that frame: a frame that scrolls its controls
// itself), "*" for every control of that window; `reden` says why.
struct Uitzondering {
    QString venster;
    QString control;
    QString reden;
};

// The screens the programs are made for: 1366 x 768 and 1280 x 720, at 100 % and at 125 %.
// The tests run on the first, and on the last (1024 x 576 px, tlm::KleinsteScherm): every
// window fits the screen it is on whole, and can be made as small as the last.
inline constexpr QSize KleinScherm{1366, 768};

// Lets a window manager (when the tests run on a real display) place and frame the windows
// just shown, and the window rules fit them with that frame; without one it does nothing.
void WachtOpVensterbeheer();

// The room the screen the window stands on has for the window's inside (its frame taken off):
// a window's own size, bounded by it, is the size it gets there.
QSize Schermruimte(const QWidget* venster);

// Scrolls the page of the window `control` stands in (a window that scrolls on a small screen)
// until the control shows whole, as a user does before a click on it.
void BrengInBeeld(QWidget* control);

// Whether the control shows whole as the window now stands, as a user sees it without scrolling:
// not cut by the window's edge, the frame it stands in or the part of a scroll area in view.
bool ToontHeel(const QWidget* control);

// Whether the window, with the frame it has or will get, fits the room its screen has at the
// size at which it shows all it holds without scrolling (a window without a scroll area: at its
// own size).
bool PastZonderSchuiven(const QWidget* venster);

// Whether the tests run on the smallest screen (1280 x 720 at 125 %) rather than on 1366 x 768.
bool OpKleinsteScherm();

// Empty when the window with its frame lies within the available part of its screen; else
// what sticks out, readable.
QString PastOpHetScherm(const QWidget* venster);

// The faults of one top-level window, each a readable line; empty when there are none: larger
// than its screen, placed over its edge, not to be made as small as the smallest screen, a
// control cut by the window or its frame, a caption cut.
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
