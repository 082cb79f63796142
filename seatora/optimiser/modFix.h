#pragma once
// Fixed pairs of an optimiser line: a present pair (for instance with a wheelchair user) kept
// on one of the line's fixed-table pair numbers for the whole session. An entry reads
// "A12  >>  A7" followed by twenty blanks and the pair's number for the optimiser ("0012",
// or a new pair's "051").

#include <QString>
#include <QStringList>

namespace seatora {

struct Staat;

namespace modFix {

inline const QString kGeenKeuze = QStringLiteral("-----");

// "-----", then per board pair of line `letter`: label, the two full names, forty blanks and
// the two six-digit member keys.
QStringList PaarKeuzes(const Staat& st, QChar letter);
// A choice of PaarKeuzes as the list shows it: the line's pair and its names, without the
// member keys that end it.
QString PaarKeuzeTekst(const QString& keuze);
// "-----", then the fixed-table pair labels of the line that a pair choice begins with.
QStringList PositieKeuzes(const Staat& st, QChar letter, const QStringList& paarKeuzes);

// The entry for a pair choice and a position; empty when the pair is in neither the pairs
// list (its first `aantalVaste` + 1 lines) nor the line's new pairs ("k1-k2_051").
QString FixPaarRegel(const QString& paarKeuze, const QString& positie, const QStringList& pid, int aantalVaste,
                     const QStringList& nieuweParenLijn);

// "_A12__B3_" of the entries' pair labels, and the same of their position labels.
QString GeplaatsteParen(const QStringList& lijst);
QString BezettePosities(const QStringList& lijst);

// The line's pairs file of a competition round: its pair lines and the number of registered
// pairs (the first free slot's number less one). False when it cannot be read.
[[nodiscard]] bool LeesRondeParen(const Staat& st, QChar letter, QStringList& pid, int& aantalVaste);
// New pairs of the line: the pair choices of which neither player is registered, numbered
// from maxVaste + 1 on.
QStringList NieuweParenLijn(const QStringList& paarKeuzes, const QStringList& pid, int aantalVaste, int maxVaste);

// What the entries of the window's row `lijnNr` (1 = A) are numbered after, for the board as it
// stands now: the pair choices of the line, the pairs list with its registered count and the
// line's new pairs (a competition round: the line's pairs file, `gelezen` false when it cannot
// be read; a ranking competition: lstPID and the entries of `nieuweParenAlle` of the line).
struct FixBron {
    bool gelezen = true;
    QStringList paarKeuzes, pid, nieuweParen;
    int aantalVaste = 0;
};
FixBron FixBronVan(const Staat& st, int lijnNr, const QStringList& nieuweParenAlle);

// The entry `regel` of the pair with the member keys `sleutels` (twelve digits, as the end of
// its pair choice) made anew for the board as it stands now: the pair's board label and its
// number (a new pair's number follows the line's order, which a run changes); the position
// stays. Unchanged when the pair is no longer among the line's pair choices.
QString FixPaarRegelNu(const FixBron& bron, const QString& regel, const QString& sleutels);

}  // namespace modFix
}  // namespace seatora
