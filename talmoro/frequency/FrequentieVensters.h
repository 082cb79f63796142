#pragma once
// The windows of the frequency tables and the special result lists that the main window
// opens by name:
//   "frmFQSmain"      modal, "Toon/print Freq.staten"
//   "frmCompIndInst"  modal, "Overzicht 'Zomercompetitie'" (main window, miscellaneous functions)
//   "frmAlphalijst"   modal, "Alpfabetische deelnemerslijst ..."
//   "frmUitslagNZ"    not modal, the session result by direction ("Aparte NZ-OW uitslag")
//
//     if (OpenFrequentieVenster(f, st, naam)) return true;   // in the window opener
//     VerbindResultaatlijsten(f, st, hulp);                  // once, when the main window is built

#include <QString>

namespace talmoro {
struct Staat;
class frmMain;
}
class UitslagVensterHulp;

// Opens window `naam`; false when it is not one of these windows.
bool OpenFrequentieVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);

// Gives the result windows' helper the dialog "Alternatieve uitslag-opties".
void VerbindResultaatlijsten(talmoro::frmMain& f, talmoro::Staat& st, UitslagVensterHulp& hulp);
