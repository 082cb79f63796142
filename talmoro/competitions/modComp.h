#pragma once
// The files of a pairs competition and its folder tree: Compdata.txt, PromDegr.txt and the
// line-table files of new rounds and sessions; the name check of a new competition; the
// creation and removal of rounds, sessions and competitions.

#include "Tabellen.h"
#include "Tekst.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace talmoro {
struct Staat;
class CompZitTabel;
}

namespace modComp {

using talmoro::Staat;

inline constexpr int kCompdataWaarden = 15;
inline constexpr int kVeldenPerZitting = 5;
// Characters a competition name may not hold; the double quote would break the quoted
// competition file. Control characters are refused with the same message.
inline const QString kVerbodenTekens = QStringLiteral(".,~/:+\\|{}\"");

// --- Paths (every name is checked to be one plain folder name) ---
std::optional<QString> CompMap(const Staat& st, const QString& competitie);
std::optional<QString> RondeMap(const Staat& st, const QString& competitie, int ronde);
std::optional<QString> ZittingMap(const Staat& st, const QString& competitie, int ronde, int zitting);
// The active round's folder.
std::optional<QString> ActieveRondeMap(const Staat& st);

// When the competition is opened, and when one of its sessions is chosen: what a save killed
// while writing left in its folder goes, and files there with the read-only mark are said
// once (talmoro::MeldAlleenLezenEenmaal; a session is not said again for a competition said
// already). Nothing for a name that is no plain folder name.
void OpenCompetitieMap(Staat& st, const QString& competitie);
void OpenZittingMap(Staat& st, const QString& competitie, int ronde, int zitting);

// Titles of the line-table files: "Voorjaar_2024 Ro3" and "Voorjaar_2024 Ro-3 Zit-2".
QString RondeTitel(const QString& competitie, int ronde);
QString ZittingTitel(const QString& competitie, int ronde, int zitting);
QString VandaagTekst(const QDate& d = QDate::currentDate());  // "dd-mm-yyyy"

// --- Compdata.txt ---
QStringList CompdataRegels(const talmoro::TekstTabel& competitiedata, const talmoro::CompZitTabel& tabel);
// Writes Compdata.txt of the competition `naam` from Competitiedata and CompZittingTabel,
// atomically. On failure a warning, LeesStatus 1 and false; the old file stays whole.
[[nodiscard]] bool SchrijfCompdata(Staat& st, const QString& naam);
// Reads Compdata.txt of `naam` into Competitiedata and CompZittingTabel. LeesStatus 2 when
// the file is missing; 1 with a warning that names the file and the line when it is damaged:
// fewer than the 15 competition values, no rounds or sessions, a cut-off table (the state
// then keeps its former values).
[[nodiscard]] bool LeesCompdata(Staat& st, const QString& naam);
// Sets value i of Competitiedata; false, and nothing changed, outside the values read.
bool ZetCompWaarde(Staat& st, int i, const QString& waarde);
// Sets value i and writes Compdata.txt of `naam`; a value that cannot be written (the writer
// named the file) is put back, so memory stays as the file has it. False then, or outside the
// values read.
[[nodiscard]] bool ZetEnBewaarCompWaarde(Staat& st, const QString& naam, int i, const QString& waarde);
// Boards a round of the competition in Competitiedata (value 6): 4 when the file names no
// number above 0. Every reader of the value takes it from here; the file keeps what it has
// until the user chooses a number in the competition set-up.
int SpellenPerRonde(const Staat& st);

// --- PromDegr.txt of the active round ---
QStringList PromDegrRegels(int promotie, int degradatie, const QString& tekst);
[[nodiscard]] bool SchrijfPromDegr(Staat& st);
// A missing or unreadable file means the round has no settings: LeesStatus 2, both
// numbers 0 and the per-line text empty (nothing of an earlier round is left over).
[[nodiscard]] bool LeesPromDegr(Staat& st);

// --- Line-table file of a new round or session ---
[[nodiscard]] bool SchrijfRondedata(Staat& st, const QString& pad, const QString& titel);

// --- New competition ---
struct NaamControle {
    bool ok = false;
    QString naam;     // trimmed, blanks made "_"
    QString melding;  // the refusal, when not ok
};
// Checks a typed name: trimmed; forbidden characters, a double quote or a control
// character refused; blanks become "_"; an existing folder or file refused.
NaamControle ControleerCompNaam(const QString& invoer, const QString& compsMap);
// The refusal of a competition date that is no date (empty when `datum` reads as one, in
// the forms a session date is taken in: "01-09-2026", "1-9-2026", "2026-09-01", ...).
QString DatumWeigering(const QString& datum);
// The entries of the schema-kind list: the multi-line schemas of the index.
QStringList SchemaSoorten(const QStringList& schemaIndex);
// Fills Competitiedata and CompZittingTabel of a new competition.
void VulCompetitiedata(Staat& st, const QString& naam, const QString& datum, const QString& schemaSoort,
                       int rondes, int zittingen);
// Makes the folder and writes Compdata.txt of a new competition (after the name check).
[[nodiscard]] bool MaakCompetitie(Staat& st, const QString& naam);

// --- Folder tree ---
// Makes LijnTabel the default line of a new round or session.
void MaakStandaardLijn(Staat& st);
// The placeholder pairs file: "ANN 230 - 230" per pair, then one more line end.
tlm::Cp1252Codering ParenBestandInhoud(int aantal);
// The same as lines (the last one empty).
QStringList ParenBestandRegels(int aantal);
// Writes the placeholder pairs file when no file of that name exists in the folder.
[[nodiscard]] bool MaakParenBestand(Staat& st, const QString& map, const QString& naam);
// 1 when the file opens and its first item reads.
int BestaatBestand(const QString& pad);
// Makes every missing round and session of the competition with default files; existing
// files stay as they are. Stops with a message at the first folder or file that cannot be made.
[[nodiscard]] bool MaakCompetitieDelen(Staat& st, const QString& competitie, int rondes, int zittingen);
// Removes rounds above `rondes` and sessions above `zittingen` (every round), and a whole
// competition. Only folders inside CompsMap are removed.
[[nodiscard]] bool VerwijderRonde(Staat& st, const QString& competitie, int ronde);
[[nodiscard]] bool VerwijderZitting(Staat& st, const QString& competitie, int rondes, int zitting);
[[nodiscard]] bool VerwijderCompetitie(Staat& st, const QString& competitie);
// What removing folders of a competition takes away: the folders, and of the sessions in
// them those that hold contracts or a result ("Ronde-1 Zitting-3: contracten en een uitslag")
// and those another program holds ("Ronde-2 Zitting-1 (Seatora)").
struct Verwijdering {
    QStringList mappen;
    QStringList gespeeld;
    QStringList vast;
};
// Rounds above `n`; sessions above `n` in every round; the whole competition.
Verwijdering RondesWeg(const Staat& st, const QString& competitie, int n);
Verwijdering ZittingenWeg(const Staat& st, const QString& competitie, int n);
Verwijdering CompetitieWeg(const Staat& st, const QString& competitie);
// Asks before the folders of `v` go. Without a played session among them the question is
// `vraag` with OK and Annuleren; otherwise it is `kop` followed by every played session by
// name, with Ja and Nee. While another program holds one of them nothing is asked: a warning
// names them and ends with `nietsVeranderd`. True when the user agrees.
bool VraagVerwijderen(Staat& st, const Verwijdering& v, const QString& kop, const QString& vraag,
                      const QString& nietsVeranderd);

// The set-up panel's number of rounds and of sessions per round of competition `map`:
// the table grows or shrinks, folders of removed rounds or sessions are deleted (the
// caller has asked), value 3 or 4 is set and Compdata.txt written.
[[nodiscard]] bool ZetRondes(Staat& st, const QString& map, int n);
[[nodiscard]] bool ZetZittingen(Staat& st, const QString& map, int n);
// True when session 1 of round 1 has a result (the scoring flags are then fixed).
bool IsGespeeld(const Staat& st, const QString& map);
// Makes the active competition session anew as a plain session. A session that holds
// contracts or a result goes only when the user agrees to the question that names it; one
// another program holds is not touched.
[[nodiscard]] bool MaakNieuweZitting(Staat& st);

// --- The competitions on disk ---
struct CompetitieItem {
    QString map;    // folder name, used for paths and deletes
    QString naam;   // value 1 of its Compdata.txt
    QString datum;  // value 2, as typed
};
// Every folder of CompsMap whose Compdata.txt reads, the newest date first; a date that is
// not a date counts as the oldest.
std::vector<CompetitieItem> LeesCompetities(const Staat& st);

}  // namespace modComp
