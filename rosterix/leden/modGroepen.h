#pragma once
// Bulk changes of a group: copying players to another group and deleting a subgroup.

#include "Staat.h"

namespace rosterix::modGroepen {

// The line of a player in the copy list: group, tab, names, subgroup, 60 blanks, key.
QString KopieerLijstRegel(const Rij& r);
// The key at the end of a copy-list line.
inline QString KeyVanRegel(const QString& regel) { return regel.right(6); }

// Every distinct subgroup of a group once, in member-table order; "geen" for an empty one.
QStringList Subgroepen(const Staat& st, const QString& groepCode, bool getrimd = false);
// True when the player's subgroup is the chosen value ("geen": no subgroup), case ignored.
bool HoortBijSubgroep(const Rij& r, const QString& waarde);

// Copies the players with these keys into `doelGroep` as new players with new keys, in the
// given order. NBBgr only with `metSubgroep`; NBBnr never. Returns the number of copies
// (fewer when the keys run out, after a message).
int KopieerSpelers(Staat& st, const QStringList& keys, const QString& doelGroep, bool metSubgroep);

// Deletes every player of the group whose subgroup is `subgroep` ("geen": without one).
int VerwijderSubgroep(Staat& st, const QString& groepCode, const QString& subgroep);

}  // namespace rosterix::modGroepen
