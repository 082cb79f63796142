#pragma once
// Reading an unpacked backup of the federation scoring program 2.8: the session index, a
// session's lines, tops, board results and deals, and the backup's members. The databases
// are read through the platform's read-only reader (Access files or their SQLite form);
// every selection and ordering is done here in C++.
//
//     modLeesNBBzittingen::LeesZittingenIndex(st);        // st.ZittingLijst, newest first
//     modLeesNBBzittingen::VulLijnenLijst(st, entry);     // st.LijnLijst for that session
//     modLeesNBBzittingen::KiesLijn(st, 0);               // tops, method, line, deals

#include <QString>

#include <optional>
#include <utility>

namespace vestrel {
struct Staat;
}
namespace platform {
struct AccessTabel;
}

namespace modLeesNBBzittingen {

using vestrel::Staat;

// --- Connections
void SluitVerbindingen(Staat& st);
// Opens ZittingBestand anew; warns and sets BackupStatus 1 when it cannot be opened.
[[nodiscard]] bool OpenZittingDB(Staat& st);
[[nodiscard]] bool OpenIndexDB(Staat& st);
[[nodiscard]] bool OpenLedenDB(Staat& st);
// A table of the session database, read once per opening; null when it is absent or the
// database is not open. A table that cannot be read whole is said (naming the file) when it
// is read, sets BackupStatus 1 and reads as null: nothing of it is used.
const platform::AccessTabel* ZittingTabel(Staat& st, const char* naam);
// Reads every table of the session database that the lists and sheets use; false (after the
// message, BackupStatus 1) when one cannot be read whole.
bool ZittingTabellenHeel(Staat& st);

// --- Session index
// Fills ZittingLijst (competition and free sessions after 1 January 2007, newest first);
// a warning and BackupStatus 1 when there is none or the index cannot be read.
void LeesZittingenIndex(Staat& st);
// The text a session entry shows in the session list: round, session and name, without the
// tags the program reads ("  _ZFN=...", "  _CID=..."); the entry itself stays the item's data.
QString ZittingOmschrijving(const QString& entry);
// The trimmed value of a tag of a session entry, up to the next tag name.
QString TagWaarde(const QString& entry, const QString& tag, const QString& volgende);
// ZittingFilenaam, ZittingBestand and the label from the chosen entry.
void BepaalZittingBestand(Staat& st);
void LeesZittingDatum(Staat& st);
void MaakZittingTitel(Staat& st);
// The session date ("15-mrt-2008") in the form "dd mmm yyyy" (15 mrt 2008), "d-mmm-yy"
// (15-mrt-08) or "yyyymmdd" (20080315); empty when it is no date.
QString ZittingDatumOpmaak(const QString& zittingDatum, const QString& vorm);
// The work of a session choice: file, date, heading and LijnLijst of `entry`.
void VulLijnenLijst(Staat& st, const QString& entry);
// ButlerZitting and TopIntegraalZitting of the chosen session; a method above 1 warns.
void BepaalScoremethode(Staat& st);
// A date as the index stores it; invalid when it is none.
QString DatumTekst(const QString& waarde);   // "yyyy-mm-dd", empty when no date

// --- Lines, pairs, tops
// The id of a line entry ("A" 19 blanks "3" 9 blanks "24" gives 3); 0 when absent.
int LijnIdVan(const QString& lijnEntry);
// The letter of the line with id `id` (the first character of its entry); empty when none.
QString LijnLetterVan(const Staat& st, int id);
void LeesTops(Staat& st, int lijn);
void ZoekCombiTafel(Staat& st);
void LeesLijn(Staat& st);
void LeesLijnTop(Staat& st);
void LeesSpelLabel(Staat& st, int spel);
// The two player ids of pair `paar` of line `lijn` (both 0 when there is no such pair).
std::pair<int, int> LeesPaarSpelers(Staat& st, int lijn, int paar);

// The line choice (entry index in LijnLijst, from 0): tops, scoring method, combined
// table, line and deals. False when the line could not be read.
bool KiesLijn(Staat& st, int index);

// --- Deals and members
void LeesSpelverdelingen(Staat& st);
void LeesLeden(Staat& st);
QString TussenvoegselInkorten(const QString& tussenvoegsel);
// The name of member `id`; "Naam onbekend!" for 0; empty optional for an unknown id.
std::optional<QString> SpelerNaam(const Staat& st, long long id);

// --- Board results
// UitslagTabel, DatumScore, DatumScoreTI and SpelLabel for board HuidigSpel.
void LeesSpelUitslagen(Staat& st);
QString PaarNrTekst(long long nr);
QString PlakDoubleerTeken(const QString& tekst);
// A single-precision number in its general form with the system's decimal sign.
QString EnkelTekst(double v);

}  // namespace modLeesNBBzittingen
