#pragma once
// Copying, renaming and removing files and folders, and making folders, for the programs:
// every call says whether it worked, and when not, a Dutch sentence that names the file and
// the reason. The programs use these instead of Qt's own calls (QFile::copy, QFile::rename,
// QFile::remove, QDir::mkpath, QDir::removeRecursively, ...), whose answer is too easily left
// unheard: the build refuses a dropped answer, and a test refuses a direct call in the
// programs' code. The paths are looked up without regard to letter case (ZoekPad) first.
// What each call does is told in platform/Schijfacties.h.

#include "Bestandskenmerk.h"
#include "Schijfacties.h"

#include <QByteArray>

#include <QString>

namespace tlm {

using platform::BestaandDoel;
using platform::NieuwBestand;
using platform::NederlandseReden;
using platform::SysteemReden;

[[nodiscard]] bool KopieerBestand(const QString& van, const QString& naar, QString* fout = nullptr,
                                  BestaandDoel bestaand = BestaandDoel::Weigeren);
// A name that differs only in letter case from the entry on disk renames that entry.
[[nodiscard]] bool HernoemBestand(const QString& van, const QString& naar, QString* fout = nullptr,
                                  BestaandDoel bestaand = BestaandDoel::Weigeren);
[[nodiscard]] bool VerwijderBestand(const QString& pad, QString* fout = nullptr);
[[nodiscard]] bool MaakMap(const QString& pad, QString* fout = nullptr);
[[nodiscard]] bool VerwijderLegeMap(const QString& pad, QString* fout = nullptr);
[[nodiscard]] bool VerwijderMapMetInhoud(const QString& pad, QString* fout = nullptr);
// Makes a file with `inhoud` only when it is missing, in one step that never replaces a file put
// there meanwhile (platform::MaakBestandAlsNieuwPad): for a settings or data file made from its
// example, or empty, at a start. Not made in a folder with the read-only mark; on failure `fout`
// gets the reason, as SchrijfAtomair gives it (common/Bestanden.h).
[[nodiscard]] NieuwBestand MaakBestandAlsNieuw(const QString& pad, const QByteArray& inhoud, QString* fout = nullptr);

}  // namespace tlm
