/*
 * Keeps the log of a dealing run, with Staat::LogBestandNaam as the switch: a name means a log is
 * open, an empty one means that log lines are dropped. RuimLogbestandenOp settles the folder and
 * removes old logs, MaakLogbestand sets the name and writes the header, SchrijfLogregel appends,
 * and SluitLog writes the closing block and clears the name. A failure while writing also clears
 * it after one warning, so dealing is not held up by the log.
 */
#include "modLogFiles.h"

#include "Bestandsacties.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modLogFiles {

namespace {
const QString kLogCrLf = QStringLiteral("\r\n");

// Joins the folder and the current name, so it gives a log's path only while LogBestandNaam is
// filled.
QString LogPad(const Staat& st) { return QDir(st.LogMap).filePath(st.LogBestandNaam); }

// A settings file item by item: a line with commas becomes one line per item, quotes
// around an item are dropped.
bool LogKopieer(const QString& pad, QStringList& uit) {
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) return false;
    for (const QString& r : *regels) {
        // The split comes before the quotes are looked at, so a comma inside quotes also splits.
        // Quotes go only when they enclose the whole item: "7" becomes 7, but MAXLOGDAGEN="7"
        // stays as it is.
        for (QString item : r.split(u',')) {
            if (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"')) item = item.mid(1, item.size() - 2);
            uit << item;
        }
    }
    return true;
}
}  // namespace

QString KaartsoortNaam(int soort) {
    static const char* const kNamen[5] = {"", "NBB-1501/1503", "NBB-1508 duplimate", "Nederlands-1", "NBB-15011"};
    // Outside 1 to 4 the result is empty, which MaakLogbestand treats as a failure.
    return soort >= 1 && soort <= 4 ? QString::fromLatin1(kNamen[soort]) : QString();
}

QString DatumTijd(const QDateTime& t) { return t.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")); }

// Only the last extension is replaced: for a.b.pbn the last dot is at 3, left(4) keeps "a.b." and
// the result is ZK-a.b.log. The prefix goes before the whole argument, so a bare file name is
// expected, without a folder.
QString LogNaam(const QString& spellenbestand) {
    const qsizetype p = spellenbestand.lastIndexOf(u'.');
    return QStringLiteral("ZK-") + (p < 0 ? spellenbestand + QStringLiteral(".log") : spellenbestand.left(p + 1) + QStringLiteral("log"));
}

void RuimLogbestandenOp(Staat& st, const QDateTime& nu) {
    if (st.LogAan == 1) st.LogMap = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Logbestanden"));
    if (st.LogMap.isEmpty()) return;
    // A folder that cannot be made is said when the log is written into it; an old log that
    // cannot be removed is tried again at the next run.
    static_cast<void>(tlm::MaakMap(st.LogMap));
    const QDir map(st.LogMap);
    for (const QFileInfo& f : map.entryInfoList({QStringLiteral("*.log")}, QDir::Files | QDir::NoSymLinks)) {
        // Whole days, cut off by the integer division: a log of 6 days and 23 hours counts as 6
        // and survives a limit of 7. With a limit of 0 even a log written just now is removed.
        const qint64 dagen = f.lastModified().secsTo(nu) / 86400;
        if (dagen >= st.MaxLogDagen) static_cast<void>(tlm::VerwijderBestand(f.absoluteFilePath()));
    }
}

void MaakLogbestand(Staat& st, const QString& spellenbestand, const QDateTime& nu) {
    // Set before anything is written, because LogPad builds the path from it.
    st.LogBestandNaam = LogNaam(spellenbestand);
    if (st.LogMap.isEmpty()) st.LogMap = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Logbestanden"));
    QStringList kop{QString(), QString(80, u'-'), QStringLiteral("Log gemaakt: ") + DatumTijd(nu),
                    QStringLiteral("_____ Spellenbestand: ") + spellenbestand + QStringLiteral(" _____"),
                    QStringLiteral("Aantal spellen: ") + QString::number(st.Spellen.hoog), QString(),
                    QStringLiteral("_____ [PC-specs] _____"),
                    QStringLiteral("Zorkan: ") + QStringLiteral("Programmaversie: ") + st.ProgrammaVersie, QString(),
                    QStringLiteral("_____ [ZKR.INI] _____")};
    // The parts depend on each other in order: once one fails the later ones are skipped, and goed
    // stays false for the warning below.
    bool goed = LogKopieer(st.MachineIniPad, kop);
    if (goed) {
        kop << QString() << QStringLiteral("_____ [ZKU.INI] _____");
        goed = LogKopieer(st.GebruikersIniPad, kop);
    }
    if (goed) {
        const QString naam = KaartsoortNaam(st.GekozenKaartSoort);
        goed = !naam.isEmpty();
        if (goed)
            kop << QString() << QStringLiteral("_____ [Kaartsoort] _____")
                << QStringLiteral("Kaartsoortnr=") + QString::number(st.GekozenKaartSoort) + u' ' + naam;
    }
    // What was gathered is written in any case, so the part before a failure stays readable.
    QFile f(LogPad(st));
    QString weigering;
    const auto bytes = tlm::CodeerCp1252(tlm::VoegRegelsSamen(kop)).bytes(LogPad(st), &weigering);
    // Append keeps an earlier log of the same deal file, and the new header follows it. When the
    // text could not be encoded, the file is not even opened.
    const bool geschreven = bytes && f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(*bytes) >= 0;
    f.close();
    if (!goed || !geschreven) {
        st.meldingen.waarschuwing(QStringLiteral("Er is een fout opgetreden met de logbestanden!") +
                                  (weigering.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + weigering));
        st.LogBestandNaam.clear();
    }
}

void SchrijfLogregel(Staat& st, const QString& tekst) {
    if (st.LogBestandNaam.isEmpty()) return;
    QString fout;
    if (tlm::VoegRegelToe(LogPad(st), tekst, &fout)) return;
    // Said once, naming the file; the run goes on without a log.
    st.meldingen.waarschuwing(QStringLiteral("Er is een fout opgetreden met de logbestanden!\r\n\r\n'") +
                              QDir::toNativeSeparators(LogPad(st)) + QStringLiteral("' kan niet worden geschreven: ") + fout);
    // Cleared only after the message has been built, since LogPad still needs the name there.
    st.LogBestandNaam.clear();
}

void LogKaartsoort(Staat& st) {
    SchrijfLogregel(st, QStringLiteral("Kaartsoortnr=") + QString::number(st.GekozenKaartSoort) + u' ' +
                            KaartsoortNaam(st.GekozenKaartSoort));
}

void SluitLog(Staat& st, const QString& reden, const QDateTime& nu) {
    if (st.LogBestandNaam.isEmpty()) return;
    // The text opens with a line break to leave an empty line before the block, and closes with
    // one on top of the line's own ending, so the log ends in an empty line.
    SchrijfLogregel(st, kLogCrLf + reden + DatumTijd(nu) + kLogCrLf + QString(80, u'=') + kLogCrLf);
    st.LogBestandNaam.clear();
}

}  // namespace modLogFiles
