#pragma once
// The windows of the session import and the federation exchange that the main window opens by name:
//   "frmBWSzitting"       modal, "Importeer een BWSzitting" (a session of its own)
//   "diaNBBacties"        modal, the overview of every exchange action ("Alle NBB4-acties")
//   "diaImpExpMap"        modal, the gathering of the exchange folders
//   "modSpelvNaarBWS"     the deals of "Diversen" into the federation program's database
//   "modNBB4ZitIndeling"  the seating export of "Diversen" for the newer federation program
//
//     if (OpenBWSzittingVenster(f, st, naam)) return true;   // in the window opener

#include <QString>

namespace talmoro {
struct Staat;
class frmMain;
}  // namespace talmoro

// Opens window `naam`; false when it is not one of these windows.
bool OpenBWSzittingVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);
