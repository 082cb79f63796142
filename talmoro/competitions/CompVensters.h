#pragma once
// The competition windows that the main window opens by name:
//   "frmCompWijz"  not modal, the button "Competitie-overzicht en correcties": the session
//                  results of the active competition session are written, the round
//                  overview is built and the correction window shown (an open one is
//                  brought forward instead). With PDFauto on it is loaded hidden, makes the
//                  standing PDFs of every line and closes, which keeps the marks.
//
//     if (OpenCompVenster(f, st, naam)) return true;   // in the window opener

#include <QString>

namespace talmoro {
struct Staat;
class frmMain;
}

bool OpenCompVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);
