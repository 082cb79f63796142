#pragma once
// The deal choice of the dealing panel: loading a deal file into the deal table, the deal
// strings by which the machine deals, and dealing one board.
#include "Werkboek.h"

#include <QString>

namespace zorkan {
struct Staat;
}

namespace ModSpelKeus {
using zorkan::Staat;
using zorkan::OpenXlsWerkboek;
using zorkan::WerkboekOpener;

// Clears the choice: nothing loaded, an empty table, no deal strings.
void WisSpelKeus(Staat& st);
// Reads the chosen file of the source "BigDeal" by its extension (the file dialog is the
// window's). FoutStatus 0 loaded (also when the extension reads nothing), 1 stopped.
// Prepares the dealing log in option 6 with the log switched on.
void LaadSpellenbestand(Staat& st, const QString& pad);
// The source "workbook": opens the chosen workbook and lists its sheets in ExcelBladen (the
// window then lets the user choose one); FoutStatus 1 and the choice cleared when it fails.
void OpenWerkboek(Staat& st, const QString& pad);
// Reads the chosen sheet of that workbook and goes on as a loaded file does; FoutStatus 1
// and the choice cleared when the sheet fails or one of its boards is no deal.
void LaadExcelBlad(Staat& st, const QString& pad, const QString& blad, const WerkboekOpener& open = OpenXlsWerkboek);
// What follows every load: the dealing log in option 6, the lowest board chosen, the deal
// strings.
void SpellenGeladen(Staat& st);
void TabelNaarVerdeelStrings(Staat& st);
// Whether the table holds board `bord` (its row has a board number).
bool SpelAanwezig(const Staat& st, int bord);
// The board the table holds next after `bord` (richting 1) or before it (-1); `bord` itself
// when there is none that way.
int VolgendSpel(const Staat& st, int bord, int richting);
// Deals board ActSpelNr: log lines, then the dealing run. A board the table does not hold is
// not dealt (a message, FoutStatus 1).
void VerdeelActSpel(Staat& st);
// The deal string of a board: 200 characters, hands at 1, 51, 101, 151.
QString VerdeelStringVan(const Staat& st, int bord);

}  // namespace ModSpelKeus
