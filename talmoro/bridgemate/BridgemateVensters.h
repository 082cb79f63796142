#pragma once
// The explanation windows and the session-kind choice of the terminal link that the main
// window opens by name, all modal on the main window:
//   "frmBMhelp"          "Uitleg over het gebruik van Bridgemates met TLM."
//   "frmLogboekHelp"     "Toelichting" of the log import
//   "frmBWShelp"         "Importeren van gegevens uit een BWS-bestand." (settings dialog)
//   "diaBWScompzitting"  "Keus voor zitting indelen"; the answer is left in st.BWSkeuze
//
//     if (OpenBridgemateVenster(f, st, naam)) return true;   // in the window opener

#include <QString>

namespace talmoro {
struct Staat;
class frmMain;
}  // namespace talmoro

// Opens window `naam`; false when it is not one of these windows.
bool OpenBridgemateVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);
