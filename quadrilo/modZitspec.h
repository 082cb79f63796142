#pragma once
// The readers of the federation's guide-card export (a ";"-separated CSV) and its pair-result
// XML. The CSV holds per pair a record: a pair line (field 1 the line letter and pair number,
// field 2 the pair's name, players joined by "&", field 8 "Zitting <n>"), one heading line and
// one line per round (round, table, direction, opponent label, opponent pair, team,
// board range "first-last", remark).
//
// Every reader rewrites the shared session tables of the state; a read error sets
// LijstenStatus to 1 and shows "Fout bij het lezen van CSV-bestand.".
#include "Staat.h"

#include <optional>

namespace quadrilo::modZitspec {

struct CsvRecord {
    QString letter;       // "A".."Z"
    int lijn = 0;         // 1..26
    int paar = 0;         // 1..32
    QString paarTekst;    // the pair number as the file gives it
    QString naam;         // field 2 as read
    int zitting = 0;      // the session number
    QStringList rondes;   // the round lines as read
};

// The records of the file in file order. Empty optional, with the reason in `fout` ("regel n:
// ..."), when the file cannot be read or a record breaks the format (a line letter outside
// A-Z, a pair number outside 1..32, a record without its heading line, more than six rounds,
// a round whose boards are no range "a-b" with 1 <= a <= b).
[[nodiscard]] std::optional<std::vector<CsvRecord>> LeesGidsbriefjesCSV(const QString& pad, QString* fout = nullptr);

// The message of a file that cannot be read, naming it: "Fout bij het lezen van CSV-bestand '"
// + the file + "': " + reason.
QString LeesfoutTekst(const QString& pad, const QString& reden);

// The name as the lists show it: "&" becomes "-".
QString LijstNaam(const QString& naam);

// The line table made anew from the records: letter, teams, pairs, rounds of pair 1, "1"/"2"
// matches per session, "driehoek" (a line of `DriehoekTafels`) or "beker" (a cup match).
void VulLijnInfoTabel(Staat& st, const std::vector<CsvRecord>& records);

// The lines of the file ("A", "B", ...), in letter order.
QStringList LijnenInBestand(const std::vector<CsvRecord>& records);

// "-t--t+1--t+2-" for a triangle that starts at table t.
QString DriehoekTekst(int tafel);

// The readers leave AantalWedstrijden to their buttons.
// Two matches per session ("Ga verder"): the chosen lines' pairs into List2 (List3 for
// two-match lines), match 1 from round lines 1 and 2, match 2 from 3 and 4.
[[nodiscard]] bool LeesZitspec2wed(Staat& st, const QString& pad, const QString& gekozenLijnen);
// One match per session and cup matches ("Print de lijsten ..."): rounds 1.. of match 1.
[[nodiscard]] bool LeesZitspec1wed(Staat& st, const QString& pad, const QString& gekozenLijnen);
// The rounds a form prints of each line: 6 for a cup match, else 4 (rounds 1-4 as one match,
// or as two matches of two rounds).
int AfgedrukteRondes(const Staat& st);
// The warning when a chosen line has more rounds than the form prints, naming the lines and
// the result XML beside the CSV file `csvPad` that a cup match needs; empty when every round
// is printed.
QString RondesNietAfgedrukt(const Staat& st, const QString& csvPad, bool tweeWedstrijden);
// Every line of the file for the participant list (source mark "(uit TLM-CSV)").
[[nodiscard]] bool LeesZitlijstCSV(Staat& st, const QString& pad);

// The pair-result XML: team names and players per pair (ParenXMLTabel), and the session
// data (competition name, round, session number and date; BekerWedstrijd for a cup match).
// False, LijstenStatus 1, when the file cannot be read as XML.
[[nodiscard]] bool LeesVTParenzitUitslagXML(Staat& st, const QString& pad);

}  // namespace quadrilo::modZitspec
