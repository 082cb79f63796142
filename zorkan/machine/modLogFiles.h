#pragma once
// The dealing log: one file per deal file, "ZK-" + name + ".log" in "Logbestanden" of the
// program folder, with a header of both settings files and lines appended by the run.
#include <QDateTime>
#include <QString>

namespace zorkan {
struct Staat;
}

namespace modLogFiles {
using zorkan::Staat;

QString LogNaam(const QString& spellenbestand);
// Makes the log folder when missing and deletes logs of MaxLogDagen days or older.
void RuimLogbestandenOp(Staat& st, const QDateTime& nu = QDateTime::currentDateTime());
void MaakLogbestand(Staat& st, const QString& spellenbestand, const QDateTime& nu = QDateTime::currentDateTime());
// Appends a line to the open log; one that cannot be written is said once, naming the log,
// and the run goes on without a log.
void SchrijfLogregel(Staat& st, const QString& tekst);
void LogKaartsoort(Staat& st);
// The "Gestopt (...)" block; closes the log.
void SluitLog(Staat& st, const QString& reden, const QDateTime& nu = QDateTime::currentDateTime());
QString KaartsoortNaam(int soort);
QString DatumTijd(const QDateTime& t);

}  // namespace modLogFiles
