#pragma once
// The seating program's absence windows: "Internet afmeldingen" (fetch, overview and the
// processing of the notices into this board).

class QString;
class QWidget;

namespace afmelding { class AfmeldBord; }
namespace platform { class HttpHaler; }
namespace tlm { class Printerkeuze; }

namespace seatora {

struct Staat;

// "Internet afmeldingen": opens the fetch window beside `hoofd` (it closes itself).
QWidget* OpenInternetAfmeldingen(Staat& st, QWidget* hoofd, platform::HttpHaler& http, afmelding::AfmeldBord& bord,
                                 tlm::Printerkeuze* printerkeuze = nullptr);

// "Maak afmeldlijsten": refused on a board of fewer than 2 rows and in an individual
// session; otherwise the window that writes the lists (nullptr when refused).
QWidget* OpenMaakAfmeldlijsten(Staat& st, QWidget* hoofd);
// "Maken van een Ranking-afmeldlijst ": the ticked member groups to choose from. Returns the
// lstB position chosen, -1 when there was none to choose, -2 when cancelled or closed.
int KiesRankAfmeldlijst(Staat& st, QWidget* ouder);
// "Haal RankAfmParen" after the board was cleared: `kies` answers as KiesRankAfmeldlijst.
void HaalRankAfmParen(Staat& st, int keuze);

// Closing the board in absence-address mode: with a list open, "Wijzigingen opslaan?"
// (Yes saves it). False when the user cancels (the window stays open).
bool AfmeldadresSluiten(Staat& st);

// A left press with Ctrl and Shift on `frame` shows or hides `knop`.
void SchakelMetCtrlShift(QWidget* frame, QWidget* knop);

}  // namespace seatora
