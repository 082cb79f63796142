#pragma once
// The competition windows that the main window opens by name:
//   "frmCompWijz"  not modal, the button "Competitie-overzicht en correcties": the session
//                  results of the active competition session are written, the round
//                  overview is built and the correction window shown (an open one is
//                  brought forward instead). With PDFauto on (the batch run of the results
//                  step) it is loaded without being shown: the batch run then makes the
//                  standing of every line (kind "E", CompStandBronnen) and closes it.
//
//     if (OpenCompVenster(f, st, naam)) return true;   // in the window opener
//     SluitCompVenster(naam);                            // in its close

#include <QString>

namespace talmoro {
struct Staat;
class frmMain;
}

bool OpenCompVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);
// Closes the correction window when `naam` is "frmCompWijz" and it is open.
void SluitCompVenster(const QString& naam);
