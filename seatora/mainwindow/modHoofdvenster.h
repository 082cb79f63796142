#pragma once
// What the seating main window decides, kept apart from its widgets: the start-up steps,
// the session heading, which pair sources and buttons fit the board, fetching pairs,
// the pop-up menu of a board row and the substitutes command.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tlm {
struct ZittingHouder;
struct SlotInhoud;
}

namespace seatora {

struct Staat;

namespace modHoofdvenster {

// The start-up before the window shows: settings, hand-over, line table, member groups
// and name labels. False when the session has no info file (the window then offers
// nothing to fetch).
bool Opstarten(Staat& st);
void BestaatCtrBestand(Staat& st);
// Names-only mode: a BWS session or one with contracts.
bool AlleenNamen(const Staat& st);
// The warning of the session box when another program holds the session open (the main
// program has it active and did not hand it over by starting this program).
QString ZittingVastMelding(const Staat& st, const tlm::ZittingHouder& houder);
// The warning when a program on another computer (`houder`) has opened the session anyway,
// taking over its lock from this program: what is seated here is no longer written to it.
QString ZittingOvergenomenMelding(const Staat& st, const tlm::ZittingHouder& houder);
// Holds the lock of the session while it is seated here. When another program holds it,
// its warning is shown (for a lock from another computer with the offer to open the
// session anyway), after `voorDeWaarschuwing` (the window then shows what stands behind
// it), and the answer is false: nothing here may change the session.
bool NeemZitting(Staat& st, const std::function<void()>& voorDeWaarschuwing = {});
// What this Seatora works on, for a second start that it keeps out (the second one shows it
// beside "Het programma is al gestart!..."): the session it seats, or shows without seating it
// (`zittingVast`: another program held it when it was opened), and what to do.
QString AlGestartToestand(const Staat& st, bool zittingGeladen, bool zittingVast);
// What a second start says of a running Seatora that gave no answer (busy in a save): the
// session it holds as the session locks in the club in `map` tell it (`houder`: its lock of one
// running copy), and what to do.
QString AlGestartZonderAntwoord(const QString& map, const tlm::SlotInhoud& houder);

// --- The member-group list "SpelerGroepen".
// Fills lstB in the stored order and selection; new groups at the end, unselected.
void VulGroepen(Staat& st);
// Stores order and selection as GroepenKeuze and writes the settings file.
void GroepenlijstBewaren(Staat& st);
// Rebuilds the name labels for the selected groups; the board is emptied.
void ToonLeden(Staat& st);
// "Akkoord" under the list: store, then rebuild the labels.
void LBakkoord(Staat& st);
// "Wijzigen": after the warning all names are removed; false when cancelled or nothing to change.
bool GroepenWijzigen(Staat& st);
// "up" (-1) and "down" (+1): entry i changes places with its neighbour, which becomes selected.
void GroepVerplaatsen(Staat& st, int i, int richting);
// "Maak afmeldlijsten": refused on an empty board and in an individual session.
bool MaakAfmeldlijstenMag(Staat& st);

// "Indelen van losse Zitting: ..." and the like.
QString ZittingKop(const Staat& st);

// Options 0..6 that the visibility rules show (options not built stay hidden).
std::array<bool, 7> ZichtbareOpties(const Staat& st);
QString OptieTekst(const Staat& st, int optie);

// Choosing an option: the source to fetch from; the board keeps what it holds.
void Opt_Click(Staat& st, int optie);
// "Clear" and a new session: the board empty, the labels back in the list.
void BordLeegmaken(Staat& st);
// Fetches from the selected source (OphaalOptie). True when the board was filled; a fetch
// that is cancelled or fails leaves the board, its labels and its heading as they were.
// `getekend` lets the window draw the new board before a message speaks of it.
[[nodiscard]] bool HaalParen(Staat& st, const std::function<void()>& getekend = {});
// Source 6: an absence list chosen in the absence-list folder.
[[nodiscard]] bool KiesAfmeldlijst(Staat& st, const std::function<void()>& getekend = {});

// "Bewaar concept": refused on a board of fewer than two rows.
[[nodiscard]] bool BewaarConcept(Staat& st);

// --- What was seated by hand. The board as it stood when it was last filled from a source,
// emptied, saved as a concept or handed to the session (BordBewaard) is kept; a board that
// differs from it and holds players is work that only the window holds.
// The board's players and auxiliary places with their labels' texts, row by row.
QStringList BordStand(const Staat& st);
void BordBewaard(Staat& st);
// No value when the board holds no such work (it is as kept, or holds no player); else the
// players that stand (in player or auxiliary places) where the kept board did not have them.
std::optional<int> OnbewaardeSpelers(const Staat& st);
// Closing the window otherwise than through its commands: true when nothing is lost, or
// when the user lets the seating go ("Nee", the default, keeps the window open). The
// question names where the seating came from (placed by hand, or by the optimiser, which
// has kept it in its own files already) and the window's ways of keeping it: "Bewaar
// concept" and `overdrachtKnop`, the caption of the button the board shows to hand the
// seating to the session (none when it shows none). After "Reset Plinto" it also says that
// the optimiser's files still count the evening (PlintoNaResetTekst), and asks so when the
// board itself holds nothing unsaved.
bool MagSluiten(Staat& st, const QString& overdrachtKnop);
// After "Reset Plinto" took a run's seating off the board: that the optimiser's files (named)
// still count the evening with it, and how to set that right. Empty otherwise.
QString PlintoNaResetTekst(const Staat& st);

struct Knoppen {
    bool verwijderLeeg = false, foutHandm = false, evenParen = false, husselen = false, lijnen = false,
         maxLijnGr = false, opdelenTI = false, akkoord = false, bewaarConcept = false, opdelenRanking = false;
};
Knoppen ToonKnoppen(const Staat& st);
QString NieuweLijnTekst(const Staat& st);
QString LaatsteLijnTekst(const Staat& st);

// One entry of the board's pop-up menu.
enum class PopActie { RegelVerw, RegelInv, LijnregelToev, Stilzit, VastPaar, VerwLijnSpelers, VulLijnSpelers };
struct PopItem {
    PopActie actie;
    QString tekst;
};
// Composed anew for every showing (the contracts file is looked for again).
std::vector<PopItem> PopMenu(Staat& st, int regel);
void VoerUit(Staat& st, PopActie actie, int regel);

void InvallersInschuiven(Staat& st);
// The checks of "Nieuwe lijn toevoegen" before its dialog; false when refused.
bool NieuweLijnMag(Staat& st);
void LaatsteLijnVerwijderen(Staat& st);

}  // namespace modHoofdvenster
}  // namespace seatora
