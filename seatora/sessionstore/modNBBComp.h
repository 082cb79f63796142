#pragma once
// Participants of a round of a federation competition, read from the federation scoring
// program's databases (read only) and turned into pair lines of the club's own members.

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class AccessBron;
}

namespace seatora {

struct Staat;

namespace modNBBComp {

// The list entries: the visible text, 45 blanks, then "-# " and the id behind it.
QString Opvulling();
// The whole number after the first "-#" of an entry (blanks removed); 0 when there is none.
long long HaalID(const QString& entry);
// The competitions and the rounds of one, from the federation index. A table that cannot be
// read whole gives no entry, and its reason (naming the file) in `fout`; `fout` is emptied
// otherwise.
QStringList VulCompetities(const platform::AccessBron& index, QString* fout = nullptr);
QStringList VulRonden(const platform::AccessBron& index, long long competitieId, QString* fout = nullptr);
// The competition database of an entry: its file name (between "##" and "-#") must be one
// plain name inside the federation data folder; empty otherwise.
QString CompetitiePad(const QString& nbbDataMap, const QString& competitieEntry);

// One pair of the chosen round.
struct CompPaar {
    QString ronde, lijn, id1, id2, naam1, naam2, bondsnr1, bondsnr2;
};
// The pairs of the round (first three characters of the entry), ordered by line. None, with
// the reason in `fout`, when the table cannot be read whole.
std::vector<CompPaar> LeesCompParen(const platform::AccessBron& competitie, const QString& rondeEntry,
                                    QString* fout = nullptr);
// Names and federation numbers from the members database; false (after its message) when
// the database cannot be read or a player has no federation number.
[[nodiscard]] bool LeesSpelerGegevens(Staat& st, const platform::AccessBron& leden, std::vector<CompPaar>& paren);
// The pair lines of the club's members (group "Gr05-"); false (after its message) when a
// player is not in the member file.
[[nodiscard]] bool MaakParenRegels(Staat& st, const std::vector<CompPaar>& paren, QStringList& regels);

// "OK" of the participants window: the three steps on the chosen entries. True when the
// pairs were handed over (CompParenRegels, GekozenNBBCompetitie, GekozenNBBRonde, FoutVlag 0).
[[nodiscard]] bool Akkoord(Staat& st, const QString& competitieEntry, const QString& rondeEntry);

// The federation data folder: the data root followed by "Data".
QString DataMap(const Staat& st);

}  // namespace modNBBComp
}  // namespace seatora
