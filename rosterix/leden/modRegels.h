#pragma once
// The shown group and the operations on member rows: add, change, delete, delete a
// range, equal names, and the sort lists.

#include "Staat.h"

namespace rosterix::modRegels {

// The rows of one group in member-table order: cell 1 the shown row number, cells 2..18
// the member row's, cell 19 the member row's number (1-based).
std::vector<Rij> VulToonGrTabel(const Staat& st, const QString& groepCode);
// Orders the shown rows by surname, case ignored; equal surnames keep their order.
void SorteerToonGr(std::vector<Rij>& toon);

// Appends a player with the next key to the group; cells 4..18 from `velden`, trimmed.
// False when no key could be issued.
bool AanmakenRegel(Staat& st, const QString& groepCode, const Rij& velden);
// Changes member row `spelerRij` (1-based) from `velden` cells 2..18, trimmed.
void WijzigRegel(Staat& st, int spelerRij, const Rij& velden);
// Removes member rows (1-based) and renumbers the rest.
void VerwijderRegels(Staat& st, std::vector<int> spelerRijen);
// The member rows behind shown rows `van`..`tot` (1-based); empty when the range does
// not lie within the shown rows.
std::vector<int> RijenVanTot(const std::vector<Rij>& toon, int van, int tot);

// The equal-names report of a group.
QString DubbeleNamen(const Staat& st, const QString& groepCode);

// Sort lists: kind 1 key, 2 federation number, 3 group with subgroup and surname.
// Lines "sortkey,key,first,particle,surname,NBBgr,NBBnr" in list order.
QStringList MaakSorteerlijst(const Staat& st, int soort, bool alleGroepen, const QString& groepCode);
QString SorteerlijstLeegTekst(int soort);

// Ordering of the sorted list controls: the Dutch order (an accented letter as its base
// letter, case ignored), then case ignored, then as given.
bool LijstVoor(const QString& a, const QString& b);

}  // namespace rosterix::modRegels
