#pragma once
// Making a new single session: the schema choice texts, the checks on the name, line A,
// the first Zitdata.txt and Spelers.txt.

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modZittingOpzet {

// Characters a session name may not hold (the file system refuses them too); control
// characters are refused as well.
QString VerbodenTekens();

// The text of one schema choice: name, ", ", rounds, "-ronden", 35 blanks, n as four
// digits, "-", the eight-digit schema number, "-", the rounds as two digits.
QString SchemaKeuzeTekst(const QString& kop, int n);
// What a schema choice text shows the user, wherever it is shown: its name and rounds, whole,
// without the codes behind the blanks ("Howell_8_paren, 7-ronden"). The one routine for it:
// the new-session dialog's list and question, the preference it stores, the schema label of
// a session and that of a competition (value 5 of Competitiedata holds the same text).
// A text without codes comes back whole, trimmed.
QString KeuzeNaam(const QString& keuze);
// Schema number and rounds taken back from a choice text.
int KeuzeSchemaNummer(const QString& keuze);
int KeuzeRondes(const QString& keuze);

// The choices of SchemaIndex in number order; a run with the same name and rounds (a
// family) is listed once, under its lowest number.
QStringList SchemaKeuzes(const QStringList& schemaIndex);
// The entry selected on opening: the first that begins with the preferred schema, else 0.
int StandaardKeuze(const QStringList& keuzes, const QString& standaardSchema);

enum class Uitkomst {
    LeegeNaam,      // nothing happens
    Geweigerd,      // forbidden character: the box keeps the name, focus there
    Bestaat,        // existing session: the box is emptied, focus there
    Geannuleerd,    // "Is dat akkoord?" answered with Cancel: focus on the schema list
    GeenSchema,     // empty schema list
    Mislukt,        // the folder or a file could not be made; nothing is left behind
    Gemaakt
};

// Makes the session `naam` with schema choice `keuze` (empty when the list is empty).
// `naam` comes back trimmed with "_" for blanks. Sets ZittingDatum, ZittingPad, the schema
// flags, LijnTabel, and puts the new name first in cmbZittingen.
Uitkomst MaakZitting(talmoro::Staat& st, QString& naam, const QString& keuze);

// Fills line `lijn` (the table made anew with that one line) from the choice.
void VulLijnTabel(talmoro::Staat& st, int lijn, const QString& keuze);
// The pairs file of a new session: every place of line A empty (key 230), then an empty line.
QStringList EersteParen(const talmoro::Staat& st);
// VulLijnTabel, then Zitdata.txt written into ZittingPad. False after a warning when it cannot
// be written.
[[nodiscard]] bool VulLijnA(talmoro::Staat& st, int lijn, const QString& keuze);
// Writes the first Spelers.txt into `map` unless it exists. False after a warning when it
// cannot be written.
[[nodiscard]] bool MaakSpelersBestand(talmoro::Staat& st, const QString& map);

// "Opslaan als voorkeur": StandaardSchema from the choice, TLM.ini written at once.
[[nodiscard]] bool OpslaanAlsVoorkeur(talmoro::Staat& st, const QString& keuze);

}  // namespace modZittingOpzet
