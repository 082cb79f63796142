#pragma once
// The windows of the session corrections that the main window opens by name:
//   "frmSpelSplitsenKeus"  not modal, the button "Spel splitsen" of the results panel
//   "diaRekenwijze"        modal, the button "Wijze van Scoreberekening." of the settings
//
//     if (OpenCorrectieVenster(st, naam, ouder)) return true;   // in the window opener

#include <QString>

class QWidget;

namespace talmoro {
struct Staat;
}

// Opens window `naam`; false when it is not one of these windows.
bool OpenCorrectieVenster(talmoro::Staat& st, const QString& naam, QWidget* ouder);
