#pragma once
// The optimiser's remembered data brought in line with what was played: the highest
// exported session of a chain, the check before synchronising, a synchronised script taking
// the export's place, and the deletes (a ranking competition's folder, the exports of its
// last session, the files of one run), always inside the optimiser folder.

#include <QString>
#include <QStringList>

namespace seatora {

struct Staat;

namespace modPliData {

// The highest session number among the exports "<prefix><nn><letter>.pro" of a line folder;
// 0 when there is none.
int BepaalLaatsteZitting(const QString& lijnMap, QChar prefix);
// "(Laatste was: 7)".
QString LaatsteTekst(int hoogste);

// The chain of a ranking competition's exports ("R01A.pro" ...) in its line folder, over
// `lijnen` lines a session. A session is done only when every line has its export, and
// the chain holds only as far as every session before it is done: each export replays the
// one before it.
struct KetenStand {
    int klaar = 0;       // the last session of the whole chain: sessions 1..klaar all done
    int hoogste = 0;     // the highest session of which any export exists
    int onvolledig = 0;  // the first session that misses an export (0: none), always klaar + 1
    QStringList ontbrekend;  // its missing exports, by line ("R01B.pro")
};
KetenStand BepaalKetenStand(const QString& lijnMap, QChar prefix, int lijnen);
// "(Laatste was: 1)", with the session that is not done: "(Laatste was: 1; zitting 2 is
// onvolledig)".
QString LaatsteTekst(const KetenStand& k);
// The refusal of a run of session `zitting` that would build on a session that is not done:
// it names that session, the missing exports and what to do; empty when the chain holds.
QString OnvolledigeZittingFout(const KetenStand& k, int zitting);

// False, with "Het zittingnummer is te hoog!", when `zittingNr` lies above `hoogste`.
bool MagSynchroniseren(Staat& st, int zittingNr, int hoogste);
// A synchronised line: its script "<export>.vvv" becomes "<export>.pro" in place of the old
// export, in one step. False when that fails (the old export and the script then stay), with
// `fout` naming the file that could not be read (a script that does not read whole gives no
// export) or renamed.
[[nodiscard]] bool ScriptWordtExport(const QString& lijnMap, const QString& exportNaam, QString* fout = nullptr);

// Deletes the ranking competition's folder in PlintoMap (blanks as "_"). An empty name, or
// one that is no plain folder name, is refused: nothing is deleted. False with a message
// when refused or not everything could be removed.
[[nodiscard]] bool VerwijderRankingData(Staat& st, const QString& rankComp);
// A ranking competition whose folder in the optimiser folder would be one the optimiser keeps
// for itself ("Schema", its movement files; "Indeling", its output, removed after each run) or
// that of a competition round ("..._Ronde2"): the message that names it; empty when its name
// is free. Such a competition is neither seated nor removed here.
QString EigenMapFout(const QString& rankComp);
// Deletes the exports of session `zitting` of a line folder, all as one save, and reports it:
// "Verwijderd: plintodata van Zitting <n>!". False when they could not all go, said with the
// reason: every export is then as it was.
[[nodiscard]] bool VerwijderZittingExports(Staat& st, const QString& lijnMap, QChar prefix, int zitting);
// When the optimiser window opens a competition's line folder: what a save or a run cut off
// left in it and in the competition's folder above it is finished or undone, a save that
// cannot be finished (a folder read-only now) is said once, and so is the read-only mark on
// those folders and on the exports and scripts (`wat`: "de Plinto-data van 'Winter'"). True
// when nothing there carries the mark.
[[nodiscard]] bool OpenLijnMap(Staat& st, const QString& lijnMap, const QString& wat);
// Deletes the files a refused run wrote itself (names in the line folder); exports of the
// session made before this run stay. The sentences of the files that could not be removed.
[[nodiscard]] QStringList VerwijderGeschreven(const QString& lijnMap, const QStringList& namen);

}  // namespace modPliData
}  // namespace seatora
