#pragma once
// The ranking as a CSV file for a spreadsheet (in the data folder's "Grandelo") and as an
// HTML page for the club's site (in the program folder's "Grandelo").
#include <QDate>
#include <QString>

namespace grandelo {
struct Staat;
}

namespace modMaakCSV {
// The file text, lines ended by CR LF.
QString SlemsCSV(const grandelo::Staat& st);
// Writes the file and reports it; false after the message that it cannot be made.
[[nodiscard]] bool MaakSlemsCSV(grandelo::Staat& st);
}  // namespace modMaakCSV

namespace modMaakHtml {
// The page as one line (without the final line end), dated `datum`.
QString HtmlTekst(const grandelo::Staat& st, const QDate& datum);
[[nodiscard]] bool MaakHtmlBestand(grandelo::Staat& st);
}  // namespace modMaakHtml

namespace grandelo {
// Today's date in the short form of the lists ("dd-MM-yyyy").
QString KorteDatum(const QDate& datum);
}  // namespace grandelo
