#pragma once
// Converting the loaded series into another deal format: the writer of each choice of the
// conversion window and the saving of its text in the deal folder.
#include <QString>
#include <optional>

namespace zkexporter {
struct Staat;

namespace modConvert {

// The five targets: 0 CSV, 1 PBN, 2 DLM, 3 DUP, 4 DUP1.
QString Formaat(int keuze);
QString Extensie(int keuze);
// A target is offered unless it is the source's own format.
bool KeuzeMogelijk(const QString& bronFormaat, int keuze);
// The text of the target (ConvTekst); empty optional after the writer's message.
std::optional<QString> MaakTekst(Staat& st, int keuze);
// The target's name: the source file name up to its first ".", then "." and the extension
// ("club.week1.pbn" as CSV gives "club.csv").
QString DoelNaam(const QString& bronPad, const QString& extensie);
// Saves the text and one CR LF (atomic, Windows-1252) in `map` and reports; 1 on failure, with
// a message that names the file that could not be written.
[[nodiscard]] int ConvOpslaan(Staat& st, const QString& tekst, const QString& extensie, const QString& map);

}  // namespace modConvert
}  // namespace zkexporter
