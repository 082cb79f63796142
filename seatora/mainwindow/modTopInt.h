#pragma once
// Cutting an undivided top-integral list ("ti" in every line cell) into lines: the pairs
// ordered by their competition rank, then divided into lines of even size where possible.

#include "AccessBestand.h"

#include <QString>

#include <functional>

namespace seatora {

struct Staat;

namespace modTopInt {

// "Opdelen TopInt": refuses while the check shows red boxes, and while no competition
// database is known (nothing in the program names one yet); otherwise re-sorts by rank
// from that database and divides. False when it stopped.
bool TIopdelen(Staat& st, int maxLijnGrootte);

// The rank of a player (member id) in the competition; 32000 for a pair without a total.
// Returns false when the competition has no top-integral rank.
using RangVan = std::function<bool(long long id, int& rang)>;
// The rank lookup in a competition database for one round (tables paren and compstand).
RangVan RangUitDatabase(const platform::AccessBron& db, const QString& ronde);
// The same from the two tables as read (a table not read counts as empty).
RangVan RangUitTabellen(platform::TabelLezing paren, platform::TabelLezing compstand, const QString& ronde);
// Re-sort: each row keyed by the better rank of its two players, best first, rows without
// rank last, equal keys in their former order. False (FoutVlag 1) after a refusal.
bool HerSorteer(Staat& st, const RangVan& rang);
// The competition line (1 = A) of a player (member id) in the round; 0 when he plays in no
// pair of that round.
using LijnVan = std::function<int(long long id)>;
LijnVan LijnUitDatabase(const platform::AccessBron& db, const QString& ronde);
LijnVan LijnUitTabel(platform::TabelLezing paren, const QString& ronde);
// New pairs: a row whose two players both have no rank moves to the middle of the
// competition line of the two players' later line, from the bottom up, as many passes as
// the board has rows less one. Rows whose players play in no line of the round stay where
// they are. False (FoutVlag 1) after a refusal.
bool NieuweParen(Staat& st, const RangVan& rang, const LijnVan& lijn);
// Number of lines and the sizes for n pairs; odd neighbours are evened out.
std::vector<int> LijnGroottes(int paren, int maxLijnGrootte);
// Gives the rows their line letters and pair numbers, puts an empty row between the lines
// and evens out lines of an odd count.
void VerdeelInLijnen(Staat& st, int maxLijnGrootte);

}  // namespace modTopInt
}  // namespace seatora
