#pragma once
// Deals typed by hand into a workbook, one board per row (the hand-entry workbook
// "Zorkan-tabel.xls" in ExcelMap, or any workbook of its layout): the list of its sheets and
// the reading of one sheet into the deal table.
//
// Layout of a sheet: rows 1 and 2 free for headings, row 3 the first board up to row 38;
// column B the board number, C dealer and vulnerability ("N / Niem"), D "N", E-H north's
// spades, hearts, diamonds and clubs, I "O", J-M east, N "Z", O-R south, S "W", T-W west.
#include "Werkboek.h"

#include <QString>

namespace zorkan {
struct Staat;
}

namespace modExcel {

// Opens the workbook and fills ExcelBladen with its sheet names. FoutStatus 0, or 1 after
// the message when the workbook cannot be opened.
void OpenExcel(zorkan::Staat& st, const QString& pad, const zorkan::WerkboekOpener& open = zorkan::OpenXlsWerkboek);

// Reads the named sheet into the deal table, board j from sheet row j + 2 (a row without
// north's four suits is passed over). FoutStatus 1 after the message when the sheet is not of
// the layout or board 1 has no north hand (the table emptied), and without a message when
// the workbook or the sheet cannot be read (the deal choice then clears itself).
void LeesExcelBlad(zorkan::Staat& st, const QString& pad, const QString& blad,
                   const zorkan::WerkboekOpener& open = zorkan::OpenXlsWerkboek);

}  // namespace modExcel
