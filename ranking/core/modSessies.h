#pragma once
// The ranking sessions: folders under Rankings, listed newest first, created (optionally as a
// copy of another session) and deleted.

#include <QString>
#include <QStringList>

namespace ranking {
struct RankStaat;
}

namespace ranking::modSessies {

// The characters a session name may not hold (the double quote cannot be read back).
QString VerbodenTekens();
// The sessions under RankingsMap, most recently changed first.
QStringList VulRankComps(const RankStaat& st);

enum class Aanmaak { Gemaakt, VerbodenTeken, Bestaat, Mislukt };
// Creates the session folder (and copies the three files of `kopieVan` when not empty),
// with the dialog's messages. `naam` is trimmed first.
Aanmaak MaakSessie(RankStaat& st, QString& naam, const QString& kopieVan);
// Deletes the session's files and folder; false (with a message) when that fails.
[[nodiscard]] bool VerwijderSessie(RankStaat& st, const QString& naam);

// Loads the chosen session: paths, settings, table (a new, empty one in memory when
// RankDim.txt is missing; it is written when something is stored). False, after the message
// that names the file and what is wrong with it, when RankDim.txt cannot be read: the session
// is then not opened (its table stays read-only and empty).
[[nodiscard]] bool KiesSessie(RankStaat& st, const QString& naam);
// Reads the chosen session's RankDim.txt again, where it exists and was read before; false
// (with the same message) when that fails, or when the session was refused.
[[nodiscard]] bool LeesTabelOpnieuw(RankStaat& st);

// The first repeated record of RankZitPa.txt as its two-digit session number (empty when none
// or when there is no file yet); `gelezen` false, with `fout` naming the file and the line,
// when the file does not read whole.
struct DubbeleCheck {
    bool gelezen = true;
    QString zitting;
    QString fout;
};
DubbeleCheck DubbeleZitting(const QString& rankZitPaPad);

// The fixed pairs of the chosen member group (first line of its pair file).
QString HaalPaarkeys(const RankStaat& st, const QString& groep);

}  // namespace ranking::modSessies
