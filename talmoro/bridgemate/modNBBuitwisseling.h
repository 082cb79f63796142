#pragma once
// The exchange with the newer federation program: the overview of every exchange action
// in both directions, and the gathering of the exchange folders of the Documents folder
// into one folder "TLM-ImportExport".
//
//     st.meldingen().bericht(modNBBuitwisseling::OverzichtTekst());
//     modNBBuitwisseling::VerplaatsMappen(st);   // asks, moves, reports, stores TLMIMEX=1

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modNBBuitwisseling {

inline const QString kVerzamelMapNaam = QStringLiteral("TLM-ImportExport");

// The overview of "Alle NBB4-acties", lines joined by CR LF.
QString OverzichtTekst();

// The six exchange folders that the gathering moves, in order.
QStringList ImpExpMappen();

// The gathering: refused once done (the folder exists or TLMIMEX is 1), asked, then every
// folder moved that can be (a folder is found without regard to letter case). Complete:
// DocumentenMap points into the gathering folder for this run. The settings and the
// hand-over file are written after any move. Returns the number of folders moved, -1 when
// refused or cancelled.
[[nodiscard]] int VerplaatsMappen(talmoro::Staat& st);

}  // namespace modNBBuitwisseling
