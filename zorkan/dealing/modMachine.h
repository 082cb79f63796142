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
void LeesCamera(Staat& st);
void KaartLeesControle(Staat& st, QString& code);
void VulGelezenString(Staat& st, int nr, const QString& kaart);

// The dealing run
void cmdStartKaartlezen_Click(Staat& st);
void VulpicControleClear(Staat& st);
void VulpicControle(Staat& st, const QString& bordtijd);
void Bepaal_Grabtijden(Staat& st);

// The board-start loop; true when it was ended by the Space key (the window then goes back
// to the menu), false when by a return to the menu or the close box.
bool BordStartAutom_Loop(Staat& st);

// The opener cycle test: the compartment from the four boxes (the lowest ticked wins and
// stays the only one ticked); "CyclTijd: " and the mean cycle time.
QString TestOpenerCyclus(Staat& st, std::array<bool, 4>& vakken, const QString& houdtijd, const QString& interval);

}  // namespace modMachine
