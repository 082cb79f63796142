#pragma once
// Deals typed into the prepared sheets of a workbook and saved by the spreadsheet program
// as a CSV file with ";" between the cells: one row per board, the board number in the first
// cell, north's seat letter and four suits from the third, then east, south and west.
#include <QString>

namespace tlm {
class Meldingen;
struct SpelTabel;

namespace modExcelCSV {
// Reads the saved sheet into the deal table (rows 0..36). The status word: 1 when the second
// line holds no heading "SPEL" (nothing is read then), and when a board above 36 comes before
// any board (said once, naming the file); 0 otherwise, also after a failure that was reported
// (the rows read before it stay; at a board above 36 the message names them).
[[nodiscard]] int LeesExcelCSV(const QString& pad, SpelTabel& t, Meldingen& m);
}  // namespace modExcelCSV

}  // namespace tlm
