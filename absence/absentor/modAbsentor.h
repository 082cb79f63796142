#pragma once
// The absence-list editor's start-up, its settings file and the editing steps of its
// pop-up menu. The editor is always in absence-address mode; its list folder
// "Afmeldlijsten" lies beside it.

#include <QString>
#include <QStringList>
#include <vector>

namespace tlm {
struct AndersGezet;
}

namespace absentor {

struct Staat;

namespace modAbsentor {

// The start values of the board (layout, palettes, fonts, row height 3.95 mm), its list
// folder (made when missing), the notice settings beside it, and Seatini.ini when present.
void StartInstellingen(Staat& st);
// Reads the editor's keys of Seatini.ini; a LIJNINFO value other than 0 or 1 ends the
// reading at that line (FoutVlag 1), keeping what was read before.
void LeesSeatiniIni(Staat& st);
// The colour orders split into their digit tables.
void LijnKleurenNaarTabel(Staat& st);
void GroepKleurenNaarTabel(Staat& st);
// The twelve keys the editor writes, in their order.
QStringList EigenRegels(const Staat& st);
// Rewrites Seatini.ini with what the editor changed since it read the file
// (tlm::SchrijfEigenWijzigingen): each changed key in place of its line (missing ones added in
// order), every other line (the seating program's STAOPH, CLIENT, and a key the seating
// program changed meanwhile) kept as it was; a key both changed is one of `andersGezet`.
// False with the reason in `fout` when the file cannot be written.
[[nodiscard]] bool SchrijfSeatiniIni(Staat& st, QString* fout = nullptr, std::vector<tlm::AndersGezet>* andersGezet = nullptr);
// The sentence for settings that could not be written: the file's whole path and `reden`.
QString SeatiniNietOpgeslagen(const Staat& st, const QString& reden);
// Writes the settings file; on failure the file and the reason are said (on closing,
// `bijSluiten`, with the question whether to close all the same). False when they were not
// written and, on closing, the editor is to stay open.
[[nodiscard]] bool BewaarInstellingen(Staat& st, bool bijSluiten);

// The pop-up menu of a board row, composed anew for every showing.
enum class PopActie { ToevLijnregel, ZetPaarAfwezig, SpelerTypen };
struct PopItem {
    PopActie actie;
    QString tekst;
};
// A pair row offers "Zet dit paar van regel r als afwezig" and "Type in dit vak een
// Spelernaam of Opmerking"; an empty row "Toevoegen paarnummer" with the next number of the
// line above.
std::vector<PopItem> PopMenu(const Staat& st, int regel);
// Both players of the row back to the list, struck through in their places, ":Afwezig" in
// the right auxiliary column. False (with its message) when not both places hold a player.
bool ZetPaarAfwezig(Staat& st, int regel);
// The text of an auxiliary cell as the typing box shows it (without its leading ":"), and
// what typing stores there (":" + the trimmed text). A letter the list file cannot hold
// (Windows-1252) is asked about with the nearest one (ControleerCp1252): "Ja" stores that,
// "Nee" stores nothing and gives false, the text to be put right in the typing box.
QString TypTekst(const Staat& st, int regel, int kolom);
[[nodiscard]] bool TekstInCel(Staat& st, int regel, int kolom, const QString& tekst);

}  // namespace modAbsentor
}  // namespace absentor
