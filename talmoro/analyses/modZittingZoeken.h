#pragma once
// Two searches through every stored session: the sessions in which a player occurs (with the
// pairs line that holds the key), and the lines that had a sit-out (an empty pair), counted
// per line letter in a fixed-pitch table.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modKomtVoorIn {

// "-----" and then every named player but key 230: key with at least four digits, a blank,
// the group code, two blanks and the name; ordered by the last word of the name, then by
// the entry.
QStringList SpelerLijst(const talmoro::Staat& st);

// The key of a player entry; 0 for "-----".
long long Sleutel(const QString& entry);

// The result lines of the single sessions ("folder    in: pairs line") and of the
// competition sessions ("Comp competition__R-r__Z-z    in: pairs line"): the first pairs
// line of each session that holds the key as one of its player keys. Unreadable sessions
// are passed over; `beurt` runs after each folder and session.
QStringList ZoekInLosseZittingen(const talmoro::Staat& st, long long sleutel, const std::function<void()>& beurt = {});
QStringList ZoekInCompZittingen(const talmoro::Staat& st, long long sleutel, const std::function<void()>& beurt = {});

}  // namespace modKomtVoorIn

namespace modLijnStilzit {

struct Zitting {
    QString naam;
    QString letters;   // the line letters of its empty pairs, in file order
};

// The single sessions (only those whose name holds "RANK" or "BWS" when asked), each with
// its letters; false when a pairs file cannot be read or a sit-out has no line letter.
bool LosseStilzits(const talmoro::Staat& st, bool alleenRank, bool alleenBWS, std::vector<Zitting>& uit,
                   const std::function<void()>& beurt = {});
// The competition sessions of pairs with at least one sit-out; unreadable ones are passed over.
bool CompStilzits(const talmoro::Staat& st, std::vector<Zitting>& uit, const std::function<void()>& beurt = {});

// The totals row, a dashed rule and one row per session (CR LF after each).
QString StilzitTabel(const std::vector<Zitting>& zittingen);

}  // namespace modLijnStilzit
