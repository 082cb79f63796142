#pragma once
// How the pair board reaches the line schema window: the button "Volgende stap: Naar
// Schema's  >>" and what its click does.

#include <functional>

class QDialog;
class QPushButton;
class QWidget;

namespace seatora {

class frmMain;
class frmSchemaWijz;
struct Staat;

// The button, made for the main window; its click runs cmdSchemaWijz_Click. The main
// window's "Nieuwe lijn toevoegen" then asks with the add-line dialog, and an odd ranking
// seating with the sit-out line dialog.
QPushButton* MaakSchemaKnop(frmMain& f, Staat& st);
// Transfers the board to the session without the question "Zittingindeling OK?" and opens
// the line schema window (modeless) when the session may still be set up. The window, or
// nullptr when none was opened.
frmSchemaWijz* cmdSchemaWijz_Click(frmMain& f, Staat& st);
// The line schema window itself (modeless, deleted when closed); its "Volgende: Combitafels >>"
// opens the combination-table window, whose "<< Terug naar schema's" opens a fresh one.
frmSchemaWijz* OpenSchemaWijz(frmMain& f, Staat& st);

// "Husselen" and "Reset husselen" in one row, made for the main window.
QWidget* MaakHusselKnoppen(frmMain& f, Staat& st);
// "Husselen": the checks, a copy of the board for "Reset husselen", then the shuffle window
// (modal; `toon` shows it, tests answer it themselves). False when the checks refused.
bool cmdHusselen_Click(frmMain& f, Staat& st, const std::function<void(QDialog&)>& toon = {});
// "Reset husselen": the board of before the shuffle back.
void cmdHusselReset_Click(frmMain& f, Staat& st);

}  // namespace seatora
