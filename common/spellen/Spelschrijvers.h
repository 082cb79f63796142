#pragma once
// Writers of deal files from a deal table (rows = board numbers 1..36, columns 1..22 as the
// suite keeps a board: number, "N / Niem", "N", four suits, "O", ..., "W", four suits).
// Each builds the whole text of the file in memory (the saving adds the last line end):
// the CSV, PBN, DLM (Duplimate) and DUP files of the deal exporter, the PBN of a session
// line and the records of a session deal file "SPVD-<letter>.txt".
//
//     auto tekst = tlm::modConvertToDLM::ConvNaarDLM(tabel, hoogste);   // "[Document]\r\n..."
//
// Suit cells may hold Dutch (A H V B 10 9..2) or English (A K Q J T 9..2) rank letters;
// "-" or an empty cell is a void.
#include "Tabel2.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tlm {

// The card numbers 1..52 (spade ace .. club two) of one suit cell of suit `kleur`
// (0 spades .. 3 clubs), in the order the cell holds them; a character that is no rank is
// passed over.
QList<int> KaartenVanCel(const QString& cel, int kleur);
// True when row r holds a board: its number cell is not empty and its north cells hold
// something other than blanks and void dashes.
bool RijHeeftSpel(const TekstTabel& t, int r);

namespace modConvertToCSV {
// One line per board of rows 1..36: the 16 suits in quotes (English, a void empty), the
// board number and dealer/vulnerability without blanks; empty optional when no row holds a board.
std::optional<QString> ConvNaarCSV(const TekstTabel& t);
}  // namespace modConvertToCSV

namespace modConvertToPBN {
// The converter's PBN: "% PBN 1.0", the Generator line, then per board (rows 1..36) Board,
// Dealer, Vulnerable (from the board number) and Deal, each block followed by an empty line.
QString ConvNaarPBN(const TekstTabel& t);
// The PBN of a session line: as above with an empty line after the header, over every row
// of the table.
QString MaakPBNtekst(const TekstTabel& t);
}  // namespace modConvertToPBN

namespace modConvertToDLM {
// "N", "E", "S" or "W": the seat of row `bord` that holds the card; empty when none does.
QString HandVanKaart(const TekstTabel& t, int bord, QChar kleur, QChar rang);
// The board number combined by exclusive or with the code of each letter, three digits.
QString DLMcontrolegetal(int bord, const QString& letters);
// Ten header lines ("From board=" the lowest board with a deal, "To board=" `hoogste`) and
// boards 1..99; boards outside that range get the placeholder deal. Empty optional (the
// reason in `fout`) when a board within the range has no deal or lacks a card.
std::optional<QString> ConvNaarDLM(const TekstTabel& t, int hoogste, QString* fout = nullptr);
}  // namespace modConvertToDLM

namespace modConvertToDUP {
// One 156-character record per board 1..hoogste, no line ends; variant 0 DUP (the
// information field on board 1 only), 1 DUP1 (on every board). Empty optional (the reason
// in `fout`) when a board in the range has no complete deal.
std::optional<QString> ConvNaarDUP(const TekstTabel& t, int hoogste, int variant, QString* fout = nullptr);
}  // namespace modConvertToDUP

namespace modSPVD {
// One record of a session deal file: the 22 fields of the row, each in double quotes,
// separated by commas (without line end).
QString SpvdRecord(const QStringList& velden);
QString SpvdRecord(const TekstTabel& t, int r);
}  // namespace modSPVD

}  // namespace tlm
