#pragma once
// Fixed pairs: the pairs file of one group-subgroup in Parenmap, the players a pair can be
// made of, the rows of the pair window and the two CSV lists of the pairs.

#include "Staat.h"

#include <optional>

namespace rosterix::modParen {

// Group code immediately followed by the subgroup as stored.
QString GroepSubgroep(const Rij& r);
// The distinct group-subgroups of a group, sorted without regard to case.
QStringList GroepSubgroepen(const Staat& st, const QString& groepCode);
// A status of at least five letters that stands within "OVERLEDEN" (any case).
bool IsOverleden(const QString& status);
// Surname, first name and particle joined by single blanks.
QString ToonNaam(const Rij& r);

struct LosseSpeler {
    QString naam;
    QString key;
    QString rij() const { return key + u' ' + naam; }
};
// The players of the group-subgroup (compared upper-cased) who are not deceased, by name
// and then key without regard to case.
std::vector<LosseSpeler> Spelers(const Staat& st, const QString& groepCode, const QString& groepSubgroep);
void SorteerSpelers(std::vector<LosseSpeler>& spelers);

QString ParenMapPad(const Staat& st);
// The pairs file of a group-subgroup; empty when the group-subgroup is no plain file name.
// An existing file whose name differs only in letter case is the same file.
QString ParenBestandPad(const Staat& st, const QString& groepSubgroep);

// The 13-character items "key-key" of the file's last line that holds anything (a missing
// file: no pairs). A file that cannot be read, or whose line holds an item that is not a
// pair of keys (cut short, damaged by hand), gives no pairs and `fout`: a sentence naming the
// file and the item, so that nothing is written over what it holds.
struct GelezenParen {
    QStringList paren;
    QString fout;
};
GelezenParen LeesParenBestand(const QString& pad);
// The file's one line from pair rows ("key name          +key name").
QString ParenRegel(const QStringList& paarRijen);
[[nodiscard]] bool SchrijfParenBestand(const QString& pad, const QStringList& paarRijen, QString* fout = nullptr);

// A pair row of the window from two player rows.
QString PaarRij(const QString& rij1, const QString& rij2);
// Key (first six characters) and name (the rest) of side 0 or 1 of a pair row.
QString PaarKey(const QString& paarRij, int kant);
QString PaarNaam(const QString& paarRij, int kant);
// By the first player's name, then the first key, then the present order; case ignored.
void SorteerParen(QStringList& paarRijen);

// Turns the pairs read into pair rows, taking their players out of the pool. A key not
// in the pool gets the name "??????" and a line for the warning.
struct GevormdeParen {
    QStringList rijen;
    QStringList losseSpelers;
};
GevormdeParen ToonGevormdeParen(const QStringList& paren, std::vector<LosseSpeler>& pool);

// "first particle surname" of the key anywhere in the member table; the key itself when
// no row holds it.
QString CsvNaam(const Staat& st, const QString& key);
// The CSV lines: kind 1 "n;name1 - name2", kind 2 "n;name1;name2".
QStringList ParenCSV(const Staat& st, const QStringList& paarRijen, int soort);
// Writes TLMparenCSV<kind>.csv in DiverseUitvoer and says where; a failure is told.
[[nodiscard]] bool SchrijfParenCSV(Staat& st, const QStringList& paarRijen, int soort);

}  // namespace rosterix::modParen
