#pragma once
// How often the lines of earlier sessions had a sit-out: the sessions with their sit-out
// lines, from the pairs files of the loose sessions or of all competition sessions, and
// the table that counts them per line.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace seatora {

struct Staat;

namespace modStilzit {

struct StilzitZitting {
    QString label;
    QString letters;  // the line letter of each sit-out, in file order
};

// The sit-out letters of one pairs file's text; empty when its first line holds no "-"
// (no pairs). A sit-out is a place whose text (after the line letter, pair number and a
// blank) is no pair (tlm::IsGeenPaar: "0 - 0", the recovery's "STILZIT"); a comment after "#"
// is no part of it.
QString StilzitLetters(const QString& inhoud);

// The loose sessions (folders of ZittingenMap, by name; with `alleenRank` only those whose
// name holds "RANK" in any case). Empty optional when a session's pairs file cannot be read
// (`fout` names it, with why).
[[nodiscard]] std::optional<std::vector<StilzitZitting>> LeesLosseZittingen(const Staat& st, bool alleenRank,
                                                                           QString* fout = nullptr);
// Every session of every competition (folders of CompetitiesMap, by name; rounds and
// sessions per round from items 11 and 12 of Compdata.txt); a competition without its
// Compdata.txt and a session without its pairs file are passed over. Empty optional when one
// of those files is there but cannot be read (`fout` names it, with why).
[[nodiscard]] std::optional<std::vector<StilzitZitting>> LeesCompetitieZittingen(const Staat& st, QString* fout = nullptr);

// The table: a totals row, a row of dashes, then per session its label (column width at
// least 12) and the letter of line i at column width + 5 i.
QString ToonStilzitTabel(const std::vector<StilzitZitting>& zittingen);

}  // namespace modStilzit
}  // namespace seatora
