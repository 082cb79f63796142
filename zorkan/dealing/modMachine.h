#pragma once
// The machine side of the operator window: the motor board's outputs and inputs, the
// current machine's data, the flaps and the time trace, the option loops and the dealing
// run with its card bookkeeping and report. Window-free: the window shows what these
// routines leave in the state.
#include <QString>
#include <array>

namespace zorkan {
struct Staat;
}

namespace modMachine {
using zorkan::Staat;

// Motor board
void InitieerMotobee(Staat& st);
void LeesMotor_IO(Staat& st);
void NaarRelaisUSB(Staat& st);
void cmdResetRelais_Click(Staat& st);
void Noodstoppen(Staat& st);

// Machine data of the current machine
void TPregelNaarMachineData(Staat& st, QString& regel);
void HaalDataVanAktueleMachineNr(Staat& st);
// Travel time of a distance at a belt speed; 0 when the speed is 0 or less.
qint64 Looptijd(double afstand, double snelheid);

// Flaps and time trace
void Doe_NOZW(Staat& st);
void RelaisAfval(Staat& st);
void TijdControle(Staat& st, const QString& aktie);
void Init_Tijdcontrole(Staat& st);

// Option loops
void DoeOptie_1(Staat& st);
void DoeOptie(Staat& st);  // the loop of options 2 to 9
void NOZW_naarDim(Staat& st, QString kaart);
// The first free slot (from 1) of the card queue Verd; 0, with the warning shown and
// FoutStatus 1, when none is free.
size_t VrijeVerdSlot(Staat& st);
void LeesCamera(Staat& st);
void KaartLeesControle(Staat& st, QString& code);
void VulGelezenString(Staat& st, int nr, const QString& kaart);

// The dealing run
void cmdStartKaartlezen_Click(Staat& st);
void VulpicControleClear(Staat& st);
void VulpicControle(Staat& st, const QString& bordtijd);
void Bepaal_Grabtijden(Staat& st);

// What every run (motor board or serial controller) shares. Before its loop: the 52 cards
// to read, the compartment series of the option (`omgekeerd`: option 3 from the last
// hand), the queue, counts, timings and texts of the last run cleared.
void MaakRunKlaar(Staat& st, bool omgekeerd = false);
// After a loop that ended well: the compartments opened and the board time.
void TelVakkenGeopend(Staat& st, const QString& bordtijd);
// The warning of a card count other than 52 (options 1 to 4) and, with the camera, the
// check picture and the warning of doubles or missing cards; that last warning's text
// (empty when there is none) for the run's log.
QString MeldDeelfouten(Staat& st, const QString& bordtijd, bool camera);
// Counts a reading of the camera that read no card while one lay there (both builds).
void TelNietGelezen(Staat& st, const QString& code);
// What the run says of the cards that lay under the camera unread, with what to try; empty
// when every card that lay there was read.
QString NietGelezenTekst(const Staat& st);
// The closing line of a camera run: every card read (`allesGelezen`, with the unreadable
// ones over 52), or the cards missed (the first 20 characters).
QString SlotTekst(const QString& gemist, int kaartTeller, bool& allesGelezen);
// Option 6 with 52 cards: warns when not every hand got 13 cards; true when it warned.
bool MeldScheveHanden(Staat& st);
// The total time of the time trace and its closing line.
void SluitTijdControle(Staat& st);

// The board-start loop; true when it was ended by the Space key (the window then goes back
// to the menu), false when by a return to the menu or the close box.
bool BordStartAutom_Loop(Staat& st);

// The opener cycle test: the compartment from the four boxes (the lowest ticked wins and
// stays the only one ticked); "CyclTijd: " and the mean cycle time.
QString TestOpenerCyclus(Staat& st, std::array<bool, 4>& vakken, const QString& houdtijd, const QString& interval);

}  // namespace modMachine
