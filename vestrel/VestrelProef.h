#pragma once
// A small backup of the federation program 2.8 for the tests: Index.dat, session databases
// and Members.mdb in the SQLite form the reader reads, packed by the real archiver.

#include "Melding.h"
#include "Processen.h"
#include "Staat.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vestrelproef {

// The files of the test backup written into `map`; their names.
QStringList SchrijfProefBackup(const QString& map);

// Packs the files of `map` named in `namen` into `zip` with 7za (entries under `binnen`
// when it is not empty). False when the archiver failed.
[[nodiscard]] bool PakIn(const QString& map, const QStringList& namen, const QString& zip, const QString& binnen = QString());

// A data folder with Mappen.ini and a state wired to test messages and the real processes.
struct ProefOmgeving {
    QTemporaryDir tmp;
    tlm::TestMeldingen meldingen;
    platform::EchteProcessen processen;
    vestrel::Staat st;
    ProefOmgeving();
    QString data() const { return tmp.path() + QStringLiteral("/club"); }
    // The standard test backup as a zip in the temporary folder (the name may hold a blank).
    QString ProefZip(const QString& naam = QStringLiteral("Backup NBB.zip"));
};

}  // namespace vestrelproef
