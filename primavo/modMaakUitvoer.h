#pragma once
// The championship list as a CSV file for a spreadsheet and as an HTML page for the
// club's site, in the folder "Primavo" of the program's own folder.
#include <QString>

namespace primavo {
struct Staat;
}

namespace modMaakHtml {
// The output folder, made when missing.
QString MaakUitvoerMap(const primavo::Staat& st);
// "Primset_" + competition (cleaned) + "_Lijn" + lines + extension.
QString BestandsNaam(const primavo::Staat& st, const QString& extensie);
// The page text (one line, without the final line end): per line or over all lines.
QString HtmlTekst(const primavo::Staat& st);
// Writes the page and reports it; false with a warning when it cannot be written.
[[nodiscard]] bool MaakKampioenHtml(primavo::Staat& st);
}  // namespace modMaakHtml

namespace modMaakCSV {
// The file text of the lists per line and of the ranking over all lines.
QString CSVLijn(const primavo::Staat& st);
QString CSVAlleLijnen(const primavo::Staat& st);
// Write the file and report it; FoutVlag 1 and a warning when it cannot be made.
[[nodiscard]] bool MaakCSVLijn(primavo::Staat& st);
[[nodiscard]] bool MaakCSVAlleLijnen(primavo::Staat& st);
}  // namespace modMaakCSV
