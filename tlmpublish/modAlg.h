#pragma once
// Reading the active session for the standings display: folder settings, member names,
// line table, pairs and the results file with its display list.
#include <QString>

namespace tlmpublish {
struct Staat;
}

namespace modAlg {

// Folder settings from Mappen.ini and the active session's folder. False, with a message,
// when Mappen.ini is missing.
[[nodiscard]] bool LeesMappenIni(tlmpublish::Staat& st);
// The session folder of the settings (competition or loose session), ending in "/".
QString ZittingMapVan(const tlmpublish::Staat& st);
// The results file of the active session.
QString UitslagPad(const tlmpublish::Staat& st);

void LeesSpelerNamen(tlmpublish::Staat& st);
// Zitdata.txt; a missing or short file: a message and LeesFout 1.
void LeesZitdata(tlmpublish::Staat& st);
// Spelers.txt; missing, or a pair number above 32: a message and LeesFout 1.
void LeesSpelers(tlmpublish::Staat& st);
// The whole results file into UitslagRegels, Rangorde and LijnAantallen. What is refused goes
// into Weigeringen; with `melden` each refusal not told before is also shown in a message box
// (at the start and from the settings panel; the running display passes false). Without the
// file no results remain (GeenUitslag), the lines keeping their places with no rows.
void LeesLijnUitslag(tlmpublish::Staat& st, bool melden = true);
// Shows in message boxes the refusals of the last read that were not told before.
void MeldWeigeringen(tlmpublish::Staat& st);

QString PaarNaam(tlmpublish::Staat& st, int lijn, int paar);
QString SpelersNaarNamen(const tlmpublish::Staat& st, const QString& entry);

}  // namespace modAlg
