#pragma once
// The analysis windows that the main window and "Diverse Functies en Routines" open by
// name, and the main window's buttons that refuse or open them:
//   "frmZitTeamUitslag"   not modal, one at a time ("TeamsControle", "Ludiek: Zitting-Teams")
//   "frmRedactieTXT"      modal, the press text in RedactieTekst (result windows)
//   "frmSlems"            modal ("Toon/print zitting-slems")
//   "frmOnwContr"         modal ("Onwaarsch. contracten", only with a contracts file)
//   "frmToonRusttafels"   modal after the check for rest-table files ("Rusttafels uit Plinto")
//
//     if (OpenAnalyseVenster(f, st, naam)) return true;   // in the window opener
//     VerbindAnalyseKnoppen(f, st, hulp);                  // when the main window connects

#include <QString>

class UitslagVensterHulp;
namespace talmoro {
class frmMain;
struct Staat;
}

// Opens window `naam`; false when it is not one of these windows.
bool OpenAnalyseVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);

// Connects the main window's buttons of the analyses with their refusals, and the result
// windows' press-text button (through `hulp`) with "Redactie-tekst".
void VerbindAnalyseKnoppen(talmoro::frmMain& f, talmoro::Staat& st, UitslagVensterHulp& hulp);
