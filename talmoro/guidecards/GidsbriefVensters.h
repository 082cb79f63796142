#pragma once
// The windows of the guide cards that the main window opens by name (all modal):
//   "frmLocaties"            the step-5 button "Speellocaties opgeven (eventueel)"
//
//     if (OpenGidsbriefVenster(f, st, naam)) return true;   // in the window opener

#include <QString>

namespace talmoro {
struct Staat;
class frmMain;
}  // namespace talmoro

// Opens window `naam`; false when it is not one of these windows.
bool OpenGidsbriefVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);
