#pragma once
// How the pair board reaches the line schema window: the button "Volgende stap: Naar
// Schema's  >>" and what its click does.

class QPushButton;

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

}  // namespace seatora
