#pragma once
// The ranking program's environment: the hand-over file Mappen.ini, the member master file,
// Ranks.ini, the chosen session's paths and its settings file Ranking.ini.

#include <QString>
#include <QStringList>

#include <optional>

namespace tlm {
struct Club;
}
namespace ranking {
struct RankStaat;
}

namespace ranking::modAlgemeen {

// The folder that holds Mappen.ini for a program folder: its parent when the program runs
// from its development folder "Source-Ranking", else the folder itself.
QString MappenIniMap(const QString& programmaMap);
// Reads Mappen.ini from that folder through the club reader (tlm::LeesClub: the folders of a
// club copied or moved from elsewhere at their place in this one), the club read given in
// `club`; false when it cannot be read (or MAAKPDF is no number).
[[nodiscard]] bool LeesMappenIni(RankStaat& st, const QString& programmaMap, std::optional<tlm::Club>* club = nullptr);
// Reads TLMspelers.txt into the three member tables and the list of member groups.
// LeesFout 1 and the message on a failure.
void LeesSpelerHoofdbestand(RankStaat& st);

void LeesRanksIni(RankStaat& st);
// Writes the chosen session into Ranks.ini (RanksIniBestand over what it holds; a file that
// holds these lines already is not written again).
[[nodiscard]] bool SchrijfRanksIni(RankStaat& st, QString* fout = nullptr);
// Ranks.ini over `bestaand`: the lines of the chosen session (RCINDEX, RCNAAM) give way to
// `eigen`, at the place of the first of them; every other line stays as it is and where it is.
QStringList RanksIniBestand(const QStringList& bestaand, const QStringList& eigen);

// The session folder and its three file paths for `sessie`.
void MaakSessiePaden(RankStaat& st, const QString& sessie);
// 1 when the first row of the session's RankDim.txt holds a player, else 0.
int RankDimGevuld(const RankStaat& st);

// Reads Ranking.ini; a missing file or a bad top score gives the defaults and a new file.
void LeesRankingIni(RankStaat& st);
// Writes the fifteen settings (atomically); a file that already holds them is left as it is.
// The main window's four settings (lines, the two top scores, the number of last scores) are
// written as they were last read or saved: what was typed in the window and not yet saved there
// is not carried along by another window's choice. False with `fout` on failure.
[[nodiscard]] bool SchrijfRankingIni(RankStaat& st, QString* fout = nullptr);
// As SchrijfRankingIni, with the main window's four settings as they now are: the step where the
// user saves them ("Wijzigingen opslaan", or a clean-up agreed with its number of scores).
[[nodiscard]] bool SchrijfRankingIniMetInstellingen(RankStaat& st, QString* fout = nullptr);

// Makes the folder when nothing of that name exists; false, with `fout` naming the folder and
// the reason, when it cannot be made.
[[nodiscard]] bool MaakMapAlsNodig(const QString& map, QString* fout = nullptr);

// At the program's start, after the club was checked (`clubSchrijfbaar`: the club's own
// folder can be written): the folder of the rankings and each ranking's folder opened. What a
// save killed while writing left there goes or is finished; a save there that cannot be
// finished (a folder read-only now) is said once, naming save and folder; the read-only mark
// of those folders is said unless the club's was.
void OpenRankingmappen(RankStaat& st, bool clubSchrijfbaar);

}  // namespace ranking::modAlgemeen
