#pragma once
// The windows of the frequency tables and the special result lists that the main window
// opens by name:
//   "frmFQSmain"      modal, "Toon/print Freq.staten"
//   "frmCompIndInst"  modal, "Overzicht 'Zomercompetitie'" (main window, miscellaneous functions)
//   "frmAlphalijst"   modal, "Alpfabetische deelnemerslijst ..."
//
//     if (OpenFrequentieVenster(f, st, naam)) return true;   // in the window opener

#include <QString>

namespace talmoro {
struct Staat;
class frmMain;
}

// Opens window `naam`; false when it is not one of these windows.
bool OpenFrequentieVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);
