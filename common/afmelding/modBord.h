#pragma once
// The board table and the routines that keep it, the name labels and the board check in
// step: rebuilding cells from label positions, pair numbering, row and line commands,
// the check and the sit-out rule. The window draws what these leave in the state.

#include "BordStaat.h"

#include <QString>

#include <vector>

namespace afmelding {
namespace modBord {

// Slot of a label in board row r, column c (millimetres within the board).
double SlotBoven(const BordStaat& st, int regel);
double SlotLinks(const BordStaat& st, int kolom);
// Row and column under a point of the board (GekozenRegel / GekozenKolom rule).
using afmelding::KolomOp;
using afmelding::RegelOp;

// --- Name labels.
// One label per entry of lstHulp: caption = the text after "#n#", " #3#" and the number.
void Maak_Naamlabels(BordStaat& st);
void LabelsTerugNaarP2(BordStaat& st);
void ZetLabelTerug(BordStaat& st, int nummer);
// The labels in the list of available players, one under the other in label order, without
// gaps where seated players would stand. The absence address's list (its group strips and
// initials beside each label's own place) and a name search's result keep their places.
void SchikBeschikbaar(BordStaat& st);
// Puts a label on a board slot (a drop); false when the slot is no player or auxiliary place.
bool PlaatsLabel(BordStaat& st, int nummer, int regel, int kolom);

// --- Keeping the table.
void Bijwerken_RE(BordStaat& st);
void PaarNrsREupdaten(BordStaat& st);
void MaakLegeRegelNaLijn(BordStaat& st);
// Rows with a line cell, in order, become A1, A2, ... B1, ... by the given line sizes.
void LijnLettersToekennen(BordStaat& st, const std::vector<int>& groottes);
// The number of rows with a line cell.
int PaarRegels(const BordStaat& st);
void VerplaatsDeRegel(BordStaat& st, int lijnNr, int regelNr);
bool OnEven(int waarde);
// The model part of a redraw: marks erased, labels on their slots, lstLijn, top-integral mode.
void ToonDim(BordStaat& st);
void lstLijnBijwerken(BordStaat& st);

// --- Checks.
void FoutControle(BordStaat& st);
void ContrStilzitHoogstenr(BordStaat& st);

// --- Row and line commands (on GekozenRegel where they act on a row).
void BlankoRegelInvoegen(BordStaat& st);
void LijnregelToevoegen(BordStaat& st);
void RegelsAchterToevoegen(BordStaat& st, int aantal);
void Uitbreiden(BordStaat& st, int aantal);
void LijnVerwijderen(BordStaat& st, const QString& letter);
void RegelInvoegen(BordStaat& st);
void RegelVerwijderen(BordStaat& st);
void EvenParenMaken(BordStaat& st);
void cmdEvenParenMaken_Click(BordStaat& st);
void cmdVerwijderLegeRegels_Click(BordStaat& st);
void MaakStilzitPaar(BordStaat& st);

// --- Name search: ends a search, every label shown and unmarked, those of the list back.
void ZoekenHerstellen(BordStaat& st);

}  // namespace modBord
}  // namespace afmelding

// The seating program keeps its own board routines beside these under the same name.
namespace seatora::modBord {
using namespace afmelding::modBord;
}
