#pragma once
// Choosing a terminal database for a session import: the folders the scoring programs keep
// them in, the databases of a folder with the sessions they hold (newest first), and the
// names and dates an import takes from a database.
//
//     const auto lijst = modBWSkeuze::LijstBWSbestanden(map, false, st.CompetitieModus == 1);
//     // offer lijst.regels; then
//     const QString pad = modBWSkeuze::PadVanKeuze(map, gekozen, lijst.regels);   // empty: refused

#include <QString>
#include <QStringList>

namespace modBWSkeuze {

// True when the text holds "(round-session)" of the active competition session.
bool JuisteCompZitting(const QString& tekst, int ronde, int zitting);

// The session name of a database as one plain folder name: trimmed, "/" and every other
// character a folder name cannot hold (\ : * ? " < > | and control characters) become "_".
QString BWSzitNaam(const QString& naam);

// A database date ("2023-03-05 00:00:00", "2023-03-05", "5-3-2023") as "05-03-2023";
// a text that is no date comes back unchanged.
QString BWSDatum(const QString& datum);
// The same date as "05mrt2023".
QString BWSDatumKort(const QString& datum);

// The name a file carries in brackets: "Clubavond (I-3 maart).bws" -> "I-3 maart.bws";
// a name without "(" comes back unchanged.
QString BepaalBwsOrgNaam(const QString& naam);

// The databases of a folder: one entry per row of their table Session, "stamp  date  name  #file",
// newest first. TEMP.BWS is never offered; names beginning with I are refused, with V unless
// the team choice was used, with Z in a competition. Files that cannot be read are named in
// `onleesbaar` (a damaged one by the reason, which names it) and passed over.
struct BWSlijst {
    QStringList regels;
    QStringList onleesbaar;
};
BWSlijst LijstBWSbestanden(const QString& map, bool vtKeuze, bool competitie);
bool SlaBestandOver(const QString& bestandsnaam, bool vtKeuze, bool competitie);

// The path of a chosen entry: only an entry that was offered gives a path.
QString PadVanKeuze(const QString& map, const QString& keuze, const QStringList& aangeboden);

// The folders the four folder buttons open. `knop`: 3 running session of the older
// program, 4 running session of the newer program (or Bridge-It 5), 2 desktop, 1 documents.
// The local application data and the profile folder are the user's own.
QString BWSkeuzeMap(int knop, bool bridgeIt, const QString& documentenMap);

}  // namespace modBWSkeuze
