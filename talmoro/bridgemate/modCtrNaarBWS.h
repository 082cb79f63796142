#pragma once
// The contracts of a single session into the federation program's (version 4) scoring
// database of that session, as the terminals would have entered them, so that the
// federation program takes them in as the results of its own session.
//
//     modCtrNaarBWS::CtrNaarNBB4(st, kies);   // contracts from st.CtrWTabel; reports itself

#include <QString>
#include <QStringList>

#include <functional>

namespace talmoro {
struct Staat;

namespace modCtrNaarBWS {

// Bridgemate notation: "Z" -> "S", "O" -> "E"; other texts unchanged.
QString RichtingNaarEng(const QString& r);
// "SA" (also "N") -> "NT", "R" -> "D", "K" -> "C"; "H" and "S" stay.
QString KleurNaarEng(const QString& k);
// A lead of at most three characters: "K"/"R" first -> "C"/"D"; for two characters a second
// "H"/"V"/"B" -> "K"/"Q"/"J". Blank or longer texts give "".
QString UitkomstNaarEng(const QString& u);
// "60%-40%" from "NZ60OW40" or "60-40"; empty for another shape.
QString ArbOpmerking(const QString& veld10);

// The federation program's folder of scoring databases: the user's profile folder (the
// environment's USERPROFILE, else the home folder) and "Appdata/Local/NBB-Rekenprogramma-4/
// BWSData", looked up without regard to case.
QString NBB4DataMap();
// The session name searched for: the chooser's text without a leading "BWS-".
QString ZoekNaam(const QString& sessieKeuze);
// Every "*.bws" file of `map` whose name holds " " + naam + ".bws" (case counts), sorted.
QStringList ZoekNBB4Bestanden(const QString& map, const QString& naam);

// Chooses one of several files (full paths); "" cancels.
using KiesBestand = std::function<QString(const QString& vraag, const QStringList& paden)>;

// The federation database of session `naam` (ZoekNaam): the one match, or the file the user
// picks of several. Empty after `nietGevonden` (no match) or a cancelled choice.
QString KiesNBB4Bestand(Staat& st, const QString& naam, const KiesBestand& kies, const QString& nietGevonden);

// Finds the session's database (one match: that file; several: the user picks one) and
// writes the contracts into it. LeesStatus 1 when nothing was written.
void CtrNaarNBB4(Staat& st, const KiesBestand& kies);
// Writes the contracts of st.CtrWTabel into ReceivedData of `pad`, replacing what is there
// after a question, in one transaction. LeesStatus 0 on success.
void VulReceivedData(Staat& st, const QString& pad);

}  // namespace modCtrNaarBWS
}  // namespace talmoro
