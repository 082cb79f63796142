#pragma once
// How the seating main window reaches the optimiser: the buttons "Plinto", "Reset Plinto"
// and "Synchroniseren ...", and what their clicks do.

class QWidget;

namespace seatora {

class frmMain;
class frmPlinto;
struct Staat;

// The three buttons in one row, made for the main window.
QWidget* MaakPlintoKnoppen(frmMain& f, Staat& st);
// "Plinto": the checks, a copy of the board for "Reset Plinto", then the optimiser window
// (modal). The window is handed to `toon` (tests answer it themselves); false when the
// checks refused.
bool cmdNaarPlinto_Click(frmMain& f, Staat& st);
// Reopens "Plinto" after the synchronise question; false when it was cancelled or refused.
bool cmdSync_Click(frmMain& f, Staat& st);
// "Reset Plinto": the board as it was before the optimiser changed it.
void cmdPlintoReset_Click(frmMain& f, Staat& st);

}  // namespace seatora
