#pragma once
// Absence-address mode: the board as the editor of one absence list that came from the
// club. The seating program itself never turns the mode on (its settings keep it off);
// the absence-list editor works in it.

namespace seatora {

struct Staat;

namespace modClient {

// "Afmeldlijst OPHALEN": asks first when the board has rows, then a list chosen from the
// absence-list folder is read whole, the name labels are made anew from its label texts and
// the board is drawn. False when nothing was read.
bool AfmeldlijstOphalen(Staat& st);
// "Afmeldlijst BEWAREN": the list written back under its own name, auxiliary columns
// included; the report only after success. False when nothing was written.
bool MeldAfmeldlijstOpgeslagen(Staat& st);

}  // namespace modClient
}  // namespace seatora
