#pragma once
// A run of the deal generator: its command line, its settings file's output format, the
// clean-up of the deal folder and the move of the files it wrote. Shared by the dealing
// programs and the deal exporter (the window is frmGenereerBDnew).
#include <QString>
#include <QStringList>

class QRandomGenerator;

namespace tlm::modBigDealRun {

// The 64 characters a name and the entropy text may hold: a-z, A-Z, 0-9, "-" and "_".
QString ToegestaneTekens();
// 64 characters drawn afresh from the allowed ones: the generator's entropy for one run.
QString NieuweEntropie(QRandomGenerator& rng);
// Keeps only the allowed characters of a typed name.
QString FiltreerNaam(const QString& naam);
// The item "FORMATS=" of bigdeal.ini in the generator's folder, trimmed; empty without it.
QString LeesBigDealFormaat(const QString& bdprogMap);
// The arguments of one run: "-n24", "-pclub", "-e" + entropy.
QStringList Argumenten(int aantal, const QString& naam, const QString& entropie);
// Deletes the generator's leftovers (programs, settings, test and text files, the two
// distribution archives) from the deal folder, by full path; deal files stay. False when
// the folder does not exist (nothing is deleted then). A file that cannot be removed is
// named in `fouten` (and the others go all the same).
[[nodiscard]] bool RuimBigDealMapOp(const QString& bigdealMap, QStringList* fouten = nullptr);
// Moves the ".pbn" files and the files of `formaat` from the generator's folder to the deal
// folder (replacing same names), except BD-TEST; a file that cannot be copied stays where it
// is (one that does not read whole is not copied), with a sentence naming it in `fouten`; so
// is a source that stays after its copy.
// Returns the names moved.
QStringList VerplaatsUitvoer(const QString& bdprogMap, const QString& bigdealMap, const QString& formaat,
                             QStringList* fouten = nullptr);

}  // namespace tlm::modBigDealRun
