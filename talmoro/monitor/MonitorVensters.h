#pragma once
// The monitor's windows as the other windows open them:
//   "frmMonitor"     not modal, the main window's "ZittingMonitor" (only the stored contracts)
//   "frmScorekaart"  not modal, the main window's quick lookup "a4" (SnelSpelLijn, SnelSpelNr)
//   "frmPicSpel"     not modal, the quick lookup "a4s"
// and, with every source and the repeat cycle, from the contract and Bridgemate windows:
//
//     if (OpenMonitorVenster(f, st, naam)) return true;                // in the window opener
//     ToonMonitorUitgebreid(st, this, this);                           // the button "Monitor"

#include <QString>

class QWidget;
class frmContrIngWijz;

namespace talmoro {
struct Staat;
class frmMain;
}
namespace tlm {
class Printerkeuze;
}

// Opens window `naam`; false when it is not one of these windows.
bool OpenMonitorVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);

// Opens the monitor for the contract window `contr` (or for the Bridgemate window, with
// `contr` null): MonitorUitgebreid is 1 while it starts. An individual session is refused.
void ToonMonitorUitgebreid(talmoro::Staat& st, QWidget* ouder, frmContrIngWijz* contr);

// Closes the open window `naam` ("frmMonitor", "frmScorekaart", "frmPicSpel",
// "frmToonLijnParen"); nothing when none is open.
void SluitMonitorVenster(const QString& naam);
