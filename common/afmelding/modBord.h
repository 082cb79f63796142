#pragma once
// The board table and the routines that keep it, the name labels and the board check in
// step: rebuilding cells from label positions, pair numbering, row and line commands,
// the check and the sit-out rule. The window draws what these leave in the state.

#include "BordStaat.h"

#include <QString>

#include <vector>

namespace seatora {

struct Staat;

namespace modBord {

// Slot of a label in board row r, column c (millimetres within the board).
double SlotBoven(const Staat& st, int regel);
double SlotLinks(const Staat& st, int kolom);
// Row and column under a point of the board (GekozenRegel / GekozenKolom rule).
using afmelding::KolomOp;
using afmelding::RegelOp;

// --- Name labels.
// One label per entry of lstHulp: caption = the text after "#n#", " #3#" and the number.
void Maak_Naamlabels(Staat& st);
void LabelsTerugNaarP2(Staat& st);
void ZetLabelTerug(Staat& st, int nummer);
// Puts a label on a board slot (a drop); false when the slot is no player or auxiliary place.
bool PlaatsLabel(Staat& st, int nummer, int regel, int kolom);

// --- Keeping the table.
void Bijwerken_RE(Staat& st);
void PaarNrsREupdaten(Staat& st);
void MaakLegeRegelNaLijn(Staat& st);
// Rows with a line cell, in order, become A1, A2, ... B1, ... by the given line sizes.
void LijnLettersToekennen(Staat& st, const std::vector<int>& groottes);
// The number of rows with a line cell.
int PaarRegels(const Staat& st);
void VerplaatsDeRegel(Staat& st, int lijnNr, int regelNr);
bool OnEven(int waarde);
// The model part of a redraw: marks erased, labels on their slots, lstLijn, top-integral mode.
void ToonDim(Staat& st);
void lstLijnBijwerken(Staat& st);

// --- Checks.
void FoutControle(Staat& st);
void ContrStilzitHoogstenr(Staat& st);

// --- Row and line commands (on GekozenRegel where they act on a row).
void BlankoRegelInvoegen(Staat& st);
void LijnregelToevoegen(Staat& st);
void RegelsAchterToevoegen(Staat& st, int aantal);
void Uitbreiden(Staat& st, int aantal);
void LijnVerwijderen(Staat& st, const QString& letter);
void RegelInvoegen(Staat& st);
void RegelVerwijderen(Staat& st);
void EvenParenMaken(Staat& st);
void cmdEvenParenMaken_Click(Staat& st);
void cmdVerwijderLegeRegels_Click(Staat& st);
void MaakStilzitPaar(Staat& st);

}  // namespace modBord
}  // namespace seatora
