#pragma once
// The exchange with the newer federation program: the overview of every exchange action
// in both directions, and the gathering of the exchange folders of the Documents folder
// into one folder "TLM-ImportExport".
//
//     st.meldingen().bericht(modNBBuitwisseling::OverzichtTekst());
//     modNBBuitwisseling::VerplaatsMappen(st);   // asks, moves, reports, stores TLMIMEX=1
//     modNBBuitwisseling::MaakVerzamelingAf(st, v.meldingen);   // at a start: a gathering cut off finished

#include "Verzamelmap.h"

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modNBBuitwisseling {

using tlm::kVerzamelMapNaam;

// The overview of "Alle NBB4-acties", lines joined by CR LF.
QString OverzichtTekst();

// The six exchange folders that the gathering moves, in order.
QStringList ImpExpMappen();

// The gathering: refused once done (nothing of the six is left in the Documents folder while
// the gathering folder exists or TLMIMEX is 1), asked, then every folder moved that can be (a
// folder is found without regard to letter case). A gathering cut off (a kill, a power cut) or
// left in part is taken up where it stopped: what is left is moved, and a folder that lies in
// both places is merged entry by entry, an entry on both sides kept on both and named. Done
// (nothing left): DocumentenMap points into the gathering folder for this run. A folder that
// stays behind is named with the reason, and the gathering is not done. The settings and the
// hand-over file are written after any move. Returns the number of the six folders that lie in
// the gathering folder, -1 when refused or cancelled.
[[nodiscard]] int VerplaatsMappen(talmoro::Staat& st);

// What moving the rest of a gathering did.
struct Verzameling {
    int verplaatst = 0;      // folders and entries moved now (or emptied folders removed)
    int inVerzamelmap = 0;   // the six folders that lie in the gathering folder now
    QStringList ontbreekt;   // of the six, those in neither place
    QStringList blijft;      // a sentence for each folder or entry left behind, with why
    bool klaar() const { return blijft.isEmpty(); }
};

// Moves what is left of the six folders from the Documents folder `documenten` into its
// gathering folder (which must be there). Every step can be cut off: the next call goes on
// from what the folders hold.
[[nodiscard]] Verzameling VerplaatsRest(const QString& documenten);

// At a start, after the settings and the Documents folder were read: a gathering begun
// (TLMIMEX 1, which the gathering stores before it makes or moves anything) is finished
// as far as it can be, said in one sentence when this start moved something or could not move
// something (then also noted in `meldingen`); once nothing is left, DocumentenMap points into
// the gathering folder.
void MaakVerzamelingAf(talmoro::Staat& st, QStringList& meldingen);

}  // namespace modNBBuitwisseling
