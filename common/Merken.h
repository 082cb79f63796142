#pragma once
// The marks the suite leaves in a club folder while it works there, of every kind: the note of
// a save of several files (common/Samenopslag.h), a file written beside its place, a temporary
// file or folder, and a restore's work folder with its note (common/Terugzetting.h). A start
// judges each by its holder and its age (platform/Houder.h); whatever looks for what a save or
// a restore left, or asks how old it is, asks here, so that no kind is forgotten.

#include <QString>
#include <QStringList>

#include <functional>

namespace tlm {

// True when `pad` (a file or folder, by its name and that of its folder) is one of those marks.
bool IsMerk(const QString& pad);
// Every mark below the folders `mappen` (at any depth; the folders themselves not), in the
// order they are met.
QStringList MerkenIn(const QStringList& mappen);

// Removes the work folders that killed runs left in this computer's folder of temporary files:
// those made with platform::TijdelijkSjabloon there whose names begin with `begin` (the dot
// included), and only once their holder can no longer run, so that a run still going, on this
// computer or another one sharing the folder, keeps its own. `verwijder` removes one (by
// default the folder with all it holds).
void RuimAchtergelatenWerkmappenOp(const QString& begin, const std::function<void(const QString&)>& verwijder = {});

}  // namespace tlm
