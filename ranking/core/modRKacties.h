#pragma once
// The ranking table: reading and writing RankDim.txt, averages, empty and used session
// columns, the first free row, clearing and the next session number.

#include "Samenopslag.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace ranking {
class RankTabel;
struct RankStaat;
}

namespace ranking::modRKacties {

// The title line: Key,Naam,Aant,Gemidd,+of-,Zit-1,...,Zit-(C-5).
QString KolomTitels(int c);
// Reads RankDim.txt into the table and the column texts. The counts of its header are
// checked against the largest table (MaxRegels rows, MaxZittingen session columns) before
// anything is made of them. On failure LeesFout 1, an empty table of the default size in
// memory, `fout` says what is wrong (naming the line), and the session is kept read-only so
// that nothing writes that table over the file.
[[nodiscard]] bool LeesRankDim(RankStaat& st, QString* fout = nullptr);
// Writes the table whole and atomically; refused while the session is read-only.
// False (with a message) on failure.
[[nodiscard]] bool SchrijfRankDim(RankStaat& st);
// The lines SchrijfRankDim writes, for a caller that writes the table together with another file.
QStringList RankDimRegels(const RankStaat& st);
// Writes the table together with the files of `erbij` (RankZitPa.txt written or removed) as
// one save `opslag`: a power cut at any moment leaves RankDim.txt and those files all new or all
// as they were. Refused while the session is read-only (said there). On failure memory is
// `voor` and `voorSpecs` again, every file is as it was and `fout` names the file and why; the
// message is for the caller.
[[nodiscard]] bool SchrijfRankDimSamen(RankStaat& st, tlm::Opslag opslag, tlm::Samenopslag erbij, const RankTabel& voor,
                                       const QStringList& voorSpecs, QString* fout);
// A new table of r rows and c columns, every cell empty, column texts "0".."c".
void NieuweTabel(RankStaat& st, int r = 200, int c = 65);

// The first session cell that holds something other than a number (row, table column),
// and the message that names its player and its column.
struct Cel {
    int rij = 0, kolom = 0;
};
std::optional<Cel> OngeldigeScore(const RankStaat& st, int alleenRij = 0);
QString OngeldigeScoreTekst(const RankStaat& st, Cel c);
// True when every session cell (of row `alleenRij` only, when it is above 0) is empty or a
// number; else false after the message that names the first other one.
bool ScoresZijnGetallen(RankStaat& st, int alleenRij = 0);
// Recomputes Aant, Gemidd and +of- of every row over the last `n` scores. A player whose
// scores were all emptied loses Aant, Gemidd and +of- (not with `leegZonderScores` false: the new
// season that keeps no score keeps the averages as the basis of the next seating); a player
// without a count keeps a typed Gemidd. A session cell that is no number would count as 0:
// then nothing is changed and false is returned after the message.
bool BerekenGemiddelden(RankStaat& st, int n, bool leegZonderScores = true);
// The same for one row only; the other rows keep their values and their +of-.
bool BerekenRijGemiddelde(RankStaat& st, int rij, int n);
// True when the player of row `rij` came into the table with the session columns `kolommen`:
// he has a score in them and no other than the start rankings a store gave him (Zit-1 ..
// Zit-AantRanks while they are on).
bool AlleenDoor(const RankStaat& st, int rij, const QSet<int>& kolommen);
// The Gemidd of row `rij` as the table would hold it without the session columns `zonder`
// (over the last `n` scores left): Gemidd as it stands when the row has no score in them,
// empty when it has no other or came into the table with them (AlleenDoor).
QString GemiddeldeZonder(const RankStaat& st, int rij, int n, const QSet<int>& zonder);
struct Kolommen {
    QString leeg;       // "6,7,8,"
    QString gebruikt;
};
Kolommen BepaalLegeKolommen(const RankStaat& st);
int EersteLegeRegel(const RankStaat& st);
void MaakTabelSchoon(RankStaat& st);
int VolgendeZitNummer(const RankStaat& st);

}  // namespace ranking::modRKacties

namespace ranking::modRKacties {

enum class Volgorde { Regnr, Naam, Rank };
// The rows holding a player in the viewer's order: table order, by surname (the part of the
// name after its last blank) or by average, lowest first; equal keys keep the table order.
std::vector<int> SorteerVolgorde(const RankStaat& st, Volgorde v);
// The member file's current names for the players of the table: the key is the player, so a
// name corrected in the member file reaches the ranking. A key the member file does not hold
// keeps the name the table has.
void VervangNamen(RankStaat& st);
// A member's name as the table holds it: as the member file gives it, in the form RankDim.txt
// can hold (a double quote as "'"), so that what is shown is what is stored and read back.
QString TabelNaam(const RankStaat& st, int sleutel);

}  // namespace ranking::modRKacties
