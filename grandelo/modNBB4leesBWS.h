#pragma once
// Team sessions from the federation scoring program's BWS files: one "VT-" session folder per
// file in the slam ranking's own team-session folder, with Zitdata.txt, Spelers.txt and a
// HandCtr.txt of the file's slam contracts.
#include "Alleenlezen.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace grandelo {
struct Staat;
}

namespace modNBB4leesBWS {

// A BWS file found, and where it was found ("uitLocal" or "uitDoc").
struct BwsBestand {
    QString pad;
    QString herkomst;
};

// The folders the federation program keeps its files in: "NBB-Rekenprogramma-4/BWSData" in
// the profile's local application folder (AppData/Local), and the documents folder.
QString LokaleBwsMap();
QString DocumentenBwsMap(const grandelo::Staat& st);

// The team-session files (names beginning with a lower-case "v", extension BWS in any case)
// of the local folder, then of the documents folder.
std::vector<BwsBestand> ZoekBwsBestanden(const QString& lokaal, const QString& documenten);

// The pair number of a seat of a team match: odd table t: NS 2t-1, EW 2t+1; even table t:
// NS 2t, EW 2t-2.
int PaarNummer(int tafel, bool noordZuid);

// The session folder name: "VT-" + session name + origin, made one plain name.
QString VTnaam(const QString& sessie, const QString& herkomst);

// The team-session folder and its "VT-" session folders, as they are on disk; none when the
// folder name is empty or not one plain name.
QStringList TeamMappen(const grandelo::Staat& st);
// The same folders with what the program writes there, for its read-only check: in the
// team-session folder only its own "VT-" folders (any other file there is not its business),
// in a "VT-" folder every file (it is removed and made anew).
std::vector<tlm::Schrijfmap> TeamSchrijfmappen(const grandelo::Staat& st);

// Removes the "VT-" folders of the team-session folder (with `alleenToetsen`: only looks
// whether each could go). False, without removing anything, when the folder name is empty or
// not one plain name; false too when a folder cannot be removed. Each failure is shown,
// naming the folder.
[[nodiscard]] bool WisVTzittingen(grandelo::Staat& st, bool alleenToetsen = false);

// Replaces the team sessions by those of every file, as one save: a power cut or a failure
// leaves the team sessions of before, or all the new ones, whole. Team sessions with the read-only mark (their
// folder, a session or a file in it) are left as they are: said, and nothing is read in.
void LeesBWSbestanden(grandelo::Staat& st, const std::vector<BwsBestand>& bestanden);

}  // namespace modNBB4leesBWS
