#pragma once
// Start-up and end of the dealing program, window-free: the program folder and its files,
// the user settings, the current machine, the motor board's first exchange, the option
// choice; and the end that writes the settings and switches the machine off.
#include <QString>

namespace zorkan {
struct Staat;
}

namespace modOpstart {
using zorkan::Staat;

// Puts the shipped example files and the manual into the program folder when missing.
void ZetVoorbeeldbestandenKlaar(const QString& programmaMap);
// The parent of the program folder must be "BridgeZK" (any case): else the warning and 9.
void ControleerProgrammaMap(Staat& st);
// Makes ZKU.ini and ZKR.ini from their example files; true when one was made.
bool MaakInstellingenAan(Staat& st);
// The initialisation; FoutStatus 1 when the program must end.
void vvInit(Staat& st);
// A menu option button (index 0..8) was chosen.
void Option1_Click(Staat& st, int index);
// The end of the program: log closed, ZKU.ini written, outputs and flaps off.
void cmdEinde(Staat& st);

}  // namespace modOpstart
